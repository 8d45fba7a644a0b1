/*
 * Fills the report-form test database with sales data and returns the IDs the tests look up.
 * Inside one transaction, committed at its end, load inserts two sales reps, the lookup lists,
 * three locations, two vendors, three customers, five items and seven orders. It then ships and
 * invoices five of those orders and records payments against three of the invoices. Helpers in the
 * unnamed namespace each insert one kind of row and return its ID where a caller needs it. addUser
 * stands apart from load and makes a login with named permissions.
 */
#include "SalesFixture.h"

#include "Db.h"

#include <QDate>
#include <QStringList>

namespace salesfixture {

namespace {

// Takes month, day and year in that order and builds the QDate, which wants the year first.
QDate d(int m, int day, int y)
{
    return QDate(y, m, day);
}

int addRep(const QString& name)
{
    // The username is the name lowercased with its spaces removed, so Sales Two becomes salestwo;
    // the insert's ID is narrowed to int.
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO [User] (Name, Username, Type, Inactive) VALUES (?, ?, "
                                                      "'Sales Rep', 0)"),
                                       {name, name.toLower().remove(' ')}));
}

void addCustomer(const QString& name, const QString& type, const QString& state, int rep)
{
    // A rep of 0 is stored as 0 here, whereas addOrder stores NULL for it.
    db::execute(QStringLiteral("INSERT INTO Customer (Name, City, State, CustomerType, SalesRep, InActive) "
                               "VALUES (?, 'Charlotte', ?, ?, ?, 0)"),
                {name, state, type, rep});
}

qint64 addItem(const QString& name, const QString& category, const QString& vendor)
{
    // Each item's description is its name followed by goods, the same text addOrder gives its
    // lines.
    return db::insert(QStringLiteral("INSERT INTO Item (Name, Category, Description, Vendor, Inactive) VALUES (?, ?, ?, ?, 0)"),
                      {name, category, name + QStringLiteral(" goods"), vendor});
}

// One order line as passed to addOrder: line number, item ID, name, quantity, unit price and unit
// cost.
struct Line {
    int number;
    qint64 item;
    QString name;
    double qty;
    double price;
    double cost;
};

qint64 addOrder(const QString& number, const QString& customer, const QString& type, const QDate& date,
                const QString& status, int rep, const QString& billState, const QList<Line>& lines)
{
    // Order totals are stored as 0 whatever the lines hold. ShipTo is the customer name with Plant
    // added and BillTo is the bare name, with billState as both states, and a rep of 0 becomes
    // NULL.
    const qint64 id = db::insert(
        QStringLiteral("INSERT INTO Orders (OrderNumber, Customer, Location, Status, SalesType, OrderType, SalesRep, OrderDate, "
                       "ShipTo, ShipToCity, ShipToState, BillTo, BillToState, Terms, SubTotal, Total, TotalCost) "
                       "VALUES (?, ?, 'Main Warehouse', ?, 'Regular', ?, ?, ?, ?, 'Charlotte', ?, ?, ?, 'Net 30', 0, 0, 0)"),
        {number, customer, status, type, rep == 0 ? QVariant() : QVariant(rep), date, customer + QStringLiteral(" Plant"),
         billState, customer, billState});
    // Each line's extensions are quantity times unit price and times unit cost, e.g. 100 at 5 and
    // 3 gives 500 and 300. Shipped starts at 0, whatever shipments are made later.
    for (const Line& l : lines)
        db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, ItemName, ItemDescription, Quantity, "
                                   "Shipped, PriceEach, PriceExt, CostEach, CostExt, Category) "
                                   "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, '')"),
                    {id, l.number, l.item, l.name, l.name + QStringLiteral(" goods"), l.qty, l.price, l.qty * l.price,
                     l.cost, l.qty * l.cost});
    return id;
}

// A shipment of (line number, item, name, yards) and its invoice; returns the invoice's ID.
qint64 ship(qint64 order, const QString& customer, const QString& location, const QDate& date,
            const QList<std::tuple<int, qint64, QString, double>>& lines, double subtotal, double cost)
{
    // The shipment is stored as invoiced on its ship date. The subtotal and cost are passed in and
    // not worked out from the lines, so callers keep them matching the lines by hand.
    const qint64 shipment = db::insert(QStringLiteral("INSERT INTO Shipment (OrderID, Customer, ShipDate, Location, Invoiced, "
                                                      "InvoiceDate) VALUES (?, ?, ?, ?, 1, ?)"),
                                       {order, customer, date, location, date});
    for (const auto& [line, item, name, qty] : lines)
        db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Item, ItemName, Qty) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {shipment, order, line, item, name, qty});
    // The invoice is due 30 days after the ship date, and its total equals the subtotal because
    // freight, misc, tax and discount are all 0.
    return db::insert(QStringLiteral("INSERT INTO Invoice (Shipment, OrderID, Customer, InvoiceDate, DueDate, Subtotal, "
                                     "Freight, Miscellaneous, Tax, Discount, Total, TotalCost) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?)"),
                      {shipment, order, customer, date, date.addDays(30), subtotal, subtotal, cost});
}

