#include "PurchaseOrderStock.h"

#include "Db.h"
#include "PurchaseOrderText.h"
#include "StockFigures.h"
#include "Values.h"

#include <cmath>

namespace purchasing {

namespace {

double rounded(double yards)
{
    // Figures are kept to four places: what is left beyond them is the arithmetic's, not a move.
    return std::round(yards * 10000.0) / 10000.0;
}

} // namespace

Contributions storedContributions(qint64 po)
{
    Contributions out;
    db::Query q(QStringLiteral("SELECT PurchaseOrderItems.Item, PurchaseOrder.ShipToLocation, "
                               "COALESCE(PurchaseOrderItems.Quantity, 0), COALESCE(PurchaseOrderItems.Received, 0) "
                               "FROM PurchaseOrder INNER JOIN PurchaseOrderItems ON PurchaseOrderItems.PO = PurchaseOrder.PO "
                               "WHERE PurchaseOrder.PO = ? AND PurchaseOrder.Status <> ? AND PurchaseOrderItems.Item IS NOT NULL "
                               "ORDER BY PurchaseOrderItems.ItemNumber"),
                {po, kVoid});
    q.exec();
    while (q.next()) {
        Contribution c;
        c.item = static_cast<int>(db::integer(q.value(0)));
        c.location = db::text(q.value(1));
        const double qty = db::number(q.value(2));
        c.onHand = db::number(q.value(3));
        c.onOrder = qty - c.onHand;
        if (c.item != 0 && !c.location.isEmpty())
            out.push_back(c);
    }
    return out;
}

void postPurchaseOrderStock(qint64 po, bool edit, const Contributions& before, const QDate& today)
{
    const QString note = (edit ? kNoteEdit : kNoteEntry).arg(po);
    // A row that is not there had nothing to take out: it is added when something is put in, and only what
    // really moved is journalled.
    std::vector<stock::Posting> postings;
    const auto change = [&](const Contribution& c, double onHand, double onOrder, stock::Posting::Missing missing) {
        stock::Delta delta;
        delta.quantity = rounded(onHand);
        delta.onOrder = rounded(onOrder);
        postings.push_back({c.item, c.location, delta, note, missing});
    };
    for (const Contribution& c : before) {
        change(c, 0, -c.onOrder, stock::Posting::Missing::Skip);
        change(c, -c.onHand, 0, stock::Posting::Missing::Skip);
    }
    for (const Contribution& c : storedContributions(po)) {
        change(c, c.onHand, 0, stock::Posting::Missing::AddRow);
        change(c, 0, c.onOrder, stock::Posting::Missing::AddRow);
    }
    stock::post(postings, today);
}

} // namespace purchasing
