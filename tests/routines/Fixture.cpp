/*
 * Inserts test rows for items, orders and their lines, shipments with roll detail, invoices,
 * payment receipts and payments, purchase orders with receipt history, and rolls. Each builder
 * runs one parameterized statement whose values bind in column order, so an invalid QVariant is
 * stored as NULL. Builders for tables with an identity return what db::insert gives back, narrowed
 * to int. Order, shipment and purchase-order receipt dates and the purchase-order vendor are
 * fixed, so each run writes the same rows. The two readers at the end take one value from a query
 * through db::scalar and turn it into Money or text.
 */
#include "Fixture.h"

#include "Db.h"

namespace fixture {

Money money(const char* text)
{
    // Parses a Latin-1 literal through Money's own text parser.
    return Money::fromString(QString::fromLatin1(text));
}

QVariant amount(const QString& text)
{
    // Empty text gives an invalid QVariant, which an insert stores as NULL; any other text goes
    // through Money and is written in Money's variant form.
    return text.isEmpty() ? QVariant() : Money::fromString(text).toVariant();
}

int addItem(const QString& name, bool nonRoll, const QVariant& weight, const QVariant& yardsPerRoll)
{
    // The identity from db::insert is narrowed to int, and the NonRoll flag is stored as 1 or 0.
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO Item (Name, NonRoll, Weight, YardsPerRoll) VALUES (?, ?, ?, ?)"),
                                       {name, nonRoll ? 1 : 0, weight, yardsPerRoll}));
}

int addOrder(const QString& location, const QString& status, const QVariant& total, const QString& customer)
{
    // The order date is fixed rather than taken from the caller.
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO Orders (Customer, Location, Status, Total, OrderDate) "
                                                      "VALUES (?, ?, ?, ?, ?)"),
                                       {customer, location, status, total, QDate(2024, 1, 2)}));
}

void addOrderLine(int orderId, int lineNumber, int itemId, const QVariant& quantity, const QVariant& priceEach,
                  const QVariant& shipped)
{
    db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, Quantity, PriceEach, Shipped) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {orderId, lineNumber, itemId, quantity, priceEach, shipped});
}

int addShipment(int orderId, const QString& location)
{
    // The ship date is fixed, like the order date.
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO Shipment (OrderID, Location, ShipDate) VALUES (?, ?, ?)"),
                                       {orderId, location, QDate(2024, 1, 15)}));
}

void addShipmentLine(int shipmentId, int orderId, int lineNumber, const QVariant& qty, int itemId)
{
    db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Item, Qty) VALUES (?, ?, ?, ?, ?)"),
                {shipmentId, orderId, lineNumber, itemId, qty});
}

void addShipmentDetail(int shipmentId, int orderId, int lineNumber, const QVariant& rolls, const QVariant& yardsPerRoll)
{
    db::execute(QStringLiteral("INSERT INTO ShipmentItemsDetail (ShipmentID, OrderID, OrderLineItem, Rolls, YardsPerRoll) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {shipmentId, orderId, lineNumber, rolls, yardsPerRoll});
}

int addInvoice(int orderId, const QVariant& shipmentId, const InvoiceParts& p, const QString& customer,
               const QDate& invoiceDate, const QDate& dueDate)
{
    // Each part of InvoiceParts binds to its own column, so a part left invalid, such as the
    // default subtotal or total, is stored as NULL.
    return static_cast<int>(db::insert(
        QStringLiteral("INSERT INTO Invoice (OrderID, Shipment, Customer, InvoiceDate, DueDate, Subtotal, Freight, "
                       "Miscellaneous, Tax, Discount, Total, Revision) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {orderId, shipmentId, customer, invoiceDate, dueDate, p.subtotal, p.freight, p.miscellaneous, p.tax, p.discount,
         p.total, p.revision}));
}

// Writes a payment receipt header. The int-taking overload further down writes purchase-order
// receipt history instead, and the type of the first argument picks which one runs.
int addReceipt(const QDate& paymentDate, const QString& customer)
{
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO ReceivePayment (Customer, PaymentDate) VALUES (?, ?)"),
                                       {customer, paymentDate}));
}

void addPayment(int invoiceId, const QVariant& amount, const QVariant& adjustment, const QVariant& receiptId)
{
    db::execute(QStringLiteral("INSERT INTO Payments (Invoice, Amount, Adjustment, ReceivePaymentID) VALUES (?, ?, ?, ?)"),
                {invoiceId, amount, adjustment, receiptId});
}

int addPurchaseOrder(const QString& shipTo, const QString& status)
{
    // The vendor is a fixed name. The third argument is passed on to db::insert unchanged.
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status, ShipToLocation) VALUES (?, ?, ?)"),
                                       {QStringLiteral("Loom Works"), status, shipTo}, QStringLiteral("PO")));
}

void addPurchaseOrderLine(int po, int lineNumber, int itemId, const QVariant& quantity, const QVariant& received)
{
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item, Quantity, Received) VALUES (?, ?, ?, ?, ?)"),
                {po, lineNumber, itemId, quantity, received});
}

void addReceipt(int po, int lineNumber, const QVariant& received)
{
    // Every history row carries the same fixed receipt date.
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderReceiptHistory (PO, ItemNumber, Received, ReceiptDate) VALUES (?, ?, ?, ?)"),
                {po, lineNumber, received, QDate(2024, 2, 1)});
}

void addRoll(int itemId, const QString& location, const QVariant& yards, bool received, bool shipped, bool deleted)
{
    // The three flags are stored as 1 or 0. Nothing is returned, so a caller that needs the roll's
    // number must query for it.
    db::execute(QStringLiteral("INSERT INTO RollSN (ItemID, Location, Yards, Received, Shipped, Deleted) VALUES (?, ?, ?, ?, ?, ?)"),
                {itemId, location, yards, received ? 1 : 0, shipped ? 1 : 0, deleted ? 1 : 0});
}


Money moneyAt(const QString& sql, std::initializer_list<QVariant> values)
{
    // The scalar value is converted through Money's variant reader.
    return Money::fromVariant(db::scalar(sql, values));
}

QString textAt(const QString& sql, std::initializer_list<QVariant> values)
{
    const QVariant v = db::scalar(sql, values);
    // A NULL column reads as <empty>, so a comparison can tell it apart from an empty string.
    return db::isNull(v) ? QStringLiteral("<empty>") : v.toString();
}

} // namespace fixture
