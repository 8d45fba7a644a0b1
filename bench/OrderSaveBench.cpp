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
#include "Db.h"
#include "Forms.h"
#include "GenerateShipping.h"
#include "MainMod.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderPricing.h"
#include "OrderSave.h"
#include "frmOrderEntry.h"

#include <QApplication>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <exception>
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
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-orders.db", 20);
    try {
        const bench::Volume v = bench::Volume().scaled(o.scale);
        bench::ensureGenerated(o, [&] {
            bench::generate(v);
            bench::generateShipping(v);
        });
        const QString work = bench::openWorkCopy(o);
        gUserName = QStringLiteral("bench");
        gUserType = QStringLiteral("Admin");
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
            save.push_back(millis(t));
            if (!saved.outcome.ok)
                throw std::runtime_error(saved.outcome.text.toStdString());

            auto* form = forms::open<frmOrderEntry>();
            t = bench::nowNs();
            form->OpenOrder(saved.orderId);
            open.push_back(millis(t));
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
            edit.push_back(millis(t));
        }
        std::printf("\n%d rounds, 30 lines each:\n", o.runs);
        report("save a new order", save);
        report("open it in the order window", open);
        report("save it with one line changed", edit);
        db::close();
        bench::removeDatabase(work);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
