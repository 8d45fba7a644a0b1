#pragma once
// What the database layer itself tells the user.

#include <QString>

namespace db {

// A bound text holding a control character (NUL, escape, ...): refused before any statement sees it.
// %1: the text, each such character shown as U+FFFD.
inline const QString kControlCharacterText = QStringLiteral(
    "\"%1\" holds a character that is not text (a control character, shown here as \uFFFD). Nothing was saved or "
    "looked up: type or scan it again without that character.");
inline const QString kControlCharacterTitle = QStringLiteral("Invalid Input");

} // namespace db
