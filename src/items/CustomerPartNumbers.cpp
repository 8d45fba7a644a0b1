/*
 * Lists the active customers, builds the part number grid for one customer and writes the edited
 * grid back to ItemCustomerPartNumber. rows() joins every active item to that customer's stored
 * row, so items without one come back with an empty ID and empty numbers. save() takes those rows
 * back and, row by row, updates the stored pair or inserts a new one, all inside one transaction.
 */
#include "CustomerPartNumbers.h"

#include "Db.h"
#include "Values.h"
#include "MainMod.h"

namespace items {

using db::text;

std::vector<CustomerChoice> CustomerPartNumbers::customers()
{
    db::Query q(QStringLiteral("SELECT ID, Name FROM Customer WHERE Inactive <> 1 ORDER BY Name"));
    q.exec();
    std::vector<CustomerChoice> out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

QStringList CustomerPartNumbers::headings()
{
    return {QStringLiteral("ID"),
            QStringLiteral("ItemID"),
            QStringLiteral("Item Name"),
            QStringLiteral("Category"),
            QStringLiteral("Item Description"),
            QStringLiteral("Customer Part Number 1"),
            QStringLiteral("Customer Part Number 2"),
            QStringLiteral("Customer Part Number 3")};
}

std::vector<PartNumberRow> CustomerPartNumbers::rows(int customerId)
{
    // The customer filter sits inside the derived table rather than in WHERE, so the left join
    // keeps the items the customer has no numbers for.
    db::Query q(QStringLiteral(
                    "SELECT Item.ID AS ItemID, Item.Name, Item.Category, Item.Description, p.ID AS PartID, "
                    "p.CustomerPartNumber1, p.CustomerPartNumber2, p.CustomerPartNumber3 "
                    "FROM Item LEFT JOIN (SELECT * FROM ItemCustomerPartNumber WHERE CustomerID = ?) p "
                    "ON Item.ID = p.ItemID WHERE Item.Inactive = 0 ORDER BY Item.Name, Item.Category, p.ItemID"),
                {customerId});
    q.exec();
    std::vector<PartNumberRow> out;
    while (q.next())
        out.push_back({text(q.value(4)), text(q.value(0)), text(q.value(1)), text(q.value(2)), text(q.value(3)),
                       text(q.value(5)), text(q.value(6)), text(q.value(7))});
    return out;
}

void CustomerPartNumbers::save(int customerId, const std::vector<PartNumberRow>& rows)
{
    const QDateTime now = QDateTime::currentDateTime();
    db::Transaction tx;
    for (const PartNumberRow& r : rows) {
        // A row with no stored ID and no numbers is skipped, so untouched items gain no empty
        // rows.
        if (r.id.isEmpty() && r.number1.isEmpty() && r.number2.isEmpty() && r.number3.isEmpty())
            continue;
        QVariant id = r.id.isEmpty() ? QVariant() : QVariant(r.id.toInt());
        // With no ID from the grid, the pair's stored row is looked up by item and customer.
        if (!id.isValid())
            id = db::scalar(QStringLiteral("SELECT ID FROM ItemCustomerPartNumber WHERE ItemID = ? AND CustomerID = ?"),
                            {r.itemId.toInt(), customerId});
        // A stored row whose three numbers were all cleared is still updated, not deleted.
        if (id.isValid()) {
            db::execute(QStringLiteral("UPDATE ItemCustomerPartNumber SET ItemID = ?, CustomerID = ?, "
                                       "CustomerPartNumber1 = ?, CustomerPartNumber2 = ?, CustomerPartNumber3 = ?, "
                                       "EditedBy = ?, EditedDate = ? WHERE ID = ?"),
                        {r.itemId.toInt(), customerId, r.number1, r.number2, r.number3, gUserName, now, id});
        } else {
            db::execute(QStringLiteral("INSERT INTO ItemCustomerPartNumber (ItemID, CustomerID, CustomerPartNumber1, "
                                       "CustomerPartNumber2, CustomerPartNumber3, EnteredBy, EnteredDate, EditedBy, "
                                       "EditedDate) VALUES (?,?,?,?,?,?,?,?,?)"),
                        {r.itemId.toInt(), customerId, r.number1, r.number2, r.number3, gUserName, now, gUserName, now});
        }
    }
    tx.commit();
}

} // namespace items
