// Shipment saves, case by case, on both engines: what each does to the order lines, the stock, the rolls and
// their scans, the invoice, the down payment and the order status; after each case the stock figures equal
// what the inventory rebuild computes from the stored rows.

#include "Db.h"
#include "InventoryRebuild.h"
#include "Rows.h"
#include "RollItems.h"
#include "MainMod.h"
#include "ShipmentDraft.h"
#include "ShipmentOpen.h"
#include "ShipmentSave.h"
#include "ShipmentRollLines.h"
#include "ShipmentScans.h"
#include "ShipmentStart.h"
#include "ShippingFixture.h"
#include "ShippingTests.h"
#include "TestDb.h"
#include "Values.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

using namespace shipping;
using namespace shipfix;

namespace {

struct Case {
    qint64 order = 0;
    QList<qint64> rolls;
};

using Scenario = void (*)(Case& c);

qint64 shipScannedRolls(Case& c, const QList<int>& which)
{
    for (int i : which)
        addScan(c.order, 1, c.rolls[i]);
    ShipmentDraft d = startShipment(c.order);
    loadScans(d);
    return save(d);
}

void partialByScans(Case& c)
{
    shipScannedRolls(c, {0, 1});
}

void complete(Case& c)
{
    shipScannedRolls(c, {0, 1});
    addScan(c.order, 1, c.rolls[2]);
    ShipmentDraft d = startShipment(c.order);
    loadScans(d);
    typeRolls(d, 2, 1, 50);
    QCOMPARE(d.header.freight, QStringLiteral("0")); // billed on the first shipment
    save(d);
}

void overShipment(Case& c)
{
    ShipmentDraft d = startShipment(c.order);
    typeRolls(d, 2, 1, 60);
    save(d);
}

void edit(Case& c)
{
    const qint64 id = shipScannedRolls(c, {0, 1});
    const qint64 invoice = value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {id}).toLongLong();
    ShipmentDraft d = open(id);
    beginEdit(d);
    int rollRow = -1;
    for (int i = 0; i < static_cast<int>(d.rows.size()); ++i)
        if (d.rows[i][Col::ItemRoll] == QString::number(c.rolls[1]))
            rollRow = i;
    QVERIFY(rollRow > 0);
    QVERIFY(deleteRow(d, rollRow));
    typeRolls(d, 2, 2, 10);
    QCOMPARE(save(d), id);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE Shipment = ?"), {id}), 1);
    QCOMPARE(value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {id}).toLongLong(), invoice);
    QCOMPARE(value(QStringLiteral("SELECT Revision FROM Invoice WHERE ID = ?"), {invoice}), QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM RollSN WHERE ID = ?"), {c.rolls[1]}), QStringLiteral("0"));
}

void reversal(Case& c)
{
    const qint64 id = shipScannedRolls(c, {0, 1});
    ShipmentDraft d = open(id);
    reverse(d);
    QVERIFY(d.id.isEmpty());
    const qint64 back = save(d);
    QVERIFY(back != id);
    QCOMPARE(value(QStringLiteral("SELECT Freight FROM Shipment WHERE ID = ?"), {back}), QStringLiteral("-20"));
    QCOMPARE(value(QStringLiteral("SELECT Revision FROM Shipment WHERE ID = ?"), {back}), QStringLiteral("1"));
}

