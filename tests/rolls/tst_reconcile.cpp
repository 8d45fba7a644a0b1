// Roll count reconciliation: matching the count's scans to the listed rolls; the save on a count during
// which rolls were shipped, moved and deleted at other workstations; the filter and the refusals; the form.

#include "RollsTests.h"

#include "Db.h"
#include "SharedDatabase.h"
#include "TableAway.h"
#include "Values.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "RollCount.h"
#include "RollCountReconcile.h"
#include "RollsFixture.h"
#include "RollsText.h"
#include "TestDb.h"
#include "UnsavedChanges.h"
#include "Workstations.h"
#include "frmInventoryAdjustmentNew.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>

using namespace rolls;

namespace {

void scanRoll(qint64 id)
{
    QCOMPARE(RollCount::scan(QStringLiteral("SN") + QString::number(id), QStringLiteral("A1")),
             RollCount::Result::Counted);
}

QList<qint64> deletedRolls()
{
    QList<qint64> out;
    db::Query q(QStringLiteral("SELECT ID FROM RollSN WHERE Deleted = 1 ORDER BY ID"));
    q.exec();
    while (q.next())
        out << db::integer(q.value(0));
    return out;
}

// Everything a count's save writes or rebuilds: the rolls' deletion stamps and versions, the journal, the
// count's scans and every stock figure, as texts.
QStringList countState()
{
    QStringList out;
    const auto rows = [&](const QString& label, const QString& sql) {
        db::Query q(sql);
        q.exec();
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.record().count(); ++c)
                cells << db::text(q.value(c));
            out << label + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    };
    rows(QStringLiteral("roll"), QStringLiteral("SELECT ID, Deleted, DeletedBy, DeletedDate, RowVersion FROM RollSN ORDER BY ID"));
    rows(QStringLiteral("journal"), QStringLiteral("SELECT ID, Item, Location, AdjQty, Notes FROM Adjustments ORDER BY ID"));
    rows(QStringLiteral("scan"), QStringLiteral("SELECT SN, Deleted FROM InventoryCountRoll ORDER BY SN"));
    rows(QStringLiteral("stock"), QStringLiteral("SELECT Item, Location, Quantity, SpokenFor, OnOrder FROM ItemLocation "
                                                 "ORDER BY Item, Location"));
    return out;
}

// Three rolls at Main, the first scanned; the stock figures stale (on hand off by a roll of 25 yards that
// is gone, a reservation of 5 no order makes), so that a rebuild has something to put right.
struct CountFixture {
    qint64 found = 0;
    qint64 missing = 0;
    qint64 missingYarrow = 0;
    CountFixture()
    {
        found = fixture::addRoll({QStringLiteral("Xena"), 100});
        missing = fixture::addRoll({QStringLiteral("Xena"), 40});
        missingYarrow = fixture::addRoll({QStringLiteral("Yarrow"), 60});
        RecomputeInventoryNumbers();
        db::execute(QStringLiteral("UPDATE ItemLocation SET Quantity = Quantity + 25, SpokenFor = 5 WHERE Item = ?"),
                    {fixture::itemId(QStringLiteral("Xena"))});
        ClearPreviousInventoryScans();
        scanRoll(found);
    }
};

} // namespace

void ReconcileTest::saveRebuildsTheFigures_data()
{
    QTest::addColumn<QString>("unticked");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<double>("xena");
    QTest::addColumn<double>("yarrow");
    QTest::newRow("two rolls missing") << QStringLiteral("missing,missingYarrow") << 2 << 100.0 << 0.0;
    QTest::newRow("one roll missing") << QStringLiteral("missing") << 1 << 100.0 << 60.0;
    // No roll unticked: nothing deleted, the figures still rebuilt.
    QTest::newRow("every roll found") << QString() << 0 << 140.0 << 60.0;
}

