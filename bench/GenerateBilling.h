#pragma once
// Adds to a database made by generate() and generateSales() what the receivables read beyond the payments of
// the paid orders: the customers' bill-to blocks, the early-payment discount taken as an adjustment on every
// twentieth payment, and each invoice's paid amount kept from its payments. SQLite only.

#include "GenerateOrders.h"

namespace bench {

void generateBilling(const Volume& v);

} // namespace bench
