#pragma once
// Ending an order on the window: "Void Order" cancels a stored order that has shipped nothing and releases
// what it reserves, at once and in one transaction; "Close Order" cuts every line down to what has shipped,
// which the next save stores (releasing only the unshipped rest).

#include "OrderDraft.h"

namespace orders {

enum class VoidResult {
    Kept,        // refused or declined: nothing written, the window stays
    CloseWindow, // voided, or a new order that was never stored: the window closes
};

// Refuses while any line shows shipped yards; asks; then sets the status "Void" and releases, line by line,
// what the stored lines reserve now (ordered less shipped) at the order's stored location, each release
// journalled "Order <ID> Edit". An order already void is not released twice. A new order writes nothing.
VoidResult voidOrder(const OrderDraft& d, const QDate& today = QDate::currentDate());

// Asks; then every line's quantity becomes its shipped quantity, with its extensions and the totals.
bool closeOrder(OrderDraft& d);

} // namespace orders
