#include "OrderDraft.h"

#include "Helpers.h"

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

double OrderLine::number(Col c) const
{
    return LeadingNumber((*this)[c]);
}

int OrderLine::itemId() const
{
    return static_cast<int>(number(Col::ItemId));
}

QStringList OrderLine::toList() const
{
    QStringList out;
    for (const QString& c : cells)
        out << c;
    return out;
}

QString numberText(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        s = QString::number(value, 'f', 12);
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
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
