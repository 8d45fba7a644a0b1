/*
 * Saves a purchase order in one transaction, retried as a whole after a deadlock. The run is:
 * claim the row by version, read the stored status and location, check the rolls, and read the
 * stock contributions from before. Then it writes the header and replaces all lines. It adds a
 * receipt for changed received yards, updates the rolls and posts stock. The status saved is
 * worked out before the transaction. A `Refused` thrown by any step ends the save before the
 * commit and becomes the result's outcome.
 */
#include "PurchaseOrderSave.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Money.h"
#include "Permissions.h"
#include "PurchaseOrderRolls.h"
#include "PurchaseOrderStock.h"
#include "PurchaseOrderText.h"
#include "Receiving.h"
#include "Row.h"
#include "RowVersion.h"

namespace purchasing {

namespace {

Money moneyOf(const QString& text)
{
    // Text that does not read as a number is saved as zero.
    return Money::fromDouble(ValueOrZero(text));
}

qint64 writeHeader(const PurchaseOrderDraft& d, const QString& status, const QDate& today)
{
    const PurchaseOrderHeader& h = d.header;
    db::Row row(QStringLiteral("PurchaseOrder"));
    row.set(QStringLiteral("Status"), status)
        .set(QStringLiteral("TrackNumber"), db::textOrEmpty(h.trackNumber))
        .set(QStringLiteral("Vendor"), h.vendor)
        .set(QStringLiteral("PODate"), h.poDate)
        .set(QStringLiteral("ShipDate"), h.shipDate)
        .set(QStringLiteral("EntryDate"), today)
        .set(QStringLiteral("EnteredBy"), gUserName)
        .keepIfEmpty(QStringLiteral("ShipToLocation"), h.location)
        .keepIfEmpty(QStringLiteral("ShipTo"), h.shipTo)
        .keepIfEmpty(QStringLiteral("ShipToAddress1"), h.address1)
        .keepIfEmpty(QStringLiteral("ShipToAddress2"), h.address2)
        .keepIfEmpty(QStringLiteral("ShipToCity"), h.city)
        .keepIfEmpty(QStringLiteral("ShipToState"), h.state)
        .keepIfEmpty(QStringLiteral("ShipToZip"), h.zip)
        .set(QStringLiteral("Freight"), moneyOf(h.freight).toVariant())
        .set(QStringLiteral("Misc"), moneyOf(h.misc).toVariant())
        .set(QStringLiteral("SubTotal"), moneyOf(h.subTotal).rounded(2).toVariant())
        .set(QStringLiteral("Total"), moneyOf(h.total).rounded(2).toVariant())
        .set(QStringLiteral("ETA"), db::textOrEmpty(h.eta))
        .set(QStringLiteral("TotalWeight"), ValueOrZero(h.totalWeight))
        .keepIfEmpty(QStringLiteral("Memo"), h.memo);
    // A new order gets its number from the insert; a stored one is updated under its own number.
    if (d.isNew())
        return row.insert(QStringLiteral("PO"));
    const qint64 po = h.poNumber.toLongLong();
    row.update(po, QStringLiteral("PO"));
    return po;
}

// The order row first, and only the order the window opened: one saved or received on another workstation
// since is refused, not posted again from what this window loaded.
void claimPurchaseOrder(const PurchaseOrderDraft& d)
{
    if (d.isNew())
        return;
    // The version is the one read when the order was opened. A row changed or deleted since then
    // refuses the save with the given texts.
    db::claimForSave(db::Document::PurchaseOrder, d.header.poNumber.toLongLong(), d.rowVersion,
                     {kPurchaseOrderChanged, kPurchaseOrderGone, kSaveFailedTitle});
}

QVariant itemIdOf(const PoLine& l)
{
    // An ID of 0, or text that is not a number, is stored as NULL.
    const double id = ValueOrZero(l[Col::ItemId]);
    return id != 0 ? QVariant(static_cast<qint64>(id)) : QVariant();
}

void writeLines(const PurchaseOrderDraft& d, qint64 po)
{
    // Every line is rewritten, so the stored line numbers always follow the grid after a removal
    // renumbered it.
    db::execute(QStringLiteral("DELETE FROM PurchaseOrderItems WHERE PO = ?"), {po});
    for (const PoLine& l : d.lines) {
        const QDate eta = ParseShortDate(l[Col::Eta]);
        // An ETA that does not parse is stored as a NULL date.
        db::Row(QStringLiteral("PurchaseOrderItems"))
            .set(QStringLiteral("PO"), po)
            .set(QStringLiteral("ItemNumber"), static_cast<qint64>(l.number(Col::Line)))
            .set(QStringLiteral("ItemName"), db::textOrEmpty(l[Col::Item]))
            .set(QStringLiteral("VendorPartNumber"), db::textOrEmpty(l[Col::PartNo]))
            .set(QStringLiteral("Quantity"), l.number(Col::Qty))
            .set(QStringLiteral("Received"), l.number(Col::Received))
            .set(QStringLiteral("PriceEach"), Money::fromDouble(l.number(Col::PriceEach)).toVariant())
            .set(QStringLiteral("PriceExt"), Money::fromDouble(l.number(Col::PriceExt)).toVariant())
            .set(QStringLiteral("WeightEach"), l.number(Col::WeightEach))
            .set(QStringLiteral("WeightExt"), l.number(Col::WeightExt))
            .set(QStringLiteral("Item"), itemIdOf(l))
            .set(QStringLiteral("DueDate"), db::textOrEmpty(l[Col::DueDate]))
            .set(QStringLiteral("Note"), db::textOrEmpty(l[Col::Notes]))
            .set(QStringLiteral("DueDate2"), eta.isValid() ? QVariant(eta) : QVariant(QMetaType(QMetaType::QDate)))
            .insertPlain();
    }
}

// The receipt: one journal row per line whose received yards changed since the order was opened.
std::optional<ReceiptKey> writeReceipt(const PurchaseOrderDraft& d, qint64 po, const QDate& today)
{
    // Only lines whose received yards differ from the line as opened enter the receipt.
    std::vector<std::pair<const PoLine*, double>> changes;
    for (const PoLine& l : d.lines) {
        const double change = receivedChange(d, l);
        if (change != 0)
            changes.emplace_back(&l, change);
    }
    if (changes.empty())
        return std::nullopt;

    // The header row written first holds the order until the end of the save, so two workstations never
    // take the same count.
    const int count = static_cast<int>(
        db::scalar(QStringLiteral("SELECT COALESCE(MAX(PODateCount), 0) FROM PurchaseOrderReceiptHistory "
                                  "WHERE PO = ? AND ReceiptDate = ?"),
                   {po, today})
            .toLongLong()) + 1;
    // All rows of this receipt share one count, the next after the highest for this order today.
    // With receipts 1 and 2 already today, this one is 3.
    for (const auto& [line, change] : changes) {
        const PoLine& l = *line;
        db::Row(QStringLiteral("PurchaseOrderReceiptHistory"))
            .set(QStringLiteral("PO"), po)
            .set(QStringLiteral("ReceiptDate"), today)
            .set(QStringLiteral("PODateCount"), count)
            .set(QStringLiteral("ItemNumber"), static_cast<qint64>(l.number(Col::Line)))
            .set(QStringLiteral("ItemName"), db::textOrEmpty(l[Col::Item]))
            .set(QStringLiteral("VendorPartNumber"), db::textOrEmpty(l[Col::PartNo]))
            .set(QStringLiteral("Received"), roundHalfEven(change, 3))
            .set(QStringLiteral("PriceEach"), Money::fromDouble(l.number(Col::PriceEach)).toVariant())
            .set(QStringLiteral("PriceExt"), Money::fromDouble(l.number(Col::PriceEach) * change).toVariant())
            .set(QStringLiteral("WeightEach"), l.number(Col::WeightEach))
            .set(QStringLiteral("WeightExt"), l.number(Col::WeightEach) * change)
            .set(QStringLiteral("Item"), itemIdOf(l))
            .set(QStringLiteral("ReceiverNumber"), db::textOrEmpty(d.rolls.receiverNumber))
            .insertPlain();
    }
    // The key names the receipt just written, by order, date and count.
    return ReceiptKey{po, today, count};
}

} // namespace

// Compares exactly; an empty list counts as fully received.
bool fullyReceived(const std::vector<PoLine>& lines)
{
    for (const PoLine& l : lines)
        if (l.number(Col::Received) != l.number(Col::Qty))
            return false;
    return true;
}

SaveResult savePurchaseOrder(const PurchaseOrderDraft& d, const QDate& today)
{
    SaveResult result;
    // The checks before the transaction write nothing.
    if (!HasPermission(QStringLiteral("Purchase Order Entry"))) {
        result.outcome = Outcome::refused(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return result;
    }
    if (d.lines.empty() || d.header.location.isEmpty() || d.header.vendor.isEmpty()) {
        result.outcome = Outcome::refused(kRequired, kRequiredTitle);
        return result;
    }
    // A roll item's yards come in with its rolls only: typed yards would be on hand in no roll.
    if (Outcome rolls = checkRollReceipts(d); !rolls) {
        result.outcome = rolls;
        return result;
    }

    // A new order always starts Open. Any order except a Void one becomes Closed once every line's
    // received equals its quantity.
    QString status = d.isNew() ? kOpen : d.header.status;
    if (status != kVoid && fullyReceived(d.lines))
        status = kClosed;

    // Run again when it met another workstation's save crosswise (a deadlock): all of it or none of it.
    try {
        // The whole body runs again on a retry. The receipt is set anew each time and `saved` is
        // copied again from the draft.
        db::retrying([&] {
            db::Transaction tx;
            claimPurchaseOrder(d);
            // The order as stored now, its row claimed: a void or another location is checked against its rolls
            // before anything is written.
            const StoredOrder stored = d.isNew() ? StoredOrder{} : storedOrder(d.header.poNumber.toLongLong());
            checkRollsFollowOrder(d, stored);
            // Stock contributions are read before any write, so the posting can compare the stock
            // after the save with the stock before it.
            const Contributions before = d.isNew() ? Contributions{} : storedContributions(d.header.poNumber.toLongLong());
            const qint64 po = writeHeader(d, status, today);
            // `saved` carries the number the header got and the status written, and the later
            // steps work from it.
            PurchaseOrderDraft saved = d;
            saved.header.poNumber = QString::number(po);
            saved.header.status = status;
            writeLines(saved, po);
            result.receipt = writeReceipt(saved, po, today);
            // Rolls are flagged only when a receipt row was written in this run.
            moveRollsWithOrder(saved, po, stored, result.receipt.has_value());
            postPurchaseOrderStock(po, saved.isEdit(), before, today);
            tx.commit();
            result.po = po;
        });
    } catch (const Refused& r) {
        result.outcome = r.outcome();
        result.receipt.reset();
    }
    return result;
}

} // namespace purchasing
