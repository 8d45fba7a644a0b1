#pragma once
// Adds to a database made by generate() what the sales reports read: customers with types, states and sales
// reps, order types, order dates spread over ten years, costs on the order lines, the shipped yards of every
// shipment line, one invoice per shipment (dated a few days after its order) and the payments of the paid
// orders, and a few returns. SQLite only, as the bench databases are.

#include "GenerateOrders.h"

namespace bench {

// The first day of the ten years the orders are spread over, and the last.
inline constexpr int kFirstSalesYear = 2014;
inline constexpr int kLastSalesYear = 2023;

void generateSales(const Volume& v);

} // namespace bench
