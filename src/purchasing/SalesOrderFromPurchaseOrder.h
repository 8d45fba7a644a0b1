#pragma once
// A container sales order made from a saved purchase order ("Create Sales Order") is sales order entry's
// work: it registers here how to do it. Until it has, the window does not offer the box.

#include "PurchaseOrderDraft.h"

#include <functional>

namespace purchasing {

using SalesOrderMaker = std::function<void(const PurchaseOrderDraft&)>;

void setSalesOrderMaker(SalesOrderMaker maker);
bool canMakeSalesOrder();
// Hands the saved order (its number set) to sales order entry; nothing when none is registered.
void CreateSalesOrderFromPO(const PurchaseOrderDraft& saved);

} // namespace purchasing
