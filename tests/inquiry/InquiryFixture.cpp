/*
 * Writes test rows straight into the inquiry tables through db::insert and db::execute with bound
 * values, so names holding a quote, such as "Baker's Twill", need no escaping. addInquiryRows sets
 * the logged-in user, the access date and three locations, and the tests call it right after
 * testdb::reset. Each function that adds a parent row (item, order, purchase order, shipment)
 * returns its new ID, which the caller hands to the matching line or receipt function. The fixed
 * values written here (costs, customer, vendor, location 'Main', PO 7 row 2, 'ann') are the ones
 * the tests later compare against.
 */
#include "InquiryFixture.h"

#include "Db.h"
#include "MainMod.h"
#include "TestDb.h"

namespace fixture {

void addInquiryRows()
{
    testdb::loginAs(QStringLiteral("ann"));
    // The access date in M/D/YYYY form; the sales-line look-ups start from it, so an order dated
    // 12/31/1999 falls before it and is left out.
    gAccessDate = QStringLiteral("1/1/2000");
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES ('Main', 0)"));
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES ('North', 0)"));
    // 'Old' is inactive: locationNames leaves it out, and a roll stored there has no stock row to
    // count toward.
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES ('Old', 1)"));
}

int addItem(const QString& name, bool nonInventory)
{
    // The description is always the name plus " 60in" (e.g. "Xena 60in"), the costs and prices are
    // fixed, and the flag is stored as 1 or 0; the returned key is narrowed to int.
    return static_cast<int>(db::insert(
        QStringLiteral("INSERT INTO Item (Name, Description, FactoryCost, LandedCost, FOBPrice, WarehousePrice, Weight, "
                       "Inactive, NonRoll, NonInventory, Discontinued) VALUES (?, ?, 1.5, 2.5, 3.5, 4.5, 0.75, 0, 0, ?, 0)"),
        {name, name + QStringLiteral(" 60in"), nonInventory ? 1 : 0}));
}

void addRoll(int itemId, double yards, const QString& location, const QVariant& received, const QVariant& shipped,
             const QVariant& deleted)
{
    // POID 7 and PORow 2 give the "7/2" PO line the roll tests expect, and PrintedBy 'ann' gives
    // "ann - "; the three flags are passed through as given, so callers use 1 and 0.
    db::insert(QStringLiteral("INSERT INTO RollSN (ItemID, Yards, Location, Received, Shipped, Deleted, POID, PORow, "
                              "PrintedBy) VALUES (?, ?, ?, ?, ?, ?, 7, 2, 'ann')"),
               {itemId, yards, location, received, shipped, deleted});
}

qint64 addOrder(const QDate& date, const QString& status)
{
    // Every order has the number 'SO-1', customer "Baker's Fabrics" (the quote doubled inside the
    // SQL literal), location Main and a total of 10.
    return db::insert(QStringLiteral("INSERT INTO Orders (OrderNumber, Customer, Location, OrderDate, Status, Total) "
                                     "VALUES ('SO-1', 'Baker''s Fabrics', 'Main', ?, ?, 10)"),
                      {date, status});
}

void addOrderLine(qint64 orderId, int line, int itemId, double quantity, double shipped)
{
    db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, Quantity, Shipped) VALUES (?, ?, ?, ?, ?)"),
                {orderId, line, itemId, quantity, shipped});
}

qint64 addPurchaseOrder(const QDate& date, const QString& status)
{
    // The ship date is ten days after the PO date, so 3/5/2024 gives 3/15/2024.
    return db::insert(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status, PODate, ShipDate, ShipToLocation) "
                                     "VALUES ('Acme Mills', ?, ?, ?, 'Main')"),
                      {status, date, date.addDays(10)}, QStringLiteral("PO"));
}

void addPurchaseLine(qint64 po, int line, int itemId, double quantity, double received)
{
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item, Quantity, Received) VALUES (?, ?, ?, ?, ?)"),
                {po, line, itemId, quantity, received});
}

void addReceipt(qint64 po, int line, const QDate& date, double received)
{
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderReceiptHistory (PO, ItemNumber, ReceiptDate, Received) "
                               "VALUES (?, ?, ?, ?)"),
                {po, line, date, received});
}

qint64 addShipment(const QDate& date, qint64 orderId)
{
    return db::insert(QStringLiteral("INSERT INTO Shipment (Customer, OrderID, Location, ShipDate) "
                                     "VALUES ('Baker''s Fabrics', ?, 'Main', ?)"),
                      {orderId, date});
}

void addShipmentLine(qint64 shipmentId, int line, int itemId, double qty)
{
    db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderLineItem, Item, Qty) VALUES (?, ?, ?, ?)"),
                {shipmentId, line, itemId, qty});
}

void addJournal(int itemId, const QDate& date, double qty, const QVariant& notes)
{
    // Journal rows always go to Main with AdjBy 'ann'; a null QVariant for notes stores empty
    // notes.
    db::execute(QStringLiteral("INSERT INTO Adjustments (EntryDate, Item, Location, AdjQty, Notes, AdjBy) "
                               "VALUES (?, ?, 'Main', ?, ?, 'ann')"),
                {date, itemId, qty, notes});
}

} // namespace fixture
