#pragma once
// Saving the customer screen: the checks before anything is written, then one write of the whole row.
// A customer the screen loaded is saved by the ID it was loaded with; one that was renamed or deleted at
// another workstation meanwhile is not saved (and nothing is created): the user is told. A customer not
// loaded is added as a new row; the unique index on the name refuses one that another workstation added
// first. Texts left empty on the screen keep what the row holds, except the freight account, the memos and
// the notes, which are stored empty; the credit limit and ocean freight rate become 0.

#include "CustomerRecord.h"
#include "Outcome.h"

#include <QString>

class CustomerSave {
public:
    static inline const QString kRequired =
        QStringLiteral("State, Terms, Sales Rep, Type, and Ship Zone are required.");
    static inline const QString kRequiredTitle = QStringLiteral("Required Fields");
    static inline const QString kNotANumber = QStringLiteral("You must enter a numeric value.");
    static inline const QString kInvalidEntryTitle = QStringLiteral("Invalid Entry");

    // The required fields (a name of blanks only counts as empty), then the number boxes: tax and discount
    // percent, credit limit and ocean freight rate must each be empty or a number. Refused with the box to
    // put the focus in, when there is one.
    static Outcome check(const CustomerRecord& c);

    static inline const QString kNotSavedTitle = QStringLiteral("Customer Not Saved");
    // %1: the customer's name.
    static inline const QString kGone = QStringLiteral(
        "The customer %1 was deleted at another workstation after you opened it. Nothing was saved.");
    static inline const QString kRenamed = QStringLiteral(
        "The customer %1 was renamed at another workstation after you opened it. Nothing was saved; open the "
        "customer under its new name to make your changes.");
    static inline const QString kExists = QStringLiteral(
        "A customer named %1 already exists: it was added at another workstation while you typed. Nothing was "
        "saved; choose the customer from the list to change it.");

    struct Result {
        bool created = false;
        QString name; // the name as stored
        int id = 0;
        Outcome outcome; // refused when the loaded customer is gone or renamed, or the new name exists
    };
    // Writes the customer (check() first; throws db::DbError): by c.id when it is set (the customer as
    // loaded), as a new row otherwise. DateEntered and Name are written only when the row is created;
    // EnteredBy takes the logged-in user on every save.
    static Result save(const CustomerRecord& c);
};
