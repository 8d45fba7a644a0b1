#pragma once
// Customers' own part numbers for items: up to three codes per item and customer, kept in one row per pair.

#include <QString>
#include <QStringList>

#include <vector>

namespace items {

struct PartNumberRow {
    QString id;     // ItemCustomerPartNumber.ID, empty when the pair has no row yet
    QString itemId; // Item.ID
    QString itemName, category, description;
    QString number1, number2, number3;
};

// The columns of the part number grid, in the order of CustomerPartNumbers::headings().
struct PartNumberColumn {
    enum : int { ID, ItemID, ItemName, Category, Description, Number1, Number2, Number3, Count };
};

struct CustomerChoice {
    int id = 0;
    QString name;
};

class CustomerPartNumbers {
public:
    static std::vector<CustomerChoice> customers(); // the active customers in name order
    static QStringList headings();
    // Every active item with the customer's part numbers, in item name order.
    static std::vector<PartNumberRow> rows(int customerId);
    // Writes every row that has a part number or a stored row, in one transaction. A pair that gained a
    // stored row since the grid was filled is rewritten, not stored twice.
    static void save(int customerId, const std::vector<PartNumberRow>& rows);
};

} // namespace items
