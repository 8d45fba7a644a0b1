// The rebuild of shipped, received, spoken-for, on-order and on-hand figures on a small fixture whose
// figures are worked out by hand; the weights update; clearing the count scans.

#include "Db.h"
#include "Fixture.h"
#include "InventoryRebuild.h"
#include "Schema.h"
#include "TestDb.h"

#include <QtTest>

using namespace fixture;

namespace {

// One figure of one stock row, as text with four places; "<none>" when the row does not exist.
QString stock(int item, const QString& location, const char* column)
{
    db::Query q(QStringLiteral("SELECT %1 FROM ItemLocation WHERE Item = ? AND Location = ?").arg(QLatin1String(column)),
                {item, location});
    q.exec();
    if (!q.next())
        return QStringLiteral("<none>");
    return db::isNull(q.value(0)) ? QStringLiteral("<empty>") : Money::fromVariant(q.value(0)).toString(4);
}

QString quantity(const char* text)
{
    return Money::fromString(QString::fromLatin1(text)).toString(4);
}

QString figureAt(const QString& sql, std::initializer_list<QVariant> values)
{
    const QVariant v = db::scalar(sql, values);
    return db::isNull(v) ? QStringLiteral("<empty>") : Money::fromVariant(v).toString(4);
}

// Every figure the rebuild writes, in a stable order, to compare one run with the next.
QStringList everyFigure()
{
    QStringList out;
    const QStringList queries = {
        QStringLiteral("SELECT Item, Location, Quantity, SpokenFor, OnOrder FROM ItemLocation ORDER BY Item, Location"),
        QStringLiteral("SELECT ShipmentID, OrderLineItem, Qty FROM ShipmentItems ORDER BY ShipmentID, OrderLineItem"),
        QStringLiteral("SELECT OrderID, ItemNumber, Shipped FROM OrderItems ORDER BY OrderID, ItemNumber"),
        QStringLiteral("SELECT PO, ItemNumber, Received FROM PurchaseOrderItems ORDER BY PO, ItemNumber"),
    };
    for (const QString& sql : queries) {
        db::Query q(sql);
        q.exec();
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << (db::isNull(q.value(i)) ? QStringLiteral("<empty>") : q.value(i).toString());
            out << row.join('|');
        }
    }
    return out;
}

} // namespace

class InventoryRebuildTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::reset(); }

    void rebuildFromDetailRows()
    {
        addLocation(QStringLiteral("Main"));
        addLocation(QStringLiteral("East"));
        const int denim = addItem(QStringLiteral("Denim"), false, amount("0.5"), amount("60"));
        const int canvas = addItem(QStringLiteral("Canvas"), false, amount("1.25"), amount("50"));
        const int felt = addItem(QStringLiteral("Felt"), true);
        const int lace = addItem(QStringLiteral("Lace"));
        const int tulle = addItem(QStringLiteral("Tulle"));
        const QString main = QStringLiteral("Main"), east = QStringLiteral("East");

        // Stock rows with stale figures; Canvas at East, Lace at East and Tulle have none yet.
        addStock(denim, main, amount("999"), amount("999"), amount("999"));
        addStock(denim, east, amount("999"), amount("999"), amount("999"));
        addStock(canvas, main, amount("999"), amount("999"), amount("999"));
        addStock(felt, main, amount("321.5"), amount("999"), amount("999"));
        addStock(felt, QStringLiteral("east"), amount("999"), amount("999"), amount("999"));
        addStock(lace, main, amount("55"), amount("999"), amount("999"));

        // Sales orders, their lines carrying stale shipped yards.
        const int open = addOrder(main, QStringLiteral("Open"));
        addOrderLine(open, 1, denim, amount("200"), amount("2"), amount("999"));
        addOrderLine(open, 2, canvas, amount("40"), amount("2"), amount("999"));
        const int voided = addOrder(main, QStringLiteral("Void"));
        addOrderLine(voided, 1, denim, amount("500"), amount("2"), amount("999"));
        const int overShipped = addOrder(main, QStringLiteral("Fully Shipped"));
        addOrderLine(overShipped, 1, canvas, amount("100"), amount("2"), amount("999"));
        const int atEast = addOrder(east, QStringLiteral("Partially Shipped"));
        addOrderLine(atEast, 1, denim, amount("70"), amount("2"), amount("999"));
        addOrderLine(atEast, 2, canvas, amount("25"), amount("2"), amount("999"));
        const int unknownPlace = addOrder(QStringLiteral("Annex"), QStringLiteral("Open"));
        addOrderLine(unknownPlace, 1, denim, amount("15"));
        const int noStatus = addOrder(main, QString());
        db::execute(QStringLiteral("UPDATE Orders SET Status = NULL WHERE ID = ?"), {noStatus});
        addOrderLine(noStatus, 1, denim, amount("1000"));

        // Shipments, their lines carrying stale yards.
        const int first = addShipment(open);
        addShipmentLine(first, open, 1, amount("777"), denim);
        addShipmentDetail(first, open, 1, amount("2"), amount("50"));
        addShipmentDetail(first, open, 1, amount("1"), amount("30.5"));
        addShipmentLine(first, open, 2, amount("777"), canvas); // no roll detail
        addShipmentLine(first, open, 9, amount("777"), canvas); // no such order line
        addShipmentDetail(first, open, 9, amount("1"), amount("10"));
        const int over = addShipment(overShipped);
        addShipmentLine(over, overShipped, 1, amount("777"), canvas);
        addShipmentDetail(over, overShipped, 1, amount("1"), amount("110"));
        addShipmentDetail(over, overShipped, 1, QVariant(), amount("20")); // an empty roll count adds nothing

        // Purchase orders, their lines carrying stale received yards.
        const int po = addPurchaseOrder(main, QStringLiteral("Open"));
        addPurchaseOrderLine(po, 1, denim, amount("500"), amount("999"));
        addReceipt(po, 1, amount("200"));
        addReceipt(po, 1, amount("150"));
        addPurchaseOrderLine(po, 2, felt, amount("80"), amount("30"));
        addPurchaseOrderLine(po, 3, canvas, amount("10"), amount("999"));
        addReceipt(po, 3, QVariant());
        addReceipt(po, 3, amount("5"));
        const int voidPo = addPurchaseOrder(main, QStringLiteral("Void"));
        addPurchaseOrderLine(voidPo, 1, denim, amount("300"));
        const int closedPo = addPurchaseOrder(east, QStringLiteral("Closed"));
        addPurchaseOrderLine(closedPo, 1, canvas, amount("60"), amount("999"));
        addReceipt(closedPo, 1, amount("60"));
        addPurchaseOrderLine(closedPo, 2, denim, amount("100"), amount("999"));
        addReceipt(closedPo, 2, amount("40"));
        const int eastPo = addPurchaseOrder(east, QStringLiteral("Open"));
        addPurchaseOrderLine(eastPo, 1, lace, amount("40"));

        // Rolls.
        addRoll(denim, main, amount("33.333"));
        addRoll(denim, main, amount("33.333"));
        addRoll(denim, main, amount("33.334"));
        addRoll(denim, main, amount("50"), true, true);         // shipped
        addRoll(denim, main, amount("40"), true, false, true);  // deleted
        addRoll(denim, main, amount("30"), false);              // not yet received
        addRoll(denim, east, amount("45"), true, true);         // shipped: none left at East
        addRoll(canvas, main, amount("10.125"));
        addRoll(canvas, east, amount("10.135"));
        addRoll(felt, east, amount("12"));
        addRoll(denim, QStringLiteral("Annex"), amount("20"));
        addRoll(tulle, main, QVariant());

        RecomputeInventoryNumbers();

        // Shipment lines: the yards of their roll detail, empty without any.
        auto lineYards = [](int shipment, int line) {
            return figureAt(QStringLiteral("SELECT Qty FROM ShipmentItems WHERE ShipmentID = ? AND OrderLineItem = ?"),
                            {shipment, line});
        };
        QCOMPARE(lineYards(first, 1), quantity("130.5"));
        QCOMPARE(lineYards(first, 2), QStringLiteral("<empty>"));
        QCOMPARE(lineYards(first, 9), quantity("10"));
        QCOMPARE(lineYards(over, 1), quantity("110"));

        // Order lines: the yards of their shipment lines, 0 without any.
        auto shipped = [](int order, int line) {
            return figureAt(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = ?"), {order, line});
        };
        QCOMPARE(shipped(open, 1), quantity("130.5"));
        QCOMPARE(shipped(open, 2), quantity("0"));
        QCOMPARE(shipped(voided, 1), quantity("0"));
        QCOMPARE(shipped(overShipped, 1), quantity("110"));
        QCOMPARE(shipped(atEast, 1), quantity("0"));

        // Purchase order lines: the yards of their receipts.
        auto received = [](int po, int line) {
            return figureAt(QStringLiteral("SELECT Received FROM PurchaseOrderItems WHERE PO = ? AND ItemNumber = ?"), {po, line});
        };
        QCOMPARE(received(po, 1), quantity("350"));
        QCOMPARE(received(po, 2), quantity("0"));
        QCOMPARE(received(po, 3), quantity("5"));
        QCOMPARE(received(closedPo, 2), quantity("40"));

        // Spoken for: open yards of orders that are not void, at the order's location.
        QCOMPARE(stock(denim, main, "SpokenFor"), quantity("69.5"));   // 200 - 130.5; void and statusless orders add nothing
        QCOMPARE(stock(canvas, main, "SpokenFor"), quantity("30"));    // 40 + (100 - 110)
        QCOMPARE(stock(denim, east, "SpokenFor"), quantity("70"));
        QCOMPARE(stock(canvas, east, "SpokenFor"), quantity("25"));    // row added for the reservation
        QCOMPARE(stock(felt, main, "SpokenFor"), quantity("0"));
        QCOMPARE(stock(lace, main, "SpokenFor"), quantity("0"));

        // On order: open yards of purchase orders that are not void, closed ones included.
        QCOMPARE(stock(denim, main, "OnOrder"), quantity("150"));      // 500 - 350; the void order adds nothing
        QCOMPARE(stock(felt, main, "OnOrder"), quantity("80"));
        QCOMPARE(stock(canvas, main, "OnOrder"), quantity("5"));
        QCOMPARE(stock(canvas, east, "OnOrder"), quantity("0"));       // closed and settled
        QCOMPARE(stock(denim, east, "OnOrder"), quantity("60"));       // closed, 40 of 100 received
        QCOMPARE(stock(lace, east, "OnOrder"), quantity("40"));        // row added for the purchase order
        QCOMPARE(stock(felt, east, "OnOrder"), quantity("0"));

        // On hand: rolls received, not shipped, not deleted, rounded to cents (a tie to even).
        QCOMPARE(stock(denim, main, "Quantity"), quantity("100"));
        QCOMPARE(stock(denim, east, "Quantity"), quantity("0"));
        QCOMPARE(stock(canvas, main, "Quantity"), quantity("10.12"));
        QCOMPARE(stock(canvas, east, "Quantity"), quantity("10.14"));
        QCOMPARE(stock(felt, main, "Quantity"), quantity("321.5"));    // not stocked in rolls: kept
        QCOMPARE(stock(felt, east, "Quantity"), quantity("12"));       // ... unless it has rolls on hand there
        QCOMPARE(stock(lace, main, "Quantity"), quantity("0"));
        QCOMPARE(stock(lace, east, "Quantity"), quantity("0"));
        QCOMPARE(stock(denim, QStringLiteral("Annex"), "Quantity"), quantity("20")); // rolls on hand make their row
        QCOMPARE(stock(tulle, main, "Quantity"), quantity("0"));        // rolls without yards
        QCOMPARE(stock(denim, QStringLiteral("Annex"), "SpokenFor"), quantity("15"));

        // No row is made for a reservation at a place that is not a location unless rolls are there, and
        // every figure of a new row is a number.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ItemLocation")).toInt(), 10);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ItemLocation WHERE Quantity IS NULL OR SpokenFor IS NULL "
                                           "OR OnOrder IS NULL"))
                     .toInt(),
                 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Adjustments")).toInt(), 0);

        // A second run changes nothing.
        const QStringList after = everyFigure();
        RecomputeInventoryNumbers();
        QCOMPARE(everyFigure(), after);
    }

    // A rebuild that fails part way leaves every figure as it was.
    void failureChangesNothing()
    {
        addLocation(QStringLiteral("Main"));
        const int denim = addItem(QStringLiteral("Denim"));
        addStock(denim, QStringLiteral("Main"), amount("7"), amount("7"), amount("7"));
        const int order = addOrder();
        addOrderLine(order, 1, denim, amount("10"), amount("1"), amount("3"));
        const QStringList before = everyFigure();
        {
            fixture::TableAway away(QStringLiteral("RollSN"));
            QVERIFY_THROWS_EXCEPTION(db::DbError, RecomputeInventoryNumbers());
        }
        QCOMPARE(everyFigure(), before);
    }

    void openOrderWeights()
    {
        const int denim = addItem(QStringLiteral("Denim"), false, amount("0.5"), amount("60"));
        const int canvas = addItem(QStringLiteral("Canvas"), false, amount("1.25"), amount("50"));
        const int open = addOrder(QStringLiteral("Main"), QStringLiteral("Open"));
        addOrderLine(open, 1, denim, amount("120"));
        addOrderLine(open, 2, 9999, amount("10")); // the item is gone
        const int partly = addOrder(QStringLiteral("Main"), QStringLiteral("Partially Shipped"));
        addOrderLine(partly, 1, canvas, amount("10.5"));
        const int shipped = addOrder(QStringLiteral("Main"), QStringLiteral("Fully Shipped"));
        addOrderLine(shipped, 1, denim, amount("10"));
        db::execute(QStringLiteral("UPDATE OrderItems SET WeightEach = 9, WeightExt = 9, YardsPerRoll = 9"));

        UpdateOpenOrderWeights();

        auto line = [](int order, int number) {
            db::Query q(QStringLiteral("SELECT WeightEach, WeightExt, YardsPerRoll FROM OrderItems WHERE OrderID = ? "
                                       "AND ItemNumber = ?"),
                        {order, number});
            q.exec();
            q.next();
            QStringList out;
            for (int i = 0; i < 3; ++i)
                out << (db::isNull(q.value(i)) ? QStringLiteral("<empty>") : Money::fromVariant(q.value(i)).toString(4));
            return out.join(' ');
        };
        QCOMPARE(line(open, 1), QStringLiteral("0.5000 60.0000 60.0000"));
        QCOMPARE(line(open, 2), QStringLiteral("<empty> <empty> <empty>"));
        QCOMPARE(line(partly, 1), QStringLiteral("1.2500 13.1250 50.0000"));
        QCOMPARE(line(shipped, 1), QStringLiteral("9.0000 9.0000 9.0000"));
    }

    void clearPreviousScans()
    {
        for (int deleted : {0, 1, 0})
            db::execute(QStringLiteral("INSERT INTO InventoryCountRoll (SN, Location, Deleted) VALUES (?, ?, ?)"),
                        {deleted + 10, QStringLiteral("Main"), deleted});
        ClearPreviousInventoryScans();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM InventoryCountRoll WHERE Deleted = 1")).toInt(), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM InventoryCountRoll")).toInt(), 3);
    }
};

INVDESK_TEST(InventoryRebuildTest)

#include "tst_InventoryRebuild.moc"
