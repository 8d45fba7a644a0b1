/*
 * Splits a received roll in three steps. scan finds the roll by its scanned number and checks it.
 * check checks the typed yards. save re-reads the roll under lock, rewrites it with the rest,
 * inserts up to two new rolls and posts any net change of yards to stock. The SplitRoll that scan
 * fills is what save compares the stored roll against, so a caller must scan first and pass that
 * roll back to save unchanged. Yards are compared after rounding to 4 places, and stock deltas
 * after rounding to 2.
 */
#include "RollSplit.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Money.h"
#include "Row.h"
#include "RollScan.h"
#include "RollStock.h"
#include "RollsText.h"
#include "StockFigures.h"
#include "Values.h"

namespace rolls {

namespace {

// Rounds through Money to `places` decimals, so that two yardages that agree to that precision
// compare equal.
double rounded(double v, int places)
{
    return Money::fromDouble(v).rounded(places).toDouble();
}

// Inserts one new roll cut from r: it copies the roll's item, vendor, cost, purchase order,
// location and receipt, and takes its yards and bin from the part. It is marked received, not
// shipped and printed now, so it counts in on hand at once. An empty PO or line text is stored as
// NULL.
qint64 insertNewRoll(const SplitRoll& r, const SplitPart& part, const QDateTime& now)
{
    const qint64 id = db::Row(QStringLiteral("RollSN"))
                          .set(QStringLiteral("ItemID"), r.itemId)
                          .set(QStringLiteral("ItemName"), r.itemName)
                          .set(QStringLiteral("Description"), r.description)
                          .set(QStringLiteral("CategoryName"), r.category)
                          .set(QStringLiteral("Vendor"), r.vendor)
                          .set(QStringLiteral("VendorPartNumber"), r.vendorPartNumber)
                          .set(QStringLiteral("Weight"), r.weight)
                          .set(QStringLiteral("CostPerYard"), r.costPerYard)
                          .set(QStringLiteral("Yards"), ValueOrZero(part.yards))
                          .set(QStringLiteral("ReceiverNumber"), r.receiverNumber)
                          .set(QStringLiteral("POID"), r.po.isEmpty() ? QVariant() : QVariant(r.po.toLongLong()))
                          .set(QStringLiteral("PORow"), r.line.isEmpty() ? QVariant() : QVariant(r.line.toLongLong()))
                          .set(QStringLiteral("Location"), r.location)
                          .set(QStringLiteral("PrintedDate"), now)
                          .set(QStringLiteral("PrintedBy"), gUserName)
                          .set(QStringLiteral("Received"), true)
                          .set(QStringLiteral("ReceivedDate"), r.receivedDate.isValid() ? QVariant(r.receivedDate)
                                                                                        : QVariant())
                          .set(QStringLiteral("ReceivedBy"), r.receivedBy)
                          .set(QStringLiteral("Shipped"), false)
                          .set(QStringLiteral("WarehouseLocation"), part.bin)
                          .set(QStringLiteral("Deleted"), false)
                          .insert();
    // The roll number is known only after the insert, so the ALU is set to that number's text
    // here.
    db::execute(QStringLiteral("UPDATE RollSN SET ALU = ? WHERE ID = ?"), {QString::number(id), id});
    return id;
}

} // namespace

Outcome RollSplit::scan(const QString& text, SplitRoll* roll)
{
    const std::optional<qint64> id = scannedRollNumber(text);
    if (!id)
        return Outcome::refused(kInvalidScan, kInvalidScanTitle);
    // A number too large for a roll number is reported as not found without querying the database.
    if (!mayBeRoll(*id))
        return Outcome::refused(kScanNotFound, kScanNotFoundTitle);
    db::Query q(QStringLiteral("SELECT ID, ItemID, ItemName, Description, CategoryName, Vendor, VendorPartNumber, "
                               "Weight, CostPerYard, Yards, ReceiverNumber, POID, PORow, Location, ReceivedDate, "
                               "ReceivedBy, WarehouseLocation, Received, Shipped, Deleted FROM RollSN WHERE ID = ?"),
                {*id});
    q.exec();
    if (!q.next())
        return Outcome::refused(kScanNotFound, kScanNotFoundTitle);
    // Columns 17 to 19 are Received, Shipped and Deleted, tested in that order, so a roll that is
    // both unreceived and deleted is refused as not received.
    if (!db::flag(q.value(17)))
        return Outcome::refused(kSplitNotReceived, kRollNotReceivedTitle);
    if (db::flag(q.value(18)))
        return Outcome::refused(kSplitShipped, kRollShippedTitle);
    if (db::flag(q.value(19)))
        return Outcome::refused(kSplitDeleted, kRollDeletedTitle);
    SplitRoll r;
    r.id = *id;
    r.itemId = static_cast<int>(db::integer(q.value(1)));
    r.itemName = db::text(q.value(2));
    r.description = db::text(q.value(3));
    r.category = db::text(q.value(4));
    r.vendor = db::text(q.value(5));
    r.vendorPartNumber = db::text(q.value(6));
    r.weight = db::number(q.value(7));
    r.costPerYard = db::number(q.value(8));
    r.yards = db::number(q.value(9));
    r.yardsText = db::numberText(q.value(9));
    // When the stored yards give no text, the boxes show 0.
    if (r.yardsText.isEmpty())
        r.yardsText = QStringLiteral("0");
    r.receiverNumber = db::text(q.value(10));
    r.po = db::numberText(q.value(11));
    r.line = db::numberText(q.value(12));
    r.location = db::text(q.value(13));
    r.receivedDate = db::toDateTime(q.value(14));
    r.receivedBy = db::text(q.value(15));
    r.warehouseLocation = db::text(q.value(16));
    *roll = r;
    return {};
}

double RollSplit::remainder(double old, double new1, double new2)
{
    // Kept to the stored precision, so that 100 - 33.333 - 33.333 shows 33.334.
    return rounded(old - new1 - new2, 4);
}

Outcome RollSplit::check(const SplitRequest& r)
{
    const double rest = ValueOrZero(r.existing.yards);
    const double new1 = ValueOrZero(r.new1.yards);
    const double new2 = ValueOrZero(r.new2.yards);
    // The too-much test runs before the negative test: on a roll of 100, new1 -5 and new2 200 sum
    // to 195 and are refused as too much, not as negative. The rest is not part of this sum.
    if (rounded(new1 + new2, 4) > rounded(r.roll.yards, 4))
        return Outcome::refused(kSplitTooMuch, kInvalidEntryTitle, Prompter::Icon::None, QStringLiteral("txtQtyNew1"));
    // The focus goes to the first negative box, in the order rest, new1, new2.
    if (rest < 0 || new1 < 0 || new2 < 0)
        return Outcome::refused(kSplitNegative, kInvalidEntryTitle, Prompter::Icon::None,
                                rest < 0 ? QStringLiteral("txtQtyOrig2")
                                         : new1 < 0 ? QStringLiteral("txtQtyNew1") : QStringLiteral("txtQtyNew2"));
    return {};
}

Outcome RollSplit::save(const SplitRequest& r, QList<SplitLabel>* labels)
{
    labels->clear();
    // With no roll scanned (id 0), the save succeeds and returns no labels.
    if (r.roll.id == 0)
        return {}; // no roll loaded: nothing to do
    if (const Outcome ok = check(r); !ok)
        return ok;
    const QDateTime now = QDateTime::currentDateTime();
    const double rest = ValueOrZero(r.existing.yards);
    const double new1 = ValueOrZero(r.new1.yards);
    const double new2 = ValueOrZero(r.new2.yards);
    QList<SplitLabel> out;

    db::Transaction t;
    // The roll as stored now, locked: it is split only as the scan loaded it.
    detail::StoredRoll stored;
    // Any difference in item, location, yards to 4 places, or the received, shipped and deleted
    // flags refuses the save; returning here leaves the transaction uncommitted.
    if (!detail::lockAndRead(r.roll.id, &stored) || stored.itemId != r.roll.itemId || stored.location != r.roll.location
        || rounded(stored.yards, 4) != rounded(r.roll.yards, 4) || !stored.received || stored.shipped || stored.deleted)
        return Outcome::refused(kSplitChanged, kSplitChangedTitle, Prompter::Icon::Warning);

    // The roll keeps its location, takes the rest as its yards and the existing part's bin, and is
    // marked printed now by the current user.
    db::execute(QStringLiteral("UPDATE RollSN SET Location = ?, Yards = ?, WarehouseLocation = ?, PrintedDate = ?, "
                               "PrintedBy = ? WHERE ID = ?"),
                {r.roll.location, rest, r.existing.bin, now, gUserName, r.roll.id});
    out << SplitLabel{r.roll.id, r.existing.smallLabel ? LabelSize::Small : LabelSize::Large};
    for (const SplitPart* part : {&r.new1, &r.new2}) {
        // A new part of blank or zero yards makes no roll and no label.
        if (ValueOrZero(part->yards) <= 0)
            continue;
        const qint64 id = insertNewRoll(r.roll, *part, now);
        out << SplitLabel{id, part->smallLabel ? LabelSize::Small : LabelSize::Large};
    }

    // The net change of the roll's yards (a rest typed over) at the roll's item and location. No stock row
    // is added where there is none; the change is still journalled.
    const double before = rounded(r.roll.yards, 2);
    // Example: a roll of 100 split 40, 30, 30 gives after 100 and posts nothing; a rest typed as
    // 45 gives after 105 and posts +5 at the roll's item and location.
    const double after = rounded(rest + new1 + new2, 2);
    if (after != before) {
        stock::Posting p;
        p.item = r.roll.itemId;
        p.location = r.roll.location;
        p.delta.quantity = rounded(after - before, 2);
        p.notes = kNoteSplit + QString::number(r.roll.id);
        p.missing = stock::Posting::Missing::JournalOnly;
        stock::post({p}, now.date());
    }
    t.commit();
    *labels = out;
    return {};
}

} // namespace rolls
