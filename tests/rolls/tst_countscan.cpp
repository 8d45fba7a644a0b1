// Roll count scanning: refusals, sequences of scans with rescans and unfit rolls, the form, and two
// workstations scanning the same roll at once.

#include "RollsTests.h"

#include "Db.h"
#include "DbText.h"
#include "SharedDatabase.h"
#include "Values.h"
#include "FormDriver.h"
#include "Forms.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "RollCount.h"
#include "RollsFixture.h"
#include "RollsText.h"
#include "TestDb.h"
#include "Workstations.h"
#include "frmInventoryScanWithWiredScanner.h"

#include <QTest>

using namespace rolls;

namespace {

// The active count rows as "SN@bin by user".
QStringList activeRows()
{
    QStringList out;
    db::Query q(QStringLiteral("SELECT SN, Location, ScannedBy, ScannerID FROM InventoryCountRoll WHERE Deleted = 0 "
                               "ORDER BY SN"));
    q.exec();
    while (q.next())
        out << db::numberText(q.value(0)) + QLatin1Char('@') + db::text(q.value(1)) + QStringLiteral(" by ")
                   + db::text(q.value(2));
    return out;
}

QString flagsOf(qint64 id)
{
    db::Query q(QStringLiteral("SELECT Received, Shipped, Deleted FROM RollSN WHERE ID = ?"), {id});
    q.exec();
    q.next();
    QString f;
    if (db::flag(q.value(0)))
        f += QLatin1Char('R');
    if (db::flag(q.value(1)))
        f += QLatin1Char('S');
    if (db::flag(q.value(2)))
        f += QLatin1Char('D');
    return f;
}

} // namespace

void CountScanTest::refusals_data()
{
    QTest::addColumn<QString>("scan");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("SN alone") << "SN" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("two characters") << "S1" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("other prefix") << "PT1234" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("not a number after SN") << "SN12;DELETE" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("zero") << "SN00000000" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("no such roll") << "SN00999999" << kScanNotFound << kScanNotFoundTitle;
    // Digits only after SN, as the ship station reads them: the roll of the fixture is not found this way.
    QTest::newRow("blank after SN") << "SN 1" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("sign after SN") << "SN+1" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("trailing tab") << "SN1\t" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("trailing blank") << "SN1 " << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("grouped") << "SN1,000" << kInvalidScan << kInvalidScanTitle;
    // A number beyond the 32 bits of a roll number names no roll.
    QTest::newRow("2^31") << "SN2147483648" << kScanNotFound << kScanNotFoundTitle;
    QTest::newRow("2^63") << "SN9223372036854775808" << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("NUL after the number") << QStringLiteral("SN1") + QChar(0) << kInvalidScan << kInvalidScanTitle;
    QTest::newRow("NUL inside the number") << QStringLiteral("SN99") + QChar(0) + QStringLiteral("1") << kInvalidScan
                                            << kInvalidScanTitle;
}

void CountScanTest::refusals()
{
    QFETCH(QString, scan);
    QFETCH(QString, text);
    QFETCH(QString, title);
    fixture::addRoll({QStringLiteral("Xena"), 100});
    QCOMPARE(RollCount::scan(scan, QStringLiteral("A1")), RollCount::Result::Refused);
    QCOMPARE(prompter_->lastText(), text);
    QCOMPARE(prompter_->lastTitle(), title);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM InventoryCountRoll")), 0);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE WarehouseScannedBy IS NOT NULL")), 0);
}

