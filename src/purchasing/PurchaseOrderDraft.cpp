#include "PurchaseOrderDraft.h"

#include "Helpers.h"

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

double PoLine::number(Col c) const
{
    return LeadingNumber((*this)[c]);
}

QStringList PoLine::toList() const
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

} // namespace purchasing

namespace purchasing {

double roundHalfEven(double value, int places)
{
    const double scale = std::pow(10.0, places);
    // Settle the binary noise of the scaled value first (1.0015 x 1000 is 1001.4999...), then round to even.
    const double scaled = std::round(value * scale * 1e6) / 1e6;
    return std::nearbyint(scaled) / scale;
}

} // namespace purchasing