// A direct sale of order entry: shipment, line and invoice rows without roll detail, stock posted.
void directSale(Case& c)
{
    const qint64 id = db::insert(QStringLiteral("INSERT INTO Shipment (OrderID, Customer, Location, ShipDate, Freight, "
                                                "Miscellaneous, DiscountPercent, TaxPercent, Revision, Invoiced) "
                                                "VALUES (?, ?, ?, ?, 0, 0, 10, 5, 0, 1)"),
                                 {c.order, kCustomer, kMain, QDate(2026, 11, 3)});
    db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Item, ItemName, Qty, CostExt) "
                               "VALUES (?, ?, 2, ?, 'Canvas', 50, 300)"),
                {id, c.order, itemId(QStringLiteral("Canvas"))});
    db::execute(QStringLiteral("INSERT INTO Invoice (Shipment, OrderID, Customer, Subtotal, Total, Revision) "
                               "VALUES (?, ?, ?, 500, 472.5, 0)"),
                {id, c.order, kCustomer});
    db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = 50 WHERE OrderID = ? AND ItemNumber = 2"), {c.order});
    db::execute(QStringLiteral("UPDATE ItemLocation SET Quantity = Quantity - 50, SpokenFor = SpokenFor - 50 "
                               "WHERE Item = ? AND Location = ?"),
                {itemId(QStringLiteral("Canvas")), kMain});
    // Edited without a change: the line stays.
    ShipmentDraft d = open(id);
    QCOMPARE(d.rows[1][Col::ThisShipment], QStringLiteral("50"));
    beginEdit(d);
    save(d);
    QCOMPARE(value(QStringLiteral("SELECT Qty FROM ShipmentItems WHERE ShipmentID = ?"), {id}), QStringLiteral("50"));
    QCOMPARE(figures(QStringLiteral("Canvas")).quantity, 150.0);
    // Reversed: the yards come back.
    d = open(id);
    reverse(d);
    save(d);
}

void downPayment(Case& c)
{
    addDownPayment(c.order, 100);
    shipScannedRolls(c, {0, 1});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ReceivePayment WHERE Note = 'Downpayment' AND Amount = 100")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payments WHERE Amount = 100 AND Method = 'Check' AND CheckNum = '1042'")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SODownPayment WHERE MovedToPayment = 1")), 1);
    // The application belongs to the receipt, adjusts nothing, and the invoice's Paid holds it once.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payments JOIN ReceivePayment ON Payments.ReceivePaymentID = "
                                  "ReceivePayment.ID WHERE Payments.Adjustment = 0 AND Payments.Invoice IS NOT NULL")),
             1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE Paid = 100")), 1);
    // A second shipment moves nothing more.
    ShipmentDraft d = startShipment(c.order);
    typeRolls(d, 2, 1, 10);
    save(d);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payments")), 1);
}

} // namespace

void SaveTest::scenarios_data()
{
    QTest::addColumn<void*>("scenario");
    QTest::addColumn<double>("shipped1");
    QTest::addColumn<double>("shipped2");
    QTest::addColumn<double>("twillQty");
    QTest::addColumn<double>("twillSpoken");
    QTest::addColumn<double>("canvasQty");
    QTest::addColumn<double>("canvasSpoken");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("subtotal");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<int>("rollsShipped");
    QTest::addColumn<int>("activeScans");

    const auto row = [](const char* name, Scenario s) -> QTestData& {
        return QTest::newRow(name) << reinterpret_cast<void*>(s);
    };
    // Order: Twill 300 at $4, Canvas 50 at $10; freight 20, discount 10 %, tax 5 %. Three Twill rolls of 100.
    row("new, partial, by scans", partialByScans)
        << 200.0 << 0.0 << 100.0 << 100.0 << 200.0 << 50.0 << "Partially Shipped" << "800" << "777" << "" << 2 << 0;
    row("complete in a second shipment", complete)
        << 300.0 << 50.0 << 0.0 << 0.0 << 150.0 << 0.0 << "Fully Shipped" << "900" << "850.5" << "" << 3 << 0;
    row("over-shipment", overShipment)
        << 0.0 << 60.0 << 300.0 << 300.0 << 140.0 << -10.0 << "Partially Shipped" << "600" << "588" << "" << 0 << 0;
    row("edit: a roll taken off, a line added", edit)
        << 100.0 << 20.0 << 200.0 << 200.0 << 180.0 << 30.0 << "Partially Shipped" << "600" << "588" << "" << 1 << 0;
    row("reversal", reversal)
        << 0.0 << 0.0 << 300.0 << 300.0 << 200.0 << 50.0 << "Open" << "-800" << "-777" << "" << 0 << 0;
    row("direct sale edited, then reversed", directSale)
        << 0.0 << 0.0 << 300.0 << 300.0 << 200.0 << 50.0 << "Open" << "-500" << "-472.5" << "" << 0 << 0;
    row("down payment moved once", downPayment)
        << 200.0 << 10.0 << 100.0 << 100.0 << 190.0 << 40.0 << "Partially Shipped" << "100" << "94.5" << "" << 2 << 0;
}