void pay(qint64 invoice, const QString& customer, double amount, const QDate& date)
{
    // Every payment made here has no adjustment and is by check.
    db::execute(QStringLiteral("INSERT INTO Payments (Invoice, Amount, Adjustment, EntryDate, Method, Customer) "
                               "VALUES (?, ?, 0, ?, 'Check', ?)"),
                {invoice, amount, date, customer});
}

} // namespace

int addUser(const QString& username, const QStringList& grants)
{
    // Every user made here is active, of type User, and shares the same fixed password.
    const int id = static_cast<int>(db::insert(QStringLiteral("INSERT INTO [User] (Name, Username, Password, Type, Inactive) "
                                                              "VALUES (?, ?, 'secret', 'User', 0)"),
                                               {username, username}));
    // A grant name with no matching Permission row inserts nothing, since the insert selects from
    // Permission by name.
    for (const QString& g : grants)
        db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) SELECT ?, ID FROM Permission WHERE Name = ?"),
                    {id, g});
    return id;
}

Ids load()
{
    Ids ids;
    // Every insert in load runs within this transaction, which is committed only at the end.
    db::Transaction tx;
    ids.rita = addRep(QStringLiteral("Rita Rep"));
    ids.sam = addRep(QStringLiteral("Sam Seller"));
    for (const char* t : {"Wholesale", "Contract", "Trade", "Retail"})
        db::execute(QStringLiteral("INSERT INTO CustomerType (Name) VALUES (?)"), {QString::fromUtf8(t)});
    for (const char* t : {"Stock", "Container"})
        db::execute(QStringLiteral("INSERT INTO OrderType (Name) VALUES (?)"), {QString::fromUtf8(t)});
    for (const char* c : {"Twill", "Canvas", "Denim"})
        db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES (?)"), {QString::fromUtf8(c)});
    // The third location is inactive.
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES ('Main Warehouse', 0), ('East Dock', 0), "
                               "('Old Annex', 1)"));
    db::execute(QStringLiteral("INSERT INTO Vendor (Name) VALUES ('Loomworks'), ('Millhouse')"));
    addCustomer(QStringLiteral("Acme Fabrics"), QStringLiteral("Retail"), QStringLiteral("NC"), ids.rita);
    addCustomer(QStringLiteral("O'Brien Mills"), QStringLiteral("Wholesale"), QStringLiteral("SC"), ids.sam);
    // The third customer has no rep, stored as 0.
    addCustomer(QStringLiteral("Zephyr Textiles"), QStringLiteral("Retail"), QStringLiteral("GA"), 0);

    const qint64 twill = addItem(QStringLiteral("Men's Twill"), QStringLiteral("Twill"), QStringLiteral("Loomworks"));
    const qint64 canvas = addItem(QStringLiteral("Canvas 10oz"), QStringLiteral("Canvas"), QStringLiteral("Millhouse"));
    // The cutting charge has empty, not null, category and vendor text.
    const qint64 cutting = addItem(QStringLiteral("Cutting Charge"), QString(""), QString(""));
    const qint64 denim = addItem(QStringLiteral("Denim Blue"), QStringLiteral("Denim"), QStringLiteral("Loomworks"));
    // This item is never ordered.
    addItem(QStringLiteral("Plain Muslin"), QStringLiteral("Twill"), QStringLiteral("Loomworks"));
    const QString twillName = QStringLiteral("Men's Twill");
    const QString canvasName = QStringLiteral("Canvas 10oz");
    const QString acme = QStringLiteral("Acme Fabrics");
    const QString obrien = QStringLiteral("O'Brien Mills");
    const QString main = QStringLiteral("Main Warehouse");

    const qint64 o1 = addOrder(QStringLiteral("SO-1001"), acme, QStringLiteral("Stock"), d(1, 5, 2024),
                               QStringLiteral("Partially Shipped"), ids.rita, QStringLiteral("NC"),
                               {{1, twill, twillName, 100, 5, 3}, {2, cutting, QStringLiteral("Cutting Charge"), 1, 10, 0}});
    // The subtotals follow the order lines: 60 yards at 5 plus 1 cut at 10 is 310, with cost 60 ×
    // 3 = 180. The next shipment is 40 yards from East Dock, giving 200 and 120.
    ids.invoices[QStringLiteral("I1")] =
        ship(o1, acme, main, d(1, 10, 2024), {{1, twill, twillName, 60}, {2, cutting, QStringLiteral("Cutting Charge"), 1}}, 310, 180);
    ids.invoices[QStringLiteral("I2")] =
        ship(o1, acme, QStringLiteral("East Dock"), d(2, 5, 2024), {{1, twill, twillName, 40}}, 200, 120);
    // A shipment of −10 yards carries a negative subtotal and cost, −50 and −30.
    ids.invoices[QStringLiteral("I3")] = ship(o1, acme, main, d(2, 20, 2024), {{1, twill, twillName, -10}}, -50, -30);
    const qint64 o2 = addOrder(QStringLiteral("SO-1002"), obrien, QStringLiteral("Container"), d(1, 15, 2024),
                               QStringLiteral("Fully Shipped"), ids.sam, QStringLiteral("SC"), {{1, canvas, canvasName, 50, 8, 4}});
    ids.invoices[QStringLiteral("I4")] = ship(o2, obrien, main, d(1, 20, 2024), {{1, canvas, canvasName, 50}}, 400, 200);
    // This order's customer has no Customer row, and its rep is stored as NULL.
    const qint64 o3 = addOrder(QStringLiteral("SO-1003"), QStringLiteral("Ghost Buyer"), QStringLiteral("Stock"), d(1, 25, 2024),
                               QStringLiteral("Fully Shipped"), 0, QStringLiteral("GA"), {{1, twill, twillName, 20, 6, 3}});
    ids.invoices[QStringLiteral("I5")] =
        ship(o3, QStringLiteral("Ghost Buyer"), main, d(1, 25, 2024), {{1, twill, twillName, 20}}, 120, 60);
    // The open and void orders get no shipment or invoice.
    const qint64 o4 = addOrder(QStringLiteral("SO-1004"), QStringLiteral("Zephyr Textiles"), QStringLiteral("Stock"),
                               d(1, 8, 2024), QStringLiteral("Open"), 0, QStringLiteral("GA"),
                               {{1, denim, QStringLiteral("Denim Blue"), 30, 7, 4}});
    const qint64 o5 = addOrder(QStringLiteral("SO-1005"), acme, QStringLiteral("Stock"), d(1, 9, 2024), QStringLiteral("Void"),
                               ids.rita, QStringLiteral("NC"), {{1, twill, twillName, 5, 5, 3}});
    // These two orders fall a year before the others and are marked Paid.
    const qint64 o6 = addOrder(QStringLiteral("SO-0906"), acme, QStringLiteral("Stock"), d(1, 2, 2023), QStringLiteral("Paid"),
                               ids.rita, QStringLiteral("NC"), {{1, twill, twillName, 10, 5, 3}});
    ids.invoices[QStringLiteral("I6")] = ship(o6, acme, main, d(1, 12, 2023), {{1, twill, twillName, 10}}, 50, 30);
    const qint64 o7 = addOrder(QStringLiteral("SO-0907"), obrien, QStringLiteral("Stock"), d(3, 1, 2023), QStringLiteral("Paid"),
                               ids.sam, QStringLiteral("SC"), {{1, canvas, canvasName, 15, 8, 4}});
    ids.invoices[QStringLiteral("I7")] = ship(o7, obrien, main, d(3, 10, 2023), {{1, canvas, canvasName, 15}}, 120, 60);
    // Orders are keyed O1 to O7 in the order they were made, as invoices are I1 to I7.
    ids.orders = {{QStringLiteral("O1"), o1}, {QStringLiteral("O2"), o2}, {QStringLiteral("O3"), o3}, {QStringLiteral("O4"), o4},
                  {QStringLiteral("O5"), o5}, {QStringLiteral("O6"), o6}, {QStringLiteral("O7"), o7}};

    // The first invoice is paid in two parts, 100 + 210 = 310, its full subtotal. I4 and I6 are
    // each paid in full by one payment, and the other invoices get none.
    pay(ids.invoices[QStringLiteral("I1")], acme, 100, d(1, 15, 2024));
    pay(ids.invoices[QStringLiteral("I1")], acme, 210, d(3, 15, 2024));
    pay(ids.invoices[QStringLiteral("I4")], obrien, 400, d(2, 1, 2024));
    pay(ids.invoices[QStringLiteral("I6")], acme, 50, d(1, 20, 2024));
    tx.commit();
    return ids;
}

} // namespace salesfixture
