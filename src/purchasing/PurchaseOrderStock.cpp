#include "PurchaseOrderStock.h"

#include "Db.h"
#include "Helpers.h"
#include "PurchaseOrderText.h"
#include "StockFigures.h"

#include <map>

namespace purchasing {

namespace {

struct Contribution {
    int item;
    double onOrder;
    double onHand;
};

Contribution contributionOf(const PoLine& l)
{
    const double q = l.number(Col::Qty);
    const double r = l.number(Col::Received);
    return {static_cast<int>(ValueOrZero(l[Col::ItemId])), q - r, r};
}

// What one save does to one stock row.
struct RowMoves {
    stock::Delta takeOut; // the lines as opened
    stock::Delta putIn;   // the lines now
    bool hasPutIn = false;
};

using RowKey = std::pair<int, QString>;

} // namespace

void postPurchaseOrderStock(const PurchaseOrderDraft& d, const QDate& today)
{
    const PurchaseOrderHeader& h = d.header;
    const bool edit = d.isEdit();
    const QString note = (edit ? kNoteEdit : kNoteEntry).arg(h.poNumber);

    // Rows in ascending (item, location) order: every save locks the stock rows it moves in the same order.
    std::map<RowKey, RowMoves> rows;
    std::vector<std::pair<RowKey, stock::JournalEntry>> takeOutJournal; // in line order
    std::vector<stock::JournalEntry> journal;

    if (edit && !h.originalLocation.isEmpty()) {
        for (const PoLine& l : d.loaded) {
            const Contribution c = contributionOf(l);
            if (c.item == 0)
                continue;
            const auto key = std::make_pair(c.item, h.originalLocation);
            RowMoves& m = rows[key];
            m.takeOut.onOrder -= c.onOrder;
            m.takeOut.quantity -= c.onHand;
            if (c.onOrder != 0)
                takeOutJournal.push_back({key, {c.item, h.originalLocation, 0, 0, -c.onOrder, note}});
            if (c.onHand != 0)
                takeOutJournal.push_back({key, {c.item, h.originalLocation, -c.onHand, 0, 0, note}});
        }
    }
    std::vector<stock::JournalEntry> putInJournal;
    if (h.status != kVoid) {
        for (const PoLine& l : d.lines) {
            const Contribution c = contributionOf(l);
            if (c.item == 0)
                continue;
            const auto key = std::make_pair(c.item, h.location);
            RowMoves& m = rows[key];
            m.putIn.onOrder += c.onOrder;
            m.putIn.quantity += c.onHand;
            m.hasPutIn = true;
            if (c.onHand != 0)
                putInJournal.push_back({c.item, h.location, c.onHand, 0, 0, note});
            if (c.onOrder != 0)
                putInJournal.push_back({c.item, h.location, 0, 0, c.onOrder, note});
        }
    }

    // Each row moves once by the difference. A row that is not there had nothing to take out: it is added
    // when something is put in, and only what really moved is journalled.
    std::map<RowKey, bool> existed;
    for (const auto& [key, m] : rows) {
        stock::Delta net;
        net.onOrder = m.takeOut.onOrder + m.putIn.onOrder;
        net.quantity = m.takeOut.quantity + m.putIn.quantity;
        const bool there = stock::move(key.first, key.second, net);
        existed[key] = there;
        if (!there && m.hasPutIn) {
            stock::addRow(key.first, key.second);
            if (!stock::move(key.first, key.second, m.putIn))
                throw db::DbError(QStringLiteral("The stock row of item %1 at %2 could not be added.")
                                      .arg(key.first)
                                      .arg(key.second));
        }
    }
    for (const auto& [key, entry] : takeOutJournal)
        if (existed[key])
            journal.push_back(entry);
    journal.insert(journal.end(), putInJournal.begin(), putInJournal.end());
    stock::journal(journal, today);
}

} // namespace purchasing
