#pragma once
// A purchase order for the goods of a sales order (the order browser's "Create PO"): one line per sales
// order line, with the sales order's line number and whole ordered quantity, priced at the item's factory
// cost. Nothing is written; the user chooses the vendor and location and saves the purchase order.

#include "PurchaseOrderDraft.h"

namespace purchasing {

// The purchase order lines for the sales order `orderId`, in line order. A line whose item no longer
// exists is left out (a purchase order line needs an item); an empty factory cost or weight counts as 0.
std::vector<PoLine> linesFromSalesOrder(qint64 orderId);

// Whether the window's order holds anything a conversion would throw away: a stored order, lines, or a
// chosen vendor.
bool holdsPurchaseOrder(const PurchaseOrderDraft& d);

inline const QString kReplacePurchaseOrder =
    QStringLiteral("Purchase Order Entry already holds a purchase order that is not saved. "
                   "Discard it and start a purchase order from sales order %1?");
inline const QString kReplacePurchaseOrderTitle = QStringLiteral("Create PO");

} // namespace purchasing
