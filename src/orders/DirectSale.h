#pragma once
// A direct sale: the order is shipped, invoiced and paid in the save that stores it. Inside the save's
// transaction, after the order and its lines (every line stored as shipped in full), it writes one shipment
// with a line per order line, its invoice (terms "Direct Sale", due on the order date), one payment applied
// to the invoice (raising its `Paid`), and takes the shipped yards out of the stock on hand at the order's
// location, journalled "Shipment <ID> Entry (Direct Sale)". The invoice is printed by the window after the
// commit.

#include "OrderDraft.h"
#include "Outcome.h"

namespace orders {

struct DirectSalePosting {
    qint64 shipmentId = 0;
    qint64 invoiceId = 0;
};

// The direct-sale tests of the save, before anything is written: no line of a stocked roll item (below), a
// payment amount and type, the amount a number above 0 and not above the order total, and no down payment
// already held by the order.
Outcome checkDirectSale(const OrderDraft& d);

// A direct sale marks no roll shipped, so it refuses the lines of stocked roll items (rollitems: their on
// hand is the yards of their rolls, and the next inventory rebuild would put the sold yards back): such an
// order is saved as an order and its rolls shipped in Shipment Entry. Items kept without rolls, items not
// stocked and lines of no quantity pass. The window asks it when "Direct Sale" is ticked; the save asks it
// again.
Outcome checkDirectSaleItems(const OrderDraft& d);

// The form's part before the save: every line shipped in full and the dates set to the order date.
void prepareDirectSale(OrderDraft& d);

// Writes the shipment, its lines, the invoice, the payment and the stock postings of the saved order `id`.
DirectSalePosting postDirectSale(const OrderDraft& d, qint64 id, const QDate& today);

} // namespace orders
