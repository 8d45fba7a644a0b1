// The rebuild of shipped, received, spoken-for, on-order and on-hand figures on a small fixture whose
// figures are worked out by hand; the weights update; clearing the count scans.

#include "Db.h"
#include "Fixture.h"
#include "HoldingWriter.h"
#include "InventoryRebuild.h"
#include "Schema.h"
#include "SharedDatabase.h"
#include "TestDb.h"

#include <QtTest>

using namespace fixture;

namespace {

// Every figure the rebuild writes, in a stable order, to compare one run with the next.
QStringList everyFigure()
{
    // Snapshot of the rebuilt figures in four tables, each row as its values joined by '|'. Every
    // query orders by its keys, so two snapshots compare as plain string lists.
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


// Rows every rebuild fixture expects; call it before buildFixture, which finds items by name. In
// addItem, true marks Felt, and the last two amounts are the weight each and the yards per roll
// (see openOrderWeights).
void sharedRows()
{
    addLocation(QStringLiteral("Main"));
    addLocation(QStringLiteral("East"));
    addItem(QStringLiteral("Denim"), false, amount("0.5"), amount("60"));
    addItem(QStringLiteral("Canvas"), false, amount("1.25"), amount("50"));
    addItem(QStringLiteral("Felt"), true);
    addItem(QStringLiteral("Lace"));
    addItem(QStringLiteral("Tulle"));
}

// The item's ID by name: fixture::count returns the query's single value as an int, so the name
// must match exactly one item.
int item(const char* name)
{
    return fixture::count(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {QString::fromLatin1(name)});
}

// The small fixtures of the rebuild, by name; line figures start stale (999 or 777).
void buildFixture(const QString& name)
{
    const QString main = QStringLiteral("Main"), east = QStringLiteral("East");
    const int denim = item("Denim"), canvas = item("Canvas"), felt = item("Felt"), lace = item("Lace"),
              tulle = item("Tulle");
    // Each branch adds only the rows its rule needs on top of sharedRows. Shipped, Received and
    // stock figures are seeded with wrong values (999, 777) that the rebuild must overwrite.
    if (name == QLatin1String("shipped by rolls")) {
        const int order = addOrder(main, QStringLiteral("Open"));
        // The arguments are line number, item, quantity ordered, price and Shipped, which starts
        // at 999.
        addOrderLine(order, 1, denim, amount("200"), amount("2"), amount("999"));
        const int s = addShipment(order);
        addShipmentLine(s, order, 1, amount("777"), denim);
        // Each detail contributes count × yards: 2 × 50 + 1 × 30.5 = 130.5 yards on the line,
        // whose own Qty starts at 777.
        addShipmentDetail(s, order, 1, amount("2"), amount("50"));
        addShipmentDetail(s, order, 1, amount("1"), amount("30.5"));
    } else if (name == QLatin1String("shipped without rolls")) {
        const int order = addOrder(main, QStringLiteral("Open"));
        addOrderLine(order, 1, canvas, amount("40"), amount("2"), amount("999"));
        // The shipment line has no roll detail, so its Qty of 777 stays. The order line's Shipped
        // then becomes 777.
        addShipmentLine(addShipment(order), order, 1, amount("777"), canvas);
    } else if (name == QLatin1String("shipped line the order lacks")) {
        const int order = addOrder(main, QStringLiteral("Open"));
        const int s = addShipment(order);
        addShipmentLine(s, order, 9, amount("777"), canvas);
        addShipmentDetail(s, order, 9, amount("1"), amount("10"));
    } else if (name == QLatin1String("over-shipped")) {
        // The open order reserves 40 yards. The Fully Shipped order ordered 100 and shipped 1 ×
        // 110, while the detail with a null count adds nothing. So the total is 40 + (100 - 110) =
        // 30, a status of Fully Shipped still counting.
        const int open = addOrder(main, QStringLiteral("Open"));
        addOrderLine(open, 1, canvas, amount("40"), amount("2"), amount("999"));
        const int order = addOrder(main, QStringLiteral("Fully Shipped"));
        addOrderLine(order, 1, canvas, amount("100"), amount("2"), amount("999"));
        const int s = addShipment(order);
        addShipmentLine(s, order, 1, amount("777"), canvas);
        addShipmentDetail(s, order, 1, amount("1"), amount("110"));
        addShipmentDetail(s, order, 1, QVariant(), amount("20"));
    } else if (name == QLatin1String("void order")) {
        // addStock's amounts are Quantity, SpokenFor and OnOrder, all seeded with wrong values.
        // The void order must leave SpokenFor and its line's Shipped at 0.
        addStock(denim, main, amount("999"), amount("999"), amount("999"));
        addOrderLine(addOrder(main, QStringLiteral("Void")), 1, denim, amount("500"), amount("2"), amount("999"));
    } else if (name == QLatin1String("order without status")) {
        addStock(denim, main, amount("999"), amount("999"), amount("999"));
        const int order = addOrder(main, QString());
        // Whatever addOrder stored for the empty status, this makes the column NULL, and a NULL
        // status must reserve nothing.
        db::execute(QStringLiteral("UPDATE Orders SET Status = NULL WHERE ID = ?"), {order});
        addOrderLine(order, 1, denim, amount("1000"));
    } else if (name == QLatin1String("reserved at East")) {
        // East has no stock row for Canvas yet. The Partially Shipped order must create one with
        // SpokenFor 25.
        const int order = addOrder(east, QStringLiteral("Partially Shipped"));
        addOrderLine(order, 1, canvas, amount("25"), amount("2"), amount("999"));
    } else if (name == QLatin1String("reserved at Annex")) {
        // Annex is not among the locations that sharedRows adds. Lace there gets no stock row,
        // while Denim gets one because a roll of 20 yards lies at Annex.
        addOrderLine(addOrder(QStringLiteral("Annex"), QStringLiteral("Open")), 1, denim, amount("15"));
        addOrderLine(addOrder(QStringLiteral("Annex"), QStringLiteral("Open")), 1, lace, amount("15"));
        addRoll(denim, QStringLiteral("Annex"), amount("20"));
    } else if (name == QLatin1String("stale row")) {
        // No orders, purchase orders or rolls touch this row. All three figures must drop to 0,
        // and the row itself stays.
        addStock(lace, main, amount("999"), amount("999"), amount("999"));
    } else if (name == QLatin1String("received in two")) {
        const int po = addPurchaseOrder(main, QStringLiteral("Open"));
        // The amounts are yards ordered and Received, which starts at 999. The receipts of 200 and
        // 150 give 350 received and 500 - 350 = 150 on order.
        addPurchaseOrderLine(po, 1, denim, amount("500"), amount("999"));
        addReceipt(po, 1, amount("200"));
        addReceipt(po, 1, amount("150"));
    } else if (name == QLatin1String("nothing received")) {
        // There are no receipts, so the seeded Received of 30 must become 0.
        addPurchaseOrderLine(addPurchaseOrder(main, QStringLiteral("Open")), 1, felt, amount("80"), amount("30"));
    } else if (name == QLatin1String("empty receipt")) {
        const int po = addPurchaseOrder(main, QStringLiteral("Open"));
        addPurchaseOrderLine(po, 1, canvas, amount("10"), amount("999"));
        // A receipt with null yards adds nothing, so Received is 5.
        addReceipt(po, 1, QVariant());
        addReceipt(po, 1, amount("5"));
    } else if (name == QLatin1String("void purchase order")) {
        addStock(denim, main);
        addPurchaseOrderLine(addPurchaseOrder(main, QStringLiteral("Void")), 1, denim, amount("300"));
    } else if (name == QLatin1String("closed purchase order")) {
        // A Closed purchase order still counts toward on order. Canvas comes to 60 - 60 = 0, and
        // Denim to 100 - 40 = 60 at East, where Denim has no stock row beforehand.
        addStock(canvas, east, amount("999"), amount("999"), amount("999"));
        const int po = addPurchaseOrder(east, QStringLiteral("Closed"));
        addPurchaseOrderLine(po, 1, canvas, amount("60"), amount("999"));
        addReceipt(po, 1, amount("60"));
        addPurchaseOrderLine(po, 2, denim, amount("100"), amount("999"));
        addReceipt(po, 2, amount("40"));
    } else if (name == QLatin1String("ordered at East")) {
        addPurchaseOrderLine(addPurchaseOrder(east, QStringLiteral("Open")), 1, lace, amount("40"));
    } else if (name == QLatin1String("rolls")) {
        addStock(denim, main, amount("999"), amount("999"), amount("999"));
        addStock(denim, east, amount("999"), amount("999"), amount("999"));
        // addRoll's flags are received, shipped and deleted. Only the three received rolls count
        // at Main: 33.333 + 33.333 + 33.334 = 100.
        addRoll(denim, main, amount("33.333"));
        addRoll(denim, main, amount("33.333"));
        addRoll(denim, main, amount("33.334"));
        addRoll(denim, main, amount("50"), true, true);        // shipped
        addRoll(denim, main, amount("40"), true, false, true); // deleted
        addRoll(denim, main, amount("30"), false);             // not yet received
        addRoll(denim, east, amount("45"), true, true);        // shipped: none left at East
        // A roll with null yards still gives Tulle a Main row, with Quantity 0.
        addRoll(tulle, main, QVariant());
    } else if (name == QLatin1String("rounding")) {
        // Rounding to cents sends a tie to the even cent: 10.125 gives 10.12 and 10.135 gives
        // 10.14.
        addRoll(canvas, main, amount("10.125"));
        addRoll(canvas, east, amount("10.135"));
    } else if (name == QLatin1String("not in rolls")) {
        // Main has no Felt rolls, so its quantity of 321.5 is kept. The received roll at East sets
        // Felt's quantity there to 12, even though the item is flagged as kept without rolls.
        addStock(felt, main, amount("321.5"), amount("999"), amount("999"));
        addStock(felt, QStringLiteral("east"), amount("999"), amount("999"), amount("999"));
        addRoll(felt, east, amount("12"));
    } else {
        // A fixture name not listed above fails the row.
        QFAIL(qPrintable(QStringLiteral("no fixture named %1").arg(name)));
    }
}

// A rebuilt figure of the item: a line figure (Qty, Shipped, Received) of its one line, or a stock figure
// at the location; "<empty>" for null, "<none>" when there is no such row.
QString figureOf(const QString& figure, const QString& itemName, const QString& location)
{
    // Line figures are found by item alone, which returns the first row. That works because each
    // fixture that reads a line figure gives the item exactly one such line.
    QString sql;
    QVariantList values{itemName};
    if (figure == QLatin1String("Qty"))
        sql = QStringLiteral("SELECT Qty FROM ShipmentItems WHERE Item = (SELECT ID FROM Item WHERE Name = ?)");
    else if (figure == QLatin1String("Shipped"))
        sql = QStringLiteral("SELECT Shipped FROM OrderItems WHERE Item = (SELECT ID FROM Item WHERE Name = ?)");
    else if (figure == QLatin1String("Received"))
        sql = QStringLiteral("SELECT Received FROM PurchaseOrderItems WHERE Item = (SELECT ID FROM Item WHERE Name = ?)");
    else {
        // The figure name is put into the SQL as a column, so it must be one of the ItemLocation
        // columns named in the data rows.
        sql = QStringLiteral("SELECT %1 FROM ItemLocation WHERE Item = (SELECT ID FROM Item WHERE Name = ?) "
                             "AND Location = ?")
                  .arg(figure);
        values << location;
    }
    db::Query q(sql);
    for (const QVariant& v : values)
        q.bind(v);
    q.exec();
    if (!q.next())
        return QStringLiteral("<none>");
    // Values are printed with four decimals, the form every expected figure in the data rows uses.
    return db::isNull(q.value(0)) ? QStringLiteral("<empty>") : Money::fromVariant(q.value(0)).toString(4);
}

// The stock rows as "Item@Location", in order.
QStringList stockRows()
{
    // Ordered by item name, then location, so the list of rows that exist compares as a fixed
    // list.
    db::Query q(QStringLiteral("SELECT Item.Name, ItemLocation.Location FROM ItemLocation JOIN Item ON "
                               "Item.ID = ItemLocation.Item ORDER BY Item.Name, ItemLocation.Location"));
    q.exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString() + QLatin1Char('@') + q.value(1).toString();
    return out;
}

} // namespace

class InventoryRebuildTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::reset(); }

    // One figure after the rebuild, over a small fixture that shows one rule. The shared rows: locations Main
    // and East; roll items Denim and Canvas, Felt kept without rolls, Lace and Tulle.
    void rebuiltFigure_data()
    {
        // Line figures ignore the location column, so their rows leave it empty.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const char* fixture, const char* figure, const char* item,
                      const char* location, const char* expected) {
            QTest::newRow(name) << fixture << figure << item << location << expected;
        };
        // Shipment lines: the yards of their roll detail; a line without any (a direct sale) keeps its own.
        row("shipment line from its rolls", "shipped by rolls", "Qty", "Denim", "", "130.5000");
        row("shipment line without rolls", "shipped without rolls", "Qty", "Canvas", "", "777.0000");
        row("rolls of a line the order lacks", "shipped line the order lacks", "Qty", "Canvas", "", "10.0000");
        row("an empty roll count adds nothing", "over-shipped", "Qty", "Canvas", "", "110.0000");
        // Order lines: the yards of their shipment lines, 0 without any.
        row("order line shipped", "shipped by rolls", "Shipped", "Denim", "", "130.5000");
        row("order line shipped without rolls", "shipped without rolls", "Shipped", "Canvas", "", "777.0000");
        row("void order line", "void order", "Shipped", "Denim", "", "0.0000");
        // Purchase order lines: the yards of their receipts, an empty receipt adding nothing.
        row("received", "received in two", "Received", "Denim", "", "350.0000");
        row("nothing received", "nothing received", "Received", "Felt", "", "0.0000");
        row("an empty receipt", "empty receipt", "Received", "Canvas", "", "5.0000");
        // Spoken for: open yards of orders that are not void, at the order's location.
        row("reserved less shipped", "shipped by rolls", "SpokenFor", "Denim", "Main", "69.5000");
        row("void order reserves nothing", "void order", "SpokenFor", "Denim", "Main", "0.0000");
        row("order without status reserves nothing", "order without status", "SpokenFor", "Denim", "Main", "0.0000");
        // 40 + 100 - 110.
        row("over-shipped line gives back", "over-shipped", "SpokenFor", "Canvas", "Main", "30.0000");
        row("reservation makes its row", "reserved at East", "SpokenFor", "Canvas", "East", "25.0000");
        row("unknown place without rolls", "reserved at Annex", "SpokenFor", "Lace", "Annex", "<none>");
        row("unknown place with rolls", "reserved at Annex", "SpokenFor", "Denim", "Annex", "15.0000");
        row("stale figures cleared", "stale row", "SpokenFor", "Lace", "Main", "0.0000");
        // On order: open yards of purchase orders that are not void, closed ones included.
        row("ordered less received", "received in two", "OnOrder", "Denim", "Main", "150.0000");
        row("void purchase order", "void purchase order", "OnOrder", "Denim", "Main", "0.0000");
        row("closed and settled", "closed purchase order", "OnOrder", "Canvas", "East", "0.0000");
        // 100 ordered less 40 received.
        row("closed, partly received", "closed purchase order", "OnOrder", "Denim", "East", "60.0000");
        row("purchase order makes its row", "ordered at East", "OnOrder", "Lace", "East", "40.0000");
        row("stale on order cleared", "stale row", "OnOrder", "Lace", "Main", "0.0000");
        // On hand: rolls received, not shipped, not deleted, rounded to cents (a tie to even).
        row("rolls on hand", "rolls", "Quantity", "Denim", "Main", "100.0000");
        row("every roll shipped", "rolls", "Quantity", "Denim", "East", "0.0000");
        row("a tie rounds down to even", "rounding", "Quantity", "Canvas", "Main", "10.1200");
        row("a tie rounds up to even", "rounding", "Quantity", "Canvas", "East", "10.1400");
        row("no rolls: kept", "not in rolls", "Quantity", "Felt", "Main", "321.5000");
        row("no rolls, but rolls on hand", "not in rolls", "Quantity", "Felt", "East", "12.0000");
        row("rolls on hand make their row", "reserved at Annex", "Quantity", "Denim", "Annex", "20.0000");
        row("rolls without yards", "rolls", "Quantity", "Tulle", "Main", "0.0000");
        row("stale quantity cleared", "stale row", "Quantity", "Lace", "Main", "0.0000");
    }
    void rebuiltFigure()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, figure);
        QFETCH(QString, item);
        QFETCH(QString, location);
        QFETCH(QString, expected);
        // sharedRows must come first, since buildFixture looks item IDs up by name.
        sharedRows();
        buildFixture(fixture);
        RecomputeInventoryNumbers();
        QCOMPARE(figureOf(figure, item, location), expected);
        // Every figure of a stock row is a number, and no journal row is written.
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemLocation WHERE Quantity IS NULL OR "
                                               "SpokenFor IS NULL OR OnOrder IS NULL")),
                 0);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), 0);
    }

    // The rows a rebuild adds: where rolls are on hand, and for reservations and amounts on order of existing
    // items at existing locations; a second run changes nothing.
    void rowsAddedAndASecondRunChangesNothing()
    {
        sharedRows();
        // The five fixtures use separate orders, purchase orders and rolls, so they build side by
        // side in one database.
        for (const char* f : {"shipped by rolls", "reserved at East", "reserved at Annex", "ordered at East", "rolls"})
            buildFixture(QString::fromLatin1(f));
        RecomputeInventoryNumbers();
        // The expected rows come from these sources. Canvas@East comes from a reservation,
        // Denim@Annex from a roll at an unknown place, and Lace@East from a purchase order.
        // Tulle@Main comes from a roll with null yards, and the two Denim rows from addStock. Lace
        // at Annex gets no row.
        QCOMPARE(stockRows(), (QStringList{"Canvas@East", "Denim@Annex", "Denim@East", "Denim@Main", "Lace@East",
                                           "Tulle@Main"}));
        const QStringList after = everyFigure();
        // The second run must reproduce the first exactly, so the figures depend only on the
        // source rows and not on the previous figures.
        RecomputeInventoryNumbers();
        QCOMPARE(everyFigure(), after);
    }

    // A rebuild that fails part way leaves every figure as it was.
    void failureChangesNothing()
    {
        addLocation(QStringLiteral("Main"));
        const int denim = addItem(QStringLiteral("Denim"));
        // The seeded figures (7, 7, 7 and Shipped 3) differ from what a rebuild would write, so
        // any partial write would show in the snapshot.
        addStock(denim, QStringLiteral("Main"), amount("7"), amount("7"), amount("7"));
        const int order = addOrder();
        addOrderLine(order, 1, denim, amount("10"), amount("1"), amount("3"));
        const QStringList before = everyFigure();
        {
            // While `away` is in scope, the RollSN table is unavailable and the rebuild must throw
            // db::DbError. It is restored when the block ends.
            fixture::TableAway away(QStringLiteral("RollSN"));
            QVERIFY_THROWS_EXCEPTION(db::DbError, RecomputeInventoryNumbers());
        }
        // The snapshot is unchanged, so the writes made before the failure were rolled back.
        QCOMPARE(everyFigure(), before);
    }

    // Another workstation enters an order line and reserves its yards (a relative move of SpokenFor) while
    // the rebuild runs: its change is neither lost nor counted twice, so the figures afterwards are what a
    // rebuild of its own makes of them.
    void rebuildWhileAnotherWorkstationReserves()
    {
        // The shared database is set up before the reset, so the reset and the rows below land
        // where the HoldingWriter thread also writes.
        testdb::SharedDatabase shared;
        testdb::reset();
        addLocation(QStringLiteral("Main"));
        const int denim = addItem(QStringLiteral("Denim"));
        addStock(denim, QStringLiteral("Main"), amount("0"), amount("99"), amount("0")); // stale: the rebuild must write
        const int order = addOrder();
        // The line reserves 10 - 0 = 10 yards; the other workstation's line adds 5, for 15 in all.
        addOrderLine(order, 1, denim, amount("10"), amount("1"), amount("0"));
        // The other workstation's line is in its transaction; its stock move follows once the line is in.
        HoldingWriter other(
            {QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, Quantity, Shipped) VALUES (%1, 2, %2, 5, 0)")
                 .arg(order)
                 .arg(denim),
             QStringLiteral("UPDATE ItemLocation SET SpokenFor = SpokenFor + 5 WHERE Item = %1").arg(denim)},
            600);
        other.start();
        // Blocks until the other thread holds its open transaction with the order line inserted.
        // Only then does the rebuild start, so the two overlap.
        other.holding.acquire();
        RecomputeInventoryNumbers(); // waits for the other save, or the other waits for it
        other.wait();
        // ok tells whether the other workstation's statements succeeded.
        QVERIFY(other.ok);
        const QStringList afterBoth = everyFigure();
        // A fresh rebuild agreeing with the figures left by both writers shows that the concurrent
        // +5 was neither lost nor added twice.
        RecomputeInventoryNumbers();
        QCOMPARE(everyFigure(), afterBoth);
        QCOMPARE(fixture::moneyAt(QStringLiteral("SELECT SpokenFor FROM ItemLocation WHERE Item = ?"), {denim}).toString(2),
                 QStringLiteral("15.00"));
    }

    void openOrderWeights()
    {
        const int denim = addItem(QStringLiteral("Denim"), false, amount("0.5"), amount("60"));
        const int canvas = addItem(QStringLiteral("Canvas"), false, amount("1.25"), amount("50"));
        const int open = addOrder(QStringLiteral("Main"), QStringLiteral("Open"));
        addOrderLine(open, 1, denim, amount("120"));
        // No item 9999 exists, so the line's three fields must become null.
        addOrderLine(open, 2, 9999, amount("10")); // the item is gone
        const int partly = addOrder(QStringLiteral("Main"), QStringLiteral("Partially Shipped"));
        addOrderLine(partly, 1, canvas, amount("10.5"));
        const int shipped = addOrder(QStringLiteral("Main"), QStringLiteral("Fully Shipped"));
        addOrderLine(shipped, 1, denim, amount("10"));
        // Every line starts at 9, so any line the update skips still reads 9.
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
        // 120 yards at 0.5 each gives WeightExt 60. YardsPerRoll is copied from the item, 60.
        QCOMPARE(line(open, 1), QStringLiteral("0.5000 60.0000 60.0000"));
        QCOMPARE(line(open, 2), QStringLiteral("<empty> <empty> <empty>"));
        // 10.5 × 1.25 = 13.125, kept to four decimals. A Partially Shipped order is updated like
        // an open one.
        QCOMPARE(line(partly, 1), QStringLiteral("1.2500 13.1250 50.0000"));
        // A Fully Shipped order is left as it was.
        QCOMPARE(line(shipped, 1), QStringLiteral("9.0000 9.0000 9.0000"));
    }

    void clearPreviousScans()
    {
        // Inserts rows with SN 10, 11 and 10 again, the middle one already deleted.
        for (int deleted : {0, 1, 0})
            db::execute(QStringLiteral("INSERT INTO InventoryCountRoll (SN, Location, Deleted) VALUES (?, ?, ?)"),
                        {deleted + 10, QStringLiteral("Main"), deleted});
        // Scans are marked deleted rather than removed: all three rows remain, and each has
        // Deleted = 1.
        ClearPreviousInventoryScans();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM InventoryCountRoll WHERE Deleted = 1")).toInt(), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM InventoryCountRoll")).toInt(), 3);
    }
};

INVDESK_TEST(InventoryRebuildTest)

#include "tst_InventoryRebuild.moc"
