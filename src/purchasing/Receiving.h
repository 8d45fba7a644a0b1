#pragma once
// Receiving goods on the purchase order on screen: every line in full, the rolls of one receiver number,
// taking back the rolls of one receiver number, or a received quantity typed into a line. Each only changes
// the lines; the save journals the receipt, flags the rolls counted here and moves the stock.

#include "PurchaseOrderDraft.h"

namespace purchasing {

// "Receive All": every line's received quantity becomes its ordered quantity.
void receiveAll(PurchaseOrderDraft& d);
// "Receive Rolls": adds the yards of the receiver number's rolls not yet received (and not deleted) to the
// lines they were labelled from, raising an ordered quantity they exceed (with a message naming the item).
// Returns false, changing nothing, when the order is not saved or no receiver number is chosen.
bool receiveRolls(PurchaseOrderDraft& d);
// "UNRECEIVE Rolls": takes the yards of the receiver number's received rolls off their lines.
bool unreceiveRolls(PurchaseOrderDraft& d);
// A received quantity typed into line `index`: above the ordered quantity, asks whether to raise the order
// (Yes) or to receive only what was ordered (No); the extensions and totals follow in every case.
void checkExcessReceipt(PurchaseOrderDraft& d, int index);

} // namespace purchasing
