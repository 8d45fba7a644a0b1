#pragma once
// Saving the purchase order on screen, all of it or nothing: the header, the lines (replaced whole), the
// receipt of every change of a received quantity since the order was opened, the received flags of the
// rolls counted into the lines, and the on-order and on-hand figures with their journal. The status stored
// is "Open" for a new order, else the status shown; an order that is not void and whose every line is
// received in full is stored "Closed".

#include "Outcome.h"
#include "PurchaseOrderDraft.h"

#include <optional>

namespace purchasing {

// A receipt: the rows one save wrote to the receipt journal.
struct ReceiptKey {
    qint64 po = 0;
    QDate date;
    int count = 0; // the number of the receipt of this order on this date
};

struct SaveResult {
    Outcome outcome;
    qint64 po = 0;                      // the stored number (assigned by the database for a new order)
    std::optional<ReceiptKey> receipt;  // when the save wrote one; it is printed after the save
};

// Refuses without "Purchase Order Entry", without a vendor, a location or a line, and when a line of an item
// stocked in rolls received yards that no counted roll brought (checkRollReceipts); inside its transaction,
// when the order changed on another workstation since it was opened, when a void or another ship-to location
// meets rolls received on the order, or when a counted roll changed since it was counted
// (PurchaseOrderRolls.h). Otherwise writes everything in one transaction (a database failure throws
// db::DbError and nothing stays written).
SaveResult savePurchaseOrder(const PurchaseOrderDraft& d, const QDate& today = QDate::currentDate());

// Whether every line is received in full (ordered and received quantities equal as numbers).
bool fullyReceived(const std::vector<PoLine>& lines);

} // namespace purchasing
