#pragma once
// Opening a saved shipment: its header, the other shipments' charges, the order's lines with this shipment's
// quantities and rolls put back (UpdateShipQuantities). The draft is emptied first: nothing of what the
// window held before (rolls, modes, snapshot) stays.

#include "ShipmentDraft.h"

namespace shipping {

// Fills the draft from shipment `id`; a shipment that does not exist leaves only the emptied draft.
// Returns false then.
bool openShipment(ShipmentDraft& d, qint64 id);
// Puts the saved quantities and rolls of shipment d.id into a grid laid out by refreshGrid. A line billed
// without roll detail (a direct sale) shows its yards as one roll on its main row.
void updateShipQuantities(ShipmentDraft& d);

} // namespace shipping
