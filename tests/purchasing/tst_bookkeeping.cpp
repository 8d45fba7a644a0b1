// What saves do to the stock figures, the journal and the receipt history, scenario by scenario, on both
// engines; after each scenario the figures equal what the inventory rebuild computes from the stored rows.

#include "Db.h"
#include "InventoryRebuild.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderSave.h"
#include "PurchaseOrderStatus.h"
#include "PurchaseOrderText.h"
#include "PurchasingFixture.h"
#include "PurchasingTests.h"
#include "Receiving.h"
#include "TableAway.h"
#include "TestDb.h"
#include "Values.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace purchasing;
using namespace fixture;

namespace {

using Scenario = void (*)(qint64& po);

// A new order: 10 Canvas open, 5 Denim received at once.
void newOrderScenario(qint64& po)
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("5")));
    typeReceived(d, 1, QStringLiteral("5"));
    po = save(d);
}

// Canvas raised from 10 to 25 and a Denim line added on the stored order.
void changedLinesScenario(qint64& po)
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    po = save(d);
    d = open(po);
    selectLine(d, 0);
    d.entry.qty = QStringLiteral("25");
    QVERIFY(insertLine(d));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("4")));
    save(d);
}

// 4 of 10 Canvas received on the stored order.
void receiptScenario(qint64& po)
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("6")));
    po = save(d);
    d = open(po);
    typeReceived(d, 0, QStringLiteral("4"));
    save(d);
}

// A second receipt the same day: Canvas to 7, Denim in full.
void partialReceiptsScenario(qint64& po)
{
    receiptScenario(po);
    PurchaseOrderDraft d = open(po);
    typeReceived(d, 0, QStringLiteral("7"));
    typeReceived(d, 1, QStringLiteral("6"));
    save(d);
}

// Two Twill rolls of receiver R1 received (a deleted one and one of R2 are not), then taken back.
void rollsScenario(qint64& po)
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Twill"), QStringLiteral("100")));
    po = save(d);
    addRoll(po, 1, QStringLiteral("Twill"), 60, QStringLiteral("R1"));
    addRoll(po, 1, QStringLiteral("Twill"), 30, QStringLiteral("R1"));
    addRoll(po, 1, QStringLiteral("Twill"), 15, QStringLiteral("R1"), false, true);
    addRoll(po, 1, QStringLiteral("Twill"), 20, QStringLiteral("R2"));
    d = open(po);
    QCOMPARE(d.rolls.unreceivedNumbers, QStringList({QStringLiteral("R1"), QStringLiteral("R2")}));
    d.rolls.receiverNumber = QStringLiteral("R1");
    QVERIFY(receiveRolls(d));
    QCOMPARE(d.lines[0][Col::Received], QStringLiteral("90"));
    save(d);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 90.0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE POID = ? AND Received = 1"), {po}), 2);

    d = open(po);
    QCOMPARE(d.rolls.receivedNumbers, QStringList({QStringLiteral("R1")}));
    d.rolls.receiverNumber2 = QStringLiteral("R1");
    QVERIFY(unreceiveRolls(d));
    QCOMPARE(d.lines[0][Col::Received], QStringLiteral("0"));
    save(d);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE POID = ? AND Received = 1"), {po}), 0);
    QCOMPARE(value(QStringLiteral("SELECT ReceivedBy FROM RollSN WHERE POID = ? AND Yards = 60"), {po}), QString());
}

// Close PO on 4 received of 10: the order is settled at 4.
void closeScenario(qint64& po)
{
    receiptScenario(po);
    PurchaseOrderDraft d = open(po);
    QVERIFY(closePurchaseOrder(d));
    QCOMPARE(d.lines[0][Col::PriceExt], QStringLiteral("8"));
    QCOMPARE(d.header.subTotal, QStringLiteral("8"));
    save(d);
}

// Void PO after a receipt of 4: the order leaves the figures; a line changed in the window is not kept.
void voidScenario(qint64& po)
{
    receiptScenario(po);
    PurchaseOrderDraft d = open(po);
    typeReceived(d, 0, QStringLiteral("9"));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("3")));
    QCOMPARE(voidPurchaseOrder(d), VoidStep::Save);
    QCOMPARE(d.lines.size(), size_t(2));
    QCOMPARE(d.lines[0][Col::Received], QStringLiteral("4"));
    save(d);
}

// Received in full, so stored "Closed"; re-opened and saved: "Closed" again; re-opened with a line added: "Open".
void reopenScenario(qint64& po)
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    receiveAll(d);
    po = save(d);
    QCOMPARE(value(QStringLiteral("SELECT Status FROM PurchaseOrder WHERE PO = ?"), {po}), kClosed);
    d = open(po);
    QVERIFY(reopenPurchaseOrder(d));
    save(d);
    QCOMPARE(value(QStringLiteral("SELECT Status FROM PurchaseOrder WHERE PO = ?"), {po}), kClosed);
    d = open(po);
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("3"))); // asks to re-open: Yes
    save(d);
}

