#pragma once
// Choosing an item for the line being composed: the item is looked up by name, priced and costed by the
// order's sale type ("Regular": warehouse price and landed cost; any other: FOB price and factory cost),
// repriced from the customer's retained price when the customer keeps one, and the yards still available
// at the order's location are shown. Nothing is written to the database.

#include "OrderDraft.h"

namespace orders {

enum class ItemChoice {
    Done,       // looked up (or nothing to look up)
    NoSaleType, // "You must select a sale type before adding items." was shown; nothing looked up
    AddNewItem, // "(Add New Item)": the window opens the item form
};

// The item box took `item` (a click, or code writing a name into it): the line fields are reset first,
// then the item is looked up. `resetFirst` false is the leaving of the box, which only looks up again.
ItemChoice chooseItem(OrderDraft& d, const QString& item, bool resetFirst);

// Yards available of the item at the location (on hand less reserved), as plain text; "0" without a stock
// row or without an item.
QString availability(const QString& itemId, const QString& location);

// The customer's retained price of the item for the sale type, or an empty text when it keeps none.
QString retainedPrice(const QString& customer, const QString& itemId, const QString& salesType);

} // namespace orders
