#pragma once
// The layouts of the purchase order documents: the purchase order sent to the vendor and the receipt of one
// delivery. Both carry the order's header, the vendor's address and the ship-to block on every page, one
// line per order line (or receipt row), and their totals at the end. The objects that show money figures
// carry names, so that the procedures can leave them out for a redacted copy.

#include "ReportLayout.h"

#include <QStringList>

namespace layouts {

report::Layout crptPurchaseOrderReport();
report::Layout crptPurchaseOrderReceiptReport();

// The names of the money objects a redacted purchase order suppresses: price each, price extension,
// subtotal, freight, miscellaneous and total (their headings and captions go with them).
const QStringList& purchaseOrderMoneyObjects();
// The receipt's: price each, price extension and their total.
const QStringList& receiptMoneyObjects();

} // namespace layouts
