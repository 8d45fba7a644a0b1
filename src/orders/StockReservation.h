#pragma once
// The stock an order reserves: `ItemLocation.SpokenFor` holds, per item and location, the yards ordered and
// not yet shipped on the lines of every order at that location that is not void. An order save moves the
// figures by the difference between what the order reserved as it was opened and what it reserves now, line
// by line, each move journalled ("Order <ID> Entry" for a new order, "Order <ID> Edit" otherwise).
//
// A stored line is known by its snapshot identity (OrderLine::origin), never by the number it shows; a
// removed line releases what it reserved as stored. A void order reserves nothing: saving an order that
// stays void moves nothing, and a void order reopened and saved reserves its lines once.

#include "OrderDraft.h"
#include "StockFigures.h"

#include <map>

namespace orders {

// The moves of one save. `shippedNow` gives, per index of d.loaded, the yards shipped on that stored line as
// the database holds them now (a shipment saved meanwhile on another workstation counts); `finalStatus` is
// the status the save stores. `shipsInFull` is a direct sale: every line is stored shipped in full and
// reserves nothing any more.
std::vector<stock::Posting> reservationPostings(const OrderDraft& d, qint64 orderId, bool wasNew,
                                                const QString& finalStatus,
                                                const std::map<int, double>& shippedNow, bool shipsInFull = false);

// Releases what stored lines reserve at the location (ordered less shipped), journalled with the note.
std::vector<stock::Posting> releasePostings(const QString& location, const std::vector<OrderLine>& lines,
                                            const QString& note);

} // namespace orders
