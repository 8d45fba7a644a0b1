#pragma once
// Which items keep their on-hand figure by their rolls. An item is a roll item unless it is marked `NonRoll`
// (an empty mark reads as 0): the inventory rebuild sets a roll item's on hand at each location to the yards
// of its rolls on hand there, so its on hand moves only with its rolls (received, shipped on a shipment,
// split, counted, edited in the roll navigator). An item kept without rolls keeps the figure its postings
// make (direct sales, typed shipment yards, "Adjust Inventory"). The rebuild and the rules that refuse to move
// a roll item's on hand without a roll read the rule here.

#include "Outcome.h"

#include <QList>
#include <QString>

namespace rollitems {

// SQL condition: true when the item whose ID is in the column `itemColumn` (a column name of the program's own
// query, such as "ItemLocation.Item"; never a value) is kept without rolls. An item that is not there counts as a
// roll item, as the rebuild counts it.
QString keptWithoutRolls(const char* itemColumn);

inline const QString kStockedInRollsTitle = QStringLiteral("Stocked In Rolls");

// Refuses when any of `items` (item IDs) is a stocked roll item: an item there, not marked NonRoll and not
// marked NonInventory. Items not stocked have no rolls and no on hand any screen reads, so nothing refuses
// them; IDs of items that are not there (and 0, no item) pass too. The refusal is `message` with %1 replaced
// by the names of those items in name order ("Twill, Velour"), under kStockedInRollsTitle, focusing `field`.
Outcome refuseStockedRollItems(const QList<int>& items, const QString& message, const QString& field);

} // namespace rollitems
