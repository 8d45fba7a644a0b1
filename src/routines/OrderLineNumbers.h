#pragma once
// An order line is named by its number (`OrderItems.ItemNumber`) in the rows that refer to it: the shipment
// lines and their roll detail (`OrderLineItem`) and the shipping station's scans (`OrderRow`). Removing a line
// gives the lines below it the numbers above them. The order's save carries that move into every stored row
// that names a line, in its own transaction, and raises `Orders.LineVersion`; a window that holds the order's
// lines by number (a shipment on screen) keeps the version it read with them, and its save refuses once the
// version has moved.

#include <QtGlobal>

#include <map>
#include <vector>

namespace orderlines {

// The order's line version as stored now; 0 for an order that is not there.
qint64 lineVersion(qint64 orderId);

// What an order's save does to the numbers of its stored lines.
struct Renumbering {
    std::vector<int> stored; // the stored line numbers as the window opened them
    std::map<int, int> kept; // each stored number the save keeps, with the number its line is written under

    // True when the save moves no stored line: every stored number keeps its line.
    bool keepsEveryLine() const;
    // The stored numbers the save does not keep (lines removed), ascending.
    std::vector<int> removed() const;
};

// The first of the removed stored lines that a stored row still names: a shipment line, roll detail or an
// active scan of the shipping station; 0 when none. Such a line cannot be removed: the rows naming it would
// name another line, or none.
int removedLineInUse(qint64 orderId, const Renumbering& lines);

// Inside the order's save, after its lines are written: every stored row that names a moved line is given the
// line's new number, and the order's line version is raised.
void renumber(qint64 orderId, const Renumbering& lines);

} // namespace orderlines
