#pragma once
// Numbers written as plain decimal text, quickly: the list grids write tens of thousands of them.

#include <QString>

// A number rounded to `decimals` (0 to 8) as plain text, its trailing zeros and a bare point dropped:
// QString::number(v, 'f', decimals) so trimmed ("12.5", "-3", "-0"), made quickly.
QString DecimalText(double v, int decimals);
// The same with every decimal kept: QString::number(v, 'f', decimals) ("12.50", "-3.00"), made quickly.
QString FixedText(double v, int decimals);

// The same texts written into `out` (Latin-1, not terminated) without building a QString; their length.
qsizetype WriteDecimal(double v, int decimals, char (&out)[64]);
qsizetype WriteFixed(double v, int decimals, char (&out)[64]);