void CountScanTest::sequence()
{
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 100, fixture::kMain, true, false, false, QStringLiteral("OLD")});
    const qint64 b = fixture::addRoll({QStringLiteral("Yarrow"), 60});
    RecomputeInventoryNumbers();
    const QMap<QString, double> stock = fixture::onHand();
    const QString sa = QStringLiteral("SN") + QString::number(a).rightJustified(8, QLatin1Char('0'));

    // Lower case and leading zeros count the same roll; the roll is stamped, its place and yards untouched.
    QCOMPARE(RollCount::scan(sa.toLower(), QStringLiteral("A1")), RollCount::Result::Counted);
    QCOMPARE(activeRows(), QStringList{QStringLiteral("%1@A1 by ann").arg(a)});
    QCOMPARE(fixture::value(QStringLiteral("SELECT WarehouseLocation FROM RollSN WHERE ID = ?"), {a}), QStringLiteral("A1"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT WarehouseScanner FROM RollSN WHERE ID = ?"), {a}), QStringLiteral("Laptop"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT ScannerID FROM InventoryCountRoll")), QStringLiteral("Latptop"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT Location FROM RollSN WHERE ID = ?"), {a}), fixture::kMain);

    // A rescan at another bin replaces the roll's active row.
    testdb::loginAs(QStringLiteral("bob"));
    QCOMPARE(RollCount::scan(QStringLiteral("SN") + QString::number(a), QStringLiteral("B2")), RollCount::Result::Counted);
    QCOMPARE(RollCount::scan(QStringLiteral("SN") + QString::number(b), QStringLiteral("B2")), RollCount::Result::Counted);
    QCOMPARE(activeRows(), (QStringList{QStringLiteral("%1@B2 by bob").arg(a), QStringLiteral("%1@B2 by bob").arg(b)}));
    QCOMPARE(fixture::value(QStringLiteral("SELECT WarehouseLocation FROM RollSN WHERE ID = ?"), {a}), QStringLiteral("B2"));

    // After the count is cleared, a scan adds a new active row beside the cleared one.
    ClearPreviousInventoryScans();
    QCOMPARE(activeRows(), QStringList{});
    QCOMPARE(RollCount::scan(QStringLiteral("SN") + QString::number(a), QStringLiteral("C3")), RollCount::Result::Counted);
    QCOMPARE(activeRows(), QStringList{QStringLiteral("%1@C3 by bob").arg(a)});
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM InventoryCountRoll WHERE SN = ? AND Deleted = 1"), {a}), 1);

    // No scan moved stock or wrote a journal row, and no message was shown for a counted roll.
    QCOMPARE(fixture::onHand(), stock);
    QCOMPARE(fixture::journal(), QStringList{});
    QVERIFY(prompter_->messages.isEmpty());
}

void CountScanTest::unfitRollsAskInOrder()
{
    // Unreceived, shipped and deleted: one question per scan, receiving first, counted at the fourth scan.
    const qint64 id = fixture::addRoll({QStringLiteral("Xena"), 100, fixture::kMain, false, true, true});
    db::execute(QStringLiteral("UPDATE RollSN SET ShipmentID = 7, ShipDate = ?, DeletedBy = 'cy', DeletedDate = ? "
                               "WHERE ID = ?"),
                {QDate(2026, 1, 2), QDateTime(QDate(2026, 1, 3), QTime(8, 0)), id});
    const QString scan = QStringLiteral("SN") + QString::number(id);

    // No to the first question: nothing changes, nothing is counted.
    prompter_->answer({false});
    QCOMPARE(RollCount::scan(scan, QStringLiteral("A1")), RollCount::Result::Declined);
    QCOMPARE(prompter_->texts(), QStringList{kAskReceive});
    QCOMPARE(flagsOf(id), QStringLiteral("SD"));

    const struct {
        QString question;
        QString title;
        QString flagsAfter;
    } steps[] = {{kAskReceive, kRollNotReceivedTitle, QStringLiteral("RSD")},
                 {kAskUnship, kRollShippedTitle, QStringLiteral("RD")},
                 {kAskUndelete, kRollDeletedTitle, QStringLiteral("R")}};
    for (const auto& step : steps) {
        prompter_->clear();
        prompter_->answer({true});
        QCOMPARE(RollCount::scan(scan, QStringLiteral("A1")), RollCount::Result::Corrected);
        QCOMPARE(prompter_->texts(), (QStringList{step.question, kRescan}));
        QCOMPARE(prompter_->messages.first().title, step.title);
        QCOMPARE(flagsOf(id), step.flagsAfter);
        QCOMPARE(activeRows(), QStringList{});
    }
    QCOMPARE(fixture::value(QStringLiteral("SELECT ReceivedBy FROM RollSN WHERE ID = ?"), {id}), QStringLiteral("ann"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {id}), QString());
    QCOMPARE(fixture::value(QStringLiteral("SELECT DeletedBy FROM RollSN WHERE ID = ?"), {id}), QString());
    prompter_->clear();
    QCOMPARE(RollCount::scan(scan, QStringLiteral("A1")), RollCount::Result::Counted);
    QCOMPARE(activeRows(), QStringList{QStringLiteral("%1@A1 by ann").arg(id)});
    QCOMPARE(fixture::journal(), QStringList{});
}

