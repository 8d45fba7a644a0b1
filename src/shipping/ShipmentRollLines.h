#pragma once
// A line of an item stocked in rolls ships only the yards of the rolls loaded into the shipment (scanned and
// loaded with "Load Scans", or carried by the saved shipment): those rolls are marked shipped by the save, so
// the item's on hand and its rolls on hand fall together. Yards typed on its main row, or on a roll row that
// carries no loaded roll, would leave the on-hand figure while every roll stays on the shelf, and the next
// inventory rebuild would put them back; the save refuses them before it writes anything. Items kept
// without rolls (NonRoll) and items not stocked ship typed yards as they always have.

#include "Outcome.h"
#include "ShipmentDraft.h"

#include <map>

namespace shipping {

// By line number, the yards of the rows that carry no loaded roll: the main row's own Rolls x Yards/Roll and
// those of its roll rows whose roll number is not one of `rolls`. Lines without such yards are left out.
std::map<int, double> typedYards(const std::vector<ShipRow>& rows, const QStringList& rolls);

// Refuses, naming the items, a new shipment or an edit whose lines of stocked roll items ship typed yards
// (for an edit: typed yards other than those the shipment was saved with, so a shipment saved with typed
// yards earlier can still be edited in everything else). A reversal returns what was saved and is not asked.
Outcome checkRollLines(const ShipmentDraft& d);

} // namespace shipping
