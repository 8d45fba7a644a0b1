#pragma once
// What the shipping benchmarks need beyond the orders and shipments of generate(): the customers and their
// terms, ship dates spread over ten years (2014 to 2023) with addresses and tracking numbers, the orders'
// freight terms, one invoice per shipment, the used scans of the shipped rolls, and down payments on a tenth of the
// orders (moved on the shipped ones). SQLite only, as the bench databases are.

#include "GenerateOrders.h"

namespace bench {

// Runs after generate() on the same database, in one transaction.
void generateShipping(const Volume& v);

} // namespace bench