// The save rebuilds the figures in its own transaction: afterwards on hand is the yards of the rolls left,
// the stale reservation is gone, and a rebuild of its own changes nothing.
void ReconcileTest::saveRebuildsTheFigures()
{
    QFETCH(QString, unticked);
    QFETCH(int, deleted);
    QFETCH(double, xena);
    QFETCH(double, yarrow);
    const CountFixture f;
    QList<qint64> rolls;
    for (const QString& name : unticked.split(QLatin1Char(','), Qt::SkipEmptyParts))
        rolls << (name == QLatin1String("missing") ? f.missing : f.missingYarrow);
    const ScanMatch m = RollCountReconcile::match(RollCountReconcile::rolls(fixture::kMain, QString()),
                                                  RollCountReconcile::activeScans());
    CountResult result;
    QVERIFY(RollCountReconcile::save(fixture::kMain, QDate::currentDate(), QStringLiteral("count"), rolls, m.shown, &result));
    QCOMPARE(result.deleted, deleted);
    QCOMPARE(fixture::journal().size(), deleted);
    QMap<QString, double> expected{{QStringLiteral("Xena@Main"), xena}};
    if (yarrow != 0)
        expected.insert(QStringLiteral("Yarrow@Main"), yarrow);
    QCOMPARE(fixture::onHand(), expected);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemLocation WHERE SpokenFor <> 0")), 0);
    const QStringList saved = countState();
    RecomputeInventoryNumbers();
    QCOMPARE(countState(), saved);
}

void ReconcileTest::failedRebuildWritesNothing_data()
{
    QTest::addColumn<QString>("table");
    // The rebuild's first statement reads the shipments' roll detail; a later one the receipts, after the
    // shipped yards are already rewritten in the transaction.
    QTest::newRow("first statement fails") << QStringLiteral("ShipmentItemsDetail");
    QTest::newRow("a later statement fails") << QStringLiteral("PurchaseOrderReceiptHistory");
}

// The rebuild fails after the rolls were deleted and journalled in the same transaction: no roll is deleted,
// no journal row is left, the scans and every figure are as before, and the failure reaches the caller.
void ReconcileTest::failedRebuildWritesNothing()
{
    QFETCH(QString, table);
    const CountFixture f;
    const ScanMatch m = RollCountReconcile::match(RollCountReconcile::rolls(fixture::kMain, QString()),
                                                  RollCountReconcile::activeScans());
    const QStringList before = countState();
    CountResult result;
    result.deleted = -1;
    {
        fixture::TableAway away(table);
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 RollCountReconcile::save(fixture::kMain, QDate::currentDate(), QStringLiteral("count"),
                                                          {f.missing, f.missingYarrow}, m.shown, &result));
    }
    QCOMPARE(countState(), before);
    QCOMPARE(result.deleted, 0); // nothing reported as done
    // With the table back, the same save goes through whole.
    QVERIFY(RollCountReconcile::save(fixture::kMain, QDate::currentDate(), QStringLiteral("count"),
                                     {f.missing, f.missingYarrow}, m.shown, &result));
    QCOMPARE(deletedRolls(), (QList<qint64>{f.missing, f.missingYarrow}));
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 100}}));
}

// On the form: the user is told that nothing was saved, and the listed rolls, their ticks and the
// description stay on screen to save again.
void ReconcileTest::formKeepsTheCountWhenTheRebuildFails()
{
    const CountFixture f;
    auto* form = forms::open<frmInventoryAdjustmentNew>();
    auto* grid = drive::child<Grid>(form, "vsfgItems");
    drive::choose(form, "cmbLocation", fixture::kMain);
    drive::click(form, "btnLoad");
    drive::click(form, "btnLoadBCInventoryCount");
    drive::type(form, "txtAdjDesc", QStringLiteral("Count"));
    const QStringList before = countState();
    QStringList ticks;
    for (int r = 0; r < grid->rowCount(); ++r)
        ticks << grid->text(r, CountColumn::SN) + QLatin1Char('=') + grid->text(r, CountColumn::Scanned);
    prompter_->clear();
    {
        fixture::TableAway away(QStringLiteral("PurchaseOrderReceiptHistory"));
        drive::click(form, "btnSave");
    }
    QCOMPARE(prompter_->messages.size(), 1);
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Database Error"));
    QVERIFY2(prompter_->lastText().startsWith(QStringLiteral("The database reported an error, and nothing of this "
                                                             "change was saved.")),
             qPrintable(prompter_->lastText()));
    QCOMPARE(countState(), before);
    QStringList ticksAfter;
    for (int r = 0; r < grid->rowCount(); ++r)
        ticksAfter << grid->text(r, CountColumn::SN) + QLatin1Char('=') + grid->text(r, CountColumn::Scanned);
    QCOMPARE(ticksAfter, ticks);
    QCOMPARE(drive::child<QLineEdit>(form, "txtAdjDesc")->text(), QStringLiteral("Count"));

    // Saved again once the table is back: the missing rolls go, the figures follow the rolls.
    prompter_->clear();
    drive::click(form, "btnSave");
    QVERIFY(prompter_->messages.isEmpty());
    QCOMPARE(deletedRolls(), (QList<qint64>{f.missing, f.missingYarrow}));
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 100}}));
    QCOMPARE(grid->rowCount(), 0);
}

