#pragma once
// The on-order and on-hand figures a purchase order moves at its ship-to location: each line counts its
// open yards (ordered - received) as on order and its received yards as on hand, unless the order is void.
// A save reads what the stored lines contribute before it writes and again after, inside its transaction
// with the order row claimed: what they contributed comes out and what they contribute now goes in, each
// amount journalled line by line, and each stock row moves once by the difference.

#include <QDate>
#include <QString>

#include <vector>

namespace purchasing {

struct Contribution {
    int item = 0;
    QString location;
    double onHand = 0;
    double onOrder = 0;
};
// Line by line, in line order.
using Contributions = std::vector<Contribution>;

// What the stored order contributes now (nothing for an order not stored yet, or void).
Contributions storedContributions(qint64 po);

// Moves the figures from what the order contributed before the save to what it contributes as stored now,
// journalled "PO <number> Entry" or "PO <number> Edit".
void postPurchaseOrderStock(qint64 po, bool edit, const Contributions& before, const QDate& today);

} // namespace purchasing