void SaveTest::scenarios()
{
    QFETCH(void*, scenario);
    Case c;
    c.order = addOrder();
    for (int i = 0; i < 3; ++i)
        c.rolls << addRoll(QStringLiteral("Twill"), 100);
    settleStock();
    QCOMPARE(figures(QStringLiteral("Twill")).quantity, 300.0);
    QCOMPARE(figures(QStringLiteral("Twill")).spokenFor, 300.0);

    reinterpret_cast<Scenario>(scenario)(c);
    if (QTest::currentTestFailed())
        return;

    QFETCH(double, shipped1);
    QFETCH(double, shipped2);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {c.order}).toDouble(), shipped1);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 2"), {c.order}).toDouble(), shipped2);
    QCOMPARE(value(QStringLiteral("SELECT ItemStatus FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {c.order}),
             QStringLiteral("IN TRANSIT-SHIPPED"));
    const Figures twill = figures(QStringLiteral("Twill"));
    const Figures canvas = figures(QStringLiteral("Canvas"));
    QTEST(twill.quantity, "twillQty");
    QTEST(twill.spokenFor, "twillSpoken");
    QTEST(canvas.quantity, "canvasQty");
    QTEST(canvas.spokenFor, "canvasSpoken");
    QTEST(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {c.order}), "status");
    const qint64 last = value(QStringLiteral("SELECT MAX(ID) FROM Shipment")).toLongLong();
    QTEST(value(QStringLiteral("SELECT Subtotal FROM Invoice WHERE Shipment = ?"), {last}), "subtotal");
    QTEST(value(QStringLiteral("SELECT Total FROM Invoice WHERE Shipment = ?"), {last}), "total");
    QCOMPARE(value(QStringLiteral("SELECT Invoiced FROM Shipment WHERE ID = ?"), {last}), QStringLiteral("1"));
    QTEST(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped = 1")), "rollsShipped");
    QTEST(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE Deleted = 0")), "activeScans");
    // Every shipment has exactly one invoice.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment")),
             count(QStringLiteral("SELECT COUNT(DISTINCT Shipment) FROM Invoice")));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), count(QStringLiteral("SELECT COUNT(*) FROM Shipment")));

    // The journal carries the stock moves: on hand and reserved each add up to the change.
    RecomputeInventoryNumbers();
    QCOMPARE(figures(QStringLiteral("Twill")).quantity, twill.quantity);
    QCOMPARE(figures(QStringLiteral("Twill")).spokenFor, twill.spokenFor);
    QCOMPARE(figures(QStringLiteral("Canvas")).quantity, canvas.quantity);
    QCOMPARE(figures(QStringLiteral("Canvas")).spokenFor, canvas.spokenFor);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {c.order}).toDouble(), shipped1);
}

void SaveTest::refusals()
{
    const qint64 order = addOrder();
    ShipmentDraft empty;
    SaveResult r = saveShipment(empty);
    QCOMPARE(r.outcome.text, kRequired);
    QCOMPARE(r.outcome.title, kRequiredTitle);

    ShipmentDraft d = startShipment(order);
    d.header.location.clear();
    QCOMPARE(saveShipment(d).outcome.text, kRequired);

    testdb::loginAs(QStringLiteral("walt"), QStringLiteral("User"));
    d = startShipment(order);
    r = saveShipment(d);
    QCOMPARE(r.outcome.text, kNoPermission);
    QCOMPARE(r.outcome.title, kNoPermissionTitle);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 0);
}

