// Times saving a 30-line sales order and opening it in the order window, on a generated SQLite database of
// a wholesaler's ten years (the orders, shipments, rolls and stock of generate(), with customers and
// invoices).
//
//   bench_order_save [--db FILE] [--scale F] [--regenerate] [--runs N]
//
// The generated database is kept (FILE, by default invdesk-bench-orders.db in the temporary folder) and
// reused; each run works on a fresh copy of it. Each round: a new order of 30 lines is entered as the window
// enters it (items priced by the sale type) and saved (header, 30 lines, 30 stock rows moved and
// journalled, status and invoice amounts, one transaction); the order is opened in the window; one line's
// quantity is changed and the order saved again. Goals: a save under 50 ms and the opening under 100 ms
// (medians).

#include "BenchDatabase.h"
#include "BenchRun.h"
#include "Db.h"
#include "Forms.h"
#include "GenerateShipping.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderPricing.h"
#include "OrderSave.h"
#include "frmOrderEntry.h"

#include <QApplication>
#include <QSqlQuery>

#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace orders;

namespace {

using bench::count;

const QString kLocation = QStringLiteral("Main Warehouse");

// A new order of 30 lines, as the window holds it before "Save and Close".
OrderDraft enterOrder(const QString& customer, const QStringList& items)
{
    OrderDraft d = newOrder();
    d.header.customer = customer;
    d.customerTaken = customer;
    d.header.location = kLocation;
    d.header.salesType = QStringLiteral("Regular");
    d.header.freightTerms = QStringLiteral("Prepay");
    d.header.freight = QStringLiteral("25");
    for (const QString& item : items) {
        chooseItem(d, item, true);
        d.entry.qty = QStringLiteral("120");
        quantityChanged(d.entry);
        insertLine(d);
    }
    return d;
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-orders.db", 20);
    return bench::onWorkCopy(o, bench::decadeWith(o, {bench::generateShipping}), [&] {
        bench::signInAdmin();
        std::printf("Database: %lld orders, %lld order lines, %lld customers, %lld items, %lld stock rows, "
                    "%lld journal rows, %lld invoices\n",
                    count("Orders"), count("OrderItems"), count("Customer"), count("Item"), count("ItemLocation"),
                    count("Adjustments"), count("Invoice"));

        QStringList items = db::column(QStringLiteral("SELECT Name FROM Item WHERE Inactive <> 1 ORDER BY Name"));
        if (items.size() < 30)
            throw std::runtime_error("fewer than 30 items; use a larger --scale");
        items = items.mid(100, 30);
        for (const QString& item : items)
            db::execute(QStringLiteral("UPDATE Item SET WarehousePrice = 6.5, LandedCost = 3.25, FOBPrice = 5, "
                                       "FactoryCost = 2.5 WHERE Name = ?"),
                        {item});
        const QString customer = QStringLiteral("Customer 17");

        forms::registerForm(QStringLiteral("frmOrderEntry"), [] { return new frmOrderEntry; });
        std::vector<double> save, open, edit;
        for (int run = 0; run < o.runs; ++run) {
            OrderDraft d = enterOrder(customer, items);
            qint64 t = bench::nowNs();
            const SaveResult saved = saveOrder(d);
            save.push_back(bench::millis(t));
            if (!saved.outcome.ok)
                throw std::runtime_error(saved.outcome.text.toStdString());

            auto* form = forms::open<frmOrderEntry>();
            t = bench::nowNs();
            form->OpenOrder(saved.orderId);
            open.push_back(bench::millis(t));
            forms::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            OrderDraft e = openOrder(saved.orderId, false);
            selectLine(e, 7);
            e.entry.qty = QStringLiteral("80");
            quantityChanged(e.entry);
            insertLine(e);
            t = bench::nowNs();
            if (!saveOrder(e).outcome.ok)
                throw std::runtime_error("the edit was not saved");
            edit.push_back(bench::millis(t));
        }
        std::printf("\n%d rounds, 30 lines each:\n", o.runs);
        bench::printMsSpread("save a new order", save);
        bench::printMsSpread("open it in the order window", open);
        bench::printMsSpread("save it with one line changed", edit);
    });
}
