#include "RollCountReconcile.h"

#include "Db.h"
#include "Helpers.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "Permissions.h"
#include "RollMaintenance.h"
#include "RollsText.h"
#include "Values.h"

#include <QDateTime>

#include <algorithm>

namespace rolls {

namespace {

// Rolls handled per statement: few round trips for a count of tens of thousands, and the journal's six
// values a roll within SQL Server's 2,100 parameters of one statement.
constexpr int kBatch = 300;

const QString kOnHandAt = QStringLiteral("Received = 1 AND (Shipped = 0 OR Shipped IS NULL) "
                                         "AND (Deleted = 0 OR Deleted IS NULL) AND Location = ?");

// What one count save stamps on the rolls it deletes and notes in their journal rows.
struct CountSave {
    QString location;
    QDate day;
    QString description;
    QDateTime now;
    const QHash<qint64, qint64>& shown;
};

// Deletes the rolls of one batch that are still on hand at the counted location and were not found, and
// adds their journal rows' values (six a row) to `journal`.
void deleteMissing(const QList<qint64>& batch, const CountSave& save, CountResult* r, QVariantList* journal)
{
    const QString in = QStringLiteral(" AND ID IN (") + db::placeholders(batch.size()) + QLatin1Char(')');
    QVariantList values{save.location};
    for (const qint64 id : batch)
        values << id;

    // Lock the rolls first, then read them: another workstation's change is either seen or waits. A count
    // scan locks its roll before it writes the scan, so a scan is seen here once its roll is locked.
    db::execute(QStringLiteral("UPDATE RollSN SET Deleted = Deleted WHERE ") + kOnHandAt + in, values);
    db::Query q(QStringLiteral("SELECT ID, ItemID, Location, Yards, RowVersion, CASE WHEN EXISTS (SELECT 1 FROM "
                               "InventoryCountRoll c WHERE c.SN = RollSN.ID AND c.Deleted = 0) THEN 1 ELSE 0 END "
                               "FROM RollSN WHERE ")
                    + kOnHandAt + in + QStringLiteral(" ORDER BY ID"),
                values);
    q.exec();
    const QString stamp = dateTimeText(save.now);
    QVariantList ids;
    int found = 0;
    while (q.next()) {
        ++found;
        const qint64 id = db::integer(q.value(0));
        // Scanned, and not as "Load Scans" showed it (or not shown at all): the roll is on the shelf.
        if (db::integer(q.value(5)) != 0 && save.shown.value(id, -1) != db::integer(q.value(4))) {
            ++r->scanned;
            continue;
        }
        ids << id;
        const double yards = db::number(q.value(3));
        *journal << save.day << db::integer(q.value(1)) << db::text(q.value(2)) << (yards == 0 ? 0.0 : -yards)
                 << save.description + QStringLiteral(" SN: ") + QString::number(id) + QStringLiteral(" Date: ") + stamp
                 << gUserName;
    }
    r->skipped += static_cast<int>(batch.size()) - found;
    if (ids.isEmpty())
        return;
    QVariantList update{save.now, gUserName};
    update += ids;
    db::execute(QStringLiteral("UPDATE RollSN SET Deleted = 1, DeletedDate = ?, DeletedBy = ?, RowVersion = RowVersion + 1 WHERE ID IN (")
                    + db::placeholders(ids.size()) + QLatin1Char(')'),
                update);
    r->deleted += static_cast<int>(ids.size());
}

} // namespace

QString ScanMatch::notListedText() const
{
    if (notListed.isEmpty())
        return {};
    QString s = kNotListedHead;
    for (const qint64 sn : notListed)
        s += QString::number(sn) + QLatin1Char(',');
    return s;
}

QStringList RollCountReconcile::headings()
{
    return {QStringLiteral("Scanned"), QStringLiteral("SN"), QStringLiteral("ALU"), QStringLiteral("SKU"),
            QStringLiteral("Yards"), QStringLiteral("PO-Row"), QStringLiteral("Received Date"),
            QStringLiteral("Scanned Date"), QStringLiteral("SKUID")};
}

std::vector<QStringList> RollCountReconcile::rolls(const QString& location, const QString& sku)
{
    std::vector<QStringList> out;
    if (location.isEmpty())
        return out;
    QString sql = QStringLiteral("SELECT ID, ALU, ItemName, Yards, POID, PORow, ReceivedDate, WarehouseScannedDate, "
                                 "ItemID FROM RollSN WHERE ")
                  + kOnHandAt;
    if (!sku.isEmpty())
        sql += QStringLiteral(" AND ItemName LIKE ?");
    sql += QStringLiteral(" ORDER BY ItemName, ALU, ID");
    db::Query q(sql);
    q.bind(location);
    if (!sku.isEmpty())
        q.bind(QLatin1Char('%') + sku + QLatin1Char('%'));
    q.exec();
    while (q.next()) {
        out.push_back({QString(), db::numberText(q.value(0)), db::text(q.value(1)), db::text(q.value(2)),
                       db::numberText(q.value(3)),
                       db::numberText(q.value(4)) + QLatin1Char('-') + db::numberText(q.value(5)),
                       dateTimeText(db::toDateTime(q.value(6))), dateTimeText(db::toDateTime(q.value(7))),
                       db::numberText(q.value(8))});
    }
    return out;
}

QString CountResult::leftText() const
{
    QStringList parts;
    if (skipped > 0)
        parts << kCountLeftChanged.arg(skipped);
    if (scanned > 0)
        parts << kCountLeftScanned.arg(scanned);
    return parts.join(QStringLiteral("\n\n"));
}

QList<CountScan> RollCountReconcile::activeScans()
{
    QList<CountScan> out;
    db::Query q(QStringLiteral("SELECT c.SN, r.RowVersion FROM InventoryCountRoll c LEFT JOIN RollSN r ON r.ID = c.SN "
                               "WHERE c.Deleted = 0 ORDER BY c.SN"));
    q.exec();
    while (q.next())
        out << CountScan{db::integer(q.value(0)), db::isNull(q.value(1)) ? -1 : db::integer(q.value(1))};
    return out;
}

ScanMatch RollCountReconcile::match(const std::vector<QStringList>& rows, const QList<CountScan>& scans)
{
    // The first row of each number, looked up by hash rather than row by row.
    QHash<QString, int> rowOf;
    rowOf.reserve(static_cast<qsizetype>(rows.size()));
    for (int r = static_cast<int>(rows.size()) - 1; r >= 0; --r)
        rowOf.insert(rows[static_cast<size_t>(r)].value(CountColumn::SN), r);
    ScanMatch m;
    for (const CountScan& scan : scans) {
        const auto it = rowOf.constFind(QString::number(scan.sn));
        if (it == rowOf.constEnd()) {
            m.notListed << scan.sn;
            continue;
        }
        m.shown.insert(scan.sn, scan.rollVersion);
        m.rows.push_back(*it);
        ++m.count;
        m.yards += ValueOrZero(rows[static_cast<size_t>(*it)].value(CountColumn::Yards));
    }
    return m;
}

Outcome RollCountReconcile::save(const QString& location, const QDate& day, const QString& description,
                                 const QList<qint64>& untickedRolls, const QHash<qint64, qint64>& shown,
                                 CountResult* result)
{
    *result = {};
    if (!HasPermission(kAdjustmentPermission))
        return Outcome::refused(kNoSavePermission, kInvalidPermissionTitle, Prompter::Icon::Warning);
    if (description.isEmpty())
        return Outcome::refused(kNoDescription, kRequiredFieldsTitle, Prompter::Icon::None, QStringLiteral("txtAdjDesc"));
    const CountSave count{location, day, description, QDateTime::currentDateTime(), shown};
    // In ascending roll number, as every writer of several rolls locks them.
    QList<qint64> unticked = untickedRolls;
    std::sort(unticked.begin(), unticked.end());
    unticked.erase(std::unique(unticked.begin(), unticked.end()), unticked.end());

    CountResult r;
    db::retrying([&] {
        r = {};
        // The deletions, their journal and the rebuild of the figures from the rolls land together or not at
        // all. Locks in the order of every writer: the rolls, then the stock table, then the journal.
        db::Transaction t;
        QVariantList journal; // six values a row
        for (qsizetype first = 0; first < unticked.size(); first += kBatch)
            deleteMissing(unticked.mid(first, kBatch), count, &r, &journal);
        db::lockTablesExclusive({QStringLiteral("ItemLocation")});
        for (qsizetype first = 0; first < journal.size(); first += 6 * kBatch) {
            const QVariantList rows = journal.mid(first, 6 * kBatch);
            QStringList tuples;
            for (qsizetype i = 0; i < rows.size(); i += 6)
                tuples << QStringLiteral("(?, ?, ?, ?, ?, ?)");
            db::execute(QStringLiteral("INSERT INTO Adjustments (EntryDate, Item, Location, AdjQty, Notes, AdjBy) VALUES ")
                            + tuples.join(QStringLiteral(", ")),
                        rows);
        }
        inventoryrebuild::rebuildInTransaction();
        t.commit();
    });
    *result = r;
    return {};
}

} // namespace rolls
