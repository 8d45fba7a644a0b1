#pragma once
// Correcting the on-hand quantity of items at one location by hand: every active stocked item with its
// on-hand figure there, a signed adjustment per item, and a save that adds each adjustment to the stored
// figure (a relative update; a missing stock row is added) and journals it "INV. ADJ: " + the description,
// all in one transaction. Only the active locations are accepted, and only items kept without rolls are
// adjusted: the on hand of an item stocked in rolls follows its rolls.

#include "Outcome.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace rolls {

struct AdjustableItem {
    int id = 0;
    QString name;
    QString onHand; // the stored figure plus 0.001, to cents (a tie to even); "0" when there is none
    QString description;
    QString category;
    QString vendor;
};

struct ItemAdjustment {
    int item = 0;
    double adjustment = 0;
};

class InventoryAdjustment {
public:
    // The names of the active locations, by name.
    static QStringList locations();
    // The active stocked items (not inactive, not non-inventory) with their on hand at the location, by name.
    static std::vector<AdjustableItem> items(const QString& location);
    // The on-hand figure as the grid shows it.
    static QString onHandText(double stored);

    // Tests the permission "Inventory Adjustment", the description, and (when anything is adjusted) that
    // the location is one of the active locations and that no item is stocked in rolls (checkItems); then
    // posts the non-zero adjustments dated `day`. Throws db::DbError with nothing written.
    static Outcome save(const QString& location, const QDate& day, const QString& description,
                        const std::vector<ItemAdjustment>& adjustments);

    // Refuses non-zero adjustments of items stocked in rolls (rollitems): their on hand is the yards of their
    // rolls, and the next inventory rebuild would undo a figure typed here; they are corrected by their rolls
    // ("Adjust Inventory Roll", the roll navigator). Items kept without rolls are adjusted here.
    static Outcome checkItems(const std::vector<ItemAdjustment>& adjustments);
};

} // namespace rolls
