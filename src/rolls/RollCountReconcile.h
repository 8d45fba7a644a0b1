#pragma once
// Closing a physical count of the rolls at one location: the rolls the records hold there (received, not
// shipped, not deleted), ticked where the count scanned them; the save marks every roll left unticked
// deleted and journals its yards out of stock, then rebuilds the inventory figures from the rolls.
//
// The deletions, their journal rows and the rebuild are one transaction: a failure anywhere, the rebuild's
// included, leaves nothing written and the figures as they were. Only rolls that are
// still received, unshipped, undeleted and at the counted location are deleted: a roll shipped, moved or
// deleted by another workstation since the list was loaded is left as it is. Each is journalled at its own
// location with its stored yards.
//
// The warehouse may go on scanning while the list is on screen. An unticked roll that has an active count
// scan the screen has not shown (scanned after "Load Scans" was pressed, or before it was never pressed) was
// found on the shelf: it is not deleted. A roll whose scan "Load Scans" ticked and the user then unticked by
// hand is deleted as the user chose, unless it was scanned again since.

#include "Outcome.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace rolls {

// The grid's columns.
namespace CountColumn {
enum { Scanned, SN, ALU, SKU, Yards, PORow, ReceivedDate, ScannedDate, SKUID, Count };
}

// An active scan of the count: the roll number, and the roll's RollSN.RowVersion when the scans were read
// (each scan raises it).
struct CountScan {
    qint64 sn = 0;
    qint64 rollVersion = -1;
};

// What "Load Scans" found.
struct ScanMatch {
    std::vector<int> rows;    // the grid rows that were scanned, in scan order
    QList<qint64> notListed;  // the scanned numbers that are not in the list, in scan order
    int count = 0;
    double yards = 0;
    // The listed rolls the scans ticked, each with its version then: the scans the screen has shown.
    QHash<qint64, qint64> shown;
    // The text "Load Scans" shows for the numbers not listed; empty when every scan was listed.
    QString notListedText() const;
};

struct CountResult {
    int deleted = 0;  // rolls marked deleted
    int skipped = 0;  // unticked rolls that had changed since they were listed and were left alone
    int scanned = 0;  // unticked rolls with a scan the screen had not shown, left on hand
    // What the screen tells after the save about the rolls left alone; empty when none was.
    QString leftText() const;
};

class RollCountReconcile {
public:
    static QStringList headings();
    // The rolls on hand at the location, optionally only those whose item name contains `sku`, ordered
    // by item name, ALU and number; each row as the grid shows it ("Scanned" empty).
    static std::vector<QStringList> rolls(const QString& location, const QString& sku);
    // The active count scans, in roll number order, read in one statement.
    static QList<CountScan> activeScans();
    // Matches the scans against the grid's rows (the roll number in column SN, yards in column Yards).
    static ScanMatch match(const std::vector<QStringList>& rows, const QList<CountScan>& scans);

    // Tests the permission "Inventory Adjustment" and the description; then, in one transaction, deletes and
    // journals the unticked rolls of `location`, dated `day` and noted with the description, and rebuilds
    // the inventory figures (RecomputeInventoryNumbers), also when no roll is unticked. `shown` is
    // ScanMatch::shown of the last "Load Scans" since the rolls were listed (empty when none was pressed).
    // Throws db::DbError with nothing written.
    static Outcome save(const QString& location, const QDate& day, const QString& description,
                        const QList<qint64>& unticked, const QHash<qint64, qint64>& shown, CountResult* result);
};

} // namespace rolls
