/*
 * Builds the shipping tests' rows with db::execute and db::insert, then drives the shipment
 * functions the way the entry window does. addStandardRows has to run first, because addOrder,
 * addRoll, addScan and figures find items by name through itemId and refer to the customer, terms
 * and locations it inserts. A case usually adds orders, rolls, scans or down payments, calls
 * settleStock so stock matches the rebuild, then starts, edits and saves a draft and reads results
 * back with figures, value or count.
 */
#include "ShippingFixture.h"

#include "Db.h"
#include "InventoryRebuild.h"
#include "ShipmentOpen.h"
#include "ShipmentSave.h"
#include "ShipmentStart.h"
#include "TestDb.h"
#include "Schema.h"
#include "Values.h"

#include <QTest>

using namespace shipping;

namespace shipfix {

void addStandardRows()
{
    testdb::loginAs(QStringLiteral("ann"));
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Address1, City, State, Zip, Inactive) "
                               "VALUES (?, '5 Harbor Way', 'Wilmington', 'NC', '28401', 0)"),
                {kCustomer});
    db::execute(QStringLiteral("INSERT INTO Term (Name, DueDays, DiscountDays, Discount) VALUES (?, 30, 10, 2)"), {kTerms});
    // The NOT EXISTS guard stops a second call from adding a duplicate 'UPS Ground' row; the other
    // inserts here have no such guard.
    db::execute(QStringLiteral("INSERT INTO ShipMethod (Name) SELECT 'UPS Ground' WHERE NOT EXISTS (SELECT 1 FROM ShipMethod WHERE Name = 'UPS Ground')"));
    db::execute(QStringLiteral("INSERT INTO Location (Name, Address1, City, State, Zip, InActive) "
                               "VALUES (?, '1 Dock Street', 'Charlotte', 'NC', '28202', 0)"),
                {kMain});
    db::execute(QStringLiteral("INSERT INTO Location (Name, Address1, City, State, Zip, InActive) "
                               "VALUES (?, '9 North Road', 'Raleigh', 'NC', '27601', 0)"),
                {kNorth});
    db::execute(QStringLiteral("INSERT INTO Item (Name, Category, VendorPartNumber, Description, Inactive, NonRoll, "
                               "NonInventory, Discontinued, Weight, YardsPerRoll) "
                               "VALUES ('Twill', 'Fabric', 'VP-T', 'Twill 60in', 0, 0, 0, 0, 0.5, 100)"));
    // Canvas is NonRoll with YardsPerRoll 0, and only it gets an ItemLocation row below (200 on
    // hand at Main); Twill gets none here.
    db::execute(QStringLiteral("INSERT INTO Item (Name, Category, VendorPartNumber, Description, Inactive, NonRoll, "
                               "NonInventory, Discontinued, Weight, YardsPerRoll) "
                               "VALUES ('Canvas', 'Fabric', 'VP-C', 'Canvas 60in', 0, 1, 0, 0, 1, 0)"));
    // The lookup works only because Canvas was inserted just above.
    db::execute(QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity, SpokenFor, OnOrder) VALUES (?, ?, 200, 0, 0)"),
                {itemId(QStringLiteral("Canvas")), kMain});
}

int itemId(const QString& name)
{
    // toInt turns a missing item (null result) into 0.
    return db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name}).toInt();
}

qint64 addOrder(const QList<Line>& given, const QString& location)
{
    // An empty list falls back to Twill 300 and Canvas 50.
    const QList<Line> lines = given.isEmpty() ? QList<Line>{{QStringLiteral("Twill"), 300}, {QStringLiteral("Canvas"), 50}} : given;
    // The counter is static, so it is shared by every call in the process and never reset: orders
    // get SO-1001, SO-1002 and so on, even across test classes.
    static int number = 1000;
    const qint64 order = db::insert(
        QStringLiteral("INSERT INTO Orders (OrderNumber, Customer, Location, Status, SalesType, Terms, FOB, OrderDate, "
                       "ShipTo, ShipToAddress1, ShipToCity, ShipToState, ShipToZip, BillTo, BillToAddress1, BillToCity, "
                       "BillToState, BillToZip, ShipMethod, Freight, Miscellaneous, DiscountPercent, TaxPercent, Memo) "
                       "VALUES (?, ?, ?, 'Open', 'Regular', ?, 'Charlotte', ?, 'Harbor Upholstery Plant', '77 Mill Lane', "
                       "'Wilmington', 'NC', '28401', 'Harbor Upholstery', '5 Harbor Way', 'Wilmington', 'NC', '28401', "
                       "'UPS Ground', 20, 0, 10, 5, 'Dock 3')"),
        {QStringLiteral("SO-%1").arg(++number), kCustomer, location, kTerms, QDate(2026, 11, 2)});
    double subtotal = 0;
    int n = 0;
    for (const Line& l : lines) {
        // Any item not named Twill gets Canvas's figures: price 10, weight 1, cost 6, no yards per
        // roll.
        const bool twill = l.item == QLatin1String("Twill");
        const double price = twill ? 4 : 10;
        subtotal += price * l.qty;
        db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, ItemName, VendorPartNumber, "
                                   "ItemDescription, Category, Quantity, Shipped, PriceEach, PriceExt, WeightEach, WeightExt, "
                                   "CostEach, CostExt, YardsPerRoll) VALUES (?, ?, ?, ?, ?, ?, 'Fabric', ?, 0, ?, ?, ?, ?, ?, ?, ?)"),
                    {order, ++n, itemId(l.item), l.item, twill ? QStringLiteral("VP-T") : QStringLiteral("VP-C"),
                     l.item + QStringLiteral(" 60in"), l.qty, price, price * l.qty, twill ? 0.5 : 1.0,
                     (twill ? 0.5 : 1.0) * l.qty, twill ? 2.0 : 6.0, (twill ? 2.0 : 6.0) * l.qty, twill ? 100.0 : 0.0});
    }
    // Takes 10 % off the subtotal, adds freight 20, then 5 % tax on the whole; for the default
    // lines, 1200 + 500 = 1700, 1700 + 20 − 170 = 1550, × 1.05 = 1627.5.
    const double total = (subtotal + 20 - subtotal * 0.1) * 1.05;
    db::execute(QStringLiteral("UPDATE Orders SET SubTotal = ?, Total = ? WHERE ID = ?"), {subtotal, total, order});
    return order;
}