void ReconcileTest::matching()
{
    const std::vector<QStringList> rows{
        {"", "12", "12", "Xena", "100", "1-1", "", "", "1"},
        {"", "7", "7", "Xena", "40.5", "1-1", "", "", "1"},
        {"", "30", "30", "Yarrow", "", "1-2", "", "", "2"},
    };
    const ScanMatch m = RollCountReconcile::match(rows, {{3, 1}, {7, 2}, {12, 5}, {30, 1}, {44, -1}});
    QCOMPARE(m.rows, (std::vector<int>{1, 0, 2}));
    QCOMPARE(m.count, 3);
    QCOMPARE(m.yards, 140.5);
    QCOMPARE(m.notListed, (QList<qint64>{3, 44}));
    QCOMPARE(m.notListedText(), QStringLiteral("The following Serial Numbers are not in the list: 3,44,"));
    // The scans shown are the listed rolls' own, with their versions.
    QCOMPARE(m.shown, (QHash<qint64, qint64>{{7, 2}, {12, 5}, {30, 1}}));
    QCOMPARE(RollCountReconcile::match(rows, QList<CountScan>{CountScan{7, 0}}).notListedText(), QString());
}

void ReconcileTest::rollsChangedDuringTheCount()
{
    testdb::SharedDatabase shared(testdb::SharedDatabase::OnServer::Empty);
    fixture::addStandardRows();
    const auto roll = [](const QString& item, double yards, const QString& place = fixture::kMain) {
        return fixture::addRoll({item, yards, place});
    };
    const qint64 found = roll(QStringLiteral("Xena"), 100);
    const qint64 missing = roll(QStringLiteral("Xena"), 40);
    const qint64 shippedMeanwhile = roll(QStringLiteral("Xena"), 30);
    const qint64 movedMeanwhile = roll(QStringLiteral("Yarrow"), 20);
    const qint64 deletedMeanwhile = roll(QStringLiteral("Yarrow"), 10);
    const qint64 missingYarrow = roll(QStringLiteral("Yarrow"), 15);
    const qint64 elsewhere = roll(QStringLiteral("Xena"), 70, fixture::kNorth);
    RecomputeInventoryNumbers();

    // The count: two rolls of Main found, one roll of North scanned there by mistake, one unknown number.
    ClearPreviousInventoryScans();
    scanRoll(found);
    scanRoll(elsewhere);
    db::execute(QStringLiteral("INSERT INTO InventoryCountRoll (SN, Location, ScanDate, ScannerID, ScannedBy, Deleted) "
                               "VALUES (999999, 'A1', ?, 'Latptop', 'ann', 0)"),
                {QDateTime::currentDateTime()});

    std::vector<QStringList> rows = RollCountReconcile::rolls(fixture::kMain, QString());
    QCOMPARE(rows.size(), size_t(6));
    QCOMPARE(rows[0][CountColumn::SKU], QStringLiteral("Xena"));
    const ScanMatch m = RollCountReconcile::match(rows, RollCountReconcile::activeScans());
    QCOMPARE(m.count, 1);
    QCOMPARE(m.notListed, (QList<qint64>{elsewhere, 999999}));
    QList<qint64> unticked;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        if (std::find(m.rows.begin(), m.rows.end(), r) == m.rows.end())
            unticked << rows[static_cast<size_t>(r)][CountColumn::SN].toLongLong();
    QCOMPARE(unticked.size(), 5);

    // Meanwhile another workstation ships one listed roll and moves another; a third is deleted. The
    // shipping workstation still holds its transaction when the save starts.
    db::execute(QStringLiteral("UPDATE RollSN SET Deleted = 1 WHERE ID = ?"), {deletedMeanwhile});
    CountResult result;
    {
        fixture::SecondWorkstation other(
            {{QStringLiteral("UPDATE RollSN SET Shipped = 1, ShipmentID = 5 WHERE ID = ?"), {shippedMeanwhile}},
             {QStringLiteral("UPDATE RollSN SET Location = 'North' WHERE ID = ?"), {movedMeanwhile}}});
        other.start();
        QVERIFY(RollCountReconcile::save(fixture::kMain, QDate(2026, 6, 30), QStringLiteral("June count"), unticked,
                                         m.shown, &result));
        other.join();
        QCOMPARE(other.error(), QString());
    }
    QCOMPARE(result.deleted, 2);
    QCOMPARE(result.skipped, 3);
    QCOMPARE(deletedRolls(), (QList<qint64>{missing, deletedMeanwhile, missingYarrow}));
    QCOMPARE(fixture::value(QStringLiteral("SELECT DeletedBy FROM RollSN WHERE ID = ?"), {missing}), QStringLiteral("ann"));
    // One journal row per roll deleted, at its location, its yards out, the description first.
    QStringList journal = fixture::journal();
    QCOMPARE(journal.size(), 2);
    QVERIFY(journal[0].startsWith(QStringLiteral("June count SN: %1 Date: ").arg(missing)));
    QVERIFY(journal[0].endsWith(QStringLiteral("=-40@Main")));
    QVERIFY(journal[1].startsWith(QStringLiteral("June count SN: %1 Date: ").arg(missingYarrow)));
    QVERIFY(journal[1].endsWith(QStringLiteral("=-15@Main")));
    QCOMPARE(fixture::value(QStringLiteral("SELECT MIN(EntryDate) FROM Adjustments")).left(10), QStringLiteral("2026-06-30"));

    // The rebuild: on hand is what was found, and what was moved in is where it went.
    QCOMPARE(fixture::rebuiltOnHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 100},
                                                              {QStringLiteral("Xena@North"), 70},
                                                              {QStringLiteral("Yarrow@North"), 20}}));
    // The scans are left as they were.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM InventoryCountRoll WHERE Deleted = 0")), 3);
}

