#pragma once
// Vendors: looked up, added and changed by their name; deleted with their purchase orders and items moved
// to the vendor "Other". Purchase orders, items and rolls hold a vendor by its name text.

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

    // Adds the vendor when no vendor has the name (trimmed), otherwise changes it; a field left empty keeps
    // the stored value. Returns the name as stored. The name must not be empty (throws db::DbError).
    static QString save(const VendorRecord& v);

    // Moves the vendor's purchase orders and items to "Other" and deletes the vendor, in one transaction.
    // Rolls keep the name they were received under. Does nothing for an empty name.
    static void remove(const QString& name);
};
