#pragma once
// What the purchasing benchmarks need beyond the orders of generate(): the vendors with their items (each
// item bought at a factory cost from one of the first 40 of the 200 vendors, so a vendor offers about 125
// items at full scale) and a decade of inventory journal rows.

#include "GenerateOrders.h"

namespace bench {

inline constexpr int kVendors = 200;
QString vendorName(int k);

// Runs after generate() on the same database, in one transaction.
void generatePurchasing(const Volume& v);

} // namespace bench
