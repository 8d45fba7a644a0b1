#pragma once
// The lines of a document being entered on screen (a sales order, a purchase order): each line is the row of
// the window's line grid, its cells kept as the text the user sees and reached by the document's own column
// enum; the line entry above the grid holds the line being composed or changed. Every column enum used here
// names at least Line, Item, PartNo, Qty, PriceEach, PriceExt, WeightEach, WeightExt and ItemId.

#include "Helpers.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

namespace doclines {

template <class Col, int Count>
struct Line {
    using Column = Col;

    std::array<QString, Count> cells;
    // Which stored line this is (its index in the draft's lines as loaded), or -1 for a line added in the
    // window. A line keeps it when the lines above it are removed or move up: the save knows a stored line by
    // it, never by the number it shows.
    int origin = -1;

    QString& operator[](Col c) { return cells[static_cast<size_t>(c)]; }
    const QString& operator[](Col c) const { return cells[static_cast<size_t>(c)]; }
    double number(Col c) const { return LeadingNumber((*this)[c]); } // the leading number of the cell
    int itemId() const { return static_cast<int>(number(Col::ItemId)); }
    QStringList toList() const { return QStringList(cells.begin(), cells.end()); }
};

// The boxes of the line entry that every document has.
struct Entry {
    QString editingLine; // lblItem: number of the grid line loaded for change; empty while composing a new one
    QString item;        // cmbItem
    QString kit;         // cmbKit
    QString itemId;      // txtItemID
    QString partNo;      // txtVendorPartNumber
    QString qty = QStringLiteral("0");
    QString priceEach;
    QString priceExt;
    QString weightEach;
    QString weightExt;
};

// An item, a quantity and a price each, the last two numbers: enough for a line.
bool isComplete(const Entry& e);
// Quantity "0"; the prices, weights and part number emptied.
void clearFigures(Entry& e);
// The price and weight extensions from the quantity: plain products of the leading numbers, not rounded.
void extendFigures(Entry& e);

// The cells of the line that the entry names: item, part number, quantity, price and weight each, item ID.
template <class L>
void putEntry(L& line, const Entry& e)
{
    using C = typename L::Column;
    line[C::Item] = e.item;
    line[C::PartNo] = e.partNo;
    line[C::Qty] = e.qty;
    line[C::PriceEach] = e.priceEach;
    line[C::WeightEach] = e.weightEach;
    line[C::ItemId] = e.itemId;
}

// A grid line into the entry: its number as the line loaded for change, its item and figures.
template <class L>
void takeLine(Entry& e, const L& line)
{
    using C = typename L::Column;
    e.editingLine = line[C::Line];
    e.item = line[C::Item];
    e.itemId = line[C::ItemId];
    e.partNo = line[C::PartNo];
    e.qty = line[C::Qty];
    e.priceEach = line[C::PriceEach];
    e.priceExt = line[C::PriceExt];
    e.weightEach = line[C::WeightEach];
    e.weightExt = line[C::WeightExt];
}

// The sum of one column's leading numbers over the lines, in line order.
template <class L>
double columnTotal(const std::vector<L>& lines, typename L::Column c)
{
    double total = 0;
    for (const L& l : lines)
        total += l.number(c);
    return total;
}

// Plain decimal text of a computed number: up to 15 significant digits, no separators, no trailing zeros.
QString numberText(double value);

} // namespace doclines
