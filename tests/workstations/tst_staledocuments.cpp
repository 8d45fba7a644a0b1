// A document open on one workstation while another changes it. Each case interleaves two windows' steps on
// one database: the window that opened or loaded a document first saves after the other one has changed it.
// The save either posts against what is stored now or refuses with its message and writes nothing; after
// each case every stock figure, shipped and received quantity is what the inventory rebuild computes from
// the documents.

#include "Db.h"
#include "InventoryRebuild.h"
#include "OrderDraft.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderSave.h"
#include "OrderText.h"
#include "OrderVoid.h"
#include "Outcome.h"
#include "PurchaseOrderOpen.h"
#include "PurchaseOrderSave.h"
#include "PurchaseOrderText.h"
#include "Receiving.h"
#include "RollMaintenance.h"
#include "RollMassUpdate.h"
#include "RollSplit.h"
#include "RollsText.h"
#include "Row.h"
#include "ScriptedPrompter.h"
#include "ShipmentRollRemoval.h"
#include "ShipmentSave.h"
#include "ShipmentScans.h"
#include "ShipScan.h"
#include "ShipmentText.h"
#include "ShippingFixture.h"
#include "TestDb.h"
#include "Values.h"

#include <QtTest>

#include <memory>

namespace {

const QDate kToday(2026, 12, 1);

// Every figure the rebuild writes, as stored now: stock rows, shipped order lines, received purchase lines.
QStringList storedFigures()
{
    QStringList out;
    const auto read = [&](const QString& sql) {
        db::Query q(sql);
        q.exec();
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            out << row.join(QLatin1Char('|'));
        }
    };
    read(QStringLiteral("SELECT Item, Location, ROUND(Quantity, 2), ROUND(SpokenFor, 2), ROUND(OnOrder, 2) "
                        "FROM ItemLocation WHERE Quantity <> 0 OR SpokenFor <> 0 OR OnOrder <> 0 ORDER BY Item, Location"));
    read(QStringLiteral("SELECT OrderID, ItemNumber, ROUND(Shipped, 2) FROM OrderItems ORDER BY OrderID, ItemNumber"));
    read(QStringLiteral("SELECT PO, ItemNumber, ROUND(Received, 2) FROM PurchaseOrderItems ORDER BY PO, ItemNumber"));
    return out;
}

// The figures as the saves left them equal those the rebuild computes from the documents.
void verifyFiguresFollowDocuments()
{
    const QStringList running = storedFigures();
    RecomputeInventoryNumbers();
    QCOMPARE(running, storedFigures());
}

double spokenFor(const QString& item, const QString& location = shipfix::kMain)
{
    return shipfix::figures(item, location).spokenFor;
}

double onHand(const QString& item, const QString& location = shipfix::kMain)
{
    return shipfix::figures(item, location).quantity;
}

// The order as the entry window opens it, ready to save (the fixture's orders leave freight terms empty).
orders::OrderDraft openOrder(qint64 id)
{
    bool found = false;
    orders::OrderDraft d = orders::openOrder(id, false, kToday, &found);
    if (!found)
        qFatal("order %lld not found", id);
    if (d.header.freightTerms.isEmpty())
        d.header.freightTerms = QStringLiteral("Prepaid");
    return d;
}

void setQuantity(orders::OrderDraft& d, int index, double qty)
{
    orders::OrderLine& l = d.lines[static_cast<size_t>(index)];
    l[orders::Col::Qty] = orders::numberText(qty);
    l[orders::Col::PriceExt] = orders::numberText(qty * l.number(orders::Col::PriceEach));
    orders::updateTotals(d);
}

// The roll loaded into a new shipment of the order from its scan, as the window does.
shipping::ShipmentDraft shipmentWithScan(qint64 order, qint64 roll)
{
    shipfix::addScan(order, 1, roll);
    shipping::ShipmentDraft d = shipfix::startShipment(order);
    const Outcome loaded = shipping::loadScans(d);
    if (!loaded.ok)
        qFatal("scans not loaded");
    return d;
}

// Removes the order's line at `index` and saves, as a second window does; returns the save's outcome.
Outcome removeLineAndSave(qint64 order, int index)
{
    orders::OrderDraft d = openOrder(order);
    orders::selectLine(d, index);
    if (!orders::removeLine(d, index))
        return Outcome::refused(QStringLiteral("line not removed"), {});
    return orders::saveOrder(d, false, kToday).outcome;
}

