/*
 * Locks and reads one stored roll, and turns roll moves into stock postings.
 */
#include "RollStock.h"

#include "Db.h"
#include "StockFigures.h"
#include "Values.h"


namespace rolls::detail {

bool lockAndRead(qint64 id, StoredRoll* roll)
{
    // Raising the version is what locks the row; when no row is updated, there is no such roll.
    if (db::execute(QStringLiteral("UPDATE RollSN SET RowVersion = RowVersion + 1 WHERE ID = ?"), {id}) == 0)
        return false;
    db::Query q(QStringLiteral("SELECT ItemID, Location, Yards, Received, Shipped, Deleted, RowVersion FROM RollSN "
                               "WHERE ID = ?"),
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
    // The version as it was before this raise: a stored 7 becomes 8 here and is reported as 7, so
    // it matches the version the roll was listed at.
    roll->version = db::integer(q.value(6)) - 1;
    return true;
}

void post(const std::vector<RollMove>& moves, const QDate& today)
{
    std::vector<stock::Posting> postings;
    for (const RollMove& m : moves) {
        if (m.yards == 0)
            continue;
        stock::Delta delta;
        // Only PutOn adds yards; TakeOff and Delete subtract them. The kind also picks what
        // happens where no stock row exists: add one, journal only, or skip.
        delta.quantity = m.kind == RollMove::Kind::PutOn ? m.yards : -m.yards;
        const stock::Posting::Missing missing = m.kind == RollMove::Kind::PutOn    ? stock::Posting::Missing::AddRow
                                                : m.kind == RollMove::Kind::Delete ? stock::Posting::Missing::JournalOnly
                                                                                   : stock::Posting::Missing::Skip;
        postings.push_back({m.item, m.location, delta, m.note, missing});
    }
    stock::post(postings, today);
}

} // namespace rolls::detail
