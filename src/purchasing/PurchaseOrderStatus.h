#pragma once
// Closing and voiding the purchase order on screen. Both prepare the lines and status and then the window
// saves; re-opening (reopenPurchaseOrder, PurchaseOrderLines.h) only changes the status the next save writes.

#include "PurchaseOrderDraft.h"

namespace purchasing {

// "Close PO": asks; Yes sets "Closed" and every line's ordered quantity to its received quantity (the
// extensions and totals follow). Returns true when the order is to be saved.
bool closePurchaseOrder(PurchaseOrderDraft& d);

enum class VoidStep {
    CloseWindow, // a new order: nothing to void, the window closes
    Save,        // voided: the order is to be saved
    Nothing,     // declined: nothing changed
};
// "Void PO": for a stored order asks; Yes sets "Void" and puts the lines back as they were opened (lines
// added in the window are dropped, stored lines removed in the window stay removed).
VoidStep voidPurchaseOrder(PurchaseOrderDraft& d);

} // namespace purchasing
