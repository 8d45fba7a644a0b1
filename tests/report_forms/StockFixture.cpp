/*
 * Writes rows for the stock report tests straight into the database, one insert per row through
 * db::execute or db::insert, with no checks of its own. Order, shipment, purchase order and roll
 * rows copy the item's ID and Name from Item with INSERT ... SELECT. An item must therefore be
 * added with addItem before it is used, and an unknown item ID inserts no line while the header
 * row is still written. IDs returned by db::insert are the keys that shipment lines, purchase
 * order lines and receipts then point to.
 */
#include "StockFixture.h"

#include "Db.h"

namespace stockfixture {

void addReferenceRows()
{
    // Old Annex is the only location written as inactive.
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES ('Main Warehouse', 0), ('East Dock', 0), "
                               "('Old Annex', 1)"));
    db::execute(QStringLiteral("INSERT INTO Vendor (Name) VALUES ('Loomworks'), ('Millhouse')"));
    db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES ('Twill'), ('Canvas')"));
    // Zephyr Textiles is Wholesale here, while the sales fixture makes it Retail.
    db::execute(QStringLiteral("INSERT INTO Customer (Name, CustomerType, InActive) VALUES ('Acme Fabrics', 'Retail', 0), "
                               "('Zephyr Textiles', 'Wholesale', 0)"));
    db::execute(QStringLiteral("INSERT INTO CustomerType (Name) VALUES ('Retail'), ('Wholesale')"));
}

qint64 addItem(const ItemSpec& s)
{
    // FactoryCost, LandedCost and ReorderPoint are the same for every item, and the two flags are
    // stored as 1 or 0. A bare ItemSpec{"Men's Twill"} gives vendor Loomworks, category Twill,
    // Inactive 0 and NonRoll 0.
    return db::insert(QStringLiteral("INSERT INTO Item (Name, Description, Vendor, Category, Inactive, NonRoll, FactoryCost, "
                                     "LandedCost, ReorderPoint) VALUES (?, ?, ?, ?, ?, ?, 2.5, 3.25, 100)"),
                      {s.name, s.description, s.vendor, s.category, s.inactive ? 1 : 0, s.nonRoll ? 1 : 0});
}

void setStock(qint64 item, const QString& location, double quantity, double spokenFor, double onOrder)
{
    // Each call inserts a new row; it never updates a row written earlier for the same item and
    // location.
    db::execute(QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity, SpokenFor, OnOrder) VALUES (?, ?, ?, ?, ?)"),
                {item, location, quantity, spokenFor, onOrder});
}

qint64 addOrder(const QDate& orderDate, const QString& location, const QString& status, const QList<Line>& lines,
                const QDate& requestedShipDate, const QString& customer)
{
    // OrderNumber is always 'SO', OrderType 'Stock' and Total 0. An invalid requested date, which
    // is the default, is passed as a typed null QDate so the column is stored as NULL.
    const qint64 id = db::insert(QStringLiteral("INSERT INTO Orders (OrderNumber, Customer, Location, Status, OrderType, "
                                                "OrderDate, RequestedShipDate, Total) VALUES ('SO', ?, ?, ?, 'Stock', ?, ?, 0)"),
                                 {customer, location, status, orderDate, requestedShipDate.isValid() ? QVariant(requestedShipDate)
                                                                                                     : QVariant(QMetaType(QMetaType::QDate))});
    // Line numbers follow the list order and start at 1 because of the pre-increment. Two lines
    // get ItemNumber 1 and 2, the numbers that addShipment's tuples refer to.
    int n = 0;
    for (const Line& l : lines)
        db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, ItemName, Quantity, Shipped, PriceEach) "
                                   "SELECT ?, ?, ID, Name, ?, ?, 2 FROM Item WHERE ID = ?"),
                    {id, ++n, l.quantity, l.shipped, l.item});
    return id;
}

qint64 addShipment(qint64 order, const QString& location, const QDate& shipDate, const QList<std::tuple<int, qint64, double>>& lines,
                   const QString& customer)
{
    // Each tuple is (order line number, item, quantity). The line number is written as
    // OrderLineItem and should match an ItemNumber from addOrder.
    const qint64 id = db::insert(QStringLiteral("INSERT INTO Shipment (OrderID, Customer, ShipDate, Location) VALUES (?, ?, ?, ?)"),
                                 {order, customer, shipDate, location});
    for (const auto& [line, item, qty] : lines)
        db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Item, ItemName, Qty) "
                                   "SELECT ?, ?, ?, ID, Name, ? FROM Item WHERE ID = ?"),
                    {id, order, line, qty, item});
    return id;
}

qint64 addPurchaseOrder(const QString& location, const QString& status, qint64 item, double quantity, double received,
                        const QDate& poDate)
{
    // ShipDate is ten days after poDate, so the default of 4/1/2024 gives 4/11/2024. The vendor
    // and ETA are fixed, and the returned value is whatever db::insert gives back for this insert.
    const qint64 po = db::insert(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status, PODate, ShipDate, ETA, ShipToLocation) "
                                                "VALUES ('Loomworks', ?, ?, ?, '6/20/2024', ?)"),
                                 {status, poDate, poDate.addDays(10), location}, QStringLiteral("PO"));
    // The single line is always ItemNumber 1, with a fixed due date and note.
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item, ItemName, Quantity, Received, DueDate, Note) "
                               "SELECT ?, 1, ID, Name, ?, ?, '6/15/2024', 'first bolt' FROM Item WHERE ID = ?"),
                {po, quantity, received, item});
    return po;
}

void addReceipt(qint64 po, qint64 item, double received, const QDate& date)
{
    // ItemNumber 1 matches the one line that addPurchaseOrder writes.
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderReceiptHistory (PO, ReceiptDate, PODateCount, ItemNumber, Item, Received) "
                               "VALUES (?, ?, 1, 1, ?, ?)"),
                {po, date, item, received});
}

void addJournal(qint64 item, const QString& location, double adjQty, const QDate& date, const QVariant& notes)
{
    // A null notes value is passed as a typed null string so Notes is stored as NULL. AdjAcFor and
    // AdjOrder are always 0.
    db::execute(QStringLiteral("INSERT INTO Adjustments (EntryDate, Item, Location, AdjQty, AdjAcFor, AdjOrder, Notes, AdjBy) "
                               "VALUES (?, ?, ?, ?, 0, 0, ?, 'ann')"),
                {date, item, location, adjQty, notes.isNull() ? QVariant(QMetaType(QMetaType::QString)) : notes});
}

void addRoll(qint64 item, const QString& location, double yards, bool received, bool shipped, bool deleted)
{
    // The three flags are stored as 1 or 0. If the item ID matches no Item row, no roll is
    // written.
    db::execute(QStringLiteral("INSERT INTO RollSN (ItemID, ItemName, Yards, Location, Received, Shipped, Deleted) "
                               "SELECT ID, Name, ?, ?, ?, ?, ? FROM Item WHERE ID = ?"),
                {yards, location, received ? 1 : 0, shipped ? 1 : 0, deleted ? 1 : 0, item});
}

} // namespace stockfixture
