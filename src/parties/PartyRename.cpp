/*
 * Defines the customer and vendor rename descriptions as function statics, built once on first
 * use, and carries out a rename in one transaction. The customer description lists nine tables
 * with the column that holds the name in each; the vendor one lists two. apply trims both names
 * and, for customers, first clears the conflicting retained prices. It then lets renames::apply
 * rewrite the listed columns, committing only when a record was renamed.
 */
#include "PartyRename.h"

#include "Db.h"

const PartyRename& PartyRename::customer()
{
    // Members are set in declaration order: rule, caption, permission, then the message and title
    // pairs, and last retainsPrices, true here.
    static const PartyRename r{
        {QStringLiteral("Customer"),
         {
             {QStringLiteral("Invoice"), QStringLiteral("Customer"), {}},
             {QStringLiteral("Orders"), QStringLiteral("Customer"), {}},
             {QStringLiteral("Payments"), QStringLiteral("Customer"), {}},
             {QStringLiteral("Shipment"), QStringLiteral("Customer"), {}},
             {QStringLiteral("ReceivePayment"), QStringLiteral("Customer"), {}},
             {QStringLiteral("ItemContinuity"), QStringLiteral("Customer"), {}},
             {QStringLiteral("CustomerPriceHistory"), QStringLiteral("Customer"), {}},
             {QStringLiteral("WebUserCustomers"), QStringLiteral("CustomerName"), {}},
             {QStringLiteral("OrderReqs"), QStringLiteral("Customer"), {}},
         },
         true},
        QStringLiteral("Change Customer Name"),
        QStringLiteral("Customer Name Change"),
        QStringLiteral("New Name is a required field."),
        QStringLiteral("Required Field"),
        QStringLiteral("You cannot use apostrophe in customer names"),
        QStringLiteral("Invalid Input"),
        QStringLiteral("The new customer name you have entered already exists in the database.  Please choose "
                       "another name."),
        QStringLiteral("Customer Exists"),
        QStringLiteral("There is no customer named %1 to rename."),
        QStringLiteral("Customer Not Found"),
        QStringLiteral("Are you sure you want to change this customer's name to %1?"),
        QStringLiteral("Confirm Change"),
        QStringLiteral("The customer's name has been changed"),
        QStringLiteral("Name Changed"),
        true,
    };
    return r;
}

const PartyRename& PartyRename::vendor()
{
    // Rolls keep the vendor they were received from: RollSN.Vendor is left as it is.
    static const PartyRename r{
        {QStringLiteral("Vendor"),
         {
             {QStringLiteral("Item"), QStringLiteral("Vendor"), {}},
             {QStringLiteral("PurchaseOrder"), QStringLiteral("Vendor"), {}},
         },
         true},
        QStringLiteral("Change Vendor Name"),
        QStringLiteral("Vendor Name Change"),
        QStringLiteral("New Name is a required field."),
        QStringLiteral("Required Field"),
        QStringLiteral("You cannot use apostrophe in vendor names"),
        QStringLiteral("Invalid Input"),
        QStringLiteral("The new Vendor name you have entered already exists in the database.  Please choose another "
                       "name."),
        QStringLiteral("Vendor Exists"),
        QStringLiteral("There is no vendor named %1 to rename."),
        QStringLiteral("Vendor Not Found"),
        QStringLiteral("Are you sure you want to change this Vendor's name to %1?"),
        QStringLiteral("Confirm Change"),
        QStringLiteral("The Vendor's name has been changed"),
        QStringLiteral("Name Changed"),
        false,
    };
    return r;
}

PartyRename::Result PartyRename::apply(const QString& oldName, const QString& typedNewName) const
{
    // Both names are trimmed, so ' North ' is renamed as 'North', the same form the screen passes
    // to showOnMaster.
    const QString from = oldName.trimmed();
    const QString to = typedNewName.trimmed();
    Result result;
    db::Transaction tx;
    // The deletion runs before the rename, while the customer's own rows still carry the old name
    // and can be told apart. Only rows for items the renamed customer also holds are removed. For
    // example, if the old name holds items 5 and 7 and the new name holds 7 and 9, only item 7's
    // row under the new name goes and item 9's stays.
    if (retainsPrices) {
        // Retained prices are one row per customer and item. Rows left under the new name by an earlier
        // program version belong to no customer; the renamed customer's own prices take their place.
        result.pricesReplaced =
            db::execute(QStringLiteral("DELETE FROM CustomerPriceHistory WHERE Customer = ? AND ItemID IN "
                                       "(SELECT ItemID FROM CustomerPriceHistory WHERE Customer = ?)"),
                        {to, from});
    }
    result.renamed = renames::apply(rule, from, to);
    // Returning before commit leaves the price deletion uncommitted, and the empty Result reports
    // 0 replaced as well as 0 renamed.
    if (result.renamed == 0)
        return {};
    tx.commit();
    return result;
}