// The ship-to location changed from Main to North after a receipt of 4.
void locationScenario(qint64& po)
{
    receiptScenario(po);
    PurchaseOrderDraft d = open(po);
    QVERIFY(chooseLocation(d, kNorth));
    QCOMPARE(d.header.address2, QStringLiteral("Bay 4"));
    save(d);
}

using Stock = QStringList; // "Item Location Quantity OnOrder", or "Item Location none" for no row

} // namespace

Q_DECLARE_METATYPE(Scenario)

void BookkeepingTest::scenarios_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<Stock>("stock");
    QTest::addColumn<int>("journalRows");
    QTest::addColumn<QStringList>("receipts"); // "line count received" per receipt row
    QTest::addColumn<QString>("status");

    QTest::newRow("new order") << Scenario(newOrderScenario) << Stock{"Canvas Main 0 10", "Denim Main 5 0"} << 2
                               << QStringList{"1 2 5"} << kOpen;
    // Entry 1 row; edit: Canvas -10 out, +25 and Denim +4 in.
    QTest::newRow("changed lines") << Scenario(changedLinesScenario) << Stock{"Canvas Main 0 25", "Denim Main 0 4"} << 4
                                   << QStringList{} << kOpen;
    // Entry 2; edit: out -10, -6; in +4 on hand, +6 on order, +6 on order.
    QTest::newRow("receipt") << Scenario(receiptScenario) << Stock{"Canvas Main 4 6", "Denim Main 0 6"} << 7
                             << QStringList{"1 1 4"} << kOpen;
    QTest::newRow("two receipts a day") << Scenario(partialReceiptsScenario) << Stock{"Canvas Main 7 3", "Denim Main 6 0"}
                                        << 13 << QStringList{"1 1 4", "2 1 3", "2 2 6"} << kOpen;
    QTest::newRow("rolls received and taken back")
        << Scenario(rollsScenario) << Stock{"Twill Main 0 100"} << 7 << QStringList{"1 1 90", "2 1 -90"} << kOpen;
    QTest::newRow("close") << Scenario(closeScenario) << Stock{"Canvas Main 4 0", "Denim Main 0 0"} << 11
                           << QStringList{"1 1 4"} << kClosed;
    QTest::newRow("void") << Scenario(voidScenario) << Stock{"Canvas Main 0 0", "Denim Main 0 0"} << 10
                          << QStringList{"1 1 4"} << kVoid;
    QTest::newRow("re-open") << Scenario(reopenScenario) << Stock{"Canvas Main 10 0", "Denim Main 0 3"} << 6
                             << QStringList{"1 1 10"} << kOpen;
    QTest::newRow("location change")
        << Scenario(locationScenario) << Stock{"Canvas Main 0 0", "Denim Main 0 0", "Canvas North 4 6", "Denim North 0 6"}
        << 13 << QStringList{"1 1 4"} << kOpen;
}

void BookkeepingTest::scenarios()
{
    QFETCH(Scenario, scenario);
    QFETCH(Stock, stock);
    QFETCH(int, journalRows);
    QFETCH(QStringList, receipts);
    QFETCH(QString, status);

    qint64 po = 0;
    scenario(po);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(po > 0);

    for (const QString& s : stock) {
        const QStringList p = s.split(' ');
        const Figures f = figures(p[0], p[1]);
        QVERIFY2(f.exists, qPrintable(s));
        QCOMPARE(f.quantity, p[2].toDouble());
        QCOMPARE(f.onOrder, p[3].toDouble());
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), journalRows);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments WHERE (AdjQty = 0 OR AdjOrder = 0) "
                                  "OR (AdjQty IS NULL) = (AdjOrder IS NULL)")),
             0);
    // The journal accounts for every figure it moved.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ItemLocation WHERE Quantity <> (SELECT COALESCE(SUM(AdjQty), 0) "
                                  "FROM Adjustments WHERE Adjustments.Item = ItemLocation.Item AND Adjustments.Location = "
                                  "ItemLocation.Location) OR OnOrder <> (SELECT COALESCE(SUM(AdjOrder), 0) FROM Adjustments "
                                  "WHERE Adjustments.Item = ItemLocation.Item AND Adjustments.Location = ItemLocation.Location)")),
             0);

    QStringList history;
    db::Query h(QStringLiteral("SELECT PODateCount, ItemNumber, Received FROM PurchaseOrderReceiptHistory WHERE PO = ? "
                               "ORDER BY PODateCount, ItemNumber"),
                {po});
    h.exec();
    while (h.next())
        history << QStringLiteral("%1 %2 %3").arg(db::numberText(h.value(0)), db::numberText(h.value(1)),
                                                  db::numberText(h.value(2)));
    QCOMPARE(history, receipts);
    QCOMPARE(value(QStringLiteral("SELECT Status FROM PurchaseOrder WHERE PO = ?"), {po}), status);

    // The rebuild from the stored rows changes nothing.
    const auto snapshot = [] {
        QStringList rows;
        db::Query q(QStringLiteral("SELECT Item, Location, Quantity, OnOrder FROM ItemLocation ORDER BY Item, Location"));
        q.exec();
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4").arg(db::numberText(q.value(0)), db::text(q.value(1)),
                                                      db::numberText(q.value(2)), db::numberText(q.value(3)));
        db::Query l(QStringLiteral("SELECT PO, ItemNumber, Received FROM PurchaseOrderItems ORDER BY PO, ItemNumber"));
        l.exec();
        while (l.next())
            rows << QStringLiteral("line %1 %2 %3").arg(db::numberText(l.value(0)), db::numberText(l.value(1)),
                                                        db::numberText(l.value(2)));
        return rows;
    };
    const QStringList before = snapshot();
    RecomputeInventoryNumbers();
    QCOMPARE(snapshot(), before);
}

