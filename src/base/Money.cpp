#include "Money.h"

#include "NumberReading.h"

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

// The result of a checked operation; MoneyOverflow when it overflowed.
std::int64_t checked(bool overflowed, std::int64_t result)
{
    if (overflowed)
        throw MoneyOverflow();
    return result;
}

std::int64_t times(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    const bool overflowed = __builtin_mul_overflow(a, b, &r);
    return checked(overflowed, r);
}

} // namespace

MoneyOverflow::MoneyOverflow()
    : std::overflow_error("An amount is too large for the program to hold.")
{
}

Money Money::fromCents(std::int64_t cents)
{
    return fromUnits(times(cents, 100));
}

Money Money::operator+(Money o) const
{
    std::int64_t r = 0;
    const bool overflowed = __builtin_add_overflow(v_, o.v_, &r);
    return fromUnits(checked(overflowed, r));
}

Money Money::operator-(Money o) const
{
    std::int64_t r = 0;
    const bool overflowed = __builtin_sub_overflow(v_, o.v_, &r);
    return fromUnits(checked(overflowed, r));
}

Money Money::operator-() const
{
    return Money() - *this;
}

Money Money::fromDouble(double value)
{
    // Ten-thousandths beyond 2^63 cannot be held (9.2e14 currency units).
    if (!std::isfinite(value) || std::abs(value) >= 922337203685477.0)
        throw MoneyOverflow();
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
    const std::optional<NumberParts> parts = SplitNumber(text);
    QString whole = parts ? parts->whole : QString();
    while (whole.size() > 1 && whole.front() == u'0')
        whole.remove(0, 1);
    // 14 whole digits at most (as IsNumber): more would not fit the money columns.
    if (!parts || whole.size() > 14) {
        if (ok) *ok = false;
        return {};
    }
    std::int64_t units = 0;
    for (QChar c : whole)
        units = units * 10 + (c.unicode() - u'0');
    const QString& decimals = parts->decimals;
    for (qsizetype i = 0; i < 4; ++i)
        units = units * 10 + (i < decimals.size() ? decimals[i].unicode() - u'0' : 0);
    // Beyond the fourth decimal: half to even, a tie being a 5 followed by nothing but zeros.
    if (decimals.size() > 4) {
        const int next = decimals[4].unicode() - u'0';
        bool restZero = true;
        for (qsizetype i = 5; i < decimals.size() && restZero; ++i)
            restZero = decimals[i] == u'0';
        if (next > 5 || (next == 5 && (!restZero || units % 2 != 0)))
            ++units;
    }
    if (ok) *ok = true;
    return fromUnits(parts->negative ? -units : units);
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
        return fromUnits(times(v.toLongLong(), 10000));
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
    return fromUnits(times(divRound(v_, step, true), step));
}

Money Money::roundedAwayFromZero(int places) const
{
    places = std::clamp(places, 0, 4);
    const std::int64_t step = pow10(4 - places);
    return fromUnits(times(divRound(v_, step, false), step));
}

Money Money::operator*(double factor) const
{
    return fromDouble(toDouble() * factor);
}
