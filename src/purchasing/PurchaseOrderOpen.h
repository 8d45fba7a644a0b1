#pragma once
// Bringing a stored purchase order onto the screen: for change, or, in copy mode, as the start of a new
// order with the stored order's vendor, ship-to, memo, charges and lines (nothing received, dated today).

#include "PurchaseOrderDraft.h"

namespace purchasing {

// A fresh draft for the stored order `po`: nothing of what the window held before stays. `found` tells
// whether the order is stored; when it is not, only the receiver lists are filled.
PurchaseOrderDraft openPurchaseOrder(qint64 po, bool copying, const QDate& today, bool* found = nullptr);

// The stored lines of an order, in line order, with the yards put on roll labels per line ("Printed").
std::vector<PoLine> storedLines(const QString& poNumber);

// The grid rebuilt from the stored lines (after roll labels were printed): lines typed but not saved are
// replaced by the stored ones; the header, totals and the lines as opened stay.
void refreshLines(PurchaseOrderDraft& d);

// The receiver numbers of the order's rolls, not yet received and received, as the lists beside "Receive
// Rolls" and "UNRECEIVE Rolls" offer them.
void readReceivers(PurchaseOrderDraft& d, qint64 po);

} // namespace purchasing
