/*
 * Holds the fixed headings of the line grid and two small rules read from a draft: the sale-type
 * test and the shipped-yards total.
 */
#include "OrderDraft.h"

#include <cmath>

namespace orders {

const QStringList& columnHeadings()
{
    static const QStringList h{
        QStringLiteral("#"),           QStringLiteral("Item"),         QStringLiteral("Part No."),
        QStringLiteral("Description"), QStringLiteral("Qty"),          QStringLiteral("Shipped"),
        QStringLiteral("Price Each"),  QStringLiteral("Price Ext."),   QStringLiteral("Weight Each"),
        QStringLiteral("Weight Ext."), QStringLiteral("ID"),           QStringLiteral("Cost Each"),
        QStringLiteral("CostExt"),     QStringLiteral("Category"),     QStringLiteral("YardsPerRoll"),
        QStringLiteral("Promise Date"), QStringLiteral("Item Status"), QStringLiteral("Exp Ship")};
    return h;
}

bool isRegular(const QString& salesType)
{
    return salesType == QLatin1String("Regular");
}

int shippedWholeYards(const std::vector<OrderLine>& lines)
{
    double total = 0;
    for (const OrderLine& l : lines)
        total = std::nearbyint(total + l.number(Col::Shipped));
    return static_cast<int>(total);
}

} // namespace orders