// Every stored row that names an order line names one that is there, of the item it carries: the shipment
// lines (by item), their roll detail and the scans (by their roll's item).
void rowsNameTheirOwnLines()
{
    QCOMPARE(shipfix::count(QStringLiteral(
                 "SELECT COUNT(*) FROM ShipmentItems s LEFT JOIN OrderItems l ON l.OrderID = s.OrderID "
                 "AND l.ItemNumber = s.OrderLineItem WHERE l.OrderID IS NULL OR l.Item <> s.Item")),
             0);
    QCOMPARE(shipfix::count(QStringLiteral(
                 "SELECT COUNT(*) FROM ShipmentItemsDetail s LEFT JOIN OrderItems l ON l.OrderID = s.OrderID "
                 "AND l.ItemNumber = s.OrderLineItem WHERE l.OrderID IS NULL")),
             0);
    QCOMPARE(shipfix::count(QStringLiteral(
                 "SELECT COUNT(*) FROM BCScanShipment s JOIN RollSN r ON r.ID = s.SN LEFT JOIN OrderItems l "
                 "ON l.OrderID = s.OrderID AND l.ItemNumber = s.OrderRow WHERE s.OrderRow IS NOT NULL "
                 "AND (l.OrderID IS NULL OR l.Item <> r.ItemID)")),
             0);
    // Each line's shipped yards are what its shipment lines ship.
    QCOMPARE(shipfix::count(QStringLiteral(
                 "SELECT COUNT(*) FROM OrderItems l WHERE ABS(COALESCE(l.Shipped, 0) - (SELECT COALESCE(SUM(s.Qty), 0) "
                 "FROM ShipmentItems s WHERE s.OrderID = l.OrderID AND s.OrderLineItem = l.ItemNumber)) > 0.0001")),
             0);
}

qint64 lineVersion(qint64 order)
{
    return db::integer(db::scalar(QStringLiteral("SELECT LineVersion FROM Orders WHERE ID = ?"), {order}));
}

struct PurchaseFixture {
    qint64 po = 0;
};

// A purchase order of 300 yards of Twill to Main, with two receivers of rolls not yet received: RX1 (two
// rolls, 100 yards) and RX2 (one roll, 80 yards).
PurchaseFixture addPurchaseOrder()
{
    PurchaseFixture f;
    db::execute(QStringLiteral("INSERT INTO Vendor (Name) VALUES ('Acme Mills')"));
    f.po = db::Row(QStringLiteral("PurchaseOrder"))
               .set(QStringLiteral("Vendor"), QStringLiteral("Acme Mills"))
               .set(QStringLiteral("Status"), QStringLiteral("Open"))
               .set(QStringLiteral("PODate"), kToday)
               .set(QStringLiteral("ShipToLocation"), shipfix::kMain)
               .set(QStringLiteral("SubTotal"), 600)
               .set(QStringLiteral("Total"), 600)
               .insert(QStringLiteral("PO"));
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, ItemName, Quantity, Received, PriceEach, "
                               "PriceExt, Item) VALUES (?, 1, 'Twill', 300, 0, 2, 600, ?)"),
                {f.po, shipfix::itemId(QStringLiteral("Twill"))});
    const auto roll = [&](double yards, const QString& receiver) {
        db::execute(QStringLiteral("INSERT INTO RollSN (ItemID, ItemName, Yards, POID, PORow, Location, ReceiverNumber, "
                                   "Received, Deleted, Shipped) VALUES (?, 'Twill', ?, ?, 1, ?, ?, 0, 0, 0)"),
                    {shipfix::itemId(QStringLiteral("Twill")), yards, f.po, shipfix::kMain, receiver});
    };
    roll(50, QStringLiteral("RX1"));
    roll(50, QStringLiteral("RX1"));
    roll(80, QStringLiteral("RX2"));
    shipfix::settleStock();
    return f;
}

purchasing::PurchaseOrderDraft openPurchaseOrder(qint64 po)
{
    return purchasing::openPurchaseOrder(po, false, kToday);
}

purchasing::PurchaseOrderDraft receiving(qint64 po, const QString& receiver)
{
    purchasing::PurchaseOrderDraft d = openPurchaseOrder(po);
    d.rolls.receiverNumber = receiver;
    if (!purchasing::receiveRolls(d))
        qFatal("receiver not counted");
    return d;
}

double received(qint64 po)
{
    return db::number(db::scalar(QStringLiteral("SELECT Received FROM PurchaseOrderItems WHERE PO = ?"), {po}));
}

double receiptHistory(qint64 po)
{
    return db::number(
        db::scalar(QStringLiteral("SELECT COALESCE(SUM(Received), 0) FROM PurchaseOrderReceiptHistory WHERE PO = ?"), {po}));
}

} // namespace

class StaleDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shipmentOfAnOrderVoidedMeanwhileIsRefused();
    void orderVoidedMeanwhileIsNotSavedOpenAgain();
    void secondSaveOfAnOrderOpenOnTwoWindowsIsRefused();
    void deletedRollIsNotShipped();
    void rollSplitAfterLoadingIsNotShipped();
    void rollMovedAfterLoadingIsNotShipped();
    void rollOfAnotherItemSinceLoadingIsNotShipped_data();
    void rollOfAnotherItemSinceLoadingIsNotShipped();
    void shipmentReleasesWhereTheOrderIsNow();
    void receiverReceivedTwiceIsRefused();
    void purchaseOrderChangedMeanwhileIsRefused_data();
    void purchaseOrderChangedMeanwhileIsRefused();
    void rollDeletedAfterCountingIsRefused();
    void rollChangedAfterCountingIsRefused_data();
    void rollChangedAfterCountingIsRefused();
    void rollShippedAfterTakingBackIsRefused();
    void rollTakenBackAfterLoadingIsNotShipped();
    void shippedRollEditedFromItsListingIsRefused();
    void orderShippedMeanwhileIsNotVoided();
    void rollsTakenOffAShipmentChangedMeanwhileAreRefused();
    void shipmentOfLinesMovedMeanwhileIsRefused_data();
    void shipmentOfLinesMovedMeanwhileIsRefused();
    void scanMatchesTheLinesAsStoredNow();
    void lineNamedByAShipmentOrAScanIsNotRemoved_data();
    void lineNamedByAShipmentOrAScanIsNotRemoved();
    void movedLinesTakeTheirShipmentRowsAlong();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
    qint64 order_ = 0;
    qint64 roll_ = 0;
};

