#pragma once
// One reading of number text for every door: typed boxes, grid cells, partner files, scans and settings.
// A text is read by the whole-text rule (blanks around it, a sign, a leading "$", thousands separators in
// groups of three, a decimal point, or the amount in parentheses) and then held against the range of the
// column it is going to: a number that is not finite, too large for its column, or not whole where the
// column takes whole numbers is refused, never stored as 0, NULL or a wrapped number.

#include <QString>

#include <optional>

// The values a stored column can hold: above `above` and below `below`, whole numbers only when `whole`.
struct NumberRange {
    double above;
    double below;
    bool whole;
    bool holds(double v) const { return v > above && v < below && (!whole || v == static_cast<double>(static_cast<long long>(v))); }
};

// Money and quantity columns (exact decimals with four places) hold 14 whole digits either side of zero.
inline constexpr double kLargestNumber = 1e14;

namespace column {
// A money amount, a quantity of yards, a weight, a rate or a percentage.
inline constexpr NumberRange kAmount{-kLargestNumber, kLargestNumber, false};
// A 32-bit whole number: line numbers, counts that may be negative.
inline constexpr NumberRange kInt{-2147483649.0, 2147483648.0, true};
// A row identity or a count of things to make: 1 up to the largest 32-bit whole number.
inline constexpr NumberRange kId{0.0, 2147483648.0, true};
} // namespace column

// A number text taken apart by the whole-text rule: its sign and its digits (ASCII) before and after the
// point, leading zeros kept. Nothing when the text is not a number (an empty text included).
struct NumberParts {
    bool negative = false;
    QString whole;
    QString decimals;
};
std::optional<NumberParts> SplitNumber(const QString& text);

// The number the whole text denotes, when it is a number within `range`.
std::optional<double> ReadNumber(const QString& text, const NumberRange& range = column::kAmount);

// Whether the text is a number by the whole-text rule that `range` cannot hold. Where a text that is no
// number at all counts as 0, such a number is refused instead: it would otherwise be stored as 0 too.
bool IsOutOfRange(const QString& text, const NumberRange& range = column::kAmount);

// A number as a scanner types it: ASCII digits and nothing else (no sign, blank or separator), within
// `range`.
std::optional<qint64> ReadScannedNumber(const QString& digits, const NumberRange& range = column::kId);
