#pragma once
// The on-order and on-hand figures a purchase order moves at its ship-to location: each line counts its
// open yards (ordered - received) as on order and its received yards as on hand, unless the order is void.
// A save takes out what the lines contributed as the order was opened (at the location it was opened with)
// and puts in what the lines contribute now (at the location chosen now), each amount journalled.

#include "PurchaseOrderDraft.h"

namespace purchasing {

// Posts the stock of a save whose header and lines are written (the draft's number is the stored one).
// Runs inside the save's transaction.
void postPurchaseOrderStock(const PurchaseOrderDraft& d, const QDate& today);

} // namespace purchasing
