#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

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

// Drops the trailing zeros of the decimals and a bare point: "12.50" is "12.5", "3.00" is "3".
qsizetype trimmed(const char* out, qsizetype n)
{
    if (std::memchr(out, '.', static_cast<size_t>(n))) {
        while (out[n - 1] == '0')
            --n;
        if (out[n - 1] == '.')
            --n;
    }
    return n;
}

} // namespace

qsizetype WriteFixed(double v, int decimals, char (&out)[64])
{
    return quickFixed(v, decimals, out);
}

qsizetype WriteDecimal(double v, int decimals, char (&out)[64])
{
    if (v == 0 && decimals >= 0 && decimals <= 8) {
        out[0] = '0'; // the formatter drops the sign of -0
        return 1;
    }
    const qsizetype n = quickFixed(v, decimals, out);
    return n > 0 ? trimmed(out, n) : 0;
}

QString FixedText(double v, int decimals)
{
    char out[64];
    const qsizetype n = WriteFixed(v, decimals, out);
    return n > 0 ? QString::fromLatin1(out, n) : QString::number(v, 'f', decimals);
}

QString DecimalText(double v, int decimals)
{
    char out[64];
    if (const qsizetype n = WriteDecimal(v, decimals, out); n > 0)
        return QString::fromLatin1(out, n);
    QString s = QString::number(v, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s;
}
