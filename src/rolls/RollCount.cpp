#include "RollCount.h"

#include "Db.h"
#include "MainMod.h"
#include "Prompter.h"
#include "RollScan.h"
#include "RollStock.h"
#include "RollsText.h"

#include <QDateTime>

namespace rolls {

// Records one scan of a physical count against a bin. A roll that counts as on hand gets the bin
// as its warehouse location and a fresh InventoryCountRoll record in a single transaction
// (Counted). A roll that was never received, is shipped or is otherwise not on hand can be
// corrected after the user confirms (Corrected), but that scan itself is not recorded and the user
// is asked to scan again. An unreadable or unknown scan is Refused, and a correction the user
// rejects is Declined.
RollCount::Result RollCount::scan(const QString& text, const QString& bin)
{
    const std::optional<qint64> id = scannedRollNumber(text);
    if (!id) {
        prompter().tell(kInvalidScan, kInvalidScanTitle);
        return Result::Refused;
    }
    detail::StoredRoll roll;
    {
        // mayBeRoll is checked before lockAndRead, and either failing refuses the scan while the
        // transaction is still open.
        db::Transaction t;
        if (!mayBeRoll(*id) || !detail::lockAndRead(*id, &roll)) {
            prompter().tell(kScanNotFound, kScanNotFoundTitle);
            return Result::Refused;
        }
        if (roll.countsOnHand()) {
            db::execute(QStringLiteral("UPDATE RollSN SET WarehouseLocation = ?, WarehouseScannedDate = ?, "
                                       "WarehouseScannedBy = ?, WarehouseScanner = ? WHERE ID = ?"),
                        {bin, QDateTime::currentDateTime(), gUserName, kCountWarehouseScanner, *id});
            // Deleting any live record for the roll before inserting keeps at most one undeleted
            // count record per roll, even when it is scanned twice.
            db::execute(QStringLiteral("DELETE FROM InventoryCountRoll WHERE SN = ? AND Deleted = 0"), {*id});
            db::execute(QStringLiteral("INSERT INTO InventoryCountRoll (SN, Location, ScanDate, ScannerID, ScannedBy, "
                                       "Deleted) VALUES (?, ?, ") + db::dialect().currentTimestamp()
                            + QStringLiteral(", ?, ?, 0)"),
                        {*id, bin, kCountScannerId, gUserName});
            t.commit();
            return Result::Counted;
        }
    } // nothing was written: the lock goes before the user is asked anything

    const QDateTime now = QDateTime::currentDateTime();
    // The branches run in order: not received is handled first, then shipped, and anything else
    // that is not on hand is treated as deleted.
    if (!roll.received) {
        if (!prompter().ask(kAskReceive, kRollNotReceivedTitle))
            return Result::Declined;
        // Each correction raises RowVersion, so a roll listed earlier by the browser no longer
        // matches the version it recorded.
        db::execute(QStringLiteral("UPDATE RollSN SET Received = 1, ReceivedDate = ?, ReceivedBy = ?, RowVersion = RowVersion + 1 WHERE ID = ?"),
                    {now, gUserName, *id});
    } else if (roll.shipped) {
        if (!prompter().ask(kAskUnship, kRollShippedTitle))
            return Result::Declined;
        db::execute(QStringLiteral("UPDATE RollSN SET Shipped = 0, ShipmentID = NULL, ShipDate = NULL, RowVersion = RowVersion + 1 WHERE ID = ?"),
                    {*id});
    } else {
        if (!prompter().ask(kAskUndelete, kRollDeletedTitle))
            return Result::Declined;
        db::execute(QStringLiteral("UPDATE RollSN SET Deleted = 0, DeletedDate = NULL, DeletedBy = NULL, RowVersion = RowVersion + 1 WHERE ID = ?"),
                    {*id});
    }
    prompter().tell(kRescan, QString());
    return Result::Corrected;
}

} // namespace rolls
