// Shipment browser benchmark on the decade database (about 130,000 shipments over ten years, with their
// orders and invoices): the navigator's search for a year of shipments, filled into its grid and painted,
// beside the bare query it runs.
//
//   bench_shipment_browser [--db FILE] [--scale F] [--regenerate] [--runs N]
//
// Build it in Release for figures that mean something:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_shipment_browser
//   QT_QPA_PLATFORM=offscreen build-release/bench/bench_shipment_browser

#include "BenchDatabase.h"
#include "BenchRun.h"
#include "Db.h"
#include "GenerateShipping.h"
#include "Grid.h"
#include "MainMod.h"
#include "ShipmentBrowser.h"
#include "frmShipmentNavigator.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// The browser's query run bare: prepared, bound, every value of every row read. Its rows.
int bareQuery(const shipping::ShipmentSearch& s)
{
    QVariantList values;
    const QString sql = shipping::ShipmentBrowser::query(s, &values);
    return bench::bareRows(sql, values);
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-shipment-browser.db", 15);
    return bench::onGenerated(o, bench::decadeWith(o, {bench::generateShipping}), [&] {
        bench::signInAdmin();
        gAccessDate = QStringLiteral("1/1/2000");
        std::printf("Database: %lld shipments, %lld orders, %lld invoices\n", bench::count("Shipment"),
                    bench::count("Orders"), bench::count("Invoice"));

        // The browser as a user opens it, "Ship Date" ticked for one year.
        frmShipmentNavigator form;
        form.resize(1250, 760);
        form.show();
        auto* grid = form.findChild<Grid*>(QStringLiteral("vsfgShipments"));
        form.findChild<QCheckBox*>(QStringLiteral("chkShipDate"))->setChecked(true);
        auto* start = form.findChild<QDateEdit*>(QStringLiteral("dtStartDate"));
        auto* end = form.findChild<QDateEdit*>(QStringLiteral("dtEndDate"));
        bench::Timing bare, find, firstRows;
        int rows = 0;
        for (int run = 0; run < o.runs; ++run) {
            const int year = 2014 + run % 10;
            start->setDate(QDate(year, 1, 1));
            end->setDate(QDate(year, 12, 31));
            shipping::ShipmentSearch s;
            s.byShipDate = true;
            s.start = start->date();
            s.end = end->date();
            bare.time([&] { rows = bareQuery(s); });
            const bench::Mark clicked;
            form.btnFind_Click();
            find.add(clicked);
            grid->viewport()->repaint(); // the first rows on screen
            firstRows.add(clicked);
            if (grid->rowCount() != rows)
                throw std::runtime_error("the grid and the bare query disagree");
        }
        std::printf("\nShipment browser, a year of shipments (%d rows in the last run; median of %d runs):\n", rows, o.runs);
        std::printf("                          elapsed     processor\n");
        std::printf("  bare query              %8.2f ms  %8.2f ms\n", bare.ms(), bare.cpuMs());
        std::printf("  search into grid        %8.2f ms  %8.2f ms  (%.2fx the bare query in processor time; goal 1.5x)\n",
                    find.ms(), find.cpuMs(), bench::median(find.cpu) / bench::median(bare.cpu));
        std::printf("  first rows on screen    %8.2f ms  %8.2f ms  (goal under 300 ms)\n", firstRows.ms(), firstRows.cpuMs());
    });
}
