#include "ShipmentScans.h"

#include "Db.h"
#include "Helpers.h"
#include "OrderLineNumbers.h"
#include "Prompter.h"
#include "ShipScan.h"
#include "Values.h"

namespace shipping {

Outcome loadScans(ShipmentDraft& d)
{
    if (d.header.orderId.isEmpty()) {
        d.rolls.clear();
        return Outcome::refused(kNoOrder, kNoOrderTitle);
    }
    // The scans name the order's lines by their numbers as stored now; the grid holds them as they were read.
    if (orderlines::lineVersion(d.orderId()) != d.lineVersion)
        return Outcome::refused(kOrderLinesMoved.arg(d.orderId()), kOrderLinesMovedTitle, Prompter::Icon::Warning);
    // The rolls already on roll rows stay listed; their scans are not loaded a second time.
    QStringList onGrid;
    for (const ShipRow& r : d.rows)
        if (!r.isMain() && !r[Col::ItemRoll].isEmpty())
            onGrid << r[Col::ItemRoll];
    QStringList kept;
    for (const QString& roll : d.rolls)
        if (onGrid.contains(roll))
            kept << roll;
    d.rolls = kept;

    db::Query q(QStringLiteral("SELECT BCScanShipment.SN, RollSN.ItemName, RollSN.POID, RollSN.Yards, "
                               "BCScanShipment.OrderRow, RollSN.ItemID, COALESCE(RollSN.Description, ''), "
                               "OrderItems.Item, Item.Description FROM ((BCScanShipment "
                               "LEFT JOIN RollSN ON BCScanShipment.SN = RollSN.ID) "
                               "LEFT JOIN OrderItems ON OrderItems.OrderID = BCScanShipment.OrderID "
                               "AND OrderItems.ItemNumber = BCScanShipment.OrderRow) "
                               "LEFT JOIN Item ON Item.ID = OrderItems.Item "
                               "WHERE BCScanShipment.OrderID = ? AND BCScanShipment.Deleted = 0 "
                               "ORDER BY BCScanShipment.OrderRow DESC, BCScanShipment.SN DESC"),
                {d.orderId()});
    q.exec();
    while (q.next()) {
        if (db::isNull(q.value(4)))
            continue;
        const QString sn = db::numberText(q.value(0));
        if (onGrid.contains(sn))
            continue;
        const int main = d.mainRowOf(static_cast<int>(db::integer(q.value(4))));
        // A roll moved to another item since it was scanned no longer belongs to the line it was scanned for.
        if (main < 0
            || !ScanStation::rollFitsLine(db::integer(q.value(5)), db::text(q.value(6)), db::integer(q.value(7)),
                                          db::text(q.value(8)))) {
            prompter().tell(kScanNotOnOrder.arg(sn, db::text(q.value(1))), kScanNotOnOrderTitle);
            continue;
        }
        addRollRow(d, main);
        ShipRow& r = d.rows[main + 1];
        r[Col::Rolls] = QStringLiteral("1");
        r[Col::YardsPerRoll] = db::numberText(q.value(3));
        r[Col::ItemRoll] = sn;
        r[Col::PartPo] = db::numberText(q.value(2));
        d.rollItems[db::integer(q.value(0))] = db::integer(q.value(5));
        d.rolls << sn;
        onGrid << sn;
    }
    // The snapshot of an edit keeps the lines as they were saved: the save posts the difference from them.
    if (!d.edit)
        takeSnapshot(d);
    updateTotals(d);
    return {};
}

void clearScans(qint64 orderId)
{
    db::execute(QStringLiteral("UPDATE BCScanShipment SET Deleted = 1 WHERE OrderID = ?"), {orderId});
}

} // namespace shipping