// A stock row deleted since the order was saved: nothing is taken out of it (and nothing journalled for
// that), the row is added again with what the order puts in.
void BookkeepingTest::missingStockRowIsAddedAndNothingJournalledForIt()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    db::execute(QStringLiteral("DELETE FROM ItemLocation"));
    d = open(po);
    typeReceived(d, 0, QStringLiteral("3"));
    save(d);
    const Figures f = figures(QStringLiteral("Canvas"), kMain);
    QCOMPARE(f.quantity, 3.0);
    QCOMPARE(f.onOrder, 7.0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments WHERE Notes = ?"),
                   {QStringLiteral("Purchase Order %1 Edit").arg(po)}),
             2);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments WHERE AdjOrder < 0 OR AdjQty < 0")), 0);
}

void BookkeepingTest::declinedLocationChangeKeepsTheLocation()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    d = open(po);
    d.header.shipTo = QStringLiteral("Dock 3");
    prompter_->answer({false});
    QVERIFY(!chooseLocation(d, kNorth));
    QCOMPARE(prompter_->lastTitle(), kLocationChangeTitle);
    QCOMPARE(d.header.location, kMain);
    QCOMPARE(d.header.shipTo, QStringLiteral("Dock 3"));
    // Back to the location as opened: nothing asked.
    prompter_->clear();
    QVERIFY(chooseLocation(d, kMain));
    QVERIFY(prompter_->messages.isEmpty());
}

// A statement failing late in the save (the journal) leaves nothing of the save written.
void BookkeepingTest::failedSaveWritesNothing()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    d = open(po);
    typeReceived(d, 0, QStringLiteral("4"));
    d.header.memo = QStringLiteral("changed");
    bool threw = false;
    {
        const TableAway away(QStringLiteral("Adjustments"));
        try {
            savePurchaseOrder(d);
        } catch (const db::DbError&) {
            threw = true;
        }
    }
    QVERIFY(threw);
    QCOMPARE(value(QStringLiteral("SELECT Memo FROM PurchaseOrder WHERE PO = ?"), {po}), QString());
    QCOMPARE(value(QStringLiteral("SELECT Received FROM PurchaseOrderItems WHERE PO = ?"), {po}), QStringLiteral("0"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory")), 0);
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).onOrder, 10.0);
    // The window still holds what was typed, and the save goes through once the table is back.
    QCOMPARE(d.lines[0][Col::Received], QStringLiteral("4"));
    save(d);
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).quantity, 4.0);
}

// Another workstation moves the same stock row between the opening and the save of an order: both changes
// stay, because the save moves the figures by what it changed and not by what it read.
void BookkeepingTest::otherWorkstationMeanwhile()
{
    if (db::connection().databaseName() == QLatin1String(":memory:"))
        QSKIP("an in-memory database has no second connection");
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    d = open(po);
    typeReceived(d, 0, QStringLiteral("4"));
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db::connection(), QStringLiteral("workstation2"));
        QVERIFY(other.open());
        QSqlQuery q(other);
        q.prepare(QStringLiteral("UPDATE ItemLocation SET OnOrder = OnOrder + 5, Quantity = Quantity + 2 "
                                 "WHERE Item = ? AND Location = ?"));
        q.addBindValue(itemId(QStringLiteral("Canvas")));
        q.addBindValue(kMain);
        QVERIFY(q.exec());
        QCOMPARE(q.numRowsAffected(), 1);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("workstation2"));
    save(d);
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).onOrder, 11.0);
    QCOMPARE(figures(QStringLiteral("Canvas"), kMain).quantity, 6.0);
}