void StaleDocumentTest::init()
{
    testdb::reset();
    prompter_ = std::make_unique<ScriptedPrompter>();
    shipfix::addStandardRows();
    // Order 41's kind: 100 yards of Twill at Main, and roll 1 of 55.28 yards on the shelf.
    order_ = shipfix::addOrder({{QStringLiteral("Twill"), 100}});
    roll_ = shipfix::addRoll(QStringLiteral("Twill"), 55.28);
    shipfix::settleStock();
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 100.0);
    QCOMPARE(onHand(QStringLiteral("Twill")), 55.28);
}

void StaleDocumentTest::cleanup()
{
    prompter_.reset();
}

void StaleDocumentTest::shipmentOfAnOrderVoidedMeanwhileIsRefused()
{
    shipping::ShipmentDraft a = shipmentWithScan(order_, roll_);
    QCOMPARE(orders::voidOrder(openOrder(order_), kToday), orders::VoidResult::CloseWindow);

    const shipping::SaveResult r = shipping::saveShipment(a, kToday);
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, shipping::kOrderVoided.arg(order_));
    QCOMPARE(shipfix::value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {order_}), QStringLiteral("Void"));
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 0);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped <> 0")), 0);
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 0.0);
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::orderVoidedMeanwhileIsNotSavedOpenAgain()
{
    orders::OrderDraft a = openOrder(order_);
    QCOMPARE(orders::voidOrder(openOrder(order_), kToday), orders::VoidResult::CloseWindow);

    setQuantity(a, 0, 120);
    const orders::SaveResult r = orders::saveOrder(a, false, kToday);
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, orders::kOrderChanged.arg(order_));
    QCOMPARE(shipfix::value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {order_}), QStringLiteral("Void"));
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 0.0);
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::secondSaveOfAnOrderOpenOnTwoWindowsIsRefused()
{
    orders::OrderDraft a = openOrder(order_);
    orders::OrderDraft b = openOrder(order_);
    setQuantity(a, 0, 150);
    QVERIFY(orders::saveOrder(a, false, kToday).outcome.ok);

    setQuantity(b, 0, 80);
    const orders::SaveResult r = orders::saveOrder(b, false, kToday);
    QCOMPARE(r.outcome.text, orders::kOrderChanged.arg(order_));
    QCOMPARE(shipfix::value(QStringLiteral("SELECT Quantity FROM OrderItems WHERE OrderID = ?"), {order_}),
             QStringLiteral("150"));
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 150.0);
    verifyFiguresFollowDocuments();

    // Opened again, the change is made and saved.
    orders::OrderDraft again = openOrder(order_);
    setQuantity(again, 0, 80);
    QVERIFY(orders::saveOrder(again, false, kToday).outcome.ok);
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 80.0);
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::deletedRollIsNotShipped()
{
    shipfix::addScan(order_, 1, roll_);
    QVERIFY(rolls::RollMaintenance::remove(roll_, false));
    shipping::ShipmentDraft a = shipfix::startShipment(order_);
    QVERIFY(shipping::loadScans(a).ok);

    const shipping::SaveResult r = shipping::saveShipment(a, kToday);
    QCOMPARE(r.outcome.text, shipping::kRollDeleted.arg(roll_));
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped <> 0")), 0);
    QCOMPARE(onHand(QStringLiteral("Twill")), 0.0);
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 100.0);
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::rollSplitAfterLoadingIsNotShipped()
{
    shipping::ShipmentDraft a = shipmentWithScan(order_, roll_);

    rolls::SplitRequest split;
    QVERIFY(rolls::RollSplit::scan(QStringLiteral("SN%1").arg(roll_), &split.roll).ok);
    split.new1.yards = QStringLiteral("30");
    split.existing.yards = QStringLiteral("25.28");
    QList<rolls::SplitLabel> labels;
    QVERIFY(rolls::RollSplit::save(split, &labels).ok);

    const shipping::SaveResult r = shipping::saveShipment(a, kToday);
    QCOMPARE(r.outcome.text, shipping::kRollRemeasured.arg(roll_).arg(QStringLiteral("25.28"), QStringLiteral("55.28")));
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped <> 0")), 0);
    QCOMPARE(onHand(QStringLiteral("Twill")), 55.28);
    verifyFiguresFollowDocuments();

    // Scanned again, the roll ships with what it holds now.
    db::execute(QStringLiteral("UPDATE BCScanShipment SET Deleted = 1"));
    shipping::ShipmentDraft again = shipmentWithScan(order_, roll_);
    QVERIFY(shipping::saveShipment(again, kToday).outcome.ok);
    QCOMPARE(onHand(QStringLiteral("Twill")), 30.0);
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 74.72);
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::rollMovedAfterLoadingIsNotShipped()
{
    shipping::ShipmentDraft a = shipmentWithScan(order_, roll_);
    std::optional<rolls::RollFields> moved = rolls::RollMaintenance::load(roll_);
    QVERIFY(moved);
    moved->location = shipfix::kNorth;
    rolls::RollMaintenance::save(*moved, 1, false);

    const shipping::SaveResult r = shipping::saveShipment(a, kToday);
    QCOMPARE(r.outcome.text, shipping::kRollElsewhere.arg(roll_).arg(shipfix::kNorth, shipfix::kMain));
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped <> 0")), 0);
    QCOMPARE(onHand(QStringLiteral("Twill"), shipfix::kNorth), 55.28);
    QCOMPARE(onHand(QStringLiteral("Twill"), shipfix::kMain), 0.0);
    verifyFiguresFollowDocuments();
}

