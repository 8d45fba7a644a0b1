#pragma once
// The rolls scanned against an order at the scan station, as shipment entry uses them: "Load Scans" turns
// the order's active scans into roll rows under their lines, "Clear Scans" discards them. ("Remove These
// Rolls" takes rolls back off a saved shipment: ShipmentRollRemoval.h.)

#include "Outcome.h"
#include "ShipmentDraft.h"

namespace shipping {

// Loads the active scans of the draft's order as roll rows ("Rolls" 1, the roll's yards and purchase order)
// directly under their line, lists them in d.rolls, takes the snapshot and recomputes the totals. A roll
// already on a roll row of the grid is not added again, so a second press ships nothing twice. A scan of a
// line the order lacks is told through the prompter and skipped. Refused without an order.
Outcome loadScans(ShipmentDraft& d);
// Discards every active scan of the order (one transaction-free statement).
void clearScans(qint64 orderId);

} // namespace shipping
