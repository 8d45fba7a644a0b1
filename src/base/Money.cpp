#include "Money.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Divides by `step`, rounding half to even (evenTies) or half away from zero.
std::int64_t divRound(std::int64_t value, std::int64_t step, bool evenTies)
{
    std::int64_t q = value / step;
    const std::int64_t r = value % step;
    const std::int64_t twice = std::llabs(r) * 2;
    if (twice > step || (twice == step && (!evenTies || (q % 2 != 0))))
        q += value < 0 ? -1 : 1;
    return q;
}

} // namespace

Money Money::fromDouble(double value)
{
    // Most amounts are whole units once scaled (cents, tenths of a cent): below 2^40 units a double lies
    // within 1/4096 of a unit of the exact product, so one that close to a whole unit is that unit by the
    // rule below too, without its wider arithmetic.
    const double quick = value * 10000.0;
    const double whole = std::round(quick);
    if (std::abs(quick) < 1099511627776.0 && std::abs(quick - whole) < 1e-4)
        return fromUnits(static_cast<std::int64_t>(whole));
    const long double scaled = static_cast<long double>(value) * 10000.0L;
    // Snap away the binary noise below 1e-6 of a unit before deciding a tie.
    long double r = std::nearbyintl(scaled * 1000.0L) / 1000.0L;
    long double fl = std::floor(r);
    long double frac = r - fl;
    std::int64_t q = static_cast<std::int64_t>(fl);
    if (frac > 0.5L || (frac == 0.5L && (q % 2 != 0)))
        ++q;
    return fromUnits(q);
}

Money Money::fromString(const QString& text, bool* ok)
{
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith('(') && s.endsWith(')')) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    if (s.startsWith('-')) {
        negative = !negative;
        s = s.mid(1).trimmed();
    } else if (s.startsWith('+')) {
        s = s.mid(1).trimmed();
    }
    s.remove('$').remove(',');
    s = s.trimmed();
    if (s.startsWith('-')) {
        negative = !negative;
        s = s.mid(1);
    }
    std::int64_t whole = 0, frac = 0;
    int fracDigits = 0;
    bool seenDigit = false, seenPoint = false, valid = !s.isEmpty();
    int extra = 0; // the fifth decimal and beyond, for rounding
    bool extraSeen = false;
    for (QChar c : s) {
        if (c == '.') {
            if (seenPoint) { valid = false; break; }
            seenPoint = true;
        } else if (c.isDigit()) {
            seenDigit = true;
            const int d = c.digitValue();
            if (!seenPoint) {
                // 14 whole digits at most (see IsNumber): more would wrap to another amount.
                if (whole >= 10000000000000LL && (whole > 0 || d > 0)) { valid = false; break; }
                whole = whole * 10 + d;
            } else if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (!extraSeen) {
                extra = d;
                extraSeen = true;
            }
        } else {
            valid = false;
            break;
        }
    }
    if (!valid || !seenDigit) {
        if (ok) *ok = false;
        return {};
    }
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    std::int64_t units = whole * 10000 + frac;
    if (extraSeen && extra >= 5)
        ++units;
    if (ok) *ok = true;
    return fromUnits(negative ? -units : units);
}

Money Money::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.userType() == qMetaTypeId<Money>())
        return v.value<Money>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromUnits(v.toLongLong() * 10000);
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(v.toDouble());
    default:
        return fromString(v.toString());
    }
}

QString Money::toString(int places) const
{
    places = std::clamp(places, 0, 4);
    const std::int64_t step = pow10(4 - places);
    const std::int64_t q = divRound(v_, step, true);
    const std::int64_t scale = pow10(places);
    const std::int64_t a = std::llabs(q);
    QString s = (q < 0 ? QStringLiteral("-") : QString()) + QString::number(a / scale);
    if (places > 0)
        s += '.' + QString::number(a % scale).rightJustified(places, '0');
    return s;
}

Money Money::rounded(int places) const
{
    places = std::clamp(places, 0, 4);
    const std::int64_t step = pow10(4 - places);
    return fromUnits(divRound(v_, step, true) * step);
}

Money Money::roundedAwayFromZero(int places) const
{
    places = std::clamp(places, 0, 4);
    const std::int64_t step = pow10(4 - places);
    return fromUnits(divRound(v_, step, false) * step);
}

Money Money::operator*(double factor) const
{
    return fromDouble(toDouble() * factor);
}
