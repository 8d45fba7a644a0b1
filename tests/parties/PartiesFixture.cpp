/*
 * Fixtures that insert the rows the customer and vendor tests need, each through one parameterised
 * SQL statement and, where an ID is wanted, returning the new row's ID cast to int. Money
 * arguments are parsed from their text with Money::fromString, and an invalid or null QVariant is
 * written as NULL instead. PartiesTest ties them together: init empties the database and inserts
 * the reference values for every test, keeping the sales rep's ID in `rep`, and cleanup closes and
 * flushes the windows the test opened.
 */
#include "PartiesFixture.h"

#include "Db.h"
#include "Forms.h"
#include "MainMod.h"
#include "Money.h"
#include "SchemaDef.h"
#include "TestDb.h"

#include <QCoreApplication>
#include <QEvent>

namespace fixture {

// Only the user insert reports an ID; the term, zone and customer type rows are inserted without
// one, and later fixtures refer to them by name.
int referenceValues()
{
    db::execute(QStringLiteral("INSERT INTO Term (Name, DueDays, DiscountDays, Discount) VALUES ('Net 30', 30, 0, 0)"));
    db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES ('East')"));
    db::execute(QStringLiteral("INSERT INTO CustomerType (Name) VALUES ('Retail')"));
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO [User] (Name, Username, Password, Type, Inactive) "
                                                      "VALUES ('Sam Rep', 'sam', 'x', 'Sales Rep', 0)")));
}

int customer(const QString& name, int salesRep)
{
    // State, terms, zone and type are fixed to the names referenceValues inserts, so this needs
    // init to have run; salesRep is stored as given, including the default 0.
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO Customer (Name, State, Terms, SalesRep, Zone, "
                                                      "CustomerType, Inactive, RetainItemPrice) "
                                                      "VALUES (?, 'NY', 'Net 30', ?, 'East', 'Retail', 0, 0)"),
                                       {name, salesRep}));
}

int invoice(const QString& customer, const QDate& due, const QVariant& total)
{
    // A missing or null total is stored as NULL; any other value is read as text, so "12.50" and
    // 12.5 give the same amount.
    const QVariant t = total.isValid() && !total.isNull() ? Money::fromString(total.toString()).toVariant() : QVariant();
    // The invoice date is derived as thirty days before the due date passed in.
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO Invoice (Customer, InvoiceDate, DueDate, Total) "
                                                      "VALUES (?, ?, ?, ?)"),
                                       {customer, due.addDays(-30), due, t}));
}

void payment(int invoiceId, const QVariant& amount, const QVariant& adjustment, const QString& customer)
{
    auto money = [](const QVariant& v) {
        return v.isValid() && !v.isNull() ? Money::fromString(v.toString()).toVariant() : QVariant();
    };
    // An invalid adjustment leaves the Adjustment column out of the insert altogether, while a
    // valid but null one goes through the four-column insert and is written as NULL.
    if (adjustment.isValid())
        db::execute(QStringLiteral("INSERT INTO Payments (Invoice, Amount, Adjustment, Customer) VALUES (?, ?, ?, ?)"),
                    {invoiceId, money(amount), money(adjustment), customer});
    else
        db::execute(QStringLiteral("INSERT INTO Payments (Invoice, Amount, Customer) VALUES (?, ?, ?)"),
                    {invoiceId, money(amount), customer});
}

int item(const QString& name, const QVariant& warehousePrice, const QVariant& fobPrice, const QString& vendor)
{
    auto money = [](const QVariant& v) {
        return v.isValid() && !v.isNull() ? Money::fromString(v.toString()).toVariant() : QVariant();
    };
    // The description is always the name followed by " fabric".
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO Item (Name, Description, WarehousePrice, FOBPrice, "
                                                      "Vendor, Inactive) VALUES (?, ?, ?, ?, ?, 0)"),
                                       {name, name + QStringLiteral(" fabric"), money(warehousePrice),
                                        money(fobPrice), vendor}));
}

void PartiesTest::init()
{
    // Windows are closed before the reset, and the reference values are inserted only after it, so
    // `rep` is the ID from the emptied database.
    forms::closeAll();
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    rep = referenceValues();
}

void PartiesTest::cleanup()
{
    forms::closeAll();
    // Closing alone does not remove the windows; the flush is what makes them gone before the next
    // test.
    flushClosedWindows();
}

} // namespace fixture
