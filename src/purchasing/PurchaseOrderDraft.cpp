/*
 * Gives the purchase order line grid its 14 headings, one per Col value in enum order.
 * roundHalfEven rounds figures to a number of decimals, with a half going to the even digit.
 */
#include "PurchaseOrderDraft.h"

#include <cmath>

namespace purchasing {

const QStringList& columnHeadings()
{
    static const QStringList h{QStringLiteral("#"),           QStringLiteral("Item"),        QStringLiteral("Part No."),
                               QStringLiteral("Qty"),         QStringLiteral("Received"),    QStringLiteral("Price Each"),
                               QStringLiteral("Price Ext."),  QStringLiteral("Weight Each"), QStringLiteral("Weight Ext."),
                               QStringLiteral("ID"),          QStringLiteral("Due Date"),    QStringLiteral("Notes"),
                               QStringLiteral("ETA"),         QStringLiteral("Printed")};
    return h;
}

} // namespace purchasing

namespace purchasing {

double roundHalfEven(double value, int places)
{
    const double scale = std::pow(10.0, places);
    // Settle the binary noise of the scaled value first (1.0015 x 1000 is 1001.4999...), then round to even.
    const double scaled = std::round(value * scale * 1e6) / 1e6;
    // nearbyint rounds using the current rounding mode, round-to-nearest-even by default. At 0
    // places, 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(scaled) / scale;
}

} // namespace purchasing
