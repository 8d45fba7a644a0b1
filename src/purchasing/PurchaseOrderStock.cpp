#include "PurchaseOrderStock.h"

#include "Db.h"
#include "PurchaseOrderText.h"
#include "RollItems.h"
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
                               "COALESCE(PurchaseOrderItems.Quantity, 0), COALESCE(PurchaseOrderItems.Received, 0), "
                               "CASE WHEN %1 THEN 0 ELSE 1 END, PurchaseOrderItems.ItemNumber, PurchaseOrder.Status "
                               "FROM PurchaseOrder INNER JOIN PurchaseOrderItems ON PurchaseOrderItems.PO = PurchaseOrder.PO "
                               "WHERE PurchaseOrder.PO = ? AND PurchaseOrderItems.Item IS NOT NULL "
                               "ORDER BY PurchaseOrderItems.ItemNumber")
                    .arg(rollitems::keptWithoutRolls("PurchaseOrderItems.Item")),
                {po});
    q.exec();
    while (q.next()) {
        Contribution c;
        c.item = static_cast<int>(db::integer(q.value(0)));
        c.location = db::text(q.value(1));
        const double qty = db::number(q.value(2));
        c.onHand = db::number(q.value(3));
        c.onOrder = qty - c.onHand;
        c.byRolls = db::integer(q.value(4)) != 0;
        out.location = c.location;
        if (c.item == 0)
            continue;
        if (c.byRolls)
            out.rollLinesReceived[{static_cast<int>(db::integer(q.value(5))), c.item}] += c.onHand;
        if (!c.location.isEmpty() && db::text(q.value(6)) != kVoid)
            out.lines.push_back(c);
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
    for (const Contribution& c : before.lines) {
        change(c, 0, -c.onOrder, stock::Posting::Missing::Skip);
        if (!c.byRolls)
            change(c, -c.onHand, 0, stock::Posting::Missing::Skip);
    }
    const Contributions after = storedContributions(po);
    for (const Contribution& c : after.lines) {
        if (!c.byRolls)
            change(c, c.onHand, 0, stock::Posting::Missing::AddRow);
        change(c, 0, c.onOrder, stock::Posting::Missing::AddRow);
    }
    // Lines of items kept by their rolls: what this save received or took back, where the order is now.
    std::map<std::pair<int, int>, double> received = after.rollLinesReceived;
    for (const auto& [lineAndItem, yards] : before.rollLinesReceived)
        received[lineAndItem] -= yards;
    for (const auto& [lineAndItem, yards] : received)
        if (!after.location.isEmpty() && rounded(yards) != 0)
            change({lineAndItem.second, after.location}, yards, 0,
                   yards > 0 ? stock::Posting::Missing::AddRow : stock::Posting::Missing::Skip);
    stock::post(postings, today);
}

} // namespace purchasing