void ReconcileTest::filterAndRefusals()
{
    const qint64 x = fixture::addRoll({QStringLiteral("Xena"), 100});
    const qint64 y = fixture::addRoll({QStringLiteral("Yarrow"), 60});
    fixture::addRoll({QStringLiteral("Xena"), 50, fixture::kMain, false}); // not received: never listed
    std::vector<QStringList> rows = RollCountReconcile::rolls(fixture::kMain, QStringLiteral("arr"));
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows[0][CountColumn::SN], QString::number(y));
    QCOMPARE(rows[0][CountColumn::PORow], QStringLiteral("0-0")); // no purchase order
    QCOMPARE(rows[0][CountColumn::SKUID], QString::number(fixture::itemId(QStringLiteral("Yarrow"))));

    CountResult r;
    Outcome ok = RollCountReconcile::save(fixture::kMain, QDate::currentDate(), QString(), {y}, {}, &r);
    QCOMPARE(ok.text, kNoDescription);
    testdb::loginAs(QStringLiteral("clerk"), QStringLiteral("Clerk"));
    ok = RollCountReconcile::save(fixture::kMain, QDate::currentDate(), QStringLiteral("count"), {y}, {}, &r);
    QCOMPARE(ok.text, kNoSavePermission);
    QCOMPARE(ok.title, kInvalidPermissionTitle);
    QCOMPARE(deletedRolls(), QList<qint64>{});

    // Filtered by "arr": the Xena roll is neither listed nor deleted.
    testdb::loginAs(QStringLiteral("ann"));
    QVERIFY(RollCountReconcile::save(fixture::kMain, QDate::currentDate(), QStringLiteral("count"), {y}, {}, &r));
    QCOMPARE(deletedRolls(), QList<qint64>{y});
    Q_UNUSED(x);
}

