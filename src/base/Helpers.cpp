/*
 * Implements the shared helpers over ReadNumber, Money::fromString and QDate. The number readers
 * go through IsNumber, the text date comparison goes through ParseShortDate, and FormatMoney goes
 * through FormatNumber.
 */
#include "Helpers.h"

#include <QRegularExpression>

#include <cmath>

QString PadLeft(const QString& text, int width, const QString& fill)
{
    QString result = text;
    // The loop counts from the text's length, not the result's, so a two-character fill
    // overshoots: PadLeft("7", 3, "ab") gives "abab7".
    for (qsizetype i = text.size(); i < width; ++i)
        result = fill + result;
    return result;
}

bool IsNumber(const QString& text, double* value)
{
    const std::optional<double> v = ReadNumber(text, column::kAmount);
    // A text that is not a number still writes 0, which ValueOrZero relies on.
    if (value)
        *value = v.value_or(0.0);
    return v.has_value();
}

double ValueOrZero(const QString& text)
{
    double v = 0;
    return IsNumber(text, &v) ? v : 0.0;
}

Money MoneyOrZero(const QString& text)
{
    return Money::fromString(text);
}

double LeadingNumber(const QString& text)
{
    QString digits;
    bool seenPoint = false, seenDigit = false, sign = false;
    for (QChar c : text) {
        if (c == ' ' || c == '\t')
            continue;
        // A sign counts only once and only before any digit or point. A second sign, a second
        // point or any other character ends the number, so "-1 2.5.3" gives -12.5.
        if ((c == '-' || c == '+') && !sign && !seenDigit && !seenPoint) {
            sign = true;
            digits += c;
        } else if (c.isDigit()) {
            seenDigit = true;
            digits += c;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            digits += c;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0;
    return digits.toDouble();
}

int CompareDates(const QDate& a, const QDate& b)
{
    // daysTo is positive when a is later than b. Qt gives 0 when either date is invalid, so an
    // unreadable text compares equal to anything.
    const qint64 days = b.daysTo(a);
    return days < 0 ? -1 : (days > 0 ? 1 : 0);
}

int CompareDates(const QString& a, const QString& b)
{
    return CompareDates(ParseShortDate(a), ParseShortDate(b));
}

QString ShortDate(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("M/d/yyyy")) : QString();
}

QDate ParseShortDate(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return {};
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{2}|\\d{4})(\\s.*)?$"));
    const auto m = us.match(s);
    if (m.hasMatch()) {
        int y = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            y += y < 30 ? 2000 : 1900;
        return QDate(y, m.captured(1).toInt(), m.captured(2).toInt());
    }
    return QDate::fromString(s.left(10), Qt::ISODate);
}

QString FormatNumber(double value, const QString& pattern)
{
    QString p = pattern;
    QString prefix;
    while (!p.isEmpty() && p[0] != '#' && p[0] != '0' && p[0] != ',' && p[0] != '.') {
        prefix += p[0];
        p = p.mid(1);
    }
    const qsizetype point = p.indexOf('.');
    const QString intPat = point < 0 ? p : p.left(point);
    const QString fracPat = point < 0 ? QString() : p.mid(point + 1);
    const bool grouping = intPat.contains(',');
    const int minInt = static_cast<int>(intPat.count('0'));
    const int maxFrac = static_cast<int>(fracPat.size());
    const int minFrac = static_cast<int>(fracPat.count('0'));

    // Half away from zero at the shown places, as the screens' format function did.
    const double scale = std::pow(10.0, maxFrac);
    // The 1e-9 nudge lets a product that lands a hair below a half round up. The sign is kept only
    // when the rounded value is not zero, so -0.001 under "0.00" shows "0.00".
    double rounded = std::round(std::fabs(value) * scale + 1e-9) / scale;
    const bool negative = value < 0 && rounded != 0;
    QString digits = QString::number(rounded, 'f', maxFrac);
    QString intPart = maxFrac > 0 ? digits.left(digits.indexOf('.')) : digits;
    QString fracPart = maxFrac > 0 ? digits.mid(digits.indexOf('.') + 1) : QString();
    while (fracPart.size() > minFrac && fracPart.endsWith('0'))
        fracPart.chop(1);
    if (intPart == "0" && minInt == 0)
        intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend('0');
    if (grouping) {
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, ',');
    }
    QString out = intPart;
    if (maxFrac > 0 && (!fracPart.isEmpty() || point >= 0))
        out += '.' + fracPart;
    // The sign goes before the prefix: -1234.5 under "$#,##0.00" gives "-$1,234.50".
    return (negative ? QStringLiteral("-") : QString()) + prefix + out;
}

QString FormatMoney(const Money& value, const QString& pattern)
{
    return FormatNumber(value.toDouble(), pattern);
}
