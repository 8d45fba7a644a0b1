#pragma once
// Purchase order entry's "Print Roll Labels" opens roll creation ("Roll Label Creation") on line 1 of the
// saved purchase order. The two windows live in libraries that do not know each other; they are joined here,
// where the program puts its subsystems together.

#include <QString>

class frmPurchaseOrderEntry;
class frmPrintRollLabelFromPO;

// Gives purchase order entry the way to open roll creation (its "Print Roll Labels" button is enabled from
// then on).
void ConnectRollLabelsToPurchaseOrders();

// What "Print Roll Labels" does for `form`: opens roll creation on line `line` of purchase order `po`, tied
// to that window's line grid, vendor and location. Returns the roll creation window, or nothing when the
// purchase order has no number yet.
frmPrintRollLabelFromPO* OpenRollLabelsForPurchaseOrder(frmPurchaseOrderEntry* form, const QString& po,
                                                         const QString& line);
