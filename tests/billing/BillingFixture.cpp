/*
 * Builds billing test data in the test database and reads it back for assertions. addStandardRows
 * logs in as ann, then adds two customers and the Check and Wire payment types. addInvoice
 * creates, for a given customer and total, an order with one line, a shipment already marked
 * invoiced with its item, and the invoice itself, and it returns the invoice ID. The readers take
 * that ID and return the order status (through the order ID stored on the invoice), the paid
 * amount, the count of payment rows and the amount applied.
 */
#include "BillingFixture.h"

#include "Db.h"
#include "ReceiptSave.h"
#include "Rows.h"
#include "TestDb.h"
#include "Values.h"

namespace billfix {

void addStandardRows()
{
    testdb::loginAs(QStringLiteral("ann"));
    // kCustomer gets a phone and a billing contact and is Retail; kOther has neither and is
    // Wholesale.
    db::execute(QStringLiteral("INSERT INTO Customer (Name, BillTo, BillAddress1, BillCity, BillState, BillZip, BillPhone, "
                               "BillContact, CustomerType, Inactive) VALUES (?, 'Harbor Upholstery Inc.', '5 Harbor Way', "
                               "'Wilmington', 'NC', '28401', '(910) 555-0100', 'Dana Reyes', 'Retail', 0)"),
                {kCustomer});
    db::execute(QStringLiteral("INSERT INTO Customer (Name, BillTo, BillAddress1, BillCity, BillState, BillZip, CustomerType, "
                               "Inactive) VALUES (?, 'Lakeside Interiors', '12 Shore Road', 'Greenville', 'SC', '29601', "
                               "'Wholesale', 0)"),
                {kOther});
    for (const char* method : {"Check", "Wire"})
        db::execute(QStringLiteral("INSERT INTO PaymentType (PaymentType) VALUES (?)"), {QString::fromLatin1(method)});
}

qint64 addInvoice(const QString& customer, const QString& total, const QDate& date, int discountDays)
{
    // The counter is static, so order numbers keep rising across calls within one run, starting at
    // SO-5001.
    static int number = 5000;
    const QString orderNumber = QStringLiteral("SO-%1").arg(++number);
    const qint64 order = db::insert(QStringLiteral("INSERT INTO Orders (OrderNumber, Customer, Location, Status, Total, OrderDate) "
                                                   "VALUES (?, ?, 'Main', 'Fully Shipped', ?, ?)"),
                                    {orderNumber, customer, Money::fromString(total).toVariant(), date});
    // 100 yards at a hundredth of the total: the invoice's recomputed total (before it prints) stays the same.
    const Money amount = Money::fromString(total);
    db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, ItemName, Quantity, Shipped, PriceEach, PriceExt) "
                               "VALUES (?, 1, 1, 'Twill', 100, 100, ?, ?)"),
                {order, Money::fromUnits(amount.units() / 100).toVariant(), amount.toVariant()});
    // The shipment is stored as already invoiced, to match the invoice row created next.
    const qint64 shipment = db::insert(QStringLiteral("INSERT INTO Shipment (OrderID, Customer, ShipDate, Location, Invoiced) "
                                                      "VALUES (?, ?, ?, 'Main', 1)"),
                                       {order, customer, date});
    db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Item, ItemName, Qty) "
                               "VALUES (?, ?, 1, 1, 'Twill', 100)"),
                {shipment, order});
    // The due date is 30 days after the invoice date, matching TermDueDays. A negative
    // discountDays stores typed NULLs in both discount terms; otherwise the given days are stored
    // with a discount of 2.0.
    return db::insert(QStringLiteral("INSERT INTO Invoice (Shipment, OrderID, Customer, InvoiceDate, DueDate, Subtotal, Total, "
                                     "TermName, TermDueDays, TermDiscountDays, TermDiscount, MemoField, Printed) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, '2% 10 Net 30', 30, ?, ?, 'Dock 3', 0)"),
                      {shipment, order, customer, date, date.addDays(30), Money::fromString(total).toVariant(), Money::fromString(total).toVariant(),
                       discountDays < 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(discountDays),
                       discountDays < 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(2.0)});
}

qint64 orderOf(qint64 invoice)
{
    return db::scalar(QStringLiteral("SELECT OrderID FROM Invoice WHERE ID = ?"), {invoice}).toLongLong();
}

QString status(qint64 invoice)
{
    return value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {orderOf(invoice)});
}

QString paid(qint64 invoice)
{
    const QVariant v = db::scalar(QStringLiteral("SELECT Paid FROM Invoice WHERE ID = ?"), {invoice});
    // A NULL Paid comes back as an empty string, so a test can tell an unpaid invoice from 0.00;
    // any other value is given with two decimals.
    return db::isNull(v) ? QString() : db::money(v).toString(2);
}

int applications(qint64 invoice)
{
    // Counts the payment rows that point at the invoice.
    return count(QStringLiteral("SELECT COUNT(*) FROM Payments WHERE Invoice = ?"), {invoice});
}

Money applied(qint64 invoice)
{
    // Uses the billing module's own calculation rather than a separate query.
    return billing::appliedToInvoice(invoice);
}

// Both query helpers pass their arguments unchanged to the fixture versions.
QString value(const QString& sql, std::initializer_list<QVariant> params)
{
    return fixture::value(sql, params);
}

int count(const QString& sql, std::initializer_list<QVariant> params)
{
    return fixture::count(sql, params);
}

} // namespace billfix
