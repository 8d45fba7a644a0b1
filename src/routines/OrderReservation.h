#pragma once
// The stock an order reserves: `ItemLocation.SpokenFor` holds, per item and location, the yards ordered and
// not yet shipped on the lines of every order at that location that is not void. Whatever changes an order
// (its save, void or close, a shipment of it) reads what the order reserves as stored before it writes, and
// again after, inside its transaction with the order row locked, and moves the figures by the difference.
// Another workstation's save in between cannot make the figures drift: both readings are of stored rows.

#include "StockFigures.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace stock {

// Yards, per (item, location).
using Reserved = std::map<std::pair<int, QString>, double>;

// What the stored order reserves now: ordered less shipped on its lines, at its location, unless it is
// void (the inventory rebuild's rule, for one order).
Reserved orderReservation(qint64 orderId);

// The moves that take the SpokenFor figures from `before` to `after`, journalled with the note. A move that
// takes out of a stock row that is not there adds the row when `addMissing`, and moves nothing otherwise.
std::vector<Posting> reservationMoves(const Reserved& before, const Reserved& after, const QString& note,
                                      bool addMissing = false);

} // namespace stock
