#pragma once
// The stock an order reserves (see OrderReservation.h): the save reads it as stored before and after it
// writes and moves the figures by the difference, journalled "Order <ID> Entry" for a new order and
// "Order <ID> Edit" otherwise. A void order reserves nothing.

#include "OrderDraft.h"
#include "OrderReservation.h"

namespace orders {

using stock::Reserved;

// What lines reserve at a location (ordered less shipped): an order being written, before it is read back.
Reserved reservedBy(const QString& location, const std::vector<OrderLine>& lines);

} // namespace orders
