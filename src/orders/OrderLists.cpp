/*
 * Builds the order window's pick lists, each read fresh from the database on every call, with
 * nothing cached. Most lists are a single column in the query's order. The customer and item lists
 * put their "(Add New ...)" entry first, but only for a user holding the matching permission. The
 * order-type list puts an empty entry first. Freight terms are fixed in code, and sales reps come
 * back as id and name pairs.
 */
#include "OrderLists.h"

#include "Db.h"
#include "OrderText.h"
#include "Permissions.h"
#include "Values.h"

namespace orders {

namespace {

// The head goes in before the column, so when present it is entry 0. With withHead false the
// result is exactly the query's column.
QStringList headed(const QString& head, bool withHead, const QString& sql)
{
    QStringList out;
    if (withHead)
        out << head;
    out << db::column(sql);
    return out;
}

} // namespace

QStringList customerList()
{
    return headed(kAddNewCustomer, HasPermission(QStringLiteral("Customer Entry")),
                  QStringLiteral("SELECT Name FROM Customer WHERE Inactive <> 1 ORDER BY Name"));
}

QStringList itemList()
{
    return headed(kAddNewItem, HasPermission(QStringLiteral("Item Entry")),
                  QStringLiteral("SELECT Name FROM Item WHERE Inactive <> 1 ORDER BY Name"));
}

QStringList kitList()
{
    return db::column(QStringLiteral("SELECT KitName FROM Kit WHERE Status = 'Active' ORDER BY KitName"));
}

QStringList paymentTypeList()
{
    return db::column(QStringLiteral("SELECT PaymentType FROM PaymentType ORDER BY PaymentType"));
}

QStringList orderTypeList()
{
    // An empty head with withHead true gives a blank first entry, so an order can be left without
    // an order type.
    return headed(QString(), true, QStringLiteral("SELECT Name FROM OrderType ORDER BY Name"));
}

QStringList productCategoryList()
{
    return db::column(QStringLiteral("SELECT ProductCategory FROM ProductCategoryForContainer ORDER BY ProductCategory"));
}

QStringList freightTermsList()
{
    return {QStringLiteral("Prepay"), QStringLiteral("Collect"), QStringLiteral("3rd Party"), QStringLiteral("Other")};
}

QStringList stateList()
{
    return db::column(QStringLiteral("SELECT State FROM State ORDER BY State"));
}

QStringList shipMethodList()
{
    return db::column(QStringLiteral("SELECT Name FROM ShipMethod ORDER BY Name"));
}

QStringList locationList()
{
    // Only rows whose InActive is 0 are listed; the customer and item queries instead drop rows
    // whose flag is 1.
    return db::column(QStringLiteral("SELECT Name FROM Location WHERE InActive = 0 ORDER BY Name"));
}

QStringList termsList()
{
    return db::column(QStringLiteral("SELECT Name FROM Term ORDER BY Name"));
}

QStringList salesTypeList()
{
    return db::column(QStringLiteral("SELECT Name FROM SalesType ORDER BY Name"));
}

QStringList itemStatusList()
{
    return db::column(QStringLiteral("SELECT Name FROM ItemStatus ORDER BY Name"));
}

std::vector<SalesRep> salesRepList()
{
    std::vector<SalesRep> out;
    // The id is kept as number text, the same form openOrder gives salesRepId; the save turns that
    // text back into a number.
    db::Query q(QStringLiteral("SELECT ID, Name FROM [User] WHERE Type = 'Sales Rep' AND Inactive <> 1 ORDER BY Name"));
    q.exec();
    while (q.next())
        out.push_back({db::numberText(q.value(0)), db::text(q.value(1))});
    return out;
}

} // namespace orders
