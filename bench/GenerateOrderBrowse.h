#pragma once
// Adds to a database made by generate(), generateSales() and generateBilling() what the sales order navigator
// shows and colours: shipping zones, the customers' zones, ship-to states and credit limits (a few at or over
// their balance, a few negative), requested ship dates and ship-to phones, flagged orders and printed pick
// tickets. SQLite only, as the bench databases are.

#include "GenerateOrders.h"

namespace bench {

void generateOrderBrowse(const Volume& v);

} // namespace bench