// "Change All Selected SKU" in the roll navigator after the roll was scanned for the order's Twill line: it
// would ship under the line of the item it was. Loaded before the change, the save refuses it; scanned
// before and loaded after, "Load Scans" leaves it out and says so.
void StaleDocumentTest::rollOfAnotherItemSinceLoadingIsNotShipped_data()
{
    QTest::addColumn<bool>("loadedFirst");
    QTest::newRow("changed after loading") << true;
    QTest::newRow("changed after scanning") << false;
}

void StaleDocumentTest::rollOfAnotherItemSinceLoadingIsNotShipped()
{
    QFETCH(bool, loadedFirst);
    shipfix::addScan(order_, 1, roll_);
    shipping::ShipmentDraft a = shipfix::startShipment(order_);
    if (loadedFirst)
        QVERIFY(shipping::loadScans(a).ok);
    const qint64 version = db::integer(db::scalar(QStringLiteral("SELECT RowVersion FROM RollSN WHERE ID = ?"), {roll_}));
    db::execute(QStringLiteral("INSERT INTO Item (Name, Inactive, NonRoll, NonInventory) VALUES ('Velvet', 0, 0, 0)"));
    rolls::RollMassUpdate::changeItem({{roll_, version}}, shipfix::itemId(QStringLiteral("Velvet")), QStringLiteral("Velvet"));

    if (!loadedFirst) {
        QVERIFY(shipping::loadScans(a).ok);
        QCOMPARE(prompter_->lastText(), shipping::kScanNotOnOrder.arg(roll_).arg(QStringLiteral("Velvet")));
        QVERIFY(a.rolls.isEmpty());
        QCOMPARE(a.rows.size(), size_t(1)); // the Twill line alone, no roll under it
        verifyFiguresFollowDocuments();
        return;
    }
    const shipping::SaveResult r = shipping::saveShipment(a, kToday);
    QCOMPARE(r.outcome.text, shipping::kRollItemChanged.arg(roll_));
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 0);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped <> 0")), 0);
    QCOMPARE(onHand(QStringLiteral("Twill")), 0.0);
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 100.0);
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::shipmentReleasesWhereTheOrderIsNow()
{
    shipping::ShipmentDraft a = shipmentWithScan(order_, roll_);
    orders::OrderDraft b = openOrder(order_);
    b.header.location = shipfix::kNorth;
    QVERIFY(orders::saveOrder(b, false, kToday).outcome.ok);
    QCOMPARE(spokenFor(QStringLiteral("Twill"), shipfix::kNorth), 100.0);

    QVERIFY(shipping::saveShipment(a, kToday).outcome.ok);
    QCOMPARE(spokenFor(QStringLiteral("Twill"), shipfix::kNorth), 44.72);
    QCOMPARE(spokenFor(QStringLiteral("Twill"), shipfix::kMain), 0.0);
    QCOMPARE(onHand(QStringLiteral("Twill")), 0.0); // the roll left the shelf it stood on
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::receiverReceivedTwiceIsRefused()
{
    const PurchaseFixture f = addPurchaseOrder();
    purchasing::PurchaseOrderDraft a = receiving(f.po, QStringLiteral("RX1"));
    purchasing::PurchaseOrderDraft b = receiving(f.po, QStringLiteral("RX1"));
    QVERIFY(purchasing::savePurchaseOrder(a, kToday).outcome.ok);

    const purchasing::SaveResult r = purchasing::savePurchaseOrder(b, kToday);
    QCOMPARE(r.outcome.text, purchasing::kPurchaseOrderChanged.arg(f.po));
    QVERIFY(!r.receipt);
    QCOMPARE(received(f.po), 100.0);
    QCOMPARE(receiptHistory(f.po), 100.0);
    QCOMPARE(onHand(QStringLiteral("Twill")), 155.28);
    verifyFiguresFollowDocuments();
}

// The second window opened the purchase order before the first one saved: another receiver, or a line
// changed by the first.
void StaleDocumentTest::purchaseOrderChangedMeanwhileIsRefused_data()
{
    QTest::addColumn<bool>("firstRaisesQuantity");
    QTest::newRow("two receivers") << false;
    QTest::newRow("quantity raised, then a receipt") << true;
}

void StaleDocumentTest::purchaseOrderChangedMeanwhileIsRefused()
{
    QFETCH(bool, firstRaisesQuantity);
    const PurchaseFixture f = addPurchaseOrder();
    purchasing::PurchaseOrderDraft a = firstRaisesQuantity ? openPurchaseOrder(f.po) : receiving(f.po, QStringLiteral("RX1"));
    purchasing::PurchaseOrderDraft b = receiving(f.po, QStringLiteral("RX2"));
    if (firstRaisesQuantity)
        a.lines[0][purchasing::Col::Qty] = QStringLiteral("400");
    QVERIFY(purchasing::savePurchaseOrder(a, kToday).outcome.ok);

    QCOMPARE(purchasing::savePurchaseOrder(b, kToday).outcome.text, purchasing::kPurchaseOrderChanged.arg(f.po));
    QCOMPARE(received(f.po), firstRaisesQuantity ? 0.0 : 100.0);
    QCOMPARE(shipfix::value(QStringLiteral("SELECT Quantity FROM PurchaseOrderItems WHERE PO = ?"), {f.po}),
             firstRaisesQuantity ? QStringLiteral("400") : QStringLiteral("300"));
    QCOMPARE(shipfix::figures(QStringLiteral("Twill")).quantity, firstRaisesQuantity ? 55.28 : 155.28);
    verifyFiguresFollowDocuments();

    // Opened again, the second receiver is received on top of what is stored.
    QVERIFY(purchasing::savePurchaseOrder(receiving(f.po, QStringLiteral("RX2")), kToday).outcome.ok);
    QCOMPARE(received(f.po), firstRaisesQuantity ? 80.0 : 180.0);
    QCOMPARE(receiptHistory(f.po), received(f.po));
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::rollDeletedAfterCountingIsRefused()
{
    const PurchaseFixture f = addPurchaseOrder();
    purchasing::PurchaseOrderDraft a = receiving(f.po, QStringLiteral("RX1"));
    const qint64 one = db::integer(
        db::scalar(QStringLiteral("SELECT MIN(ID) FROM RollSN WHERE ReceiverNumber = 'RX1' AND POID = ?"), {f.po}));
    QVERIFY(rolls::RollMaintenance::remove(one, false));

    QCOMPARE(purchasing::savePurchaseOrder(a, kToday).outcome.text, purchasing::kCountedRollsChanged.arg(QStringLiteral("RX1")));
    QCOMPARE(received(f.po), 0.0);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Received <> 0 AND POID = ?"), {f.po}), 0);
    verifyFiguresFollowDocuments();

    QVERIFY(purchasing::savePurchaseOrder(receiving(f.po, QStringLiteral("RX1")), kToday).outcome.ok);
    QCOMPARE(received(f.po), 50.0);
    verifyFiguresFollowDocuments();
}

// A roll counted by "Receive Rolls" on one workstation and changed in the roll browser of another before the
// save: the save would receive it at the yards, location and item it was counted with. Refused, nothing
// written; counted again, it is received as it is now.
void StaleDocumentTest::rollChangedAfterCountingIsRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("receivedAgain"); // the line's received yards once counted again and saved
    QTest::newRow("re-measured") << QStringLiteral("yards") << 95.0;
    QTest::newRow("moved to another location") << QStringLiteral("location") << 50.0;
    QTest::newRow("given another item") << QStringLiteral("item") << 50.0;
}

void StaleDocumentTest::rollChangedAfterCountingIsRefused()
{
    QFETCH(QString, change);
    QFETCH(double, receivedAgain);
    const PurchaseFixture f = addPurchaseOrder();
    db::execute(QStringLiteral("INSERT INTO Item (Name, Category, Inactive, NonRoll, NonInventory, Discontinued) "
                               "VALUES ('Sateen', 'Fabric', 0, 0, 0, 0)"));
    purchasing::PurchaseOrderDraft a = receiving(f.po, QStringLiteral("RX1"));
    QCOMPARE(a.rolls.counted.size(), 2);
    const qint64 one = db::integer(
        db::scalar(QStringLiteral("SELECT MIN(ID) FROM RollSN WHERE ReceiverNumber = 'RX1' AND POID = ?"), {f.po}));
    // The second workstation's roll browser: the roll is not yet received, so its change moves no stock.
    std::optional<rolls::RollFields> listed = rolls::RollMaintenance::load(one);
    QVERIFY(listed);
    if (change == QLatin1String("yards"))
        listed->yards = QStringLiteral("45");
    else if (change == QLatin1String("location"))
        listed->location = shipfix::kNorth;
    else {
        listed->itemId = shipfix::itemId(QStringLiteral("Sateen"));
        listed->itemName = QStringLiteral("Sateen");
    }
    QCOMPARE(rolls::RollMaintenance::save(*listed, 1, false).size(), 1);
    const QStringList figures = storedFigures();
    const int journal = shipfix::count(QStringLiteral("SELECT COUNT(*) FROM Adjustments"));

    const purchasing::SaveResult r = purchasing::savePurchaseOrder(a, kToday);
    QCOMPARE(r.outcome.text, purchasing::kCountedRollsChanged.arg(QStringLiteral("RX1")));
    QVERIFY(!r.receipt);
    QCOMPARE(received(f.po), 0.0);
    QCOMPARE(receiptHistory(f.po), 0.0);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Received <> 0 AND POID = ?"), {f.po}), 0);
    QCOMPARE(storedFigures(), figures);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), journal);
    verifyFiguresFollowDocuments();

    // Counted again: a re-measured roll comes in at its yards now; one moved to another location or item is
    // no longer the line's roll where the order receives, and is left out and named.
    purchasing::PurchaseOrderDraft b = receiving(f.po, QStringLiteral("RX1"));
    if (change == QLatin1String("yards"))
        QVERIFY(prompter_->messages.isEmpty());
    else
        QCOMPARE(prompter_->lastText(),
                 purchasing::kRollsNotCounted.arg(QString::number(one), QStringLiteral("RX1"), shipfix::kMain));
    QVERIFY(purchasing::savePurchaseOrder(b, kToday).outcome.ok);
    QCOMPARE(received(f.po), receivedAgain);
    QCOMPARE(receiptHistory(f.po), receivedAgain);
    QCOMPARE(onHand(QStringLiteral("Twill")), 55.28 + receivedAgain);
    verifyFiguresFollowDocuments();
}

