#include "RollStock.h"

#include "Db.h"
#include "StockFigures.h"
#include "Values.h"

#include <map>

namespace rolls::detail {

bool lockAndRead(qint64 id, StoredRoll* roll)
{
    if (db::execute(QStringLiteral("UPDATE RollSN SET Deleted = Deleted WHERE ID = ?"), {id}) == 0)
        return false;
    db::Query q(QStringLiteral("SELECT ItemID, Location, Yards, Received, Shipped, Deleted FROM RollSN WHERE ID = ?"),
                {id});
    q.exec();
    if (!q.next())
        return false;
    roll->id = id;
    roll->itemId = static_cast<int>(db::integer(q.value(0)));
    roll->location = db::text(q.value(1));
    roll->yards = db::number(q.value(2));
    roll->received = db::flag(q.value(3));
    roll->shipped = db::flag(q.value(4));
    roll->deleted = db::flag(q.value(5));
    return true;
}

void post(const std::vector<RollMove>& moves, const QDate& today)
{
    using Key = std::pair<int, QString>;
    struct Net {
        double all = 0;    // every move
        double putOn = 0;  // what arrives (a missing row is added for it)
        bool hasPutOn = false;
    };
    std::map<Key, Net> rows;
    for (const RollMove& m : moves) {
        if (m.yards == 0)
            continue;
        Net& n = rows[{m.item, m.location}];
        if (m.kind == RollMove::Kind::PutOn) {
            n.all += m.yards;
            n.putOn += m.yards;
            n.hasPutOn = true;
        } else {
            n.all -= m.yards;
        }
    }
    std::map<Key, bool> existed;
    for (const auto& [key, n] : rows) {
        stock::Delta all;
        all.quantity = n.all;
        const bool there = stock::move(key.first, key.second, all);
        existed[key] = there;
        if (!there && n.hasPutOn) {
            stock::addRow(key.first, key.second);
            stock::Delta putOn;
            putOn.quantity = n.putOn;
            if (!stock::move(key.first, key.second, putOn))
                throw db::DbError(QStringLiteral("The stock row of item %1 at %2 could not be added.")
                                      .arg(key.first)
                                      .arg(key.second));
        }
    }
    std::vector<stock::JournalEntry> journal;
    for (const RollMove& m : moves) {
        if (m.yards == 0)
            continue;
        if (m.kind == RollMove::Kind::TakeOff && !existed[{m.item, m.location}])
            continue;
        const double amount = m.kind == RollMove::Kind::PutOn ? m.yards : -m.yards;
        journal.push_back({m.item, m.location, amount, 0, 0, m.note});
    }
    stock::journal(journal, today);
}

} // namespace rolls::detail
