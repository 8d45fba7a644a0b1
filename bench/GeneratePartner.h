#pragma once
// Adds to a database made by generate() what the partner exchange reads: the partner's customer
// "OSTREL CONTRACT" (part numbers under customer ID 645), its warehouse "KVL - MS" with a stock row for every
// item, the partner's part number pair on every item and other customers' part numbers on some, the item 3833
// that stands for unknown codes, and ten years of the partner's imported orders with their lines. SQLite
// only, as the bench databases are.

#include "GenerateOrders.h"

#include <QByteArray>

namespace bench {

void generatePartner(const Volume& v);

// The partner's order file of a day, as it arrives (caption row, 35 columns, CRLF): `orders` orders of
// `linesPerOrder` lines numbered from `firstNumber`. The codes are the part numbers generatePartner() gave the
// items, one line in a hundred an unknown code; quantities and prices are whole or two-decimal numbers.
QByteArray partnerOrderFile(const Volume& v, qint64 firstNumber, int orders, int linesPerOrder);

} // namespace bench