// A roll counted by "UNRECEIVE Rolls" and shipped on another workstation before the save: taking it back now
// would take its yards off on hand a second time. Refused, nothing written.
void StaleDocumentTest::rollShippedAfterTakingBackIsRefused()
{
    const PurchaseFixture f = addPurchaseOrder();
    QVERIFY(purchasing::savePurchaseOrder(receiving(f.po, QStringLiteral("RX1")), kToday).outcome.ok);
    QCOMPARE(onHand(QStringLiteral("Twill")), 155.28);
    purchasing::PurchaseOrderDraft a = openPurchaseOrder(f.po);
    a.rolls.receiverNumber2 = QStringLiteral("RX1");
    QVERIFY(purchasing::unreceiveRolls(a));
    QCOMPARE(a.rolls.uncounted.size(), 2);
    QVERIFY(prompter_->messages.isEmpty());

    const qint64 one = db::integer(
        db::scalar(QStringLiteral("SELECT MIN(ID) FROM RollSN WHERE ReceiverNumber = 'RX1' AND POID = ?"), {f.po}));
    shipfix::save(shipmentWithScan(order_, one));
    QCOMPARE(onHand(QStringLiteral("Twill")), 105.28);
    const QStringList figures = storedFigures();

    const purchasing::SaveResult r = purchasing::savePurchaseOrder(a, kToday);
    QCOMPARE(r.outcome.text, purchasing::kCountedRollsChanged.arg(QStringLiteral("RX1")));
    QCOMPARE(received(f.po), 100.0);
    QCOMPARE(receiptHistory(f.po), 100.0);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Received <> 0 AND POID = ?"), {f.po}), 2);
    QCOMPARE(storedFigures(), figures);
    verifyFiguresFollowDocuments();

    // Taken back again: the shipped roll is left out and named, the other one is taken back.
    purchasing::PurchaseOrderDraft b = openPurchaseOrder(f.po);
    b.rolls.receiverNumber2 = QStringLiteral("RX1");
    QVERIFY(purchasing::unreceiveRolls(b));
    QCOMPARE(prompter_->lastText(), purchasing::kRollsLeftOut.arg(QString::number(one), QStringLiteral("RX1"), shipfix::kMain));
    QVERIFY(purchasing::savePurchaseOrder(b, kToday).outcome.ok);
    QCOMPARE(received(f.po), 50.0);
    QCOMPARE(receiptHistory(f.po), 50.0);
    QCOMPARE(onHand(QStringLiteral("Twill")), 55.28);
    verifyFiguresFollowDocuments();
}

