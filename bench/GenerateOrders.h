#pragma once
// Generates a wholesaler's database for the benchmarks: items, locations, sales orders with lines,
// shipments with roll detail, purchase orders with receipts, rolls and stock rows. The derived figures
// (shipped, received, spoken for, on order, on hand) are deliberately left stale, as a rebuild finds them
// after years of drift, so that a rebuild has every row to correct.

#include <QString>

namespace bench {

struct Volume {
    qint64 items = 5000;
    qint64 orders = 200000;
    int linesPerOrder = 5;
    qint64 purchaseOrders = 20000;
    int linesPerPurchaseOrder = 5;
    qint64 rolls = 2000000;
    int locations = 4;

    Volume scaled(double factor) const;
};

// The name of the k-th location (0: "Main Warehouse").
QString locationName(qint64 k);

// Fills an empty database (opened through the database layer) in one transaction.
void generate(const Volume& v);

} // namespace bench
