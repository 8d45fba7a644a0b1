#pragma once
// A sales order's status word, recomputed from its shipment lines and the payments on its invoices, and
// the order flags that the browsers and documents set.

#include <QString>

namespace orderstatus {
// The five words UpdateOrderStatus writes, and the one order entry sets.
inline const QString kOpen = QStringLiteral("Open");
inline const QString kPartiallyShipped = QStringLiteral("Partially Shipped");
inline const QString kFullyShipped = QStringLiteral("Fully Shipped");
inline const QString kPaid = QStringLiteral("Paid");
inline const QString kPartiallyPaid = QStringLiteral("Partially Paid");
inline const QString kVoid = QStringLiteral("Void");
} // namespace orderstatus

// Recomputes and writes `Orders.Status` of one order. Give the order (orderId > 0), or 0 and the invoice
// that just received money (the order is then the invoice's). The word, by the first test that holds:
//   no line shipped in full or otherwise            "Open"
//   some line shipped, not every line in full       "Partially Shipped"
//   every line shipped in full, nothing paid        "Fully Shipped"
//   every line in full, paid equals the order total "Paid"
//   every line in full, any other amount paid       "Partially Paid"
// A line's shipped yards are the sum of its shipment lines; "in full" means exactly its quantity. Paid is
// the sum of Amount + Adjustment over the payment rows of the order's invoices, an empty part counting as
// 0; amounts are compared in cents. A void order is recomputed too: keeping it void is the caller's
// business. An order or invoice that does not exist changes nothing.
void UpdateOrderStatus(int orderId, int invoiceId = 0);

// Sets `Orders.PickTicketPrinted` to 1.
void MarkPickTicketPrinted(int orderId);

// Flips `Orders.Flagged`: a set flag is cleared, anything else (an empty flag included) is set.
void ToggleOrderFlag(int orderId);