void ReconcileTest::form()
{
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 100});
    const qint64 b = fixture::addRoll({QStringLiteral("Xena"), 40});
    const qint64 c = fixture::addRoll({QStringLiteral("Yarrow"), 60});
    RecomputeInventoryNumbers();
    scanRoll(a);
    scanRoll(c);

    auto* form = forms::open<frmInventoryAdjustmentNew>();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Inventory Adjustment"));
    auto* grid = drive::child<Grid>(form, "vsfgItems");
    auto* loadScans = drive::child<QPushButton>(form, "btnLoadBCInventoryCount");
    auto* count = drive::child<QLabel>(form, "lblCount");
    QVERIFY(!loadScans->isEnabled());

    drive::click(form, "btnLoad");
    QCOMPARE(prompter_->lastText(), kNoLocation);
    QCOMPARE(prompter_->lastTitle(), kNoLocationTitle);
    QVERIFY(!loadScans->isEnabled());

    drive::choose(form, "cmbLocation", fixture::kMain);
    QCOMPARE(grid->rowCount(), 0); // choosing lists nothing yet
    drive::click(form, "btnLoad");
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->headings(), RollCountReconcile::headings());
    QCOMPARE(count->text(), QStringLiteral("Count: 3"));
    QVERIFY(loadScans->isEnabled());

    // Two presses: the same ticks, the counts twice on the label.
    loadScans->click();
    loadScans->click();
    QCOMPARE(count->text(), QStringLiteral("Count: 3   Scanned: 2   Yards: 160   Scanned: 2   Yards: 160"));
    QStringList ticks;
    for (int r = 0; r < grid->rowCount(); ++r)
        ticks << grid->text(r, CountColumn::SN) + QLatin1Char('=') + grid->text(r, CountColumn::Scanned);
    QCOMPARE(ticks, (QStringList{QStringLiteral("%1=1").arg(a), QStringLiteral("%1=").arg(b), QStringLiteral("%1=1").arg(c)}));

    // Ticks corrected by hand: the Xena roll of 40 was found after all, the Yarrow roll was not.
    QVERIFY(!unsaved::isDirty(form)); // listed and scanned, nothing corrected: nothing to ask about
    form->toggleScanned(1);
    form->toggleScanned(2);
    // Closing now asks first; Cancel keeps the corrected ticks.
    prompter_->answerChoices({Prompter::Choice::Cancel});
    QVERIFY(!form->close());
    QCOMPARE(prompter_->lastText(), kSaveRollCount);
    QCOMPARE(grid->text(2, CountColumn::Scanned), QString());
    drive::click(form, "btnSave");
    QCOMPARE(prompter_->lastText(), kNoDescription);
    drive::type(form, "txtAdjDesc", QStringLiteral("Count"));
    drive::click(form, "btnSave");
    QCOMPARE(deletedRolls(), QList<qint64>{c});
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 140}}));
    // Cleared; the label and "Load Scans" stay as they were.
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(drive::child<QComboBox>(form, "cmbLocation")->currentIndex(), -1);
    QCOMPARE(drive::child<QLineEdit>(form, "txtAdjDesc")->text(), QString());
    QVERIFY(count->text().startsWith(QStringLiteral("Count: 3   Scanned")));
    QVERIFY(loadScans->isEnabled());
    prompter_->clear();
    QVERIFY(form->close()); // saved: nothing left to ask about
    QVERIFY(prompter_->messages.isEmpty());
}

void ReconcileTest::scannedSinceLoadScans()
{
    const auto roll = [](double yards) { return fixture::addRoll({QStringLiteral("Xena"), yards}); };
    const qint64 untickedByHand = roll(100);
    const qint64 scannedAfter = roll(40);
    const qint64 neverScanned = roll(30);
    const qint64 scannedAgain = roll(20);
    const qint64 ticked = roll(10);
    RecomputeInventoryNumbers();
    ClearPreviousInventoryScans();
    for (const qint64 id : {untickedByHand, scannedAgain, ticked})
        scanRoll(id);

    // "Load Scans" ticks three rolls; two of them are unticked by hand. Then the warehouse scans one roll
    // for the first time and one of the unticked rolls again.
    const std::vector<QStringList> rows = RollCountReconcile::rolls(fixture::kMain, QString());
    const ScanMatch m = RollCountReconcile::match(rows, RollCountReconcile::activeScans());
    QCOMPARE(m.count, 3);
    scanRoll(scannedAfter);
    scanRoll(scannedAgain);

    CountResult result;
    QVERIFY(RollCountReconcile::save(fixture::kMain, QDate::currentDate(), QStringLiteral("count"),
                                     {untickedByHand, scannedAfter, neverScanned, scannedAgain}, m.shown, &result));
    QCOMPARE(result.deleted, 2);
    QCOMPARE(result.scanned, 2);
    QCOMPARE(result.skipped, 0);
    QCOMPARE(result.leftText(), kCountLeftScanned.arg(2));
    QCOMPARE(deletedRolls(), (QList<qint64>{untickedByHand, neverScanned}));
    QCOMPARE(fixture::journal().size(), 2);
    QCOMPARE(fixture::rebuiltOnHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 70}}));

    // Saved without "Load Scans": every roll with a scan was found on the shelf and stays.
    CountResult again;
    QVERIFY(RollCountReconcile::save(fixture::kMain, QDate::currentDate(), QStringLiteral("count"),
                                     {scannedAfter, scannedAgain, ticked}, {}, &again));
    QCOMPARE(again.deleted, 0);
    QCOMPARE(again.scanned, 3);
    QCOMPARE(deletedRolls(), (QList<qint64>{untickedByHand, neverScanned}));
}