void SaveTest::failedSaveWritesNothingAndRetryPostsOnce()
{
    const qint64 order = addOrder();
    QList<qint64> rolls{addRoll(QStringLiteral("Twill"), 100), addRoll(QStringLiteral("Twill"), 100)};
    for (qint64 r : rolls)
        addScan(order, 1, r);
    addDownPayment(order, 100);
    settleStock();
    ShipmentDraft d = startShipment(order);
    loadScans(d);
    typeRolls(d, 2, 1, 20);

    // The receipt table is missing: the save fails after the shipment, its rolls, lines, stock and invoice.
    bool failed = false;
    {
        const fixture::TableAway away(QStringLiteral("ReceivePayment"));
        try {
            saveShipment(d);
        } catch (const db::DbError&) {
            failed = true;
        }
    }
    QVERIFY(failed);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItems")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped = 1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE Deleted = 0")), 2);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {order}), QStringLiteral("0"));
    QCOMPARE(figures(QStringLiteral("Twill")).quantity, 200.0);
    QCOMPARE(value(QStringLiteral("SELECT ShipDate FROM Orders WHERE ID = ?"), {order}), QString());

    // The same draft saved again posts once.
    const qint64 id = save(d);
    QVERIFY(id > 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 1);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {order}), QStringLiteral("200"));
    QCOMPARE(figures(QStringLiteral("Twill")).quantity, 0.0);
    QCOMPARE(figures(QStringLiteral("Canvas")).quantity, 180.0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payments")), 1);
    QCOMPARE(value(QStringLiteral("SELECT Paid FROM Invoice WHERE Shipment = ?"), {id}), QStringLiteral("100"));
}

void SaveTest::rollShippedElsewhereIsRefused()
{
    const qint64 first = addOrder();
    const qint64 second = addOrder();
    const qint64 roll = addRoll(QStringLiteral("Twill"), 100);
    settleStock();
    addScan(first, 1, roll);
    ShipmentDraft a = startShipment(first);
    loadScans(a);
    // The other workstation loaded the same roll onto its shipment before this one was saved.
    ShipmentDraft b = startShipment(second);
    b.rolls << QString::number(roll);
    addRollRow(b, 0);
    b.rows[1][Col::ItemRoll] = QString::number(roll);
    b.rows[1][Col::Rolls] = QStringLiteral("1");
    b.rows[1][Col::YardsPerRoll] = QStringLiteral("100");
    updateTotals(b);
    const qint64 shipped = save(a);
    const SaveResult r = saveShipment(b);
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, kRollTaken.arg(roll).arg(shipped));
    QCOMPARE(r.outcome.title, kRollTakenTitle);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 1);
    QCOMPARE(value(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {roll}).toLongLong(), shipped);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {second}), QStringLiteral("0"));
}

void SaveTest::editComparesLinesByNumber()
{
    // Roll rows added above a line during an edit do not shift what the line posts. Yards are typed on
    // Twill's line here, so Twill is kept without rolls.
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 1 WHERE Name = 'Twill'"));
    const qint64 order = addOrder();
    ShipmentDraft d = startShipment(order);
    typeRolls(d, 1, 1, 50);
    typeRolls(d, 2, 1, 10);
    const qint64 id = save(d);
    d = open(id);
    beginEdit(d);
    addRollRow(d, 0);
    d.rows[1][Col::Rolls] = QStringLiteral("1");
    d.rows[1][Col::YardsPerRoll] = QStringLiteral("25");
    updateTotals(d);
    // Scans loaded during the edit do not make the changes typed before them count as saved.
    const qint64 roll = addRoll(QStringLiteral("Twill"), 100);
    addScan(order, 1, roll);
    loadScans(d);
    save(d);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {order}), QStringLiteral("175"));
    QCOMPARE(value(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {roll}).toLongLong(), id);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 2"), {order}), QStringLiteral("10"));
    QCOMPARE(figures(QStringLiteral("Canvas")).quantity, 190.0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments WHERE Notes = ?"), {kNoteEdit.arg(id)}), 2);
    QCOMPARE(value(QStringLiteral("SELECT SUM(AdjQty) FROM Adjustments WHERE Notes = ?"), {kNoteEdit.arg(id)}), QStringLiteral("-125"));
}

