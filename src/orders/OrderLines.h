#pragma once
// Editing the lines of the order on screen: Insert (add a line, write back the line loaded for change, or
// expand a kit into one line per active member), Remove, Clear, loading a grid line into the entry, the
// extensions of the line being composed, the order totals, the header reset, "Copy Billing" and reopening.
// Nothing here writes to the database except a retained price the user agrees to store.

#include "OrderDraft.h"

namespace orders {

// The extensions of the line being composed, recomputed from its quantity (all three) or price (price
// extension only); plain products, not rounded.
void quantityChanged(LineEntry& e);
void priceChanged(LineEntry& e);

// Total weight, subtotal, total cost and order total from the lines and the header charges:
//   total = (subtotal + freight + misc - discount% / 100 x subtotal) x (1 + tax% / 100)
// An empty or non-numeric charge counts as 0. Nothing is rounded.
void updateTotals(OrderDraft& d);

// The payment against the order total: an empty payment, or a number that is 0 or not above the total, sets the
// order balance to the total less the payment; any other payment leaves the balance as it was.
enum class PaymentCheck { Accepted, TooLarge, NotNumeric };
PaymentCheck applyPayment(OrderHeader& h);

// Insert. Returns true when a line was placed (added, written back or merged) or a kit was expanded.
bool insertLine(OrderDraft& d);
// Remove the line at `index` (0-based) of the grid, once the user confirms. Refused on a stored order any
// of whose stored lines has shipped yards. Returns true when the line was removed.
bool removeLine(OrderDraft& d, int index);
// A grid line chosen: its cells into the entry, its number as the line loaded for change.
void selectLine(OrderDraft& d, int index);
// "Clear": the next Insert adds a new line.
void clearLineEntry(OrderDraft& d);
// The entry reset after each line placed or removed (the partner's customers get their item status).
void applyPartnerLineDefaults(OrderDraft& d);

// Asks whether to open the order; Yes makes it "Open" (remembering whether it had been void).
bool reopenOrder(OrderDraft& d);

// The header back to a new order's values before a customer's row fills it (lines, identity, status,
// location, sale type, freight amount and customer memo stay, and so does a down payment the order holds).
void resetOrderHeader(OrderDraft& d, const QDate& today = QDate::currentDate());
// "Copy Billing": the bill-to name, first address line, city, state and zip into the alternate ship-from.
void copyBilling(OrderHeader& h);

} // namespace orders
