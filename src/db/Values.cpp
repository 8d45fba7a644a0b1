#include "Values.h"

#include "Db.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace db {

namespace {

// v rounded to `decimals` (0 to 8) as QString::number(v, 'f', decimals) writes it, made in `out` without the
// formatter's buffers; the length, or 0 where the quick way cannot promise the same text.
qsizetype quickFixed(double v, int decimals, char (&out)[64])
{
    // Below these sizes two neighbouring doubles lie closer than half the last decimal kept, so the shortest
    // text that reads back as v, when it has no more decimals than are kept, is v rounded to those decimals.
    static constexpr double kExactBelow[] = {1e14, 1e13, 1e12, 1e12, 1e11, 1e10, 1e9, 1e8, 1e7};
    if (decimals < 0 || decimals > 8 || !std::isfinite(v) || v == 0 || std::abs(v) >= 1e14)
        return 0;
    char* end = std::to_chars(out, out + 48, v, std::chars_format::fixed).ptr; // the shortest text
    if (end == out + 48)
        return 0; // too long (a tiny number): the buffer's end, not the text's
    const char* point = static_cast<const char*>(std::memchr(out, '.', static_cast<size_t>(end - out)));
    const qsizetype shortest = point ? end - point - 1 : 0;
    if (shortest <= decimals) {
        if (std::abs(v) >= kExactBelow[decimals])
            return 0;
        if (decimals > 0 && !point)
            *end++ = '.';
        for (qsizetype k = shortest; k < decimals; ++k)
            *end++ = '0';
        return end - out;
    }
    // With exactly one decimal more, v may lie halfway, which the two break differently; with two or more
    // it cannot, and both round v's exact value.
    if (shortest == decimals + 1)
        return 0;
    const auto rounded = std::to_chars(out, out + sizeof out, v, std::chars_format::fixed, decimals);
    if (rounded.ec != std::errc())
        return 0;
    if (out[0] == '-' && std::all_of(out + 1, rounded.ptr, [](char c) { return c == '0' || c == '.'; }))
        return 0; // a negative rounding to zero: its sign is the formatter's to give
    return rounded.ptr - out;
}

} // namespace

QString fixedText(double v, int decimals)
{
    char out[64];
    const qsizetype n = quickFixed(v, decimals, out);
    return n > 0 ? QString::fromLatin1(out, n) : QString::number(v, 'f', decimals);
}

QString decimalText(double v, int decimals)
{
    if (v == 0 && decimals >= 0 && decimals <= 8)
        return QStringLiteral("0"); // the formatter drops the sign of -0
    char out[64];
    qsizetype n = quickFixed(v, decimals, out);
    if (n > 0) {
        if (std::memchr(out, '.', static_cast<size_t>(n))) {
            while (out[n - 1] == '0')
                --n;
            if (out[n - 1] == '.')
                --n;
        }
        return QString::fromLatin1(out, n);
    }
    QString s = QString::number(v, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s;
}

QString text(const QVariant& v)
{
    return isNull(v) ? QString() : v.toString();
}

QString numberText(const QVariant& v)
{
    if (isNull(v))
        return {};
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v.toLongLong()).ptr;
        return QString::fromLatin1(buffer, end - buffer);
    }
    if (v.typeId() == QMetaType::Double) {
        const QString s = decimalText(v.toDouble(), 4);
        return s == QLatin1String("-0") ? QStringLiteral("0") : s;
    }
    QString s;
    if (v.typeId() == QMetaType::Float)
        s = QString::number(v.toDouble(), 'f', 4);
    else
        s = v.toString().trimmed();
    if (s.contains('.') && !s.contains('e') && !s.contains('E')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

double number(const QVariant& v)
{
    if (isNull(v))
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

qint64 integer(const QVariant& v)
{
    if (isNull(v))
        return 0;
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    if (ok)
        return i;
    return static_cast<qint64>(number(v));
}

Money money(const QVariant& v)
{
    return isNull(v) ? Money() : Money::fromVariant(v);
}

bool flag(const QVariant& v)
{
    if (isNull(v))
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && d != 0;
}

} // namespace db
