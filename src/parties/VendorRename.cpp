/*
 * This code builds the text of the rename messages, checks a typed new name in order (empty,
 * apostrophe, already taken, old name missing), and applies the rename. apply() rewrites every
 * column in holdingColumns from the old name to the new one inside one transaction; it relies on
 * check() having returned Ok first.
 */
#include "VendorRename.h"

#include "Db.h"
#include "PartyText.h"

QString VendorRename::confirmation(const QString& newName)
{
    return QStringLiteral("Are you sure you want to change this Vendor's name to %1?").arg(newName);
}

QString VendorRename::notFound(const QString& oldName)
{
    return QStringLiteral("There is no vendor named %1 to rename.").arg(oldName);
}

VendorRename::Check VendorRename::check(const QString& oldName, const QString& typedNewName)
{
    const QString name = parties::cleanName(typedNewName);
    if (name.isEmpty())
        return Check::Empty;
    if (parties::hasApostrophe(name))
        return Check::Apostrophe;
    // Exists is tested before NotFound, so typing the old name itself as the new name gives
    // Exists.
    if (db::exists(QStringLiteral("SELECT ID FROM Vendor WHERE Name = ?"), {name}))
        return Check::Exists;
    if (!db::exists(QStringLiteral("SELECT ID FROM Vendor WHERE Name = ?"), {parties::cleanName(oldName)}))
        return Check::NotFound;
    return Check::Ok;
}

const QStringList& VendorRename::holdingColumns()
{
    static const QStringList columns = {
        QStringLiteral("Vendor.Name"),
        QStringLiteral("Item.Vendor"),
        QStringLiteral("PurchaseOrder.Vendor"),
        QStringLiteral("RollSN.Vendor"),
    };
    return columns;
}

void VendorRename::apply(const QString& oldName, const QString& typedNewName)
{
    const QString from = parties::cleanName(oldName);
    const QString to = parties::cleanName(typedNewName);
    db::Transaction tx;
    for (const QString& tableColumn : holdingColumns()) {
        // "Item.Vendor" splits into table "Item" and column "Vendor". %2 fills both the SET and
        // the WHERE parts.
        const QString table = tableColumn.section(QLatin1Char('.'), 0, 0);
        const QString column = tableColumn.section(QLatin1Char('.'), 1, 1);
        db::execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column), {to, from});
    }
    tx.commit();
}
