#pragma once
// The on-order and on-hand figures a purchase order moves at its ship-to location: each line counts its
// open yards (ordered - received) as on order and its received yards as on hand, unless the order is void.
// A save reads what the stored lines contribute before it writes and again after, inside its transaction
// with the order row claimed: what they contributed comes out and what they contribute now goes in, each
// amount journalled line by line, and each stock row moves once by the difference.
//
// Items whose on hand their rolls keep (not marked NonRoll) are the exception for on hand: their received
// yards lie in rolls, which stay where they are when the order is voided, re-opened or sent to another
// location. Such a line moves on hand only by what the save itself received or took back (the rolls it
// counted), at the order's location as stored now; a void or another location moves only its on order.

#include <QDate>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace purchasing {

struct Contribution {
    int item = 0;
    QString location;
    double onHand = 0;
    double onOrder = 0;
    bool byRolls = false; // the item's on hand is kept by its rolls
};

struct Contributions {
    std::vector<Contribution> lines; // line by line, in line order; none for a void order
    // The received yards of each line of an item kept by its rolls, void or not, by (line number, item).
    std::map<std::pair<int, int>, double> rollLinesReceived;
    QString location; // the order's ship-to location as stored
};

// What the stored order contributes now (nothing for an order not stored yet; no lines for a void one).
Contributions storedContributions(qint64 po);

// Moves the figures from what the order contributed before the save to what it contributes as stored now,
// journalled "PO <number> Entry" or "PO <number> Edit".
void postPurchaseOrderStock(qint64 po, bool edit, const Contributions& before, const QDate& today);

} // namespace purchasing
