/*
 * Reads number text by one rule for every entry point. SplitNumber strips blanks, parentheses,
 * sign and a leading "$" and hands the rest to splitDigits. splitDigits checks the digit groups
 * and returns the digits without their separators. ReadNumber turns those parts into a double and
 * holds it against a column's range, and IsOutOfRange uses both to tell "no number" apart from "a
 * number too big". ReadScannedNumber takes its own stricter path for scanner input: bare digits
 * only.
 */
#include "NumberReading.h"

#include <QStringList>

#include <cmath>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits with optional thousands separators ("1,234,567" or "1234567"), then an optional decimal part;
// at least one digit in all. Splits them into `out` without the separators.
bool splitDigits(const QString& s, NumberParts& out)
{
    // Only the first point splits the text; a second point lands in the decimals and fails the
    // digit test below, so "1.2.3" is refused.
    const qsizetype point = s.indexOf(u'.');
    const QString whole = point < 0 ? s : s.left(point);
    const QString decimals = point < 0 ? QString() : s.mid(point + 1);
    for (QChar c : decimals)
        if (!isAsciiDigit(c))
            return false;
    const QStringList groups = whole.split(u',');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString& g = groups[i];
        // Without separators any number of digits; with them one to three digits first, then threes.
        const bool sized = groups.size() == 1 || (i == 0 ? g.size() >= 1 && g.size() <= 3 : g.size() == 3);
        if (!sized)
            return false;
        for (QChar c : g)
            if (!isAsciiDigit(c))
                return false;
    }
    out.whole = groups.join(QString());
    out.decimals = decimals;
    // A lone "." leaves both parts empty and is refused, while ".5" (whole empty, decimals "5") is
    // a number.
    return !out.whole.isEmpty() || !out.decimals.isEmpty();
}

} // namespace

std::optional<NumberParts> SplitNumber(const QString& text)
{
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        // Parentheses and a minus cancel each other: "(-5)" reads as 5, and "(+5)" as -5.
        negative = negative != (s[0] == u'-');
        s = s.mid(1).trimmed();
    }
    if (s.startsWith(u'$'))
        s = s.mid(1).trimmed();
    // A minus after the "$" ("$-12") is taken only when no sign was seen yet; "-$-12" keeps its
    // second minus and fails the digit test.
    if (s.startsWith(u'-') && !negative) {
        negative = true;
        s = s.mid(1).trimmed();
    }
    if (s.endsWith(u'-') && !negative) {
        negative = true;
        s.chop(1);
    }
    NumberParts parts;
    parts.negative = negative;
    if (!splitDigits(s, parts))
        return std::nullopt;
    return parts;
}

std::optional<double> ReadNumber(const QString& text, const NumberRange& range)
{
    const std::optional<NumberParts> parts = SplitNumber(text);
    if (!parts)
        return std::nullopt;
    // Leading zeros say nothing; more whole digits than a double tells apart are out of every range anyway.
    QString whole = parts->whole;
    while (whole.size() > 1 && whole.front() == u'0')
        whole.remove(0, 1);
    if (whole.size() > 20)
        return std::nullopt;
    bool ok = false;
    // The magnitude is built as "whole.decimals" with empty parts replaced by "0", so ".5" becomes
    // "0.5" and "7" becomes "7.0"; the sign is added afterwards.
    const double magnitude = (whole.isEmpty() ? QStringLiteral("0") : whole)
                                 .append(u'.')
                                 .append(parts->decimals.isEmpty() ? QStringLiteral("0") : parts->decimals)
                                 .toDouble(&ok);
    if (!ok || !std::isfinite(magnitude))
        return std::nullopt;
    // A zero stays +0 even when written "-0", so no negative zero is returned.
    const double v = parts->negative && magnitude != 0 ? -magnitude : magnitude;
    if (!range.holds(v))
        return std::nullopt;
    return v;
}

bool IsOutOfRange(const QString& text, const NumberRange& range)
{
    // True only when the text is a number that ReadNumber refuses: "3000000000" against
    // column::kInt is true, while "abc" is false.
    return SplitNumber(text) && !ReadNumber(text, range);
}

std::optional<qint64> ReadScannedNumber(const QString& digits, const NumberRange& range)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 n = 0;
    int significant = 0;
    for (QChar c : digits) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        if (n == 0 && c == u'0')
            continue; // leading zeros
        // At most 18 significant digits are accepted, so n * 10 + digit stays below the qint64
        // limit of about 9.2e18.
        if (++significant > 18)
            return std::nullopt; // beyond every range
        n = n * 10 + (c.unicode() - u'0');
    }
    // Zeros alone give n = 0, which column::kId refuses because it starts above 0: "000" is no
    // identity.
    if (!range.holds(static_cast<double>(n)))
        return std::nullopt;
    return n;
}
