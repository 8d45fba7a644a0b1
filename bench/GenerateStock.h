#pragma once
// Adds to a database made by generate(), generateSales() and generatePurchasing() what the stock reports
// read: item descriptions shared by groups of items, requested ship dates near the order dates, purchase
// orders and their receipts spread over the ten years (with the received item on each receipt row), and the
// journal of ten years of stock counts ("INV. ADJ: ") at every location. SQLite only, as the bench
// databases are.

#include "GenerateOrders.h"

namespace bench {

void generateStockMovements(const Volume& v);

} // namespace bench
