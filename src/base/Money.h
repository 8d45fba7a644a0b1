#pragma once
// Money in fixed point: ten-thousandths of a currency unit, the precision of the stored amounts.
// Rounding done by the program takes a tie to the even digit; amounts never pass through binary floating
// point on their way to or from the database. Arithmetic whose result the type cannot hold throws
// MoneyOverflow rather than wrapping to another amount.

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <stdexcept>

// An amount too large for the program to hold: the work that met it stops and nothing of it is stored.
class MoneyOverflow : public std::overflow_error {
public:
    MoneyOverflow();
};

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) { Money m; m.v_ = tenThousandths; return m; }
    static Money fromCents(std::int64_t cents);
    // A double rounded to four places (half to even); throws MoneyOverflow for one not finite or too large.
    static Money fromDouble(double value);
    // Exact text read by the whole-text rule (NumberReading.h): "1234.5", "-0.0049", "$1,234.56", "(12.00)",
    // rounded to four places half to even. ok=false and zero when it is not a number or has more than 14
    // whole digits.
    static Money fromString(const QString& text, bool* ok = nullptr);
    // A database value: null is zero; text and numbers as above.
    static Money fromVariant(const QVariant& v);

    std::int64_t units() const { return v_; }
    double toDouble() const { return static_cast<double>(v_) / 10000.0; }
    // Plain decimal text with the given places, e.g. "1234.50"; rounds half to even.
    QString toString(int places = 2) const;
    // Rounded half to even to `places` (0..4).
    Money rounded(int places = 2) const;
    // Rounded with ties going away from zero (the database's ROUND).
    Money roundedAwayFromZero(int places = 2) const;
    bool isZero() const { return v_ == 0; }
    int sign() const { return v_ > 0 ? 1 : (v_ < 0 ? -1 : 0); }

    // Sums and differences are exact; one the type cannot hold throws MoneyOverflow.
    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money operator-() const;
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    // Times a quantity (yards, a rate); the product is rounded to four places, half to even (MoneyOverflow
    // when it cannot be held).
    Money operator*(double factor) const;
    auto operator<=>(const Money&) const = default;

    QVariant toVariant() const { return QVariant::fromValue(*this); }

private:
    std::int64_t v_ = 0;
};

Q_DECLARE_METATYPE(Money)
