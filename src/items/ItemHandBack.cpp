/*
 * Keeps one registered caller per ordering form in function-local statics and, after an item save,
 * calls back whichever form the global adding flags name.
 */
#include "ItemHandBack.h"

#include "MainMod.h"

namespace items {

namespace {

ItemCaller& orderForm()
{
    static ItemCaller c;
    return c;
}

ItemCaller& purchaseOrderForm()
{
    static ItemCaller c;
    return c;
}

} // namespace

void ItemHandBack::registerOrderForm(ItemCaller caller)
{
    orderForm() = std::move(caller);
}

void ItemHandBack::registerPurchaseOrderForm(ItemCaller caller)
{
    purchaseOrderForm() = std::move(caller);
}

void ItemHandBack::clear()
{
    orderForm() = {};
    purchaseOrderForm() = {};
}

bool ItemHandBack::handBack(const QString& savedName)
{
    // The sales order flag is tested first, so when both flags are set only the order form is
    // served.
    if (gAddingItemForOrder) {
        const ItemCaller& c = orderForm();
        // Each callback is optional; an unset one is skipped.
        if (c.bindItems)
            c.bindItems();
        // The order takes the item only once it has a sale type to price it by.
        if (c.setItemText && c.salesType && !c.salesType().isEmpty())
            c.setItemText(savedName);
        return true;
    }
    if (gAddingItemForPurchaseOrder) {
        const ItemCaller& c = purchaseOrderForm();
        if (c.bindItems)
            c.bindItems();
        if (c.setItemText)
            c.setItemText(savedName);
        return true;
    }
    return false;
}

} // namespace items
