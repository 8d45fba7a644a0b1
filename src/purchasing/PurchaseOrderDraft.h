#pragma once
// A purchase order as the entry window holds it until the save: the header, the lines, the lines as they
// were loaded, the line being entered and what receiving has counted. Every figure is kept as the text the
// user sees; the rules read them by the leading-number rule and write computed numbers back as plain text.

#include "DocumentLine.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace purchasing {

// The columns of a line, in the order of the line grid.
enum class Col {
    Line,       // "#": line number 1..n
    Item,       // item name
    PartNo,     // vendor part number
    Qty,        // yards ordered
    Received,   // yards received
    PriceEach,
    PriceExt,   // Qty x Price Each
    WeightEach,
    WeightExt,  // Qty x Weight Each
    ItemId,     // Item.ID (hidden)
    DueDate,    // free text
    Notes,
    Eta,        // short-date text
    Printed,    // yards on printed roll labels (not stored)
};
inline constexpr int kColumnCount = 14;

// The grid's column headings.
const QStringList& columnHeadings();

// A line of the grid; its origin is its index in PurchaseOrderDraft::loaded, so receipts and stock are
// worked out per line.
using PoLine = doclines::Line<Col, kColumnCount>;

// The line entry fields.
struct LineEntry : doclines::Entry {
    QString received;      // txtReceived
    QString dueDate;
    QString note;
    QDate eta;             // dtDueDate2
};

struct PurchaseOrderHeader {
    QString poNumber;          // empty until saved
    QString orgPo;             // the number as opened; empty for a new order and a copy
    QString status;            // "Open", "Closed", "Void", or empty for a new order
    QString vendor;
    QDate poDate;
    QDate shipDate;
    QString eta;               // short-date text
    QString trackNumber;
    QString memo;
    QString location;          // ship-to stock location
    QString originalLocation;  // the location as opened
    QString shipTo;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString zip;
    QString freight = QStringLiteral("0");
    QString misc = QStringLiteral("0");
    QString subTotal = QStringLiteral("0");
    QString total = QStringLiteral("0");
    QString totalWeight = QStringLiteral("0");
    QString totalYards = QStringLiteral("0");
    bool createSalesOrder = false;
};

// A roll counted into the lines by receiving (or taken off by un-receiving), with its RollSN.RowVersion when
// it was counted: the save flags it only while it is still as counted (not re-measured, moved, given another
// item, shipped, deleted, received or taken back since).
struct CountedRoll {
    qint64 id = 0;
    qint64 version = 0;
};

// Receiving by receiver number: the lists, the choices, and the rolls counted into the lines.
struct RollReceiving {
    QStringList unreceivedNumbers;  // receiver numbers with rolls not yet received
    QStringList receivedNumbers;    // receiver numbers with received rolls
    QString receiverNumber;         // chosen for receiving
    QString receiverNumber2;        // chosen for un-receiving
    bool receiveDone = false;       // "Receive Rolls" has counted its rolls (once per opening)
    bool unreceiveDone = false;     // "UNRECEIVE Rolls" has taken its rolls off
    QList<CountedRoll> counted;     // rolls whose yards were added to the lines
    QList<CountedRoll> uncounted;   // rolls whose yards were taken off the lines
    // The yards those rolls moved, by line number: added by the counted ones, taken off by the uncounted. A
    // stored order's line numbers do not move while it has rolls (a line is not removed then).
    std::map<int, double> rollYards;
};

struct PurchaseOrderDraft {
    PurchaseOrderHeader header;
    LineEntry entry;
    std::vector<PoLine> lines;
    std::vector<PoLine> loaded;  // the stored lines as opened, in line order; empty for a new order or a copy
    RollReceiving rolls;
    bool readOnly = false;       // a void order: shown, never saved
    qint64 rowVersion = 0;       // PurchaseOrder.RowVersion as opened: the save refuses when another raised it

    bool isNew() const { return header.poNumber.isEmpty(); }
    // Lines count as edited (not entered) when saved under the number they were opened with.
    bool isEdit() const { return !header.poNumber.isEmpty() && header.poNumber == header.orgPo; }
};

using doclines::numberText;

// A new order's dates: ship date today + 42 days, ETA today + 70 days.
inline constexpr int kShipDays = 42;
inline constexpr int kEtaDays = 70;

} // namespace purchasing

namespace purchasing {
// A number rounded to `places` decimals, a half going to the even digit (0.0625 to three places is 0.062).
double roundHalfEven(double value, int places);
} // namespace purchasing