qint64 addRoll(const QString& item, double yards, const QString& location)
{
    // The roll is tied to purchase order 77 row 1 and stored as received, not deleted and not
    // shipped.
    return db::insert(QStringLiteral("INSERT INTO RollSN (ItemID, ItemName, Yards, POID, PORow, Location, Received, "
                                     "Deleted, Shipped) VALUES (?, ?, ?, 77, 1, ?, 1, 0, 0)"),
                      {itemId(item), item, yards, location});
}

void addScan(qint64 order, int line, qint64 roll)
{
    // The same user is stored as scanner and ScannedBy, and the scan is live (Deleted 0).
    db::execute(QStringLiteral("INSERT INTO BCScanShipment (OrderID, OrderRow, SN, ScannedBy, Scanner, Deleted) "
                               "VALUES (?, ?, ?, 'ann', 'ann', 0)"),
                {order, line, roll});
}

void addDownPayment(qint64 order, double amount)
{
    // MovedToPayment 0 leaves the down payment not yet moved to a payment.
    db::execute(QStringLiteral("INSERT INTO SODownPayment (OrderID, Amount, PaymentMethod, CheckNo, MovedToPayment) "
                               "VALUES (?, ?, 'Check', '1042', 0)"),
                {order, amount});
}

void settleStock()
{
    RecomputeInventoryNumbers();
}

Figures figures(const QString& item, const QString& location)
{
    db::Query q(QStringLiteral("SELECT Quantity, SpokenFor FROM ItemLocation WHERE Item = ? AND Location = ?"),
                {itemId(item), location});
    q.exec();
    // With no ItemLocation row, both figures stay 0, the same as a row of zeros.
    if (!q.next())
        return {};
    return {db::number(q.value(0)), db::number(q.value(1))};
}

ShipmentDraft startShipment(qint64 order)
{
    ShipmentDraft d;
    OrderChoice choice;
    QString customer;
    // Follows the window's order: the order is chosen, the draft cleared, its header filled, then
    // the order's lines loaded into it.
    orderChoice(order, &choice, &customer);
    clearShipment(d);
    d.header.customer = customer;
    d.header.orderText = choice.text;
    d.header.orderId = QString::number(order);
    fillOrder(d, order);
    return d;
}

void typeRolls(ShipmentDraft& d, int line, double rolls, double yardsPerRoll)
{
    const int row = d.mainRowOf(line);
    // A negative row means the line has no main row; the failed QVERIFY returns from this helper
    // only.
    QVERIFY(row >= 0);
    d.rows[row][Col::Rolls] = numberText(rolls);
    d.rows[row][Col::YardsPerRoll] = numberText(yardsPerRoll);
    // Totals are recomputed after both cells are set so they reflect the typed rolls × yards.
    updateTotals(d);
}

qint64 save(const ShipmentDraft& d)
{
    const SaveResult r = saveShipment(d);
    // qFail marks the test failed but the function still returns the result's shipmentId.
    if (!r.outcome.ok)
        QTest::qFail(qPrintable(QStringLiteral("refused: ") + r.outcome.text), __FILE__, __LINE__);
    return r.shipmentId;
}

ShipmentDraft open(qint64 shipment)
{
    ShipmentDraft d;
    openShipment(d, shipment);
    return d;
}

QString value(const QString& sql, std::initializer_list<QVariant> params)
{
    const QVariant v = db::scalar(sql, params);
    // A number is returned as its number text; anything numberText leaves empty falls back to
    // plain text, so callers compare both kinds as strings.
    return db::numberText(v).isEmpty() ? db::text(v) : db::numberText(v);
}

int count(const QString& sql, std::initializer_list<QVariant> params)
{
    // A null result or no row gives 0.
    return db::scalar(sql, params).toInt();
}

} // namespace shipfix
