#pragma once
// Giving a customer a new name. Other records hold a customer by its name text, so the new name is carried
// into every table that holds customer names, all in one transaction: nothing stays attached to the old
// name, and a failure leaves every row as it was.

#include "RenameCheck.h"

#include <QString>
#include <QStringList>

class CustomerRename {
public:
    static inline const QString kRequired = QStringLiteral("New Name is a required field.");
    static inline const QString kRequiredTitle = QStringLiteral("Required Field");
    static inline const QString kApostrophe = QStringLiteral("You cannot use apostrophe in customer names");
    static inline const QString kApostropheTitle = QStringLiteral("Invalid Input");
    static inline const QString kExists = QStringLiteral(
        "The new customer name you have entered already exists in the database.  Please choose another name.");
    static inline const QString kExistsTitle = QStringLiteral("Customer Exists");
    static inline const QString kNotFoundTitle = QStringLiteral("Customer Not Found");
    static inline const QString kConfirmTitle = QStringLiteral("Confirm Change");
    static inline const QString kDone = QStringLiteral("The customer's name has been changed");
    static inline const QString kDoneTitle = QStringLiteral("Name Changed");

    // "Are you sure you want to change this customer's name to <new name as typed>?"
    static QString confirmation(const QString& typedNewName);
    static QString notFound(const QString& oldName);

    using Check = RenameCheck;
    // Whether the rename may go on: a new name (trimmed) that is given, holds no apostrophe and no stored
    // customer has (the customer's own name included); and an old name that is a stored customer's.
    static Check check(const QString& oldName, const QString& typedNewName);

    // The columns that hold a customer's name, as "Table.Column".
    static const QStringList& holdingColumns();

    // Carries the new name (trimmed) into every holding column (throws db::DbError; nothing is changed then).
    static void apply(const QString& oldName, const QString& typedNewName);
};
