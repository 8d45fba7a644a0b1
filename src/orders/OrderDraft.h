#pragma once
// A sales order as the entry window holds it until the save: the header, the lines, the lines as they were
// stored when the order was opened, the stored lines removed since, and the line being composed. Every
// figure is kept as the text the user sees; the rules read them by the leading-number rule and write
// computed numbers back as plain text ("0.3", "-6", "12.5").

#include "DocumentLine.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace orders {

// The 18 columns of a line, in the order of the line grid.
enum class Col {
    Line,         // "#": line number
    Item,         // item name
    PartNo,       // vendor part number (hidden)
    Description,
    Qty,          // yards ordered
    Shipped,      // yards shipped so far
    PriceEach,
    PriceExt,     // Qty x Price Each
    WeightEach,
    WeightExt,    // Qty x Weight Each
    ItemId,       // Item.ID (hidden)
    CostEach,     // (hidden)
    CostExt,      // (hidden)
    Category,     // (hidden)
    YardsPerRoll, // (hidden)
    PromiseDate,  // short-date text, may be empty
    ItemStatus,
    ExpShip,      // short-date text, may be empty
};
inline constexpr int kColumnCount = 18;

const QStringList& columnHeadings();

// A line of the grid; its origin is its index in OrderDraft::loaded.
using OrderLine = doclines::Line<Col, kColumnCount>;

// The line entry above the grid.
struct LineEntry : doclines::Entry {
    QString description;  // txtDescription
    QString shipped;      // txtShipped
    QString costEach;
    QString costExt;
    QString category;
    QString yardsPerRoll;
    QDate promiseDate;
    QString itemStatus;
    QDate expectedShipDate;
    QString qtyAvail;     // lblQtyAvail
};

struct OrderHeader {
    QString id;           // lblID: Orders.ID; empty until stored (and for a copy)
    QString status;       // lblStatus: as loaded, "Open" after a reopen and for a copy; empty for a new order
    QString customer;
    QString orderNumber;  // "PO Number"
    QDate orderDate;
    QDate requestedShipDate;
    QString reqDeliveryDate;
    QString shipDate;
    QString eta;
    QString fob;
    QString terms;
    QString salesType;
    QString salesRep;     // the rep's name (cmbSalesRep)
    QString salesRepId;   // the rep's [User].ID (the parallel hidden list)
    QString shipMethod;
    QString location;     // cmbLocationOE: ships from and reserves stock here
    QString freightTerms; // cmbFreight
    QString acctNo;       // TPAcctNo
    QString orderType = QStringLiteral("REGULAR");
    QString productCategory;

    QString billTo, billAddress1, billAddress2, billCity, billState, billZip, billContact, billPhone, billFax;
    QString shipTo, shipAddress1, shipAddress2, shipCity, shipState, shipZip, shipContact, shipPhone, shipFax;
    QString tpBillTo, tpBillToA1, tpBillToA2, tpBillToCity, tpBillToState, tpBillToZip, tpContact, tpPhone, tpFax;
    QString shipFrom, shipFromAddress, shipFromCity, shipFromState, shipFromZip;
    QString memo, invoiceMemo, memo2;

    QString totalWeight;
    QString subTotal;
    QString freight = QStringLiteral("0");
    QString misc = QStringLiteral("0");
    QString discountPercent;
    QString taxPercent;
    QString total = QStringLiteral("0");
    QString totalCost;

    QString payment;        // txtPayment
    QString paymentType;    // cmbPaymentType
    QString checkNumber;
    QString orderBalance;
    QString downPaymentId;  // txtDownPaymentID: the order's SODownPayment row as loaded
    bool directSale = false;
    bool directSaleLocked = false; // the stored order, or a copy's source, is a direct sale: box shown disabled
    bool storedDirectSale = false; // the stored DirectSale flag, kept by later saves

    bool priceHistory = false;   // chkPriceHistory: the customer keeps its own prices per item
    QString freightRate;         // txtFreightRate: the customer's ocean freight rate
    QString addedFromPO;         // "Yes" while the order is made from a purchase order
};

// The customer's standing shown beside the header (not stored).
struct CustomerStanding {
    QString current;       // unpaid on invoices of the last 60 days
    QString over60;        // the rest of what is unpaid
    QString averageDays;
    QString creditLimit;   // formatted
    bool over60Flag = false;      // over 60 above 0.01: yellow
    enum class Credit { Normal, Reached, Negative } credit = Credit::Normal;
};

struct OrderDraft {
    OrderHeader header;
    LineEntry entry;
    std::vector<OrderLine> lines;
    std::vector<OrderLine> loaded;  // the stored lines as opened, in line order; empty for a new order or a copy
    std::vector<int> removed;       // indexes into `loaded` of the stored lines removed since opening
    QString locationAsLoaded;       // txtLocationOE: where the stored lines hold their reservation
    QString customerTaken;          // the customer whose row last filled the header (or the order's own)
    CustomerStanding standing;
    bool reopenedVoid = false;      // reopened from "Void": the save reserves the lines again
    double rememberedPrice = 0;     // the price the item lookup (or the loaded line) gave the entry
    bool readOnly = false;          // a "Closed" order: shown, not changed until reopened
    bool shippedLock = false;       // the lines' shipped yards add up to at least one: header fields locked
    bool ship = false;              // chkShip: hand the saved order to shipment entry
    bool directSaleBarred = false;  // reopened: the order cannot become a direct sale
    QString requisitionId;          // the requisition the order is made from; approved by the save
    qint64 rowVersion = 0;          // Orders.RowVersion as opened: the save refuses when another raised it

    bool isNew() const { return header.id.isEmpty(); }
    bool hasLines() const { return !lines.empty(); }
};

using doclines::numberText;

// The sale-type rule: "Regular" (exactly) prices at the warehouse price and costs at landed cost; any other
// text at the FOB price and factory cost.
bool isRegular(const QString& salesType);

// The running total of the lines' shipped yards, rounded to a whole number (a half to even) after each line.
int shippedWholeYards(const std::vector<OrderLine>& lines);

} // namespace orders
