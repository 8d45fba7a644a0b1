/*
 * Sums ordered less shipped, per item at one location, over lines that have an item; an empty
 * location reserves nothing.
 */
#include "StockReservation.h"

namespace orders {

Reserved reservedBy(const QString& location, const std::vector<OrderLine>& lines)
{
    Reserved out;
    if (location.isEmpty())
        return out;
    for (const OrderLine& l : lines)
        if (l.itemId() != 0)
            out[{l.itemId(), location}] += l.number(Col::Qty) - l.number(Col::Shipped);
    return out;
}

} // namespace orders
