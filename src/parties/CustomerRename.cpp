/*
 * Checks and carries out a customer rename. check tests, in order, an empty name, an apostrophe, a
 * new name already stored and an old name not stored, and returns the first that fails. apply
 * cleans both names and repeats none of these tests; it rewrites the old name in each listed
 * holding column, committing once at the end.
 */
#include "CustomerRename.h"

#include "Db.h"
#include "PartyText.h"

QString CustomerRename::confirmation(const QString& typedNewName)
{
    return QStringLiteral("Are you sure you want to change this customer's name to %1?").arg(typedNewName);
}

QString CustomerRename::notFound(const QString& oldName)
{
    return QStringLiteral("There is no customer named %1 to rename.").arg(oldName);
}

CustomerRename::Check CustomerRename::check(const QString& oldName, const QString& typedNewName)
{
    const QString name = parties::cleanName(typedNewName);
    if (name.isEmpty())
        return Check::Empty;
    if (parties::hasApostrophe(name))
        return Check::Apostrophe;
    // This runs before the old-name test, so a new name that cleans to the old one reports Exists.
    if (db::exists(QStringLiteral("SELECT ID FROM Customer WHERE Name = ?"), {name}))
        return Check::Exists;
    // The old name is cleaned the same way as the new one before the lookup.
    if (!db::exists(QStringLiteral("SELECT ID FROM Customer WHERE Name = ?"), {parties::cleanName(oldName)}))
        return Check::NotFound;
    return Check::Ok;
}

const QStringList& CustomerRename::holdingColumns()
{
    // Built once on first call; the returned reference stays valid for the program's life.
    static const QStringList columns = {
        QStringLiteral("Customer.Name"),
        QStringLiteral("Invoice.Customer"),
        QStringLiteral("Orders.Customer"),
        QStringLiteral("Payments.Customer"),
        QStringLiteral("Shipment.Customer"),
        QStringLiteral("ReceivePayment.Customer"),
        QStringLiteral("ItemContinuity.Customer"),
        QStringLiteral("CustomerPriceHistory.Customer"),
        QStringLiteral("WebUserCustomers.CustomerName"),
        QStringLiteral("OrderReqs.Customer"),
    };
    return columns;
}

void CustomerRename::apply(const QString& oldName, const QString& typedNewName)
{
    const QString from = parties::cleanName(oldName);
    const QString to = parties::cleanName(typedNewName);
    // The price-history DELETE must come before the updates: once they run, the old customer's
    // rows carry the new name too and can no longer be told apart from the rows already under it.
    db::Transaction tx;
    // Retained prices are one row per customer and item. Rows left under the new name by an earlier
    // program version belong to no customer; the renamed customer's own prices take their place.
    db::execute(QStringLiteral("DELETE FROM CustomerPriceHistory WHERE Customer = ? AND ItemID IN "
                               "(SELECT ItemID FROM CustomerPriceHistory WHERE Customer = ?)"),
                {to, from});
    for (const QString& tableColumn : holdingColumns()) {
        // Example: "Invoice.Customer" gives table "Invoice" and column "Customer"; these are put
        // straight into the SQL text, and they come only from the fixed list.
        const QString table = tableColumn.section(QLatin1Char('.'), 0, 0);
        const QString column = tableColumn.section(QLatin1Char('.'), 1, 1);
        db::execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column), {to, from});
    }
    // This is the only commit, so no row takes the new name unless every statement before it
    // succeeded.
    tx.commit();
}
