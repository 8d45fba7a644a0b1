/*
 * Writes test rows straight into the vendor, category, customer, item, order and permission tables
 * with bound parameters, without going through the forms or their checks. The adders that return
 * int hand back db::insert's result narrowed to int, which the tests use as the new row's ID.
 */
#include "Fixture.h"

#include "Db.h"
#include "TestDb.h"

#include <QSqlError>
#include <QWidget>
#include <QSqlQuery>

namespace fixture {

int addVendor(const QString& name)
{
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO Vendor (Name) VALUES (?)"), {name}));
}

void addCategory(const QString& name)
{
    db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES (?)"), {name});
}

int addCustomer(const QString& name, bool inactive)
{
    return static_cast<int>(
        db::insert(QStringLiteral("INSERT INTO Customer (Name, Inactive) VALUES (?, ?)"), {name, inactive ? 1 : 0}));
}

int addItem(const QString& name, const QString& vendor, const QString& category, bool inactive)
{
    // The item's name doubles as its vendor part number and, with " description" appended, its
    // description, so a fixture item has every required field; NonInventory and Discontinued are
    // always 0.
    return static_cast<int>(db::insert(
        QStringLiteral("INSERT INTO Item (Name, Category, Vendor, VendorPartNumber, Description, Inactive, "
                       "NonInventory, Discontinued) VALUES (?, ?, ?, ?, ?, ?, 0, 0)"),
        {name, category, vendor, name, name + QStringLiteral(" description"), inactive ? 1 : 0}));
}

int addOrder(const QString& location, const QString& salesType, const QDate& date, const QString& status)
{
    // Every order gets number SO-1 and customer Bolt Upholstery.
    return static_cast<int>(
        db::insert(QStringLiteral("INSERT INTO Orders (OrderNumber, Customer, Location, SalesType, OrderDate, Status) "
                                  "VALUES ('SO-1', 'Bolt Upholstery', ?, ?, ?, ?)"),
                   {location, salesType, date, status}));
}

void addOrderLine(int orderId, int line, int itemId, const QString& itemName, const QVariant& quantity)
{
    // CostEach and CostExt start at 9, so a cost update that changes them shows.
    db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, ItemName, Quantity, CostEach, CostExt) "
                               "VALUES (?, ?, ?, ?, ?, 9, 9)"),
                {orderId, line, itemId, itemName, quantity});
}

void loginUserWith(const QStringList& permissions)
{
    const int id = testdb::loginAs(QStringLiteral("walt"), QStringLiteral("User"));
    db::execute(QStringLiteral("DELETE FROM UserPermission WHERE UserID = ?"), {id});
    // The INSERT ... SELECT adds one row per name found in Permission; an unknown name adds
    // nothing, and an empty list leaves the user with none after the DELETE.
    for (const QString& p : permissions)
        db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) SELECT %1, ID FROM Permission "
                                   "WHERE Name = ?")
                        .arg(db::dialect().typedParam(schema::Type::Int)),
                    {id, p});
}

} // namespace fixture
