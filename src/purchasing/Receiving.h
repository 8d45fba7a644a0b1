#pragma once
// Receiving goods on the purchase order on screen: every line in full, the rolls of one receiver number,
// taking back the rolls of one receiver number, or a received quantity typed into a line. Each only changes
// the lines; the save journals the receipt, flags the rolls counted here and moves the stock.

#include "Outcome.h"
#include "PurchaseOrderDraft.h"

namespace purchasing {

// "Receive All": every line's received quantity becomes its ordered quantity.
void receiveAll(PurchaseOrderDraft& d);
// "Receive Rolls": adds the yards of the receiver number's rolls not yet received (and not deleted) to the
// lines they were labelled from, raising an ordered quantity they exceed (with a message naming the item).
// Each roll is kept with its version as counted; the save flags it only while it is still so.
// Returns false, changing nothing, when the order is not saved or no receiver number is chosen.
bool receiveRolls(PurchaseOrderDraft& d);
// "UNRECEIVE Rolls": takes the yards of the receiver number's received rolls off their lines, each only while
// it is still on hand at the order's location (as opened) under its line's item; rolls shipped, deleted or
// moved to another location or item since are left out and named in one message (kRollsLeftOut).
bool unreceiveRolls(PurchaseOrderDraft& d);
// A received quantity typed into line `index`: above the ordered quantity, asks whether to raise the order
// (Yes) or to receive only what was ordered (No); the extensions and totals follow in every case.
void checkExcessReceipt(PurchaseOrderDraft& d, int index);
// The yards a line's received figure moved by since the purchase order was opened (a new line: all of it).
double receivedChange(const PurchaseOrderDraft& d, const PoLine& l);

// The save's check of the received quantities. The on hand of an item stocked in rolls is the yards of its
// rolls, so its lines receive only what the rolls counted into them bring ("Receive Rolls", "UNRECEIVE
// Rolls"): received yards typed on such a line (or set by "Receive All") are refused, naming the items, and
// nothing is saved. Items kept without rolls (NonRoll) and non-inventory items take typed receipts. Nothing is
// refused while no line's received quantity changed since the order was opened.
Outcome checkRollReceipts(const PurchaseOrderDraft& d);

} // namespace purchasing
