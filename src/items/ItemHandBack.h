#pragma once
// The hand-back of a new item to the form that asked for it. The sales order form and the purchase order form
// set gAddingItemForOrder or gAddingItemForPurchaseOrder before they open the item form; they register here
// how the item form reaches them (their BindItems, their item box, the order's sale type) when they are built.

#include <QString>

#include <functional>

namespace items {

struct ItemCaller {
    std::function<void()> bindItems;                 // the caller's BindItems
    std::function<void(const QString&)> setItemText; // writes a name into the caller's cmbItem
    std::function<QString()> salesType;              // the text of the caller's cmbSalesType (sales orders)
};

class ItemHandBack {
public:
    static void registerOrderForm(ItemCaller caller);
    static void registerPurchaseOrderForm(ItemCaller caller);
    static void clear(); // forgets both callers (tests)

    // After a save: hands the saved name back to the caller named by the flags. Returns true when a caller
    // was named (the item form then closes itself).
    static bool handBack(const QString& savedName);
};

} // namespace items
