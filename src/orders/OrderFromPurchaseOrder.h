#pragma once
// A container sales order made from a saved purchase order ("Create Sales Order" on the purchase order): one
// order line per purchase order line, with its line number, quantity and weights, sold at the item's FOB
// price and costed at what the vendor is charged on the purchase order. Nothing is written here; the order
// window's own save stores the order once the user has completed it.

#include "OrderDraft.h"
#include "PurchaseOrderDraft.h"

namespace orders {

// The order lines, in the purchase order's line order. A line whose item no longer exists (or that names
// none) is left out; an item without an FOB price sells at 0.
std::vector<OrderLine> linesFromPurchaseOrder(const std::vector<purchasing::PoLine>& poLines);

// A new container order ("Container", marked as made from a purchase order) holding those lines, totalled.
OrderDraft orderFromPurchaseOrder(const purchasing::PurchaseOrderDraft& po, const QDate& today = QDate::currentDate());

// Whether the window's order holds anything the conversion would throw away: a stored order, lines, or a
// chosen customer.
bool holdsOrder(const OrderDraft& d);

inline const QString kReplaceOrder =
    QStringLiteral("Sales Order Entry already holds an order that is not saved. "
                   "Discard it and start the sales order for purchase order %1?");
inline const QString kReplaceOrderTitle = QStringLiteral("Create Sales Order");

} // namespace orders
