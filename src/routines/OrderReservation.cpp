/*
 * Works out what one stored order reserves, per item and location, and turns the difference
 * between two such readings into SpokenFor postings. orderReservation sums ordered less shipped
 * over the order's lines at its location, leaving out a void order and lines without an item or a
 * location. reservationMoves subtracts the earlier reading from the later one and gives one
 * posting per key whose change is not zero at four places. The postings are in the form
 * stock::post takes.
 */
#include "OrderReservation.h"

#include "Db.h"
#include "OrderStatus.h"
#include "Values.h"

#include <cmath>

namespace stock {

Reserved orderReservation(qint64 orderId)
{
    Reserved out;
    db::Query q(QStringLiteral("SELECT OrderItems.Item, Orders.Location, "
                               "SUM(COALESCE(OrderItems.Quantity, 0) - COALESCE(OrderItems.Shipped, 0)) "
                               "FROM Orders INNER JOIN OrderItems ON OrderItems.OrderID = Orders.ID "
                               "WHERE Orders.ID = ? AND Orders.Status <> ? AND OrderItems.Item IS NOT NULL "
                               "AND Orders.Location IS NOT NULL "
                               "GROUP BY OrderItems.Item, Orders.Location"),
                {orderId, orderstatus::kVoid});
    q.exec();
    while (q.next()) {
        const int item = static_cast<int>(db::integer(q.value(0)));
        const QString location = db::text(q.value(1));
        if (item != 0 && !location.isEmpty())
            out[{item, location}] += db::number(q.value(2));
    }
    return out;
}

std::vector<Posting> reservationMoves(const Reserved& before, const Reserved& after, const QString& note, bool addMissing)
{
    // Starting from `after` and subtracting `before` also covers keys found in only one reading:
    // before {(7, "A"): 10} and after {} give a change of -10.
    Reserved change = after;
    for (const auto& [key, yards] : before)
        change[key] -= yards;
    std::vector<Posting> out;
    for (const auto& [key, yards] : change) {
        // Figures are kept to four places: what is left beyond them is the arithmetic's, not a move.
        const double amount = std::round(yards * 10000.0) / 10000.0;
        if (amount == 0)
            continue;
        Delta delta;
        delta.spokenFor = amount;
        // More reserved adds a missing stock row. Less reserved adds it only when addMissing;
        // otherwise the posting is Skip and moves nothing there.
        out.push_back({key.first, key.second, delta, note,
                       amount > 0 || addMissing ? Posting::Missing::AddRow : Posting::Missing::Skip});
    }
    return out;
}

} // namespace stock
