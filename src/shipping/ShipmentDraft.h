#pragma once
// The shipment on the entry window, as plain values: the header boxes, the line grid (main rows and the roll
// rows under them, as text cells), the rolls loaded from scans or from the saved shipment, and the mode of the
// window (new, edit, reversal). The window only translates between its controls and this draft; the rules of
// this folder read and change it, and the save writes it.

#include "ShipmentText.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace shipping {

// One grid row: 18 text cells.
struct ShipRow {
    QStringList cells;

    ShipRow() : cells(kColumns) {}
    explicit ShipRow(QStringList c) : cells(std::move(c)) { while (cells.size() < kColumns) cells << QString(); }
    const QString& operator[](Col c) const { return cells[static_cast<int>(c)]; }
    QString& operator[](Col c) { return cells[static_cast<int>(c)]; }
    bool isMain() const { return (*this)[Col::MainRow] == kMainRow; }
    // The number the cell's text begins with, 0 when none.
    double number(Col c) const;
    int lineNumber() const { return static_cast<int>(number(Col::Line)); }
};

struct ShipmentHeader {
    QString customer;
    QString orderText;      // cmbOrder: "OrderNumber - OrderDate"
    QString orderId;        // txtOrderID
    QString location;       // cmbLocation: the ship-from location now
    QString startLocation;  // txtLocation: the location the shipment started from
    QDate shipDate;
    QString shipMethod;
    QString trackNumber;
    QString terms;
    QString fob;
    QString shipTo, shipAddress1, shipAddress2, shipCity, shipState, shipZip;
    QString billTo, billAddress1, billAddress2, billCity, billState, billZip;
    QString memo;
    QString orderFreight, prevFreight, freight;
    QString orderMisc, prevMisc, misc;
    QString discount, tax;  // percentages
    QString subtotal, total, weight, totalCost;
    QString skids;
};

struct ShipmentDraft {
    ShipmentHeader header;
    std::vector<ShipRow> rows;      // the grid without its heading row
    std::vector<ShipRow> snapshot;  // vsfgItemsCopy without its heading row
    QStringList rolls;              // lstSN: the rolls loaded into the shipment
    QStringList bookedRolls;        // the rolls the saved shipment carried when it was opened
    std::map<qint64, qint64> rollItems; // the item (RollSN.ItemID) of each roll loaded from scans, as loaded
    QString id;                     // txtID: the saved shipment; empty for a new one or a reversal
    QString revision;               // txtRevision
    qint64 rowVersion = 0;          // Shipment.RowVersion as opened: an edit refuses when another save raised it
    qint64 lineVersion = 0;         // Orders.LineVersion read with the lines: the save refuses once a line moved
    QString reversedFrom;           // the shipment a pending reversal reverses
    bool opened = false;            // txtNewShipment "no": a saved shipment was opened
    bool edit = false;              // txtEdit "True"
    bool reversed = false;          // txtReversed "yes"

    bool isReversal() const { return reversed; }
    bool isEdit() const { return edit && !reversed; }
    qint64 orderId() const;
    // The last row of the block of the line whose main row is `row` (its last roll row, or the row itself).
    int blockEnd(int row) const;
    // Index of the main row carrying line number `line`, -1 when none.
    int mainRowOf(int line) const;
};

// The roll numbers of a list of rolls (lstSN), each once, ascending; an entry that is no roll number (not a
// number, or not above 0) is passed over.
QList<qint64> rollNumbers(const QStringList& rolls);

// The grid, its totals and its rows, as the window's handlers change them.

// Rebuilds the yards, extensions and totals from the rows and the charge boxes (UpdateTotals). Returns false,
// leaving the total as it was, when a charge or percentage box does not hold a number.
bool updateTotals(ShipmentDraft& d);
// Inserts an empty roll row under `row`, taking that row's yards per roll (AddRollRow).
void addRollRow(ShipmentDraft& d, int row);
// Takes a roll row out ("Del Row"): false for a main row (refused), true when removed.
bool deleteRow(ShipmentDraft& d, int row);
// After an edit of "Rolls" or "Yards/Roll": text that is no number becomes "0".
void cleanRollCells(ShipmentDraft& d, int row);
// Copies the grid into the snapshot (CreateCopyGrid).
void takeSnapshot(ShipmentDraft& d);
// Moves the roll rows first..last (stopping at a main row) so that the first lands at `to`; `to` is the
// index of the dragged row after the drop.
void moveRollRows(ShipmentDraft& d, int first, int last, int to);
// Turns the opened shipment into its reversal: no ID, negated charges and rolls, totals again.
void reverse(ShipmentDraft& d);
// Enters editing of the opened shipment: the snapshot of the lines as saved.
void beginEdit(ShipmentDraft& d);

// "Price Ext." of yards x price: pushed 0.001 away from zero, then rounded to cents (half to even).
double priceExtension(double yards, double priceEach);
// Plain number text: no thousands separators, up to 15 significant digits.
QString numberText(double v);

} // namespace shipping
