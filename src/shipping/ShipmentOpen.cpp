/*
 * Loads a saved shipment into a draft for the shipment window. openShipment resets the draft,
 * reads the shipment header joined with its order in one query and reads the charges of the
 * order's other shipments. Only when the shipment exists does it lay out the grid with refreshGrid
 * and then put back this shipment's quantities and rolls through updateShipQuantities. The rolls
 * collected there are copied into bookedRolls, which the save and checkRollLines later compare
 * against. updateShipQuantities must therefore run after refreshGrid and before that copy.
 */
#include "ShipmentOpen.h"

#include "Db.h"
#include "Helpers.h"
#include "ShipmentStart.h"
#include "Values.h"

namespace shipping {

bool openShipment(ShipmentDraft& d, qint64 id)
{
    // Resetting first means a shipment that is not found returns false with an empty draft that is
    // still marked opened and dated today.
    d = ShipmentDraft{};
    d.opened = true;
    // Today's date stays as the ship date when the stored ShipDate is null (checked below).
    d.header.shipDate = QDate::currentDate();
    ShipmentHeader& h = d.header;
    // Stays 0 when the shipment is not found; readPreviousCharges is still called with it.
    qint64 orderId = 0;
    bool found = false;
    {
        // Columns are read by position: 0 to 3 come from Orders and are null when no order row
        // matches under the LEFT JOIN, 4 to 30 come from Shipment, and 15 to 26 are the twelve
        // address columns handed to readAddresses, so adding a column shifts every index after it.
        db::Query q(QStringLiteral(
                        "SELECT Orders.Customer, Orders.OrderNumber, Orders.OrderDate, Orders.ID, Shipment.Location, "
                        "Shipment.ShipDate, Shipment.DiscountPercent, Shipment.TaxPercent, Shipment.Revision, "
                        "Shipment.TrackNumber, Orders.Freight, Orders.Miscellaneous, Shipment.Freight, "
                        "Shipment.ShipMethod, Shipment.Miscellaneous, Shipment.ShipTo, Shipment.ShipToAddress1, "
                        "Shipment.ShipToAddress2, Shipment.ShipToCity, Shipment.ShipToState, Shipment.ShipToZip, "
                        "Shipment.BillTo, Shipment.BillToAddress1, Shipment.BillToAddress2, Shipment.BillToCity, "
                        "Shipment.BillToState, Shipment.BillToZip, Shipment.Skids, Shipment.Customer, Shipment.OrderID, "
                        "Shipment.RowVersion "
                        "FROM Shipment LEFT JOIN Orders ON Shipment.OrderID = Orders.ID WHERE Shipment.ID = ?"),
                    {id});
        q.exec();
        if (q.next()) {
            found = true;
            // Falls back to the shipment's own Customer (column 28) when the joined order gives no
            // customer, e.g. when the order row no longer exists.
            h.customer = db::text(q.value(0)).isEmpty() ? db::text(q.value(28)) : db::text(q.value(0));
            h.orderText = db::text(q.value(1)) + QStringLiteral(" - ") + ShortDate(db::toDate(q.value(2)));
            // Taken from Shipment.OrderID rather than Orders.ID, so the order id is kept even when
            // the order row is missing.
            orderId = db::integer(q.value(29));
            h.orderId = QString::number(orderId);
            h.location = db::text(q.value(4));
            h.startLocation = h.location;
            if (!db::isNull(q.value(5)))
                h.shipDate = db::toDate(q.value(5));
            d.id = QString::number(id);
            h.discount = detail::zeroIfEmpty(q.value(6));
            h.tax = detail::zeroIfEmpty(q.value(7));
            // The stored revision as text; writeShipment and writeInvoice store it plus one on the
            // next save.
            d.revision = db::numberText(q.value(8));
            h.trackNumber = db::text(q.value(9));
            h.orderFreight = detail::zeroIfEmpty(q.value(10));
            h.orderMisc = detail::zeroIfEmpty(q.value(11));
            h.freight = detail::zeroIfEmpty(q.value(12));
            h.shipMethod = db::text(q.value(13));
            h.misc = detail::zeroIfEmpty(q.value(14));
            detail::readAddresses(h, q, 15);
            h.skids = db::text(q.value(27));
            // The version claimForSave later claims the shipment at, so a shipment changed by
            // another window meanwhile is refused.
            d.rowVersion = db::integer(q.value(30));
        }
    }
    // Called whether or not the shipment was found.
    detail::readPreviousCharges(h, orderId, id);
    if (!found)
        return false;
    // The grid must be laid out first: updateShipQuantities finds each order line's main row in
    // it.
    refreshGrid(d);
    updateShipQuantities(d);
    // Every row left without a roll count gets an explicit 0.
    for (ShipRow& r : d.rows)
        if (r[Col::Rolls].isEmpty())
            r[Col::Rolls] = QStringLiteral("0");
    // The rolls now on the draft are those the saved shipment carries; on an edit the save unbooks
    // any that are no longer listed.
    d.bookedRolls = d.rolls;
    updateTotals(d);
    return true;
}

// Walks the shipment's lines with their detail rows, ordered by order line and then detail ID, so
// a line's first detail comes first. A line with no detail row puts its Qty on the main row as one
// roll; the first detail of a line with neither roll nor PO number fills the main row; every other
// detail gets a new roll row at the end of the line's block. Roll numbers that match a RollSN row
// are added to d.rolls.
void updateShipQuantities(ShipmentDraft& d)
{
    // RollNumber is text and is matched against RollSN.ID cast to text; column 7 is null when no
    // such roll exists.
    db::Query q(QStringLiteral(
                    "SELECT ShipmentItems.OrderLineItem, ShipmentItems.Qty, ShipmentItemsDetail.ID, "
                    "ShipmentItemsDetail.Rolls, ShipmentItemsDetail.YardsPerRoll, "
                    "COALESCE(ShipmentItemsDetail.RollNumber, ''), COALESCE(ShipmentItemsDetail.PONumber, ''), "
                    "RollSN.ID FROM (ShipmentItems LEFT JOIN ShipmentItemsDetail "
                    "ON ShipmentItems.ShipmentID = ShipmentItemsDetail.ShipmentID "
                    "AND ShipmentItems.OrderLineItem = ShipmentItemsDetail.OrderLineItem) "
                    "LEFT JOIN RollSN ON ShipmentItemsDetail.RollNumber = CAST(RollSN.ID AS VARCHAR(20)) "
                    "WHERE ShipmentItems.ShipmentID = ? ORDER BY ShipmentItems.OrderLineItem, ShipmentItemsDetail.ID"),
                {static_cast<qint64>(LeadingNumber(d.id))});
    q.exec();
    // The line of the last handled record; a detail whose line differs from it is the first detail
    // of its line, and later details of the same line always become roll rows.
    int previous = 0;
    while (q.next()) {
        // Records without an order line are passed over.
        if (db::isNull(q.value(0)))
            continue;
        const int line = static_cast<int>(db::integer(q.value(0)));
        const int main = d.mainRowOf(line);
        if (main < 0)
            continue; // the order line is gone
        const QString roll = db::text(q.value(5));
        const QString po = db::text(q.value(6));
        if (db::isNull(q.value(2))) {
            // A line billed without roll detail: its yards as one roll of the main row.
            d.rows[main][Col::Rolls] = QStringLiteral("1");
            d.rows[main][Col::YardsPerRoll] = detail::zeroIfEmpty(q.value(1));
        } else if (line != previous && roll.isEmpty() && po.isEmpty()) {
            d.rows[main][Col::Rolls] = db::numberText(q.value(3));
            d.rows[main][Col::YardsPerRoll] = db::numberText(q.value(4));
        } else {
            // blockEnd gives the last row of the line's block, so each new roll row goes below
            // those added before it and the detail ID order is kept.
            const int end = d.blockEnd(main);
            addRollRow(d, end);
            ShipRow& r = d.rows[end + 1];
            r[Col::Rolls] = db::numberText(q.value(3));
            r[Col::YardsPerRoll] = db::numberText(q.value(4));
            r[Col::ItemRoll] = roll;
            r[Col::PartPo] = po;
            // Only roll numbers found in RollSN count as loaded rolls.
            if (!db::isNull(q.value(7)))
                d.rolls << db::numberText(q.value(7));
        }
        previous = line;
    }
}

} // namespace shipping
