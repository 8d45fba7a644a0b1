/*
 * Moves ItemLocation figures by relative updates, adds missing rows, and writes Adjustments rows
 * in batches. post sums the postings per (item, location) in a std::map, so each row moves once
 * and in ascending key order. A missing row is added only for AddRow postings and is then moved by
 * their sum alone. The journal then takes each posting's non-zero figures, except for a Skip
 * posting whose row was not there.
 */
#include "StockFigures.h"

#include "Db.h"
#include "MainMod.h"

#include <QStringList>

#include <map>

namespace stock {

bool move(int item, const QString& location, const Delta& d)
{
    // COALESCE lets an empty figure take the delta as if it were 0. An affected count above zero
    // is what tells the caller the row was there.
    return db::execute(QStringLiteral("UPDATE ItemLocation SET Quantity = COALESCE(Quantity, 0) + ?, "
                                      "SpokenFor = COALESCE(SpokenFor, 0) + ?, OnOrder = COALESCE(OnOrder, 0) + ? "
                                      "WHERE Item = ? AND Location = ?"),
                       {d.quantity, d.spokenFor, d.onOrder, item, location})
           > 0;
}

void addRow(int item, const QString& location)
{
    static const QStringList columns{QStringLiteral("Item"), QStringLiteral("Location"), QStringLiteral("Quantity"),
                                     QStringLiteral("SpokenFor"), QStringLiteral("OnOrder")};
    static const QStringList keys{QStringLiteral("Item"), QStringLiteral("Location")};
    db::execute(db::dialect().insertUnlessPresent(QStringLiteral("ItemLocation"), columns, keys),
                {item, location, 0, 0, 0, item, location});
}

void journal(const std::vector<JournalEntry>& entries, const QDate& day)
{
    // Several rows per statement: a save of many lines journals in a few round trips.
    constexpr int kRowsPerStatement = 50;
    const QString head = QStringLiteral("INSERT INTO Adjustments (EntryDate, Item, Location, AdjQty, AdjAcFor, AdjOrder, "
                                        "Notes, AdjBy) VALUES ");
    // A zero amount binds as null, so that figure's column stays empty in the journal row.
    const auto amount = [](double v) { return v != 0 ? QVariant(v) : QVariant(); };
    // Example: 120 entries go out as three statements of 50, 50 and 20 rows.
    for (size_t first = 0; first < entries.size(); first += kRowsPerStatement) {
        const size_t last = std::min(entries.size(), first + kRowsPerStatement);
        QStringList rows;
        QVariantList values;
        for (size_t i = first; i < last; ++i) {
            const JournalEntry& e = entries[i];
            rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");
            values << day << e.item << e.location << amount(e.adjQty) << amount(e.adjAcFor) << amount(e.adjOrder)
                   << e.notes << gUserName;
        }
        db::execute(head + rows.join(QStringLiteral(", ")), values);
    }
}

void post(const std::vector<Posting>& postings, const QDate& day)
{
    using Key = std::pair<int, QString>;
    struct Moves {
        Delta all;   // every change
        Delta added; // the changes that add a missing row
        bool addsRow = false;
    };
    const auto add = [](Delta& to, const Delta& d) {
        to.quantity += d.quantity;
        to.spokenFor += d.spokenFor;
        to.onOrder += d.onOrder;
    };
    std::map<Key, Moves> rows;
    for (const Posting& p : postings) {
        // The first posting for a key creates its Moves with all deltas at zero.
        Moves& m = rows[{p.item, p.location}];
        add(m.all, p.delta);
        if (p.missing == Posting::Missing::AddRow) {
            add(m.added, p.delta);
            m.addsRow = true;
        }
    }
    std::map<Key, bool> existed;
    for (const auto& [key, m] : rows) {
        // Every change for the key is tried at once; on a missing row nothing moves, and only the
        // AddRow share is applied below.
        const bool there = move(key.first, key.second, m.all);
        existed[key] = there;
        // Example: +5 AddRow and -2 Skip on a missing row add the row and move it by +5, leaving
        // out the -2.
        if (!there && m.addsRow) {
            addRow(key.first, key.second);
            // If the added row still cannot be moved, the throw leaves the caller's transaction to
            // fail rather than journal a move that did not happen.
            if (!move(key.first, key.second, m.added))
                throw db::DbError(QStringLiteral("The stock row of item %1 at %2 could not be added.")
                                      .arg(key.first)
                                      .arg(key.second));
        }
    }
    std::vector<JournalEntry> entries;
    for (const Posting& p : postings) {
        // Every key is in `existed` from the loop above. JournalOnly and AddRow postings are
        // journalled whether or not the row was there.
        if (p.missing == Posting::Missing::Skip && !existed[{p.item, p.location}])
            continue;
        if (p.delta.quantity != 0)
            entries.push_back({p.item, p.location, p.delta.quantity, 0, 0, p.notes});
        if (p.delta.spokenFor != 0)
            entries.push_back({p.item, p.location, 0, p.delta.spokenFor, 0, p.notes});
        if (p.delta.onOrder != 0)
            entries.push_back({p.item, p.location, 0, 0, p.delta.onOrder, p.notes});
    }
    journal(entries, day);
}

} // namespace stock