// A roll loaded into a shipment, then taken back from its receipt on another workstation: it is on hand
// nowhere, so shipping it would take its yards off a second time (and a later receipt would put a shipped
// roll on hand). The shipment is refused, nothing written; a roll left shipped and not received by an older
// version is not received again.
void StaleDocumentTest::rollTakenBackAfterLoadingIsNotShipped()
{
    const PurchaseFixture f = addPurchaseOrder();
    QVERIFY(purchasing::savePurchaseOrder(receiving(f.po, QStringLiteral("RX1")), kToday).outcome.ok);
    const qint64 one = db::integer(
        db::scalar(QStringLiteral("SELECT MIN(ID) FROM RollSN WHERE ReceiverNumber = 'RX1' AND POID = ?"), {f.po}));
    shipping::ShipmentDraft a = shipmentWithScan(order_, one);

    purchasing::PurchaseOrderDraft b = openPurchaseOrder(f.po);
    b.rolls.receiverNumber2 = QStringLiteral("RX1");
    QVERIFY(purchasing::unreceiveRolls(b));
    QVERIFY(purchasing::savePurchaseOrder(b, kToday).outcome.ok);
    QCOMPARE(onHand(QStringLiteral("Twill")), 55.28);
    const QStringList figures = storedFigures();

    const shipping::SaveResult r = shipping::saveShipment(a, kToday);
    QCOMPARE(r.outcome.text, shipping::kRollNotReceived.arg(one));
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 0);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped <> 0")), 0);
    QCOMPARE(storedFigures(), figures);
    verifyFiguresFollowDocuments();

    db::execute(QStringLiteral("UPDATE RollSN SET Shipped = 1 WHERE ID = ?"), {one});
    purchasing::PurchaseOrderDraft c = receiving(f.po, QStringLiteral("RX1"));
    QCOMPARE(prompter_->lastText(), purchasing::kRollsNotCounted.arg(QString::number(one), QStringLiteral("RX1"), shipfix::kMain));
    QVERIFY(purchasing::savePurchaseOrder(c, kToday).outcome.ok);
    QCOMPARE(db::integer(db::scalar(QStringLiteral("SELECT Received FROM RollSN WHERE ID = ?"), {one})), 0);
    QCOMPARE(onHand(QStringLiteral("Twill")), 105.28);
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::shippedRollEditedFromItsListingIsRefused()
{
    std::optional<rolls::RollFields> listed = rolls::RollMaintenance::load(roll_);
    QVERIFY(listed);
    const qint64 shipment = shipfix::save(shipmentWithScan(order_, roll_));

    listed->yards = QStringLiteral("60");
    try {
        rolls::RollMaintenance::save(*listed, 1, false);
        QFAIL("a roll shipped since it was listed was saved");
    } catch (const Refused& r) {
        QCOMPARE(r.outcome().text, rolls::kRollChanged.arg(roll_));
    }
    QCOMPARE(shipfix::value(QStringLiteral("SELECT Shipped FROM RollSN WHERE ID = ?"), {roll_}), QStringLiteral("1"));
    QCOMPARE(shipfix::value(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {roll_}), QString::number(shipment));
    QCOMPARE(shipfix::value(QStringLiteral("SELECT Yards FROM RollSN WHERE ID = ?"), {roll_}), QStringLiteral("55.28"));
    QVERIFY_THROWS_EXCEPTION(Refused, rolls::RollMaintenance::remove(roll_, false, listed->rowVersion));
    QCOMPARE(shipfix::value(QStringLiteral("SELECT Deleted FROM RollSN WHERE ID = ?"), {roll_}), QStringLiteral("0"));
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::orderShippedMeanwhileIsNotVoided()
{
    orders::OrderDraft a = openOrder(order_);
    shipfix::save(shipmentWithScan(order_, roll_));

    QCOMPARE(orders::voidOrder(a, kToday), orders::VoidResult::Kept);
    QCOMPARE(prompter_->lastText(), orders::kOrderChanged.arg(order_));
    QCOMPARE(shipfix::value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {order_}),
             QStringLiteral("Partially Shipped"));
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 44.72);
    verifyFiguresFollowDocuments();
}

