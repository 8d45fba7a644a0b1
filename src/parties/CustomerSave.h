#pragma once
// Saving the customer screen: the checks before anything is written, then one write of the whole row.
// The customer is found by its name (trimmed, as the database compares names); a name no customer has adds
// a new row. Texts left empty on the screen keep what the row holds, except the freight account, the memos
// and the notes, which are stored empty; the credit limit and ocean freight rate become 0.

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

    struct Result {
        bool created = false;
        QString name; // the name as stored
        int id = 0;
    };
    // Writes the customer (check() first; throws db::DbError). DateEntered and Name are written only when
    // the row is created; EnteredBy takes the logged-in user on every save.
    static Result save(const CustomerRecord& c);
};
