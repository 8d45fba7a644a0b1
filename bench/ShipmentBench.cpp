// Times saving a 100-roll shipment on a generated SQLite database of a wholesaler's ten years (the orders,
// shipments, rolls and stock of generate(), with customers, invoices, scans and down payments).
//
//   bench_shipment [--db FILE] [--scale F] [--regenerate] [--runs N]
//
// The generated database is kept (FILE, by default invdesk-bench-shipping.db in the temporary folder) and
// reused; each run works on a fresh copy of it. Each round: a new order of 5 lines of 20 rolls each is
// entered with a down payment, its 100 rolls are received and scanned; the shipment is started from the
// order and its scans loaded; then the save is timed: shipment, 5 lines, 100 roll rows, 100 rolls booked and
// their scans used, order lines, stock and journal, invoice, down payment moved, order status, in one
// transaction.

#include "BenchDatabase.h"
#include "BenchRun.h"
#include "Db.h"
#include "GenerateShipping.h"
#include "ShipmentSave.h"
#include "ShipmentScans.h"
#include "ShipmentStart.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace shipping;

namespace {

using bench::count;

const QString kLocation = QStringLiteral("Main Warehouse");
const QString kCustomer = QStringLiteral("Customer 7");
constexpr int kLines = 5;
constexpr int kRollsPerLine = 20;

// A new order of 5 lines, its 100 rolls received and scanned, and a down payment.
qint64 enterOrder(int run)
{
    db::Transaction tx;
    const qint64 order = db::insert(QStringLiteral("INSERT INTO Orders (OrderNumber, Customer, Location, Status, OrderDate, "
                                                   "Terms, Freight, Miscellaneous, DiscountPercent, TaxPercent, Total) "
                                                   "VALUES (?, ?, ?, 'Open', ?, 'Net 30', 25, 0, 5, 7, 0)"),
                                    {QStringLiteral("BENCH-%1").arg(run), kCustomer, kLocation, QDate::currentDate()});
    for (int line = 1; line <= kLines; ++line) {
        const int item = 100 + run * kLines + line;
        db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, ItemName, Quantity, Shipped, PriceEach, "
                                   "WeightEach, CostEach, YardsPerRoll) VALUES (?, ?, ?, ?, ?, 0, 4.25, 0.5, 2.1, 60)"),
                    {order, line, item, QStringLiteral("Item %1").arg(item, 5, 10, QLatin1Char('0')), kRollsPerLine * 60});
        for (int r = 0; r < kRollsPerLine; ++r) {
            const qint64 roll = db::insert(QStringLiteral("INSERT INTO RollSN (ItemID, Location, Yards, Received, Shipped, "
                                                          "Deleted, POID, PORow) VALUES (?, ?, 60, 1, 0, 0, 1, 1)"),
                                           {item, kLocation});
            db::execute(QStringLiteral("INSERT INTO BCScanShipment (OrderID, OrderRow, SN, ScannedBy, Scanner, Deleted) "
                                       "VALUES (?, ?, ?, 'bench', 'bench', 0)"),
                        {order, line, roll});
        }
    }
    db::execute(QStringLiteral("INSERT INTO SODownPayment (OrderID, Amount, PaymentMethod, CheckNo, MovedToPayment) "
                               "VALUES (?, 250, 'Check', '881', 0)"),
                {order});
    tx.commit();
    return order;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-shipping.db", 20);
    return bench::onWorkCopy(o, bench::decadeWith(o, {bench::generateShipping}), [&] {
        bench::signInAdmin();
        std::printf("Database: %lld orders, %lld order lines, %lld shipments, %lld shipment lines, %lld roll rows, "
                    "%lld rolls, %lld invoices, %lld scans, %lld stock rows\n",
                    count("Orders"), count("OrderItems"), count("Shipment"), count("ShipmentItems"),
                    count("ShipmentItemsDetail"), count("RollSN"), count("Invoice"), count("BCScanShipment"),
                    count("ItemLocation"));

        std::vector<double> save, load;
        for (int run = 0; run < o.runs; ++run) {
            const qint64 order = enterOrder(run);
            qint64 t = bench::nowNs();
            ShipmentDraft d;
            OrderChoice choice;
            QString customer;
            orderChoice(order, &choice, &customer);
            clearShipment(d);
            d.header.customer = customer;
            d.header.orderText = choice.text;
            d.header.orderId = QString::number(order);
            fillOrder(d, order);
            loadScans(d);
            load.push_back(bench::millis(t));
            if (d.rolls.size() != kLines * kRollsPerLine)
                throw std::runtime_error("the scans were not loaded");
            t = bench::nowNs();
            const SaveResult saved = saveShipment(d);
            save.push_back(bench::millis(t));
            if (!saved.outcome.ok)
                throw std::runtime_error(saved.outcome.text.toStdString());
        }
        std::printf("\n%d rounds, %d rolls each:\n", o.runs, kLines * kRollsPerLine);
        bench::printMsSpread("start and load the scans", load);
        bench::printMsSpread("save the shipment", save);
    });
}