void StaleDocumentTest::rollsTakenOffAShipmentChangedMeanwhileAreRefused()
{
    const qint64 shipment = shipfix::save(shipmentWithScan(order_, roll_));
    const shipping::ShipmentDraft a = shipfix::open(shipment);
    const shipping::ShipmentDraft b = shipfix::open(shipment);
    QVERIFY(shipping::removeShipmentRolls(shipment, {QString::number(roll_)}, kToday, b.rowVersion).ok);
    QCOMPARE(onHand(QStringLiteral("Twill")), 55.28);

    const Outcome r = shipping::removeShipmentRolls(shipment, {QString::number(roll_)}, kToday, a.rowVersion);
    QCOMPARE(r.text, shipping::kShipmentChanged.arg(shipment));
    QCOMPARE(onHand(QStringLiteral("Twill")), 55.28);
    QCOMPARE(spokenFor(QStringLiteral("Twill")), 100.0);
    verifyFiguresFollowDocuments();
}

// Order of Canvas (line 1, kept without rolls) and Twill (line 2). A roll of Twill was scanned for line 2 and
// loaded into a shipment (with typed yards of Canvas on line 1, or without); meanwhile line 1 is removed on
// another workstation, so that Twill is line 1 now.
void StaleDocumentTest::shipmentOfLinesMovedMeanwhileIsRefused_data()
{
    QTest::addColumn<bool>("typedCanvas");
    QTest::newRow("scanned roll") << false;
    QTest::newRow("typed yards and a scanned roll") << true;
}

