#pragma once
// Giving a customer, vendor or item a new name. Other tables hold such a record by a copy of its name, so a
// rename carries the new name into every column that holds it, in one transaction: all of it lands or none.
// Each rename is described once by its table and the columns that hold the name (parties/PartyRename.cpp,
// items/ItemRename.cpp); this rule does the checks and the writes for all of them.

#include <QList>
#include <QString>
#include <QVariant>

namespace renames {

// A column that holds the record's name. Its rows are chosen by the old name in the column itself, or, when
// `byId` names a column, by the record's ID in that column.
struct Holder {
    QString table;
    QString column;
    QString byId;

    QString name() const { return table + QLatin1Char('.') + column; } // "Orders.Customer"
};

struct Rule {
    QString table;                // the record's own table; its name column is `Name`, its key `ID`
    QList<Holder> holders;        // the other columns that take the new name, in the order of the change
    bool refuseApostrophe = false; // customer and vendor names hold no apostrophe
};

enum class Check {
    Ok,
    Empty,      // no new name (blanks only count as none)
    Apostrophe, // the new name holds an apostrophe (where the rule refuses one)
    Exists,     // a stored record has the new name already (its own included)
    NotFound,   // no stored record has the old name
};

// Whether the rename may go on. The new name is taken trimmed. With a null oldName (a record chosen by its
// ID) the old name is not looked up.
Check check(const Rule& rule, const QString& oldName, const QString& typedNewName);

// Carries the new name (trimmed) into the record's row and every holding column, in one transaction. The
// record is chosen by `id` when it is valid, otherwise by its old name. Returns the number of the record's own
// rows that took the name; 0 means the record is gone (another workstation deleted or renamed it), and then
// nothing is written. Throws db::DbError; nothing is written then either.
int apply(const Rule& rule, const QString& oldName, const QString& typedNewName, const QVariant& id = {});

} // namespace renames
