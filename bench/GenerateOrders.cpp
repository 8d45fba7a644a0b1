/*
 * Builds the base benchmark database from a Volume in one transaction, table by table through
 * bulkInsert. Order: locations, items, orders and their lines, shipments with lines and roll
 * detail, purchase orders with lines and receipts, rolls, then stock per item and location. Every
 * value comes from a row index or a seeded Random, so a given Volume always yields the same
 * database. The single rnd is shared by all tables, so the order of the inserts fixes what each
 * table draws. Order status and line contents are recomputed from the order number (orderStatus,
 * lineOf) wherever shipments need them, not read back from the database.
 */
#include "GenerateOrders.h"

#include "BenchDatabase.h"
#include "Db.h"

#include <QSqlQuery>

#include <cmath>
#include <cstdio>

namespace bench {

namespace {

// A small deterministic generator, so that every run builds the same database.
class Random {
public:
    // The same seed gives the same sequence; each call advances the state by a fixed step and
    // scrambles it.
    explicit Random(quint64 seed) : s_(seed) {}
    quint64 next()
    {
        quint64 z = (s_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // n must be positive; the result lies in 0 to n-1.
    qint64 below(qint64 n) { return static_cast<qint64>(next() % static_cast<quint64>(n)); }
    // A number with two decimals in [lo, hi).
    double cents(double lo, double hi) { return lo + static_cast<double>(below(static_cast<qint64>((hi - lo) * 100))) / 100.0; }

private:
    quint64 s_;
};

const char* const kStatuses[] = {"Open", "Partially Shipped", "Fully Shipped", "Paid", "Partially Paid", "Void"};

// Status of order i: 30% open, 10% partially shipped, 20% fully shipped, 30% paid, 5% partially paid, 5% void.
int orderStatus(qint64 i)
{
    // 7919 shares no factor with 100, so any 100 consecutive orders cover every band exactly.
    // Order 1 gives 19 (open) and order 2 gives 38 (partially shipped).
    const qint64 r = (i * 7919) % 100;
    if (r < 30) return 0;
    if (r < 40) return 1;
    if (r < 60) return 2;
    if (r < 90) return 3;
    if (r < 95) return 4;
    return 5;
}

} // namespace

QString locationName(qint64 k)
{
    static const char* const names[] = {"Main Warehouse", "East", "West", "South", "North", "Dock"};
    // k from 0 to 5 gives the plain names; later k repeat them with a number: 6 gives "Main
    // Warehouse1" and 13 gives "East2".
    return QString::fromLatin1(names[k % 6]) + (k >= 6 ? QString::number(k / 6) : QString());
}

Volume Volume::scaled(double f) const
{
    Volume v = *this;
    // Each count is rounded and floored at 1: scale 0.001 on 2,000 items gives 2, and scale 0
    // still gives 1. All other fields are copied unchanged.
    auto s = [f](qint64 n) { return std::max<qint64>(1, std::llround(static_cast<double>(n) * f)); };
    v.items = s(items);
    v.orders = s(orders);
    v.purchaseOrders = s(purchaseOrders);
    v.rolls = s(rolls);
    return v;
}

void generate(const Volume& v)
{
    db::Transaction tx;
    // Fixed seed. Adding or moving any rnd call below shifts every value drawn after it.
    Random rnd(20240601);

    bulkInsert(QStringLiteral("Location"), {"ID", "Name", "InActive"}, v.locations,
               [&](qint64 i, QVariantList& out) { out << i + 1 << locationName(i) << 0; });

    bulkInsert(QStringLiteral("Item"), {"ID", "Name", "Weight", "YardsPerRoll", "NonRoll", "Inactive"}, v.items,
               [&](qint64 i, QVariantList& out) {
                   // Zero-padded to five digits ("Item 00042"). Weight is 0.05 to 1.49, yards per
                   // roll 25 to 100 in steps of 5, and every tenth item is non-roll.
                   out << i + 1 << QStringLiteral("Item %1").arg(i + 1, 5, 10, QLatin1Char('0'))
                       << rnd.cents(0.05, 1.5) << static_cast<double>(25 + rnd.below(16) * 5)
                       << (i % 10 == 9 ? 1 : 0) << 0;
               });

    // Orders and their lines. Quantities are whole rolls so that a full shipment matches exactly.
    // Orders carry their address blocks, as real ones do, so that reading them costs what it costs.
    bulkInsert(QStringLiteral("Orders"), {"ID", "OrderNumber", "Customer", "Location", "Status", "OrderDate", "Total",
                                          "ShipTo", "ShipToAddress1", "ShipToCity", "ShipToState", "ShipToZip",
                                          "BillTo", "BillToAddress1", "BillToCity", "BillToState", "BillToZip",
                                          "Terms", "ShipMethod", "FreightTerms", "EnteredBy", "Memo"},
               v.orders, [&](qint64 i, QVariantList& out) {
                   // 3000 customers in turn; the shipment rows rebuild the same name from the
                   // order ID as (o - 1) % 3000.
                   const QString customer = QStringLiteral("Customer %1").arg(i % 3000);
                   const QString street = QStringLiteral("%1 Commerce Parkway, Suite %2").arg(100 + i % 9000).arg(i % 400);
                   // Status comes from the one-based order ID. Dates are in 2023, the month
                   // cycling 1-12 and the day 1-28, and Total is left at 0.
                   out << i + 1 << QString::number(100000 + i) << customer
                       << locationName(rnd.below(v.locations)) << QString::fromLatin1(kStatuses[orderStatus(i + 1)])
                       << QStringLiteral("2023-%1-%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                       << 0.0 << customer << street << QStringLiteral("Greensboro") << QStringLiteral("NC")
                       << QStringLiteral("27401") << customer << street << QStringLiteral("Greensboro")
                       << QStringLiteral("NC") << QStringLiteral("27401") << QStringLiteral("Net 30")
                       << QStringLiteral("Best Way") << QStringLiteral("Prepay") << QStringLiteral("clerk")
                       << QStringLiteral("Deliver to the loading dock at the back; call ahead.");
               });

    struct Line { qint64 item; int rolls; double yardsPerRoll; };
    auto lineOf = [](qint64 order, int number, qint64 items) {
        Random r(static_cast<quint64>(order) * 131 + static_cast<quint64>(number));
        Line l;
        l.item = 1 + r.below(items);
        l.rolls = 1 + static_cast<int>(r.below(4));
        // Yards per roll run from 25.0 to 100.0 in half-yard steps, and rolls from 1 to 4.
        l.yardsPerRoll = 25.0 + static_cast<double>(r.below(151)) * 0.5;
        return l;
    };
    const qint64 lineCount = v.orders * v.linesPerOrder;
    bulkInsert(QStringLiteral("OrderItems"), {"OrderID", "ItemNumber", "Item", "ItemName", "Quantity", "Shipped", "PriceEach",
                                               "PriceExt", "WeightEach", "WeightExt", "YardsPerRoll", "ItemDescription",
                                               "VendorPartNumber", "ItemStatus"},
               lineCount, [&](qint64 k, QVariantList& out) {
                   const qint64 order = k / v.linesPerOrder + 1;
                   const int number = static_cast<int>(k % v.linesPerOrder) + 1;
                   const Line l = lineOf(order, number, v.items);
                   // Whole rolls only: 3 rolls of 40.5 yards give 121.5.
                   const double qty = l.rolls * l.yardsPerRoll;
                   // The price cycles from 2.00 to 10.99 with the line index.
                   const double price = 2.0 + static_cast<double>(k % 900) / 100.0;
                   // Shipped starts at 0 and PriceExt is rounded to cents. WeightEach 0.5 gives a
                   // weight of half the quantity.
                   out << order << number << l.item << QStringLiteral("Item %1").arg(l.item, 5, 10, QLatin1Char('0')) << qty
                       << 0.0 << price << std::round(qty * price * 100) / 100 << 0.5 << qty * 0.5 << l.yardsPerRoll
                       << QStringLiteral("Poly blend, 60 inch, color %1").arg(l.item % 40)
                       << QStringLiteral("VP-%1").arg(l.item * 7, 6, 10, QLatin1Char('0')) << QStringLiteral("CONFIRMED-IN STOCK");
               });

    // One shipment per shipped order; a partial shipment ships one roll of each of the first two lines.
    std::vector<qint64> shipped; // order IDs with a shipment, the shipment ID is the index + 1
    // Status codes 1 to 4 get a shipment; open and void orders do not. Shipment IDs follow this
    // ascending order.
    for (qint64 o = 1; o <= v.orders; ++o) {
        const int s = orderStatus(o);
        if (s >= 1 && s <= 4)
            shipped.push_back(o);
    }
    bulkInsert(QStringLiteral("Shipment"), {"ID", "OrderID", "Customer", "Location", "ShipDate", "Invoiced"},
               static_cast<qint64>(shipped.size()), [&](qint64 i, QVariantList& out) {
                   const qint64 o = shipped[static_cast<size_t>(i)];
                   out << i + 1 << o << QStringLiteral("Customer %1").arg((o - 1) % 3000) << locationName(0)
                       << QStringLiteral("2023-06-15") << 1;
               });
    auto linesShipped = [&](qint64 order) { return orderStatus(order) == 1 ? 2 : v.linesPerOrder; };
    std::vector<std::pair<qint64, int>> shipmentLines; // (shipment index, line number)
    for (size_t i = 0; i < shipped.size(); ++i)
        for (int n = 1; n <= linesShipped(shipped[i]); ++n)
            shipmentLines.emplace_back(static_cast<qint64>(i), n);
    bulkInsert(QStringLiteral("ShipmentItems"), {"ShipmentID", "OrderID", "OrderLineItem", "Item", "ItemName", "Qty"},
               static_cast<qint64>(shipmentLines.size()), [&](qint64 k, QVariantList& out) {
                   // s indexes shipped, and the shipment ID is s + 1.
                   const auto [s, n] = shipmentLines[static_cast<size_t>(k)];
                   const qint64 o = shipped[static_cast<size_t>(s)];
                   const Line l = lineOf(o, n, v.items);
                   out << s + 1 << o << n << l.item << QStringLiteral("Item %1").arg(l.item, 5, 10, QLatin1Char('0'))
                       << QVariant(); // stale: the rebuild computes it from the roll detail
               });
    // Roll detail: a full line in one row, or in two rows (one roll, then the rest) for every third line.
    struct Detail { qint64 shipment; qint64 order; int line; int rolls; double yards; };
    std::vector<Detail> details;
    // Leaves room for one split in every three lines.
    details.reserve(shipmentLines.size() * 4 / 3);
    for (const auto& [s, n] : shipmentLines) {
        const qint64 o = shipped[static_cast<size_t>(s)];
        const Line l = lineOf(o, n, v.items);
        // A partial shipment ships one roll per line; any other ships every ordered roll.
        const int rolls = orderStatus(o) == 1 ? 1 : l.rolls;
        if (rolls > 1 && (o + n) % 3 == 0) {
            details.push_back({s + 1, o, n, 1, l.yardsPerRoll});
            details.push_back({s + 1, o, n, rolls - 1, l.yardsPerRoll});
        } else {
            details.push_back({s + 1, o, n, rolls, l.yardsPerRoll});
        }
    }
    bulkInsert(QStringLiteral("ShipmentItemsDetail"), {"ShipmentID", "OrderID", "OrderLineItem", "Rolls", "YardsPerRoll"},
               static_cast<qint64>(details.size()), [&](qint64 k, QVariantList& out) {
                   const Detail& d = details[static_cast<size_t>(k)];
                   out << d.shipment << d.order << d.line << d.rolls << d.yards;
               });

    // Purchase orders: 40% open, 50% closed, 10% void; lines received in up to two receipts.
    bulkInsert(QStringLiteral("PurchaseOrder"), {"PO", "Vendor", "Status", "PODate", "ShipToLocation"}, v.purchaseOrders,
               [&](qint64 i, QVariantList& out) {
                   // 37 shares no factor with 10, so each ten POs hold exactly 4 open, 5 closed
                   // and 1 void.
                   const qint64 r = (i * 37) % 10;
                   out << i + 1 << QStringLiteral("Vendor %1").arg(i % 200)
                       << QString::fromLatin1(r < 4 ? "Open" : r < 9 ? "Closed" : "Void") << QStringLiteral("2023-03-01")
                       << locationName(rnd.below(v.locations));
               });
    const qint64 poLines = v.purchaseOrders * v.linesPerPurchaseOrder;
    auto poQuantity = [](qint64 k) { return 100.0 + static_cast<double>((k * 53) % 1900); };
    bulkInsert(QStringLiteral("PurchaseOrderItems"), {"PO", "ItemNumber", "Item", "ItemName", "Quantity", "Received", "PriceEach"},
               poLines, [&](qint64 k, QVariantList& out) {
                   const qint64 item = 1 + rnd.below(v.items);
                   out << k / v.linesPerPurchaseOrder + 1 << static_cast<int>(k % v.linesPerPurchaseOrder) + 1 << item
                       << QStringLiteral("Item %1").arg(item, 5, 10, QLatin1Char('0')) << poQuantity(k) << 0.0 << 1.25;
               });
    std::vector<std::pair<qint64, double>> receipts; // (line index, yards)
    for (qint64 k = 0; k < poLines; ++k) {
        const int count = static_cast<int>(k % 3);
        for (int c = 0; c < count; ++c)
            receipts.emplace_back(k, std::floor(poQuantity(k) / 3.0 * 100) / 100);
    }
    bulkInsert(QStringLiteral("PurchaseOrderReceiptHistory"), {"PO", "ItemNumber", "ReceiptDate", "Received", "ReceiverNumber"},
               static_cast<qint64>(receipts.size()), [&](qint64 i, QVariantList& out) {
                   const auto [k, yards] = receipts[static_cast<size_t>(i)];
                   out << k / v.linesPerPurchaseOrder + 1 << static_cast<int>(k % v.linesPerPurchaseOrder) + 1
                       << QStringLiteral("2023-04-01") << yards << QStringLiteral("R%1").arg(k);
               });

    // Rolls: 85% received, 35% shipped, 2% deleted.
    bulkInsert(QStringLiteral("RollSN"), {"ID", "ItemID", "Location", "Yards", "Received", "Shipped", "Deleted", "POID", "PORow"},
               v.rolls, [&](qint64 i, QVariantList& out) {
                   // The received, shipped and deleted flags are drawn independently; the PO and
                   // row are random and not tied to receipts.
                   out << i + 1 << 1 + rnd.below(v.items) << locationName(rnd.below(v.locations)) << rnd.cents(20, 150)
                       << (rnd.below(100) < 85 ? 1 : 0) << (rnd.below(100) < 35 ? 1 : 0) << (rnd.below(100) < 2 ? 1 : 0)
                       << 1 + rnd.below(v.purchaseOrders) << 1 + rnd.below(v.linesPerPurchaseOrder);
               });

    // Stock rows for most items at most locations, with stale figures; one in twenty is missing.
    std::vector<std::pair<qint64, qint64>> stock;
    // About one pair in twenty is skipped: item 1 at location 7 (13 + 7 = 20) has no row.
    for (qint64 item = 1; item <= v.items; ++item)
        for (qint64 loc = 0; loc < v.locations; ++loc)
            if ((item * 13 + loc) % 20 != 0)
                stock.emplace_back(item, loc);
    bulkInsert(QStringLiteral("ItemLocation"), {"Item", "Location", "Quantity", "SpokenFor", "OnOrder"},
               static_cast<qint64>(stock.size()), [&](qint64 i, QVariantList& out) {
                   const auto [item, loc] = stock[static_cast<size_t>(i)];
                   // Quantity is 0 to 4999.99, and SpokenFor and OnOrder are 0 to 499.99 each.
                   out << item << locationName(loc) << rnd.cents(0, 5000) << rnd.cents(0, 500) << rnd.cents(0, 500);
               });

    tx.commit();
}

} // namespace bench
