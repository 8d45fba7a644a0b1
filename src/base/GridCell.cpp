/*
 * Builds the typed grid cells and turns them back into text and numbers. The factories switch a
 * default text cell to another kind. write formats a non-text cell into a 64-character stack
 * buffer, and text and length use that buffer first, falling back to the QString helpers only when
 * write returns 0. number reads a number cell back rounded to its decimals, so rules compare the
 * value the user sees.
 */
#include "GridCell.h"

#include "Helpers.h"
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Writes n (0 to 9999) in `out` without leading zeros, or with them to `width` digits.
char* writeDigits(char* out, int n, int width = 1)
{
    // Digits are collected lowest first, padded with zeros to the width, then copied out reversed:
    // n 7 at width 4 gives 0007. The returned pointer lies just past the last digit.
    char digits[8];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count < width)
        digits[count++] = '0';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

} // namespace

GridCell GridCell::integer(qint64 v)
{
    GridCell c;
    // The default cell holds an empty QString. It is destroyed while kind_ still says Text, and
    // only then is the union reused for the number, so the destructor never destroys a QString
    // that is already gone.
    c.release();
    c.kind_ = Kind::Integer;
    c.whole_ = v;
    return c;
}

GridCell GridCell::decimal(double v, int decimals)
{
    GridCell c;
    c.release();
    c.kind_ = Kind::Decimal;
    c.number_ = v;
    // The clamp keeps decimals_ a valid index into the nine-entry scale table used by number().
    c.decimals_ = static_cast<quint8>(std::clamp(decimals, 0, 8));
    return c;
}

GridCell GridCell::fixed(double v, int decimals)
{
    GridCell c = decimal(v, decimals);
    c.kind_ = Kind::Fixed;
    return c;
}

GridCell GridCell::date(const QDate& d)
{
    if (!d.isValid())
        return {};
    GridCell c;
    c.release();
    c.kind_ = Kind::Date;
    c.whole_ = d.toJulianDay();
    return c;
}

qsizetype GridCell::write(char (&out)[64]) const
{
    switch (kind_) {
    case Kind::Text:
        return 0;
    case Kind::Integer:
        return std::to_chars(out, out + sizeof out, whole_).ptr - out;
    case Kind::Decimal: {
        const qsizetype n = WriteDecimal(number_, decimals_, out);
        if (n == 2 && out[0] == '-' && out[1] == '0') {
            out[0] = '0'; // a tiny negative number is shown as 0
            return 1;
        }
        return n;
    }
    case Kind::Fixed:
        return WriteFixed(number_, decimals_, out);
    case Kind::Date: {
        const QDate d = date();
        // Years outside four digits give 0 here, so text() falls back to ShortDate.
        if (d.year() < 1000 || d.year() > 9999)
            return 0;
        char* p = writeDigits(out, d.month());
        *p++ = '/';
        p = writeDigits(p, d.day());
        *p++ = '/';
        p = writeDigits(p, d.year(), 4);
        return p - out;
    }
    }
    return 0;
}

QString GridCell::text() const
{
    if (kind_ == Kind::Text)
        return text_;
    char out[64];
    if (const qsizetype n = write(out); n > 0)
        return QString::fromLatin1(out, n);
    switch (kind_) {
    case Kind::Decimal: {
        const QString s = DecimalText(number_, decimals_);
        return s == QLatin1String("-0") ? QStringLiteral("0") : s;
    }
    case Kind::Fixed: {
        // A sum a hair below zero is shown as zero, without a sign ("0.00", not "-0.00").
        QString s = FixedText(number_, decimals_);
        if (s.startsWith(u'-') && std::all_of(s.begin() + 1, s.end(), [](QChar c) { return c == u'0' || c == u'.'; }))
            s.remove(0, 1);
        return s;
    }
    case Kind::Date:
        return ShortDate(date());
    default:
        return {};
    }
}

qsizetype GridCell::length() const
{
    if (kind_ == Kind::Text)
        return text_.size();
    char out[64];
    const qsizetype n = write(out);
    return n > 0 ? n : text().size();
}

std::optional<double> GridCell::number() const
{
    switch (kind_) {
    case Kind::Integer:
        return static_cast<double>(whole_);
    case Kind::Decimal:
    case Kind::Fixed: {
        // Rounded as shown; a value too large to scale keeps every digit it has.
        static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
        const double scaled = number_ * kScale[decimals_];
        if (!std::isfinite(scaled) || std::abs(scaled) >= 4503599627370496.0) // 2^52
            return number_;
        const double shown = std::round(scaled) / kScale[decimals_];
        // 12.3456 at 2 decimals scales to 1234.56, rounds to 1235 and gives 12.35. A result of
        // -0.0 is returned as 0.0.
        return shown == 0 ? 0.0 : shown;
    }
    default:
        return std::nullopt;
    }
}

QStringList cellTexts(const GridRow& row)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(row.size()));
    for (const GridCell& c : row)
        texts << c.text();
    return texts;
}
