#pragma once
// Stock locations: the Location table, saved by name, and the delete that rewrites the name to "DELETED" in
// the orders, shipments, purchase orders and inventory journal that hold it and removes its stock rows.

#include "Outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace items {

struct LocationValues {
    QString name, description, address1, address2, city, state, zip;
    bool inactive = false;
};

class Locations {
public:
    static QStringList names(); // every location, inactive ones included, in name order
    static std::optional<LocationValues> load(const QString& name);
    // Permission and required name; a name that exists is edited, another one inserted. Fields left empty
    // keep what the row holds.
    static Outcome save(const LocationValues& v);
    // The permission test of the delete (asked before the question).
    static Outcome mayDelete();
    // Runs the cascade in one transaction for the location of that name, or, when no Location row is left,
    // for the rows that still name it; returns false when nothing named it (nothing was changed). Throws
    // Refused (kLocationHasRolls), writing nothing, while rolls are on hand there (received, not shipped, not
    // deleted).
    static bool remove(const QString& name);
};

inline const QString kLocationRequired = QStringLiteral("Name is Required.");
inline const QString kLocationRequiredTitle = QStringLiteral("Required Fields");
inline const QString kLocationApostrophe = QStringLiteral("You cannot use apostrophe in location names");
inline const QString kLocationDeleteQuestion = QStringLiteral(
    "Are you sure you want to permanently delete the selected Location? This will change any exiting "
    "orders/shipments/purchase orders to a different location and remove all inventory for the selected location. "
    "It cannot be undone.");
inline const QString kLocationDeleteTitle = QStringLiteral("Delete Confirmation");
inline const QString kDeletedLocation = QStringLiteral("DELETED");
inline const QString kLocationNotFound = QStringLiteral("There is no location named %1; nothing was deleted.");
inline const QString kLocationNotFoundTitle = QStringLiteral("Location Not Found");
inline const QString kLocationHasRolls = QStringLiteral(
    "Location %1 cannot be deleted: %2 on hand there. Ship, move or delete those rolls first. Nothing was "
    "deleted.");
inline const QString kLocationHasRollsTitle = QStringLiteral("Rolls On Hand");

} // namespace items
