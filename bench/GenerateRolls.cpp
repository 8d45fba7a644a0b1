/*
 * Fills the display texts of generated rolls and stages a physical count at a new location. Each
 * function runs in its own transaction.
 */
#include "GenerateRolls.h"

#include "BenchDatabase.h"
#include "Db.h"

namespace bench {

void fillRollTexts()
{
    db::Transaction t;
    // The IS NULL filters here and below make a second call touch only rows that are still
    // unfilled.
    db::execute(QStringLiteral("UPDATE Item SET Description = Name || ' 60in', Category = 'Fabric' "
                               "WHERE Description IS NULL"));
    // Roll 85, for example, gets the bin "A5-1" from its ID modulo 40 and modulo 7.
    db::execute(QStringLiteral(
        "UPDATE RollSN SET ItemName = (SELECT Name FROM Item WHERE Item.ID = RollSN.ItemID), "
        "Description = (SELECT Name FROM Item WHERE Item.ID = RollSN.ItemID) || ' 60in', CategoryName = 'Fabric', "
        "WarehouseLocation = 'A' || (ID % 40) || '-' || (ID % 7), ReceiverNumber = 'R' || POID, ALU = ID, "
        "PrintedBy = 'ann', PrintedDate = '2023-04-01 10:15:00', Vendor = 'Acme Mills' WHERE ItemName IS NULL"));
    t.commit();
}

} // namespace bench

namespace bench {

QList<qint64> prepareCount(const QString& location, int rolls, int missingEvery, int unknown)
{
    db::Transaction t;
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES (?, 0)"), {location});
    // The first rolls on hand elsewhere, by number.
    db::execute(QStringLiteral("UPDATE RollSN SET Location = ? WHERE ID IN (SELECT ID FROM RollSN WHERE Received = 1 "
                               "AND Shipped = 0 AND Deleted = 0 ORDER BY ID LIMIT ?)"),
                {location, rolls});
    // Earlier scans are flagged deleted, not removed, so only this call's scans stay live.
    db::execute(QStringLiteral("UPDATE InventoryCountRoll SET Deleted = 1 WHERE Deleted = 0"));
    QList<qint64> ids;
    // Rolls that were already at the location are read back too, not only the ones just moved.
    db::Query q(QStringLiteral("SELECT ID FROM RollSN WHERE Location = ? ORDER BY ID"), {location});
    q.exec();
    while (q.next())
        ids << q.value(0).toLongLong();
    QList<qint64> scanned;
    QList<qint64> missing;
    for (qsizetype i = 0; i < ids.size(); ++i)
        (i % missingEvery == missingEvery - 1 ? missing : scanned) << ids[i];
    const qint64 noRoll = 90000000;
    for (int i = 0; i < unknown; ++i)
        scanned << noRoll + i;
    bulkInsert(QStringLiteral("InventoryCountRoll"), {"SN", "Location", "ScanDate", "ScannerID", "ScannedBy", "Deleted"},
               scanned.size(), [&](qint64 i, QVariantList& out) {
                   out << scanned[i] << QStringLiteral("Aisle %1").arg(i % 30) << QStringLiteral("2026-12-01 10:00:00")
                       << QStringLiteral("Latptop") << QStringLiteral("ann") << 0;
               });
    t.commit();
    return missing;
}

} // namespace bench
