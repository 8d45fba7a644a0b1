#pragma once
// Saving the shipment on the entry window, all of it or nothing, in one transaction: the `Shipment` row, its
// lines and roll detail (replaced whole), the rolls booked on it and their scans used, the shipped yards on
// the order lines, the stock on hand and reserved with their journal, the order's ship date, the shipment's
// one invoice (its total by InvoiceTotal), the order's first down payment not yet moved turned into a receipt
// applied to that invoice, and the order's status. A new shipment, an edit (postings by the difference from
// the quantities as saved, line by line) and a reversal (a new shipment with negative figures that returns its
// rolls) take the same road. Nothing is printed here.
//
// Several workstations may ship at once: stock figures and shipped yards move by relative updates on rows
// created when missing; a roll is booked only while no other shipment holds it, so a roll another workstation
// shipped meanwhile is refused with a plain message and nothing of the save stays. The order row is locked
// first, then the shipment, its rolls (ascending), the order lines, the stock rows (ascending item, location),
// the invoice and the payments.

#include "Outcome.h"
#include "ShipmentDraft.h"

namespace shipping {

struct SaveResult {
    Outcome outcome;
    qint64 shipmentId = 0;
    qint64 invoiceId = 0;
};

// Refuses without "Shipment Entry", without a customer, an order, a ship-from location or a line, and
// typed yards on a line of an item stocked in rolls (checkRollLines), before anything is written.
// A database failure throws db::DbError, and nothing of the save stays written: the draft can be saved
// again as it stands and posts once.
SaveResult saveShipment(const ShipmentDraft& d, const QDate& today = QDate::currentDate());

} // namespace shipping
