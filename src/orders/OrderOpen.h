#pragma once
// Bringing a stored sales order onto the screen: for change (with the snapshot of its lines as stored, from
// which the save works out the change of reserved stock), or, while copying, as a new order with the
// stored order's header and lines: no identity, dated today, status "Open", nothing shipped, and neither the
// source's down payment nor its stored location nor its snapshot.

#include "OrderDraft.h"

#include <functional>

namespace orders {

// A new order's defaults: dates today, the user's default location and sale type, charges 0.
OrderDraft newOrder(const QDate& today = QDate::currentDate());

// A fresh draft for the stored order `id`: nothing of what the window held before stays. `found` tells
// whether the order is stored; when it is not, the draft is a new order.
OrderDraft openOrder(qint64 id, bool copying, const QDate& today = QDate::currentDate(), bool* found = nullptr);

// The stored lines of an order, in line order, each with its index as its origin.
std::vector<OrderLine> storedLines(qint64 id);

namespace detail {
// The bill-to and ship-to blocks of a stored row whose columns are named as those of Orders (BillTo ...
// BillToFax, ShipTo ... ShipToFax); `text` reads a column of the row as text.
void readAddresses(OrderHeader& h, const std::function<QString(const char*)>& text);
} // namespace detail

} // namespace orders