namespace {

// Ways of shipping Twill (stocked in rolls) yards that no loaded roll gives; rolls a and b of Twill are on
// hand, a scanned for the order.
using TypedYards = void (*)(ShipmentDraft& d, qint64 a, qint64 b);

void typedOnTheMainRow(ShipmentDraft& d, qint64, qint64)
{
    typeRolls(d, 1, 1, 50);
}

void rollRowWithoutRoll(ShipmentDraft& d, qint64, qint64)
{
    addRollRow(d, 0);
    d.rows[1][Col::Rolls] = QStringLiteral("1");
    d.rows[1][Col::YardsPerRoll] = QStringLiteral("40");
    updateTotals(d);
}

void rollRowOfRollNotLoaded(ShipmentDraft& d, qint64, qint64 b)
{
    addRollRow(d, 0);
    d.rows[1][Col::ItemRoll] = QString::number(b);
    d.rows[1][Col::Rolls] = QStringLiteral("1");
    d.rows[1][Col::YardsPerRoll] = QStringLiteral("100");
    updateTotals(d);
}

void scannedRollAndTypedYards(ShipmentDraft& d, qint64, qint64)
{
    QVERIFY(loadScans(d).ok);
    typeRolls(d, 1, 1, 10);
    typeRolls(d, 2, 1, 10); // Canvas, kept without rolls, is not what is refused
}

} // namespace

void SaveTest::typedYardsOfRollItems_data()
{
    QTest::addColumn<void*>("typed");
    QTest::newRow("typed on the main row") << reinterpret_cast<void*>(static_cast<TypedYards>(typedOnTheMainRow));
    QTest::newRow("a roll row without a roll") << reinterpret_cast<void*>(static_cast<TypedYards>(rollRowWithoutRoll));
    QTest::newRow("a roll row naming a roll not loaded")
        << reinterpret_cast<void*>(static_cast<TypedYards>(rollRowOfRollNotLoaded));
    QTest::newRow("a scanned roll and yards typed beside it")
        << reinterpret_cast<void*>(static_cast<TypedYards>(scannedRollAndTypedYards));
}

void SaveTest::typedYardsOfRollItems()
{
    QFETCH(void*, typed);
    const qint64 order = addOrder();
    const qint64 a = addRoll(QStringLiteral("Twill"), 100);
    const qint64 b = addRoll(QStringLiteral("Twill"), 100);
    addScan(order, 1, a);
    settleStock();
    const QStringList start = fixture::stockFigures();
    ShipmentDraft d = startShipment(order);
    reinterpret_cast<TypedYards>(typed)(d, a, b);
    if (QTest::currentTestFailed())
        return;

    // Refused, naming the item, with nothing written: no shipment, no roll shipped, the scan still waiting.
    const SaveResult r = saveShipment(d);
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, kTypedRollYards.arg(QStringLiteral("Twill")));
    QCOMPARE(r.outcome.title, rollitems::kStockedInRollsTitle);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped = 1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE Deleted = 0")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), 0);
    QCOMPARE(fixture::stockFigures(), start);
    QVERIFY(fixture::rebuildKeepsStock());

    // The same yards shipped with Twill kept without rolls are saved as they always were.
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 1 WHERE Name = 'Twill'"));
    QVERIFY(saveShipment(d).outcome.ok);
}

