#pragma once
// Small text rules the customer, vendor and reference-list code shares.

#include <QString>
#include <QVariant>

namespace parties {

// A name as it is stored and looked up: without leading and trailing blanks. A name of blanks only is empty.
inline QString cleanName(const QString& typed)
{
    return typed.trimmed();
}

inline bool hasApostrophe(const QString& text)
{
    return text.contains(QLatin1Char('\''));
}

// Whether the typed text is a number (thousands separators and a currency sign allowed); *value gets it.
bool readNumber(const QString& text, double* value = nullptr);
// Whether the typed text is a whole number (a day count); *value gets it.
bool readWholeNumber(const QString& text, int* value = nullptr);

} // namespace parties
