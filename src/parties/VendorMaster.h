#pragma once
// Vendors: looked up, added and changed by their name; deleted with their purchase orders and items moved
// to the vendor "Other". Purchase orders, items and rolls hold a vendor by its name text.

#include "Outcome.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

struct VendorRecord {
    QVariant id; // invalid for a vendor not yet stored
    QString name;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString zip;
    QString country;
    QString phone; // "(###) ###-####" as typed; empty when no digit was typed
    QString fax;
    QString email;
    QString website;
};

class VendorMaster {
public:
    static inline const QString kRequired = QStringLiteral("Name is Required.");
    static inline const QString kRequiredTitle = QStringLiteral("Required Fields");
    static inline const QString kDeleteConfirm = QStringLiteral(
        "Are you sure you want to permanently delete the selected Vendor? This will change any exiting purchase "
        "orders/vendors to a different vendor. It cannot be undone.");
    static inline const QString kDeleteConfirmTitle = QStringLiteral("Delete Confirmation");
    // What a deleted vendor's purchase orders and items name as their vendor.
    static inline const QString kOther = QStringLiteral("Other");

    static QStringList names();
    static QStringList states();

    // The stored vendor of that name (trimmed); nothing when there is none.
    static std::optional<VendorRecord> load(const QString& name);

    // Saves the vendor: the one it was loaded as (v.id), or a new one when v.id is not set (the vendor form's
    // save); a field left empty
    // keeps the stored value. A loaded vendor renamed or deleted at another workstation meanwhile is not saved
    // (nothing is created), nor a new one whose name another workstation saved first (the unique index
    // refuses it): the outcome says so. The name must not be empty (throws db::DbError).
    struct SaveResult {
        QString name; // as stored
        Outcome outcome;
    };
    static SaveResult saveChecked(const VendorRecord& v);
    // As saveChecked; a refusal is thrown as a db::DbError carrying its text. Without v.id, the vendor of
    // that name is changed when there is one.
    static QString save(const VendorRecord& v);

    static inline const QString kNotSavedTitle = QStringLiteral("Vendor Not Saved");
    static inline const QString kGone = QStringLiteral(
        "The vendor %1 was deleted at another workstation after you opened it. Nothing was saved.");
    static inline const QString kRenamed = QStringLiteral(
        "The vendor %1 was renamed at another workstation after you opened it. Nothing was saved; open the "
        "vendor under its new name to make your changes.");
    static inline const QString kExists = QStringLiteral(
        "A vendor named %1 already exists: it was added at another workstation while you typed. Nothing was "
        "saved; choose the vendor from the list to change it.");

    // Moves the vendor's purchase orders and items to "Other" and deletes the vendor, in one transaction.
    // Rolls keep the name they were received under. Does nothing for an empty name.
    static void remove(const QString& name);
};