void SaveTest::rollItemShipsWithItsRolls()
{
    const qint64 order = addOrder();
    const qint64 a = addRoll(QStringLiteral("Twill"), 100);
    addRoll(QStringLiteral("Twill"), 100);
    addScan(order, 1, a);
    settleStock();

    // Twill's roll scanned and loaded, Canvas typed: both leave the shelf and the rebuild agrees.
    ShipmentDraft d = startShipment(order);
    QVERIFY(loadScans(d).ok);
    typeRolls(d, 2, 1, 10);
    const qint64 id = save(d);
    QCOMPARE(figures(QStringLiteral("Twill")).quantity, 100.0);
    QCOMPARE(figures(QStringLiteral("Canvas")).quantity, 190.0);
    QVERIFY(fixture::rebuildKeepsStock());
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {order}),
             QStringLiteral("100"));

    // Edited: yards typed on Twill are refused and change nothing; Canvas's typed yards change as ever.
    d = open(id);
    beginEdit(d);
    typeRolls(d, 1, 1, 5);
    QCOMPARE(saveShipment(d).outcome.text, kTypedRollYards.arg(QStringLiteral("Twill")));
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {order}),
             QStringLiteral("100"));
    typeRolls(d, 1, 0, 100);
    typeRolls(d, 2, 2, 10);
    QCOMPARE(save(d), id);
    QCOMPARE(figures(QStringLiteral("Twill")).quantity, 100.0);
    QCOMPARE(figures(QStringLiteral("Canvas")).quantity, 180.0);
    QVERIFY(fixture::rebuildKeepsStock());

    // A shipment saved with typed Twill yards before they were refused can still be edited in everything
    // else, and reversed.
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 1 WHERE Name = 'Twill'"));
    d = startShipment(order);
    typeRolls(d, 1, 1, 30);
    const qint64 earlier = save(d);
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 0 WHERE Name = 'Twill'"));
    settleStock();
    d = open(earlier);
    beginEdit(d);
    d.header.trackNumber = QStringLiteral("1Z999");
    QCOMPARE(save(d), earlier);
    QCOMPARE(value(QStringLiteral("SELECT TrackNumber FROM Shipment WHERE ID = ?"), {earlier}), QStringLiteral("1Z999"));
    QVERIFY(fixture::rebuildKeepsStock());
    d = open(earlier);
    reverse(d);
    save(d);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {order}),
             QStringLiteral("100"));
}

void SaveTest::invoiceTermsAndRevision()
{
    const qint64 order = addOrder();
    db::execute(QStringLiteral("INSERT INTO Term (Name, DueDays, DiscountDays, Discount) VALUES ('Net 10', 10, 0, 0)"));
    ShipmentDraft d = startShipment(order);
    d.header.shipDate = QDate(2024, 1, 15);
    typeRolls(d, 2, 1, 10);
    d.header.terms.clear(); // the order's terms
    const qint64 id = save(d);
    db::Query q(QStringLiteral("SELECT DueDate, TermName, TermDueDays, Revision, Printed, Paid, Tax, Discount FROM Invoice WHERE Shipment = ?"),
                {id});
    q.exec();
    QVERIFY(q.next());
    QCOMPARE(db::toDate(q.value(0)), QDate(2024, 2, 14));
    QCOMPARE(db::text(q.value(1)), kTerms);
    QCOMPARE(db::integer(q.value(2)), 30);
    QCOMPARE(db::integer(q.value(3)), 0);
    QCOMPARE(db::flag(q.value(4)), false);
    QVERIFY(db::isNull(q.value(5)));
    QCOMPARE(db::number(q.value(6)), 5.0);
    QCOMPARE(db::number(q.value(7)), 10.0);
    QCOMPARE(value(QStringLiteral("SELECT InvoiceDate FROM Shipment WHERE ID = ?"), {id}).left(10),
             QDate::currentDate().toString(Qt::ISODate));
    QCOMPARE(value(QStringLiteral("SELECT ShipDate FROM Orders WHERE ID = ?"), {order}), QStringLiteral("1/15/2024"));

    db::execute(QStringLiteral("UPDATE Invoice SET Printed = 1, Paid = 30 WHERE Shipment = ?"), {id});
    d = open(id);
    beginEdit(d);
    d.header.terms = QStringLiteral("Net 10");
    save(d);
    QCOMPARE(value(QStringLiteral("SELECT Revision FROM Invoice WHERE Shipment = ?"), {id}), QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("SELECT Printed FROM Invoice WHERE Shipment = ?"), {id}), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("SELECT Paid FROM Invoice WHERE Shipment = ?"), {id}), QStringLiteral("30"));
    QCOMPARE(value(QStringLiteral("SELECT TermName FROM Invoice WHERE Shipment = ?"), {id}), QStringLiteral("Net 10"));
    QCOMPARE(value(QStringLiteral("SELECT Revision FROM Shipment WHERE ID = ?"), {id}), QStringLiteral("1"));
}
