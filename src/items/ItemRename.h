#pragma once
// Gives a stored item a new, unused name and carries it into the sales order, purchase order and shipment
// lines that copy the name, and into pending requisitions. Rolls and the receipt journal keep the name they
// were written with.

#include "NameRename.h"
#include "Outcome.h"

#include <QString>

namespace items {

class ItemRename {
public:
    // Permission, required name, name in use, the question; then the four changes in one transaction.
    // Asks and tells through the prompter; returns true when the item was renamed.
    static bool rename(int itemId, const QString& typedNewName);

    // The columns that take an item's new name, besides Item.Name.
    static const renames::Rule& rule();
};

inline const QString kRenameRequiredText = QStringLiteral("New Name is a required field.");
inline const QString kRenameRequiredTitle = QStringLiteral("Required Field");
inline const QString kRenameExistsText =
    QStringLiteral("The new item name you have entered already exists in the database.  Please choose another name.");
inline const QString kRenameExistsTitle = QStringLiteral("Item Exists");
inline const QString kRenameQuestion = QStringLiteral("Are you sure you want to change this item's name to %1?");
inline const QString kRenameQuestionTitle = QStringLiteral("Confirm Change");
inline const QString kRenamedText = QStringLiteral("The item's name has been changed");
inline const QString kRenamedTitle = QStringLiteral("Name Changed");
inline const QString kRenameGoneText =
    QStringLiteral("This item is no longer in the database; another workstation may have deleted it. Nothing was changed.");
inline const QString kRenameGoneTitle = QStringLiteral("Item Not Found");

} // namespace items
