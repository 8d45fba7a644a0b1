/*
 * Loads a stored purchase order into a fresh draft, either for change or as a copy that starts a
 * new order. The header comes from the PurchaseOrder row and the lines from PurchaseOrderItems.
 * Each line is joined with the yards already put on rolls for it. For change, the draft also keeps
 * a snapshot of each line as opened (`loaded`) and the row version that the save later claims
 * against. `refreshLines` reloads only the grid and ties each row back to a snapshot slot by
 * position. The receiver lists for rolls are read for every order number asked for, stored or not.
 */
#include "PurchaseOrderOpen.h"

#include "Db.h"
#include "Helpers.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderText.h"
#include "Values.h"

namespace purchasing {

namespace {

// Copies a stored text into a field only when it holds something.
void copyIfSet(QString& field, const QVariant& stored)
{
    const QString t = db::text(stored);
    if (!t.isEmpty())
        field = t;
}

} // namespace

std::vector<PoLine> storedLines(const QString& poNumber)
{
    std::vector<PoLine> out;
    // An order with no number, such as a new one, has no stored lines.
    if (poNumber.isEmpty())
        return out;
    const qint64 po = poNumber.toLongLong();
    // The subquery sums each row's roll yards per order line, and the same order number is bound
    // to both placeholders. A line with no rolls gets a Printed value of 0 through COALESCE.
    db::Query q(QStringLiteral("SELECT PurchaseOrderItems.ItemNumber, PurchaseOrderItems.ItemName, "
                               "PurchaseOrderItems.VendorPartNumber, PurchaseOrderItems.Quantity, "
                               "PurchaseOrderItems.Received, PurchaseOrderItems.PriceEach, PurchaseOrderItems.WeightEach, "
                               "PurchaseOrderItems.Item, PurchaseOrderItems.DueDate, PurchaseOrderItems.Note, "
                               "PurchaseOrderItems.DueDate2, COALESCE(Rec.Printed, 0) "
                               "FROM PurchaseOrderItems LEFT JOIN (SELECT POID, PORow, SUM(Yards) AS Printed FROM RollSN "
                               "WHERE POID = ? GROUP BY POID, PORow) Rec "
                               "ON PurchaseOrderItems.PO = Rec.POID AND PurchaseOrderItems.ItemNumber = Rec.PORow "
                               "WHERE PurchaseOrderItems.PO = ? ORDER BY PurchaseOrderItems.ItemNumber"),
                {po, po});
    q.exec();
    while (q.next()) {
        PoLine l;
        l[Col::Line] = db::numberText(q.value(0));
        l[Col::Item] = db::text(q.value(1));
        l[Col::PartNo] = db::text(q.value(2));
        l[Col::Qty] = db::numberText(q.value(3));
        l[Col::Received] = db::numberText(q.value(4));
        l[Col::PriceEach] = db::numberText(q.value(5));
        l[Col::WeightEach] = db::numberText(q.value(6));
        l[Col::ItemId] = db::numberText(q.value(7));
        l[Col::DueDate] = db::text(q.value(8));
        l[Col::Notes] = db::text(q.value(9));
        l[Col::Eta] = db::dateText(q.value(10));
        l[Col::Printed] = db::numberText(q.value(11));
        // Extensions are worked out from quantity and unit figures rather than read from storage.
        recomputeExtensions(l);
        out.push_back(std::move(l));
    }
    return out;
}

void refreshLines(PurchaseOrderDraft& d)
{
    d.lines = storedLines(d.header.poNumber);
    // Rows up to the number of lines opened point at their snapshot slot. Rows beyond that count
    // get -1, meaning they have no line as opened.
    for (size_t i = 0; i < d.lines.size(); ++i)
        d.lines[i].origin = i < d.loaded.size() ? static_cast<int>(i) : -1;
}

PurchaseOrderDraft openPurchaseOrder(qint64 po, bool copying, const QDate& today, bool* found)
{
    PurchaseOrderDraft d;
    // These defaults stay for an order that is not stored. For a stored one, each is kept only
    // where the stored value is missing or invalid.
    d.header.poDate = today;
    d.header.shipDate = today.addDays(kShipDays);
    d.header.eta = ShortDate(today.addDays(kEtaDays));
    d.entry.eta = today.addDays(kEtaDays);

    db::Query q(QStringLiteral("SELECT Vendor, Status, PODate, ShipDate, ETA, ShipToLocation, ShipTo, ShipToAddress1, "
                               "ShipToAddress2, ShipToCity, ShipToState, ShipToZip, Memo, TrackNumber, Freight, Misc, RowVersion "
                               "FROM PurchaseOrder WHERE PO = ?"),
                {po});
    q.exec();
    const bool stored = q.next();
    if (found)
        *found = stored;
    if (stored) {
        PurchaseOrderHeader& h = d.header;
        h.vendor = db::text(q.value(0));
        // Vendor defaults are applied first, so the stored values copied afterwards override them.
        // A stored text that is empty leaves whatever the draft already holds.
        resetForVendor(d, today);
        const QString status = db::text(q.value(1));
        // A Void order opens read-only.
        d.readOnly = status == kVoid;
        h.poNumber = QString::number(po);
        h.orgPo = h.poNumber;
        if (const QDate pd = db::toDate(q.value(2)); pd.isValid())
            h.poDate = pd;
        if (const QDate sd = db::toDate(q.value(3)); sd.isValid())
            h.shipDate = sd;
        copyIfSet(h.eta, q.value(4));
        // An order stored without a status is treated as Open.
        h.status = status.isEmpty() ? kOpen : status;
        const QString location = db::text(q.value(5));
        if (!location.isEmpty()) {
            h.originalLocation = location;
            chooseLocation(d, location); // the same location as opened: nothing is asked
        }
        copyIfSet(h.shipTo, q.value(6));
        copyIfSet(h.address1, q.value(7));
        copyIfSet(h.address2, q.value(8));
        copyIfSet(h.city, q.value(9));
        copyIfSet(h.state, q.value(10));
        copyIfSet(h.zip, q.value(11));
        copyIfSet(h.memo, q.value(12));
        copyIfSet(h.trackNumber, q.value(13));
        h.freight = db::numberText(q.value(14));
        h.misc = db::numberText(q.value(15));
        // A copy has no stored row to claim, so its version is 0.
        d.rowVersion = copying ? 0 : db::integer(q.value(16));

        d.lines = storedLines(h.poNumber);
        // The copy becomes a new order. It has no number, dates are today, ETA and tracking are
        // empty, it is Open, and nothing is received. No snapshots are taken.
        if (copying) {
            h.poNumber.clear();
            h.orgPo.clear();
            h.poDate = today;
            h.shipDate = today;
            h.eta.clear();
            h.trackNumber.clear();
            h.status = kOpen;
            for (PoLine& l : d.lines)
                l[Col::Received] = QStringLiteral("0");
        } else {
            for (size_t i = 0; i < d.lines.size(); ++i) {
                d.lines[i].origin = static_cast<int>(i);
                // The snapshot drops Printed, so the line as opened holds only what the order
                // itself stores.
                PoLine snapshot = d.lines[i];
                snapshot[Col::Printed].clear();
                d.loaded.push_back(snapshot);
            }
        }
        updateTotals(d);
    }

    // Runs whether or not the order was found.
    readReceivers(d, po);
    return d;
}

void readReceivers(PurchaseOrderDraft& d, qint64 po)
{
    // Blank or null receiver numbers are skipped. Each list holds each number once, in sorted
    // order.
    d.rolls.unreceivedNumbers =
        db::column(QStringLiteral("SELECT DISTINCT ReceiverNumber FROM RollSN WHERE Received = 0 AND POID = ? "
                                  "AND ReceiverNumber IS NOT NULL AND ReceiverNumber <> '' ORDER BY ReceiverNumber"),
                   {po});
    d.rolls.receivedNumbers =
        db::column(QStringLiteral("SELECT DISTINCT ReceiverNumber FROM RollSN WHERE Received = 1 AND POID = ? "
                                  "AND ReceiverNumber IS NOT NULL AND ReceiverNumber <> '' ORDER BY ReceiverNumber"),
                   {po});
}

} // namespace purchasing