void CountScanTest::formKeepsTheBin()
{
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 100});
    const qint64 b = fixture::addRoll({QStringLiteral("Xena"), 90});
    auto* form = forms::open<frmInventoryScanWithWiredScanner>();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("frmInventory Scan With Wired Scanner"));
    drive::type(form, "txtLocation", QStringLiteral("R-12"));
    auto* sn = drive::child<QLineEdit>(form, "txtSN");
    for (const QString& scan : {QStringLiteral("SN%1").arg(a), QStringLiteral("bad"), QStringLiteral("SN%1").arg(b)}) {
        drive::type(form, "txtSN", scan);
        QTest::keyClick(sn, Qt::Key_Return);
        QCOMPARE(sn->text(), QString());
    }
    QCOMPARE(prompter_->texts(), QStringList{kInvalidScan});
    QCOMPARE(activeRows(), (QStringList{QStringLiteral("%1@R-12 by ann").arg(a), QStringLiteral("%1@R-12 by ann").arg(b)}));
    QCOMPARE(drive::child<QLineEdit>(form, "txtLocation")->text(), QStringLiteral("R-12"));
}

// A scan or a bin holding a NUL or another control character (pasted, or sent by a scanner set up wrongly)
// is refused with a plain message, nothing is written, and the form goes on scanning.
void CountScanTest::formRefusesControlCharacters()
{
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 100});
    auto* form = forms::open<frmInventoryScanWithWiredScanner>();
    QVERIFY(form);
    auto* bin = drive::child<QLineEdit>(form, "txtLocation");
    auto* sn = drive::child<QLineEdit>(form, "txtSN");
    const auto scan = [&](const QString& text) {
        sn->setText(text);
        QTest::keyClick(sn, Qt::Key_Return);
        QCOMPARE(sn->text(), QString());
    };
    bin->setText(QStringLiteral("R-12"));
    scan(QStringLiteral("SN%1").arg(a) + QChar(0));
    scan(QStringLiteral("SN9") + QChar(0) + QStringLiteral("99999"));
    QCOMPARE(prompter_->texts(), (QStringList{kInvalidScan, kInvalidScan}));

    prompter_->clear();
    bin->setText(QStringLiteral("R-1") + QChar(0) + QStringLiteral("2"));
    scan(QStringLiteral("SN%1").arg(a));
    scan(QStringLiteral("SN00999999"));
    QCOMPARE(prompter_->texts(),
             (QStringList{db::kControlCharacterText.arg(QStringLiteral("R-1\uFFFD2")), kScanNotFound}));
    QCOMPARE(prompter_->messages.first().title, db::kControlCharacterTitle);
    QCOMPARE(activeRows(), QStringList{});
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE WarehouseScannedBy IS NOT NULL")), 0);

    // The bin typed again: the same roll is counted.
    prompter_->clear();
    bin->setText(QStringLiteral("R-12"));
    scan(QStringLiteral("SN%1").arg(a));
    QVERIFY(prompter_->messages.isEmpty());
    QCOMPARE(activeRows(), QStringList{QStringLiteral("%1@R-12 by ann").arg(a)});
}

void CountScanTest::twoWorkstationsScanOneRoll()
{
    // Both workstations scan the same roll at the same moment: the second waits for the first and replaces
    // its row, leaving one active row for the roll.
    testdb::SharedDatabase shared(testdb::SharedDatabase::OnServer::Empty);
    fixture::addStandardRows();
    const qint64 id = fixture::addRoll({QStringLiteral("Xena"), 100});
    {
        fixture::SecondWorkstation other(
            {{QStringLiteral("UPDATE RollSN SET WarehouseLocation = 'X9' WHERE ID = ?"), {id}},
             {QStringLiteral("DELETE FROM InventoryCountRoll WHERE SN = ? AND Deleted = 0"), {id}},
             {QStringLiteral("INSERT INTO InventoryCountRoll (SN, Location, ScanDate, ScannerID, ScannedBy, Deleted) "
                             "VALUES (?, 'X9', ?, 'Latptop', 'bob', 0)"),
              {id, QDateTime::currentDateTime()}}});
        other.start();
        QCOMPARE(RollCount::scan(QStringLiteral("SN") + QString::number(id), QStringLiteral("A1")),
                 RollCount::Result::Counted);
        other.join();
        QCOMPARE(other.error(), QString());
    }
    QCOMPARE(activeRows(), QStringList{QStringLiteral("%1@A1 by ann").arg(id)});
    QCOMPARE(fixture::value(QStringLiteral("SELECT WarehouseLocation FROM RollSN WHERE ID = ?"), {id}), QStringLiteral("A1"));
}