void StaleDocumentTest::shipmentOfLinesMovedMeanwhileIsRefused()
{
    QFETCH(bool, typedCanvas);
    const qint64 order = shipfix::addOrder({{QStringLiteral("Canvas"), 100}, {QStringLiteral("Twill"), 100}});
    shipfix::settleStock();
    const double canvas = onHand(QStringLiteral("Canvas"));
    shipfix::addScan(order, 2, roll_);
    shipping::ShipmentDraft a = shipfix::startShipment(order);
    QVERIFY(shipping::loadScans(a).ok);
    if (typedCanvas)
        shipfix::typeRolls(a, 1, 1, 15);

    QVERIFY(removeLineAndSave(order, 0).ok);
    QCOMPARE(shipfix::value(QStringLiteral("SELECT ItemName FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {order}),
             QStringLiteral("Twill"));
    // The scan follows its line.
    QCOMPARE(shipfix::value(QStringLiteral("SELECT OrderRow FROM BCScanShipment WHERE SN = ?"), {roll_}), QStringLiteral("1"));

    const shipping::SaveResult r = shipping::saveShipment(a, kToday);
    QCOMPARE(r.outcome.text, shipping::kOrderLinesMoved.arg(order));
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 0);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Shipped <> 0")), 0);
    QCOMPARE(onHand(QStringLiteral("Canvas")), canvas);
    // Loading the scans into the stale grid is refused the same way.
    QCOMPARE(shipping::loadScans(a).text, shipping::kOrderLinesMoved.arg(order));
    rowsNameTheirOwnLines();
    verifyFiguresFollowDocuments();

    // Started again, the roll ships on the Twill line.
    shipping::ShipmentDraft again = shipfix::startShipment(order);
    QVERIFY(shipping::loadScans(again).ok);
    const qint64 shipment = shipfix::save(again);
    QCOMPARE(shipfix::value(QStringLiteral("SELECT OrderLineItem FROM ShipmentItems WHERE ShipmentID = ?"), {shipment}),
             QStringLiteral("1"));
    QCOMPARE(shipfix::value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {order}),
             QStringLiteral("55.28"));
    QCOMPARE(onHand(QStringLiteral("Twill")), 0.0);
    rowsNameTheirOwnLines();
    verifyFiguresFollowDocuments();
}

// The station listed the order's lines when its pick ticket was scanned; a roll scanned after the lines moved
// is matched to its item's line as stored now.
void StaleDocumentTest::scanMatchesTheLinesAsStoredNow()
{
    const qint64 order = shipfix::addOrder({{QStringLiteral("Canvas"), 100}, {QStringLiteral("Twill"), 100}});
    shipfix::settleStock();
    shipping::ScanStation station;
    station.scan(QStringLiteral("PT%1").arg(order));
    QVERIFY(removeLineAndSave(order, 0).ok);

    const shipping::ScanOutcome o = station.scan(QStringLiteral("SN%1").arg(roll_));
    QCOMPARE(o.kind, shipping::ScanOutcome::Kind::Booked);
    QCOMPARE(o.line, 1);
    QCOMPARE(shipfix::value(QStringLiteral("SELECT OrderRow FROM BCScanShipment WHERE SN = ?"), {roll_}), QStringLiteral("1"));
    rowsNameTheirOwnLines();
}

// A line that a stored row names cannot be removed: the rows would name another line after the renumbering.
void StaleDocumentTest::lineNamedByAShipmentOrAScanIsNotRemoved_data()
{
    QTest::addColumn<bool>("shippedAndReversed");
    QTest::newRow("roll scanned for the line") << false;
    QTest::newRow("shipped and reversed") << true;
}

void StaleDocumentTest::lineNamedByAShipmentOrAScanIsNotRemoved()
{
    QFETCH(bool, shippedAndReversed);
    const qint64 order = shipfix::addOrder({{QStringLiteral("Twill"), 100}, {QStringLiteral("Canvas"), 100}});
    shipfix::settleStock();
    if (shippedAndReversed) {
        shipping::ShipmentDraft reversal = shipfix::open(shipfix::save(shipmentWithScan(order, roll_)));
        shipping::reverse(reversal);
        shipfix::save(reversal);
        QCOMPARE(shipfix::value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {order}),
                 QStringLiteral("0"));
    } else {
        shipfix::addScan(order, 1, roll_);
    }
    const qint64 version = lineVersion(order);

    QCOMPARE(removeLineAndSave(order, 0).text, orders::kLineInUse.arg(1).arg(order));
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM OrderItems WHERE OrderID = ?"), {order}), 2);
    QCOMPARE(lineVersion(order), version);
    rowsNameTheirOwnLines();
    verifyFiguresFollowDocuments();
}

// Line 1 removed once nothing is shipped: the shipment and its reversal of the Twill line, and the scan they
// used, name Twill's new number.
void StaleDocumentTest::movedLinesTakeTheirShipmentRowsAlong()
{
    const qint64 order = shipfix::addOrder({{QStringLiteral("Canvas"), 100}, {QStringLiteral("Twill"), 100}});
    shipfix::settleStock();
    shipfix::addScan(order, 2, roll_);
    shipping::ShipmentDraft first = shipfix::startShipment(order);
    QVERIFY(shipping::loadScans(first).ok);
    shipping::ShipmentDraft reversal = shipfix::open(shipfix::save(first));
    shipping::reverse(reversal);
    shipfix::save(reversal);
    const qint64 version = lineVersion(order);

    QVERIFY(removeLineAndSave(order, 0).ok);
    QCOMPARE(lineVersion(order), version + 1);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItems WHERE OrderID = ? AND OrderLineItem = 1"), {order}), 2);
    QCOMPARE(shipfix::count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItemsDetail WHERE OrderID = ? AND OrderLineItem = 1"),
                            {order}),
             2);
    rowsNameTheirOwnLines();
    verifyFiguresFollowDocuments();

    // A save that moves no line leaves the version as it is.
    orders::OrderDraft d = openOrder(order);
    setQuantity(d, 0, 90);
    QVERIFY(orders::saveOrder(d, false, kToday).outcome.ok);
    QCOMPARE(lineVersion(order), version + 1);
}

INVDESK_TEST(StaleDocumentTest)
#include "tst_staledocuments.moc"
