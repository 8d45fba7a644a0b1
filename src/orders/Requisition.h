#pragma once
// A requisition (an order request that came from outside, `OrderReqs` with its `OrderReqItems`) becomes a
// new sales order on the window: its header, addresses, memo and sales rep, and one line per requisition
// line added through the ordinary line entry (priced at the requisition's price). The requisition is marked
// "Approved" by the save of the order made from it, not before.

#include "OrderDraft.h"

#include <QStringList>

namespace orders {

struct RequisitionLoad {
    bool found = false;
    QStringList missingItems; // requisition lines whose item name names no item: not added
};

// Fills the (new) order from requisition `id`.
RequisitionLoad loadRequisition(OrderDraft& d, qint64 id);

} // namespace orders
