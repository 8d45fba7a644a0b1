/*
 * Helpers for the line entry: isComplete checks its text boxes, clearFigures and extendFigures
 * reset or recompute its figures, and numberText writes computed numbers back as cell text.
 */
#include "DocumentLine.h"

#include <cmath>

namespace doclines {

bool isComplete(const Entry& e)
{
    return !e.item.isEmpty() && !e.qty.isEmpty() && !e.priceEach.isEmpty() && IsNumber(e.qty) && IsNumber(e.priceEach);
}

void clearFigures(Entry& e)
{
    e.qty = QStringLiteral("0");
    e.priceEach.clear();
    e.priceExt.clear();
    e.weightExt.clear();
    e.weightEach.clear();
    e.partNo.clear();
}

void extendFigures(Entry& e)
{
    const double qty = LeadingNumber(e.qty);
    e.priceExt = numberText(qty * LeadingNumber(e.priceEach));
    e.weightExt = numberText(qty * LeadingNumber(e.weightEach));
}

QString numberText(double value)
{
    // Zero, NaN and infinities all give "0", so a cell never shows "nan" or "inf".
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    // 'g' switches to exponent form for large or tiny values; those are rewritten in fixed form
    // with 12 decimals and the trailing zeros and point dropped, so 1e-5 becomes "0.00001" and
    // 1e20 becomes "100000000000000000000", while a positive value below 5e-13 ends up as "0".
    if (s.contains(QLatin1Char('e'))) {
        s = QString::number(value, 'f', 12);
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

} // namespace doclines
