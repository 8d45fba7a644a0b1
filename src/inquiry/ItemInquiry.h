#pragma once
// The item navigators' look-ups: the stock grid (stock per item and location, one summary row above each
// item's locations, "Qty Avail"), the item's open sales and purchase lines and rolls in stock, and its
// shipments, purchase receipts and manual journal rows since the user's access date. Every value the user
// typed or chose is a bound value.

#include "GridCell.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace inquiry {

// The stock grid's columns. The history navigator's grid is the same without RollQty.
struct StockColumn {
    enum : int { Item, Description, FactoryCost, LandedCost, FOBPrice, WarehousePrice, Location, OnHand, Committed,
                 OnOrder, Avail, Weight, ID, RollQty, Count };
};

// The three filters of both navigators; an empty text filters nothing.
struct StockFilter {
    QString location;   // exact stock location
    QString partNumber; // exact item name
    QString search;     // part of the item name
};

// Which navigator's stock grid: the item navigator's has "Roll Qty" and rounds on hand to 2 decimals, and
// its summary rows carry the item's description.
enum class StockKind { Navigator, History };

struct StockRow {
    GridRow cells;
    bool summary = false;
};

struct SalesLineColumn {
    enum : int { Location, Order, Customer, Phone, OrderDate, ReqShipDate, ETA, QtyOpen, Status, SalesType,
                 SalesRep, Term, Subtotal, Freight, Misc, Total, Memo, OrderId, Count };
};
struct PurchaseLineColumn {
    enum : int { PO, Vendor, OrderDate, ShipDate, ETA, Status, ShipLocation, Subtotal, Freight, Misc, Total, Memo,
                 QtyOpen, DueDate, Notes, Count };
};
struct RollColumn {
    enum : int { SN, ALU, ReceiverNumber, POLine, Yards, ReceivedDate, Location, WarehouseLocation, Printed, Count };
};
struct ShipmentColumn {
    enum : int { Location, Customer, Shipment, OrderID, ShipDate, LineItem, Qty, Memo, Count };
};
struct ReceiptColumn {
    enum : int { ShipLocation, PO, Vendor, OrderDate, ShipDate, ReceiptDate, Qty, Count };
};
struct AdjustmentColumn {
    enum : int { Location, ID, Date, Qty, Notes, AdjBy, Count };
};

class ItemInquiry {
public:
    static QStringList stockHeadings(StockKind kind);
    static QString stockQuery(const StockFilter& filter, StockKind kind, QVariantList* values);
    // One row per stocked item and stock location (an item without stock rows once, with empty location
    // and quantities), by item name then location; "Qty Avail" still empty.
    static std::vector<GridRow> stockRows(const StockFilter& filter, StockKind kind);
    // The location rows with a summary row above each item's rows (sums of the quantities as "0.00", the
    // item's ID, for the navigator the description) and "Qty Avail" filled on every row.
    static std::vector<StockRow> withSummaries(std::vector<GridRow> rows, StockKind kind);
    // On hand minus committed, each read by its leading number (an empty text is 0), as plain decimal text.
    static QString available(const QString& onHand, const QString& committed);

    static QStringList salesLineHeadings();
    static QStringList purchaseLineHeadings();
    static QStringList rollHeadings();
    // Open sales order lines of the item since the access date: no void order, an open quantity of 0.001 or
    // more either way, oldest order first.
    static QString salesLineQuery(QVariantList* values, qint64 itemId);
    static std::vector<QStringList> salesLines(qint64 itemId);
    // Purchase order lines of the item since the access date with quantity unreceived (or over-received),
    // of any purchase order that is not void.
    static QString purchaseLineQuery(QVariantList* values, qint64 itemId);
    static std::vector<QStringList> purchaseLines(qint64 itemId);
    // Rolls of the item in stock with yards, by location, yards, warehouse location.
    static QString rollQuery(QVariantList* values, qint64 itemId);
    static std::vector<QStringList> rolls(qint64 itemId);

    static QStringList shipmentHeadings();
    static QStringList receiptHeadings();
    static QStringList adjustmentHeadings();
    static QString shipmentQuery(QVariantList* values, qint64 itemId);
    static std::vector<QStringList> shipments(qint64 itemId);
    static QString receiptQuery(QVariantList* values, qint64 itemId);
    static std::vector<QStringList> receipts(qint64 itemId);
    // Journal rows of the item that are no posting of shipping, purchasing or order entry (notes beginning
    // "Ship", "Purc" or "Orde"), rows with empty notes included, by entry date then ID.
    static QString adjustmentQuery(QVariantList* values, qint64 itemId);
    static std::vector<QStringList> adjustments(qint64 itemId);

    // Lists of the filters: active locations and stocked items, by name.
    static QStringList locationNames();
    static QStringList stockedItemNames();
};

} // namespace inquiry
