#pragma once
// Ship methods: added, given new names and deleted. Orders and shipments hold a ship method by its name
// text, so a new name is carried into them and a deleted method leaves them an empty text; each change is
// one transaction.

#include <QString>
#include <QStringList>

class ShipMethods {
public:
    static inline const QString kRequired = QStringLiteral("Shipping Name is Required.");
    static inline const QString kRequiredTitle = QStringLiteral("Required Fields");
    static inline const QString kDeleteConfirm = QStringLiteral(
        "Are you sure you want to delete the selected Shipping Method? It will remove it from all existing Orders "
        "and Shipments.");
    static inline const QString kDeleteConfirmTitle = QStringLiteral("Delete Confirmation");

    static QStringList names();

    // Saves the typed name (trimmed, must not be empty) as the method chosen (`chosen`), or as a new method
    // when none is chosen or the chosen one is gone. When the name differs from the chosen one (letter case
    // counts), the orders and shipments of the chosen method take the new name. Throws db::DbError.
    static void save(const QString& chosen, const QString& typedName);

    // Empties the method in orders and shipments and deletes it (throws db::DbError).
    static void remove(const QString& name);
};
