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
#include "BenchRun.h"
#include "Db.h"
#include "GeneratePurchasing.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderOpen.h"
#include "PurchaseOrderSave.h"
#include "Receiving.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cstdio>
#include <stdexcept>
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-purchasing.db", 20);
    return bench::onWorkCopy(o, bench::decadeWith(o, {bench::generatePurchasing}), [&] {
        bench::signInAdmin();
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
            save.push_back(bench::millis(t));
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
            open.push_back(bench::millis(t));
            r.rolls.receiverNumber = receiver;
            receiveRolls(r);
            t = bench::nowNs();
            const SaveResult received = savePurchaseOrder(r);
            receive.push_back(bench::millis(t));
            if (!received.outcome.ok || !received.receipt)
                throw std::runtime_error("the receipt was not saved");
        }
        std::printf("\n%d rounds, 50 lines each:\n", o.runs);
        bench::printMsSpread("save a new purchase order", save);
        bench::printMsSpread("open it", open);
        bench::printMsSpread("save its receipt of 50 rolls", receive);
    });
}
