#pragma once
// The item master record: loading one item, saving it (with its picture and, for a copy, the continuity
// periods it takes over), deleting it, the duplicate-name test and the re-costing of its order lines.

#include "Outcome.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace items {

// An item as the form holds it: texts as typed, flags as ticked.
struct ItemValues {
    int id = 0; // 0 for a new item or a copy not yet saved
    QString name, category, vendor, vendorPartNumber, description;
    QString factoryCost, landedCost, fobPrice, warehousePrice; // plain numbers, "" when empty
    QString weight, yardsPerRoll, reorderPoint;
    bool inactive = false, nonInventory = false, discontinued = false, nonRoll = false, hideOnPS = false;
    QString binLocation, notes;
    QString image;           // file name of the picture
    bool hasPicture = false; // the row holds a small copy of it
    QDate dateEntered;
    QString enteredBy;
};

// What a save does to the item's picture.
struct PictureChange {
    enum class Kind { Keep, Store, Remove };
    Kind kind = Kind::Keep;
    QImage picture;   // Store: the picture 800 pixels wide
    QString fileName; // Store: the chosen file's name
};

// One continuity period taken over by a saved copy.
struct ContinuityCopy {
    QString customer, startDate, endDate, notes;
};

struct ItemSaveResult {
    Outcome outcome;
    int id = 0;        // the saved row's ID
    QString imageName; // the picture's file name as stored, when one was stored
};

class ItemMaster {
public:
    static std::optional<ItemValues> load(int id);

    // Permission, required fields, numbers, duplicate name; then the row, its picture and the copied
    // periods, all or nothing.
    static ItemSaveResult save(const ItemValues& v, const PictureChange& picture = {},
                               const std::vector<ContinuityCopy>& copiedContinuity = {});

    // Whether another item (not `exceptId`) bears the name, trimmed and compared without regard to case.
    static bool nameTaken(const QString& name, int exceptId = 0);

    // Refused while the item has order, purchase, shipment, stock, roll or journal rows; otherwise the item
    // goes together with its continuity periods, customer part numbers, customer prices and kit memberships.
    static Outcome remove(int id);

    // Gives the item's lines on orders dated from..to its current cost (landed for sale type "Regular",
    // factory otherwise) and extended cost; returns the number of lines changed.
    static int updateOrderCost(int id, const QDate& from, const QDate& to);
};

inline const QString kRequiredText =
    QStringLiteral("Name, Category, Description, Vendor and Vendor Part Number are required.");
inline const QString kRequiredTitle = QStringLiteral("Required Fields");
inline const QString kItemExistsText = QStringLiteral("An item with this name already exists");
inline const QString kItemGoneText =
    QStringLiteral("This item was deleted at another workstation after you opened it. Nothing was saved.");
inline const QString kItemGoneTitle = QStringLiteral("Item Not Saved");
inline const QString kItemExistsTitle = QStringLiteral("Item Exists");
inline const QString kNumericText = QStringLiteral("This field must be numeric.");
inline const QString kInvalidEntryTitle = QStringLiteral("Invalid Entry");
inline const QString kInUseText = QStringLiteral("This Item has been used in a previous transaction. It cannot be deleted.");
inline const QString kInUseTitle = QStringLiteral("Cannot Delete Item");
inline const QString kInKitText =
    QStringLiteral("This Item is a member of the following kits. Remove it from them before deleting it:");
inline const QString kDeleteTitle = QStringLiteral("Delete Confirmation");
inline const QString kUpdateCostText =
    QStringLiteral("This will update the costs on all orders in the system. Are you sure you want to continue?");
inline const QString kUpdateCostTitle = QStringLiteral("Confirmation");

} // namespace items
