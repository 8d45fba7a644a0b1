// A new user's afternoon in the warehouse, through the main window's menu: a 120-yard roll split into 50 and
// 70 with both labels printed; Main counted with the wired scanner (one roll missing, one extra found);
// the differences printed; the count reconciled; on hand equal to what was scanned.
// With INVDESK_SCREENSHOTS set to a folder, the screens are also saved there as PNG files.

#include "RollsTests.h"

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "InventoryLogReports.h"
#include "InventoryRebuild.h"
#include "MDI.h"
#include "MainMod.h"
#include "Maintenance.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "Reports.h"
#include "RollCountReconcile.h"
#include "RollsFixture.h"
#include "RollsText.h"
#include "TestDb.h"
#include "Viewer.h"
#include "frmInventoryAdjustmentNew.h"
#include "frmInventoryScanWithWiredScanner.h"
#include "frmRollSplit.h"

#include <QLabel>
#include <QTest>

using namespace rolls;

namespace {

QString scanOf(qint64 id)
{
    return QStringLiteral("SN") + QString::number(id).rightJustified(8, QLatin1Char('0'));
}

void scan(QWidget* form, const QString& text)
{
    drive::type(form, "txtSN", text);
    QTest::keyClick(drive::child<QLineEdit>(form, "txtSN"), Qt::Key_Return);
}

} // namespace

void CountWalkthroughTest::init()
{
    PromptedTest::init();
    static bool registered = false;
    if (!registered) {
        RegisterReports();
        RegisterMaintenanceCommands();
        registered = true;
    }
}

void CountWalkthroughTest::splitCountAndReconcile()
{
    // The main warehouse, whose on hand the scan log shows.
    const QString kvl = inventorylog::kMainWarehouse;
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES (?, 0)"), {kvl});
    const qint64 big = fixture::addRoll({QStringLiteral("Xena"), 120, kvl, true, false, false, QStringLiteral("A-1")});
    const qint64 keep = fixture::addRoll({QStringLiteral("Xena"), 80, kvl});
    const qint64 lost = fixture::addRoll({QStringLiteral("Yarrow"), 60, kvl});
    // Deleted from the records last month, but still on the shelf.
    const qint64 extra = fixture::addRoll({QStringLiteral("Yarrow"), 30, kvl, true, false, true});
    RecomputeInventoryNumbers();
    const QString printer = fixture::useFilePrinter();

    MDI mdi;
    mdi.show();
    mdi.setLoggedIn(true);

    // The split: 70 to a new roll, 50 stay on the roll; both labels print.
    mdi.trigger(QStringLiteral("mnuRollSplit"));
    auto* split = forms::find<frmRollSplit>();
    QVERIFY(split);
    scan(split, scanOf(big));
    drive::type(split, "txtQtyNew1", QStringLiteral("70"));
    QCOMPARE(drive::child<QLineEdit>(split, "txtQtyOrig2")->text(), QStringLiteral("50"));
    drive::shoot(split, QStringLiteral("roll-split"));
    drive::click(split, "btnSave");
    const QByteArray labels = fixture::printed(printer);
    QCOMPARE(fixture::labelCount(labels), 2);
    const qint64 cut = db::scalar(QStringLiteral("SELECT MAX(ID) FROM RollSN")).toLongLong();
    QVERIFY(labels.contains(scanOf(big).toLatin1()));
    QVERIFY(labels.contains(scanOf(cut).toLatin1()));
    QCOMPARE(fixture::value(QStringLiteral("SELECT Location FROM RollSN WHERE ID = ?"), {cut}), kvl);
    drive::click(split, "btnExit");

    // A new count: the previous scans cleared, then the rolls found at KVL - MS scanned. The Yarrow roll of
    // 60 is not there; the deleted roll is, and is undeleted on the spot and scanned again.
    prompter_->answer({true});
    mdi.trigger(QStringLiteral("mnuClearPrevInventoryScans"));
    mdi.trigger(QStringLiteral("mnuInventoryCountWithWiredScanner"));
    auto* count = forms::find<frmInventoryScanWithWiredScanner>();
    QVERIFY(count);
    drive::type(count, "txtLocation", QStringLiteral("Aisle 1"));
    prompter_->answer({true});
    for (const qint64 id : {big, cut, keep, extra, extra})
        scan(count, scanOf(id));
    drive::shoot(count, QStringLiteral("count-scan"));
    QCOMPARE(prompter_->texts().join('|'), (QStringList{QStringLiteral("This will remove all previous inventory scans from the "
                                                             "'Holding' table. This cannot be undone. Are you sure you "
                                                             "want to continue?"),
                                              kAskUndelete, kRescan}.join('|')));
    drive::click(count, "btnExit");

    // The differences: Yarrow was counted at 30 against 60 on hand; Xena agrees (200).
    mdi.trigger(QStringLiteral("mnuRollInventoryScanLogDiffOnly"));
    const QString differences = shownText();
    QVERIFY2(differences.contains(QStringLiteral("Yarrow")), qPrintable(differences));
    QVERIFY2(!differences.contains(QStringLiteral("Xena")), qPrintable(differences));
    QVERIFY2(differences.contains(QStringLiteral("-30.00")), qPrintable(differences));
    mdi.trigger(QStringLiteral("mnuRollInventoryScanLog"));
    const QString log = shownText();
    QVERIFY2(log.contains(QStringLiteral("Xena")) && log.contains(QStringLiteral("Aisle 1")), qPrintable(log));

    // The reconciliation.
    prompter_->clear();
    mdi.trigger(QStringLiteral("mnuAdjustInventoryRoll"));
    auto* reconcile = forms::find<frmInventoryAdjustmentNew>();
    QVERIFY(reconcile);
    drive::choose(reconcile, "cmbLocation", kvl);
    drive::click(reconcile, "btnLoad");
    drive::click(reconcile, "btnLoadBCInventoryCount");
    QVERIFY(prompter_->messages.isEmpty()); // every scanned roll is listed
    QCOMPARE(drive::child<QLabel>(reconcile, "lblCount")->text(),
             QStringLiteral("Count: 5   Scanned: 4   Yards: 230"));
    drive::type(reconcile, "txtAdjDesc", QStringLiteral("December count"));
    drive::shoot(reconcile, QStringLiteral("count-reconcile"));
    drive::click(reconcile, "btnSave");
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Deleted = 1")), 1);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE ID = ? AND Deleted = 1"), {lost}), 1);

    // On hand at KVL - MS is what was scanned there.
    QCOMPARE(fixture::onHand().value(QStringLiteral("Xena@") + kvl), 200.0);
    QCOMPARE(fixture::onHand().value(QStringLiteral("Yarrow@") + kvl), 30.0);
    QCOMPARE(fixture::onHand(), fixture::rebuiltOnHand());
}
