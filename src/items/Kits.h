#pragma once
// Kits: a named group of items that an order expands into lines. The kit row and its members are saved
// together; the members are replaced whole on every save.

#include "Outcome.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace items {

struct KitEntry {
    int itemId = 0;
    QString text; // name " -- " description, as the lists show it
};

struct Kit {
    QString name;
    bool inactive = false;
    std::vector<KitEntry> members; // in item name order
};

class Kits {
public:
    static std::vector<KitEntry> activeItems(); // every active item, in name order
    static QStringList names();                 // every kit, active or not
    static std::optional<Kit> load(const QString& name);
    // Permission, a name and at least one member; then the kit row and its members in one transaction.
    static Outcome save(const QString& name, bool inactive, const std::vector<int>& memberIds);
    // Removes the kit and its members in one transaction.
    static void remove(const QString& name);
};

inline const QString kNoItemSelected = QStringLiteral("No Item selected.");
inline const QString kNoItemSelectedTitle = QStringLiteral("No Item Selected");
inline const QString kKitRequired = QStringLiteral("Kit Name and one or more items are required.");
inline const QString kKitRequiredTitle = QStringLiteral("Required Fields");
inline const QString kNoKitSelected = QStringLiteral("No Kit selected.");
inline const QString kNoKitSelectedTitle = QStringLiteral("No Kit Selected");
inline const QString kKitDeleteQuestion = QStringLiteral("Are you sure you want to delete the '%1' Kit?");
inline const QString kKitDeleteTitle = QStringLiteral("Delete Confirmation");
inline const QString kKitActive = QStringLiteral("Active");
inline const QString kKitInactive = QStringLiteral("InActive");

} // namespace items