void ReconcileTest::scanWhileSaving()
{
    // Another workstation scans a listed, unticked roll while the save runs: the save waits for the scan's
    // commit and then leaves the roll on hand.
    testdb::SharedDatabase shared(testdb::SharedDatabase::OnServer::Empty);
    fixture::addStandardRows();
    const qint64 missing = fixture::addRoll({QStringLiteral("Xena"), 60});
    const qint64 found = fixture::addRoll({QStringLiteral("Xena"), 40});
    RecomputeInventoryNumbers();
    const ScanMatch m = RollCountReconcile::match(RollCountReconcile::rolls(fixture::kMain, QString()),
                                                  RollCountReconcile::activeScans());
    QCOMPARE(m.count, 0);
    CountResult result;
    {
        // The count scan's own statements: the roll locked and stamped, then its scan row.
        fixture::SecondWorkstation other(
            {{QStringLiteral("UPDATE RollSN SET RowVersion = RowVersion + 1 WHERE ID = ?"), {found}},
             {QStringLiteral("UPDATE RollSN SET WarehouseLocation = 'B4', WarehouseScannedDate = ?, "
                             "WarehouseScannedBy = 'bob', WarehouseScanner = 'Laptop' WHERE ID = ?"),
              {QDateTime::currentDateTime(), found}},
             {QStringLiteral("DELETE FROM InventoryCountRoll WHERE SN = ? AND Deleted = 0"), {found}},
             {QStringLiteral("INSERT INTO InventoryCountRoll (SN, Location, ScanDate, ScannerID, ScannedBy, Deleted) "
                             "VALUES (?, 'B4', ?, 'Latptop', 'bob', 0)"),
              {found, QDateTime::currentDateTime()}}});
        other.start();
        QVERIFY(RollCountReconcile::save(fixture::kMain, QDate::currentDate(), QStringLiteral("count"),
                                         {missing, found}, m.shown, &result));
        other.join();
        QCOMPARE(other.error(), QString());
    }
    QCOMPARE(result.deleted, 1);
    QCOMPARE(result.scanned, 1);
    QCOMPARE(deletedRolls(), QList<qint64>{missing});
    QCOMPARE(fixture::rebuiltOnHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 40}}));
}

void ReconcileTest::formTellsRollsKept()
{
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 100});
    const qint64 b = fixture::addRoll({QStringLiteral("Xena"), 40});
    RecomputeInventoryNumbers();
    scanRoll(a);
    auto* form = forms::open<frmInventoryAdjustmentNew>();
    drive::choose(form, "cmbLocation", fixture::kMain);
    drive::click(form, "btnLoad");
    drive::click(form, "btnLoadBCInventoryCount");
    scanRoll(b); // the warehouse finds the other roll after "Load Scans"
    drive::type(form, "txtAdjDesc", QStringLiteral("Count"));
    prompter_->clear();
    drive::click(form, "btnSave");
    QCOMPARE(prompter_->texts(), QStringList{kCountLeftScanned.arg(1)});
    QCOMPARE(prompter_->lastTitle(), kAdjustmentTitle);
    QCOMPARE(deletedRolls(), QList<qint64>{});
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 140}}));
}
