#pragma once
// Giving a vendor a new name, carried in one transaction into every table that holds vendor names: the
// vendor, its items, its purchase orders and its rolls.

#include "RenameCheck.h"

#include <QString>
#include <QStringList>

class VendorRename {
public:
    static inline const QString kRequired = QStringLiteral("New Name is a required field.");
    static inline const QString kRequiredTitle = QStringLiteral("Required Field");
    static inline const QString kApostrophe = QStringLiteral("You cannot use apostrophe in vendor names");
    static inline const QString kApostropheTitle = QStringLiteral("Invalid Input");
    static inline const QString kExists = QStringLiteral(
        "The new Vendor name you have entered already exists in the database.  Please choose another name.");
    static inline const QString kExistsTitle = QStringLiteral("Vendor Exists");
    static inline const QString kNotFoundTitle = QStringLiteral("Vendor Not Found");
    static inline const QString kConfirmTitle = QStringLiteral("Confirm Change");
    static inline const QString kDone = QStringLiteral("The Vendor's name has been changed");
    static inline const QString kDoneTitle = QStringLiteral("Name Changed");

    static QString confirmation(const QString& newName);
    static QString notFound(const QString& oldName);

    using Check = RenameCheck;
    static Check check(const QString& oldName, const QString& typedNewName);

    static const QStringList& holdingColumns();

    // Throws db::DbError; nothing is changed then.
    static void apply(const QString& oldName, const QString& typedNewName);
};
