/*
 * Keeps rolls (RollSN rows) consistent with their purchase order while it is saved. `storedOrder`
 * reads the status and location under the claimed row. `checkRollsFollowOrder` refuses a void or a
 * location change while roll-item rolls are received. `moveRollsWithOrder` flags the counted rolls
 * and carries rolls to a new location. Both checks and writes run inside the save's transaction; a
 * refusal is thrown as `Refused`, which skips the commit.
 */
#include "PurchaseOrderRolls.h"

#include "Db.h"
#include "MainMod.h"
#include "PurchaseOrderText.h"
#include "RollItems.h"
#include "Values.h"

#include <QDateTime>

#include <algorithm>

namespace purchasing {

namespace {

// "R1", "R1 and R2", "R1, R2 and R3".
QString listed(const QStringList& names)
{
    // An empty list gives an empty string, and one name gives itself.
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

bool locationChanged(const PurchaseOrderDraft& d, const StoredOrder& stored)
{
    // An empty location on the draft is never taken as a change.
    return !d.header.location.isEmpty() && d.header.location != stored.location;
}

// Flags each counted roll by the statement, whose last two parameters are the roll and its counted version,
// rolls in ascending order as every writer of several rolls locks them. A roll that is no longer as counted
// refuses the save.
void flagCounted(QList<CountedRoll> rolls, const QString& receiver, const QString& statement, const QVariantList& values)
{
    // The list is taken by value so it can be sorted without touching the draft.
    std::sort(rolls.begin(), rolls.end(), [](const CountedRoll& a, const CountedRoll& b) { return a.id < b.id; });
    for (const CountedRoll& r : rolls) {
        QVariantList bound = values;
        bound << r.id << r.version;
        // Exactly one row must match the ID and counted version. A roll that was changed, shipped,
        // deleted or already flagged matches none, and the save is refused.
        if (db::execute(statement, bound) != 1)
            throw Refused(Outcome::refused(kCountedRollsChanged.arg(receiver), kSaveFailedTitle, Prompter::Icon::Warning));
    }
}

} // namespace

// An order that is not found gives empty status and location.
StoredOrder storedOrder(qint64 po)
{
    db::Query q(QStringLiteral("SELECT Status, ShipToLocation FROM PurchaseOrder WHERE PO = ?"), {po});
    q.exec();
    if (!q.next())
        return {};
    return {db::text(q.value(0)), db::text(q.value(1))};
}

QStringList receiversOfReceivedRolls(qint64 po, bool lock)
{
    if (lock)
        db::execute(QStringLiteral("UPDATE RollSN SET RowVersion = RowVersion WHERE POID = ?"), {po});
    // Shipped and deleted rolls count too, as only `Received` is tested. Rolls whose item matches
    // `rollitems::keptWithoutRolls` are left out.
    return db::column(QStringLiteral("SELECT DISTINCT ReceiverNumber FROM RollSN WHERE POID = ? AND Received <> 0 "
                                     "AND NOT %1 ORDER BY ReceiverNumber")
                          .arg(rollitems::keptWithoutRolls("RollSN.ItemID")),
                      {po});
}

Outcome checkLocationChange(qint64 po, const QString& stored, bool lock)
{
    const QStringList receivers = receiversOfReceivedRolls(po, lock);
    // A default Outcome means the change is allowed.
    if (receivers.isEmpty())
        return {};
    return Outcome::refused(kLocationReceivedRolls.arg(QString::number(po), stored, listed(receivers)),
                            kLocationRefusedTitle, Prompter::Icon::Warning, QStringLiteral("cmbLocation"));
}

void checkRollsFollowOrder(const PurchaseOrderDraft& d, const StoredOrder& stored)
{
    // A new order has no stored rolls to check.
    if (d.isNew())
        return;
    const qint64 po = d.header.poNumber.toLongLong();
    // Only the step into Void is checked; an order already Void passes. After the void check the
    // location is not checked.
    if (d.header.status == kVoid && stored.status != kVoid) {
        const QStringList receivers = receiversOfReceivedRolls(po, true);
        if (!receivers.isEmpty())
            throw Refused(Outcome::refused(kVoidReceivedRolls.arg(QString::number(po), listed(receivers)),
                                           kVoidRefusedTitle, Prompter::Icon::Warning));
        return;
    }
    if (locationChanged(d, stored))
        if (Outcome refused = checkLocationChange(po, stored.location, true); !refused)
            throw Refused(refused);
}

void moveRollsWithOrder(const PurchaseOrderDraft& d, qint64 po, const StoredOrder& stored, bool receipt)
{
    const RollReceiving& r = d.rolls;
    // The counted rolls are flagged only when this save wrote a receipt for their yards.
    if (receipt) {
        flagCounted(r.counted, r.receiverNumber,
                    QStringLiteral("UPDATE RollSN SET Received = 1, ReceivedDate = ?, ReceivedBy = ?, "
                                   "RowVersion = RowVersion + 1 WHERE POID = ? AND ReceiverNumber = ? AND Received = 0 "
                                   "AND Shipped = 0 AND Deleted = 0 AND ID = ? AND RowVersion = ?"),
                    {QDateTime::currentDateTime(), gUserName, po, r.receiverNumber});
        flagCounted(r.uncounted, r.receiverNumber2,
                    QStringLiteral("UPDATE RollSN SET Received = 0, ReceivedDate = NULL, ReceivedBy = '', "
                                   "RowVersion = RowVersion + 1 WHERE POID = ? AND ReceiverNumber = ? AND Received = 1 "
                                   "AND Shipped = 0 AND Deleted = 0 AND ID = ? AND RowVersion = ?"),
                    {po, r.receiverNumber2});
    }
    // Only a stored order whose location changed moves its rolls.
    if (d.isNew() || !locationChanged(d, stored))
        return;
    // The rolls not received before this save: those still waiting, and those this save received, whose
    // yards its lines now put on hand at the new location.
    QVariantList values{d.header.location, po, d.header.location};
    // The rolls received in this save are already flagged by now, so they are named by ID to move
    // as well.
    QString justReceived;
    if (receipt && !r.counted.isEmpty()) {
        justReceived = QStringLiteral(" OR ID IN (%1)").arg(db::placeholders(r.counted.size()));
        for (const CountedRoll& c : r.counted)
            values << c.id;
    }
    // Rolls already at the new location are skipped, so their versions are not bumped.
    db::execute(QStringLiteral("UPDATE RollSN SET Location = ?, RowVersion = RowVersion + 1 WHERE POID = ? "
                               "AND (Location IS NULL OR Location <> ?) AND (Received = 0%1)")
                    .arg(justReceived),
                values);
}

} // namespace purchasing
