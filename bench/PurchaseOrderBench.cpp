// Times saving a 50-line purchase order and receiving it by receiver number on a generated SQLite database
// of a wholesaler's ten years (the orders, rolls and stock of generate(), with vendors and a journal).
//
//   bench_purchase_order [--db FILE] [--scale F] [--regenerate] [--runs N]
//
// The generated database is kept (FILE, by default invdesk-bench-purchasing.db in the temporary folder) and
// reused; each run works on a fresh copy of it. Each round: a new order of 50 lines of one vendor's items is
// entered and saved (header, lines, 50 stock rows and journal rows, one transaction); 50 rolls are labelled
// for it under one receiver number; the order is opened, the rolls received, and the order saved again
// (receipt, roll flags, stock moved and journalled).

#include "BenchDatabase.h"
#include "Db.h"
#include "GeneratePurchasing.h"
#include "MainMod.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderOpen.h"
#include "PurchaseOrderSave.h"
#include "Receiving.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

using namespace purchasing;

namespace {

using bench::count;

const QString kLocation = QStringLiteral("Main Warehouse");

// A new order of 50 lines of the vendor's items, as the window holds it before "Save and Close".
PurchaseOrderDraft enterOrder(const QString& vendor, const QStringList& items)
{
    PurchaseOrderDraft d;
    d.header.vendor = vendor;
    resetForVendor(d, QDate::currentDate());
    chooseLocation(d, kLocation);
    for (const QString& item : items) {
        chooseItem(d.entry, item);
        d.entry.qty = QStringLiteral("120");
        quantityChanged(d.entry);
        insertLine(d);
    }
    return d;
}

double millis(qint64 startNs)
{
    return bench::seconds(startNs) * 1000.0;
}

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("  %-34s median %7.2f ms   min %7.2f ms   max %7.2f ms\n", what, median, ms.front(), ms.back());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-purchasing.db", 20);
    try {
        const bench::Volume v = bench::Volume().scaled(o.scale);
        bench::ensureGenerated(o, [&] {
            bench::generate(v);
            bench::generatePurchasing(v);
        });
        const QString work = bench::openWorkCopy(o);
        gUserName = QStringLiteral("bench");
        gUserType = QStringLiteral("Admin");
        std::printf("Database: %lld purchase orders, %lld purchase order lines, %lld receipt rows, %lld rolls, "
                    "%lld items, %lld stock rows, %lld journal rows\n",
                    count("PurchaseOrder"), count("PurchaseOrderItems"), count("PurchaseOrderReceiptHistory"),
                    count("RollSN"), count("Item"), count("ItemLocation"), count("Adjustments"));

        const QString vendor = bench::vendorName(7);
        QStringList items = db::column(QStringLiteral("SELECT Name FROM Item WHERE Vendor = ? AND Inactive <> 1 ORDER BY Name"),
                                       {vendor});
        if (items.size() < 50)
            throw std::runtime_error("the vendor has fewer than 50 items; use a larger --scale");
        items = items.mid(0, 50);

        std::vector<double> save, open, receive;
        for (int run = 0; run < o.runs; ++run) {
            PurchaseOrderDraft d = enterOrder(vendor, items);
            qint64 t = bench::nowNs();
            const SaveResult saved = savePurchaseOrder(d);
            save.push_back(millis(t));
            if (!saved.outcome.ok)
                throw std::runtime_error(saved.outcome.text.toStdString());

            // The delivery's labels: one roll per line under one receiver number.
            const QString receiver = QStringLiteral("BR-%1").arg(run);
            {
                db::Transaction tx;
                for (int line = 1; line <= 50; ++line)
                    db::execute(QStringLiteral("INSERT INTO RollSN (ItemID, Yards, ReceiverNumber, POID, PORow, Location, "
                                               "Received, Deleted, Shipped) VALUES (?, 100, ?, ?, ?, ?, 0, 0, 0)"),
                                {d.lines[static_cast<size_t>(line - 1)][Col::ItemId].toLongLong(), receiver, saved.po,
                                 line, kLocation});
                tx.commit();
            }

            t = bench::nowNs();
            PurchaseOrderDraft r = openPurchaseOrder(saved.po, false, QDate::currentDate());
            open.push_back(millis(t));
            r.rolls.receiverNumber = receiver;
            receiveRolls(r);
            t = bench::nowNs();
            const SaveResult received = savePurchaseOrder(r);
            receive.push_back(millis(t));
            if (!received.outcome.ok || !received.receipt)
                throw std::runtime_error("the receipt was not saved");
        }
        std::printf("\n%d rounds, 50 lines each:\n", o.runs);
        report("save a new purchase order", save);
        report("open it", open);
        report("save its receipt of 50 rolls", receive);
        db::close();
        bench::removeDatabase(work);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
