#pragma once
// Editing the lines of the purchase order on screen: Insert (add a line, change the line loaded for change,
// or expand a kit into one line per kit item of the vendor), Remove, Update Items (one ETA for every line),
// the totals, and loading a line into the entry fields. Nothing here writes to the database; the save does.

#include "PurchaseOrderDraft.h"

namespace purchasing {

// Insert. Returns true when a line was added or changed (or a kit expanded).
bool insertLine(PurchaseOrderDraft& d);
// Remove the line at `index` (0-based), the one loaded for change. A stored order refuses while rolls were
// labelled for it, or while the line or a line after it has receipts (their line numbers would move).
// Returns true when the line was removed.
bool removeLine(PurchaseOrderDraft& d, int index);
// Update Items: asks, then gives every line the order's ETA as typed; "Invalid Date" when it holds none.
void updateItemEtas(PurchaseOrderDraft& d);
// The totals under the grid, from the lines' cells as they stand, freight and miscellaneous.
void updateTotals(PurchaseOrderDraft& d);
// A line chosen in the grid: its cells into the entry fields, its number as the line loaded for change.
void selectLine(PurchaseOrderDraft& d, int index);
// Both extensions of a line worked out again from its quantity.
void recomputeExtensions(PoLine& line);
// Asks whether to open the order; Yes sets the status "Open". Returns the answer.
bool reopenPurchaseOrder(PurchaseOrderDraft& d);

} // namespace purchasing
