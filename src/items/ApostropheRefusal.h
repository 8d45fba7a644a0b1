#pragma once
// The refusal of an apostrophe in a name box while it is typed: the message, then the text loses its last
// character; that change runs the test again, so the refusal repeats until no apostrophe is left.

#include <QString>

class QComboBox;

// Returns true when the text held an apostrophe (and was shortened).
bool refuseApostrophe(QComboBox* box, const QString& message);

inline const QString kInvalidInputTitle = QStringLiteral("Invalid Input");
