// The stock reports on the decade database: the as-of report for every location a year back and the
// inventory and order status report for the main location, each read through the report frame's query
// against the same SQL run bare (goal: within 1.5 times), and the as-of report made into a PDF through the
// whole frame (goal: under 3 s).
//
//   bench_stock_reports [--db FILE] [--scale F] [--regenerate]
//
// The generated database is kept (FILE, by default invdesk-bench-stock.db in the temporary folder) and used
// again by later runs. Build it in Release for figures that mean something:
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_stock_reports

#include "BenchDatabase.h"
#include "BenchReport.h"
#include "BenchRun.h"
#include "Db.h"
#include "GeneratePurchasing.h"
#include "GenerateSales.h"
#include "GenerateStock.h"
#include "InventoryReports.h"

#include <QApplication>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    const bench::Options o = bench::parseOptions(app.arguments(), "invdesk-bench-stock.db");
    bench::openGeneratedInPlace(
        o, bench::decadeWith(o, {bench::generateSales, bench::generatePurchasing, bench::generateStockMovements}));
    std::printf("%lld items, %lld stock rows, %lld journal rows, %lld receipts, %lld shipment lines\n",
                bench::count("Item"), bench::count("ItemLocation"), bench::count("Adjustments"),
                bench::count("PurchaseOrderReceiptHistory"), bench::count("ShipmentItems"));

    bench::signInForReports();
    bench::StderrPrompter prompter;
    setPrompter(&prompter);

    // "Today" is the last day of the ten years; a year back is the last day of the year before.
    const QDate today(bench::kLastSalesYear, 12, 31);
    const QString yearBack = QStringLiteral("12/31/%1").arg(bench::kLastSalesYear - 1);
    QStringList locations;
    QSqlQuery lq(db::connection());
    lq.exec(QStringLiteral("SELECT Name FROM Location ORDER BY Name"));
    while (lq.next())
        locations << lq.value(0).toString();
    InventoryStatusOptions status;
    status.location = bench::locationName(0);
    status.vendor = report::sentinel::kAllVendors3;
    status.startDate = QStringLiteral("1/1/%1").arg(bench::kLastSalesYear);
    status.endDate = QStringLiteral("12/31/%1").arg(bench::kLastSalesYear);
    const report::Request statusRequest = inventoryreports::inventoryAndOrderStatus(status, today);

    const bool rowsWithin = bench::compareWithBare({
        {"AvailableInventoryAsOf", inventoryreports::availableInventoryAsOf(locations, true, true, false, yearBack).query},
        {"InventoryAndOrderStatus", statusRequest.query},
        {"  its sales periods", statusRequest.subreports[0].second},
        {"  its open purchase lines", statusRequest.subreports[1].second},
    });
    const bool pdfWithin =
        bench::pdfWithin3s(inventoryreports::availableInventoryAsOf(locations, true, true, false, yearBack),
                           QStringLiteral("AvailableInventoryAsOf.pdf"), "the as-of report a year back to PDF");
    const bool ok = rowsWithin && pdfWithin;
    setPrompter(nullptr);
    db::close();
    return ok ? 0 : 1;
}
