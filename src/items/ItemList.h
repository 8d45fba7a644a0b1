#pragma once
// The item form's list of items (with its vendor and inactive filters) and its stock-by-location grid.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace items {

// The columns of the item list, in the order of ItemList::headings().
struct ItemListColumn {
    enum : int { ID, Item, Description, Status, Category, Vendor, VendorPartNo, FactoryCost, LandedCost, FOBPrice,
                 WarehousePrice, Weight, YardsPerRoll, ReorderPoint, Count };
};

// The columns of the stock grid, in the order of ItemList::stockHeadings().
struct StockColumn {
    enum : int { Location, Quantity, SpokenFor, Available, OnOrder, Count };
};

struct ItemListRow {
    QStringList cells; // the fourteen columns as shown
    bool inactive = false;
};

struct StockTable {
    std::vector<QStringList> rows; // Location, Quantity, Spoken For, Avail., On Order
    QStringList total;             // the grand total row
};

class ItemList {
public:
    static QStringList headings();
    // Every item in name order: the active items of `vendor` only when a vendor is given; otherwise the
    // active items, or every item when inactive ones are to be shown.
    static std::vector<ItemListRow> rows(const std::optional<QString>& vendor, bool showInactives);

    static QStringList stockHeadings();
    // The stock rows of one item at each location, with the total row (sums shown as whole numbers).
    static StockTable stock(int itemId);
    // The available figure of a stock row: on hand less reserved, an empty figure counting as 0.
    static double available(const QString& quantity, const QString& spokenFor);
};

} // namespace items
