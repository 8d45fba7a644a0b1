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

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

// The browser's query run bare: prepared, bound, every value of every row read.
double bareQuery(const shipping::ShipmentSearch& s, int* rows, double* cpu)
{
    const double c0 = bench::cpuNow();
    const qint64 t = bench::nowNs();
    QVariantList values;
    const QString sql = shipping::ShipmentBrowser::query(s, &values);
    *rows = bench::bareRows(sql, values);
    *cpu = bench::cpuNow() - c0;
    return bench::seconds(t);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-shipment-browser.db", 15);
    try {
        const bench::Volume v = bench::Volume().scaled(o.scale);
        bench::ensureGenerated(o, [&] {
            bench::generate(v);
            bench::generateShipping(v);
        });
        bench::openSqlite(o.database);
        gUserName = QStringLiteral("bench");
        gUserType = QStringLiteral("Admin");
        gAccessDate = QStringLiteral("1/1/2000");
        std::printf("Database: %lld shipments, %lld orders, %lld invoices\n",
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM Shipment")).toLongLong(),
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM Orders")).toLongLong(),
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice")).toLongLong());

        // The browser as a user opens it, "Ship Date" ticked for one year.
        frmShipmentNavigator form;
        form.resize(1250, 760);
        form.show();
        auto* grid = form.findChild<Grid*>(QStringLiteral("vsfgShipments"));
        form.findChild<QCheckBox*>(QStringLiteral("chkShipDate"))->setChecked(true);
        auto* start = form.findChild<QDateEdit*>(QStringLiteral("dtStartDate"));
        auto* end = form.findChild<QDateEdit*>(QStringLiteral("dtEndDate"));
        std::vector<double> bare, fill, bareCpu, fillCpu, firstRows, firstRowsCpu;
        int rows = 0;
        for (int run = 0; run < o.runs; ++run) {
            const int year = 2014 + run % 10;
            start->setDate(QDate(year, 1, 1));
            end->setDate(QDate(year, 12, 31));
            shipping::ShipmentSearch s;
            s.byShipDate = true;
            s.start = start->date();
            s.end = end->date();
            double cpu = 0;
            bare.push_back(bareQuery(s, &rows, &cpu));
            bareCpu.push_back(cpu);
            const double c0 = bench::cpuNow();
            const qint64 t = bench::nowNs();
            form.btnFind_Click();
            fill.push_back(bench::seconds(t));
            fillCpu.push_back(bench::cpuNow() - c0);
            grid->viewport()->repaint(); // the first rows on screen
            firstRows.push_back(bench::seconds(t));
            firstRowsCpu.push_back(bench::cpuNow() - c0);
            if (grid->rowCount() != rows)
                throw std::runtime_error("the grid and the bare query disagree");
        }
        std::printf("\nShipment browser, a year of shipments (%d rows in the last run; median of %d runs):\n", rows, o.runs);
        std::printf("                          elapsed     processor\n");
        std::printf("  bare query              %8.2f ms  %8.2f ms\n", bench::median(bare) * 1000, bench::median(bareCpu) * 1000);
        std::printf("  search into grid        %8.2f ms  %8.2f ms  (%.2fx the bare query in processor time; goal 1.5x)\n",
                    bench::median(fill) * 1000, bench::median(fillCpu) * 1000, bench::median(fillCpu) / bench::median(bareCpu));
        std::printf("  first rows on screen    %8.2f ms  %8.2f ms  (goal under 300 ms)\n", bench::median(firstRows) * 1000,
                    bench::median(firstRowsCpu) * 1000);
        db::close();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "database error: %s\n%s\n", qPrintable(e.message()), qPrintable(e.sql()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}
