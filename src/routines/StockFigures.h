#pragma once
// The stock figures of an item at a location (ItemLocation: on hand `Quantity`, reserved `SpokenFor`, on
// order `OnOrder`) and their journal (`Adjustments`). Several workstations move the same rows, so a figure is
// only ever moved by a relative update (`OnOrder = COALESCE(OnOrder, 0) + ?`), never written back from what
// was read; a missing row is added with every figure 0 and the unique index on (Item, Location) settles two
// workstations adding it at once. Callers run these inside their own transaction and move the rows of one
// save in ascending (item, location) order, so that two saves never wait on each other crosswise.

#include <QDate>
#include <QString>

#include <vector>

namespace stock {

struct Delta {
    double quantity = 0;  // on hand
    double spokenFor = 0; // reserved by sales order lines
    double onOrder = 0;   // open on purchase order lines
    bool isZero() const { return quantity == 0 && spokenFor == 0 && onOrder == 0; }
};

// Moves the figures of the (item, location) row by the delta. Returns false, moving nothing, when the row
// is not there.
bool move(int item, const QString& location, const Delta& delta);
// Adds the (item, location) row with every figure 0, unless it is there already.
void addRow(int item, const QString& location);

// One journal row: the signed change of one figure.
struct JournalEntry {
    int item = 0;
    QString location;
    double adjQty = 0;    // change of Quantity
    double adjAcFor = 0;  // change of SpokenFor
    double adjOrder = 0;  // change of OnOrder
    QString notes;
};

// Writes the journal rows, dated `day` and signed by the logged-in user. Only the non-zero amount of each
// entry is given; the other amounts stay empty.
void journal(const std::vector<JournalEntry>& entries, const QDate& day);

// One change of the stock of an item at a location, journalled with its note.
struct Posting {
    // What the change does where the (item, location) row is not there.
    enum class Missing {
        Skip,        // nothing moves and nothing is journalled (taking out what was never put in)
        JournalOnly, // nothing moves, the journal row is still written; the row is not added
        AddRow,      // the row is added and the change moves it (putting in)
    };
    int item = 0;
    QString location;
    Delta delta;   // signed
    QString notes;
    Missing missing = Missing::Skip;
};

// Posts the changes of one save inside its transaction: each stock row moves once, by the sum of its
// changes, rows in ascending (item, location) order; then the journal, in the order of the changes, one row
// per non-zero figure of each (quantity, then reserved, then on order). A row is added, when missing, for
// the changes that add it, even when they sum to zero.
void post(const std::vector<Posting>& postings, const QDate& day);

} // namespace stock
