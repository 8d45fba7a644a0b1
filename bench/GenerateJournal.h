#pragma once
// The inventory journal of ten years for the item inquiry's benchmarks: rows of every tag the program writes
// (order, shipment and purchase order postings, roll edits, deletions, mass updates and splits, inventory
// adjustments and count deletions), each filling the one figure its tag changes, spread over every item and
// location. Added to a database made by generate(); SQLite only, as the bench databases are.

#include "GenerateOrders.h"

namespace bench {

inline constexpr qint64 kJournalRows = 4000000;

// Adds `rows` journal rows, in one transaction.
void generateJournal(const Volume& v, qint64 rows);

} // namespace bench
