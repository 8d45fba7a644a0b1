#pragma once
// Saving the sales order on screen, all of it or nothing, in one transaction: the `Orders` row (by the ID
// it was opened with), its `OrderItems` rows (replaced whole), the reservation moves with their journal
// rows, the down payment, the status and the amounts of the order's invoices. A refusal writes nothing; a
// database failure rolls everything back (db::DbError passes to the caller) so the window keeps what was
// typed. A direct sale is shipped, invoiced and paid in the same transaction (DirectSale.h). An order made
// from a requisition approves it. Printing and the hand-over to shipment entry are the window's, after the
// commit.

#include "OrderDraft.h"
#include "Outcome.h"

namespace orders {

struct SaveResult {
    Outcome outcome;
    qint64 orderId = 0;
    qint64 invoiceId = 0; // a direct sale's invoice, printed by the window after the commit
};

// `shipNow` is "Save and Ship": refused for a direct sale before anything else.
SaveResult saveOrder(const OrderDraft& d, bool shipNow = false, const QDate& today = QDate::currentDate());

// The required-field tests of the save, without saving.
Outcome checkOrder(const OrderDraft& d, bool shipNow = false);

namespace detail {
// Called between writing the lines and the reservation (tests make a save fail there).
void setAfterLinesHook(void (*hook)());
} // namespace detail

} // namespace orders
