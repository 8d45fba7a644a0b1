// Sales analysis reports on the decade database: for each report, the time to read its rows through the
// report frame's query (bound values, every value read into the report's rows) against the same SQL text run
// bare (stepped through with a plain query, every value read), and a year's "Sales By Customer" made into a
// PDF through the whole frame. Goals: the report's rows within 1.5 times the bare SQL; the PDF within 3 s.
//
//   bench_sales_reports [--db FILE] [--scale F] [--regenerate]
//
// The generated database is kept (FILE, by default invdesk-bench-sales.db in the temporary folder) and used
// again by later runs. Build it in Release for figures that mean something:
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_sales_reports

#include "BenchDatabase.h"
#include "BenchReport.h"
#include "BenchRun.h"
#include "Db.h"
#include "GenerateSales.h"
#include "SalesReports.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    const bench::Options o = bench::parseOptions(app.arguments(), "invdesk-bench-sales.db");
    bench::openGeneratedInPlace(o, bench::decadeWith(o, {bench::generateSales}));
    std::printf("%lld invoices, %lld shipment lines, %lld payments\n", bench::count("Invoice"),
                bench::count("ShipmentItems"), bench::count("Payments"));

    bench::signInForReports();
    bench::StderrPrompter prompter;
    setPrompter(&prompter);

    // A year of the last of the ten, with every filter on its "all" entry.
    const QString from = QStringLiteral("1/1/%1").arg(bench::kLastSalesYear);
    const QString to = QStringLiteral("12/31/%1").arg(bench::kLastSalesYear);
    const QString prevFrom = QStringLiteral("1/1/%1").arg(bench::kLastSalesYear - 1);
    const QString prevTo = QStringLiteral("12/31/%1").arg(bench::kLastSalesYear - 1);
    const QString allC = report::sentinel::kAllCustomers, allL = report::sentinel::kAllLocations,
                  allI = report::sentinel::kAllItems;
    using namespace salesreports;
    const bool rowsWithin = bench::compareWithBare({
        {"SalesByCustomer", salesByCustomer(allC, allL, from, to, {}, {}, {}).query},
        {"SalesByCustomerDetail", salesByCustomerDetail(allC, allL, from, to, {}, {}, {}).query},
        {"SalesByCustomerState", salesByCustomerState(allC, allL, from, to, {}, {}).query},
        {"SalesByCustomerLocation", salesByCustomerLocation(allC, from, to, {}, {}, {}, false).query},
        {"SalesReturnDetail", salesReturnDetail(allC, report::sentinel::kAllVendors, from, to).query},
        {"PrevYearSalesComparison", prevYearSalesComparison(allC, allL, {}, {}, {}, from, to, prevFrom, prevTo, true).query},
        {"SalesByItem", salesByItem(1, allI, allC, allL, from, to, {}, {}, {}).query},
        {"SalesByItem2", salesByItem(2, allI, allC, allL, from, to, {}, {}, {}).query},
        {"SalesByItem3", salesByItem3(allI, allC, allL, from, to, {}, {}, {}, prevFrom, prevTo).query},
        {"SalesByItemByMonth", salesByItemByMonth(allI, allC, allL, to, {}, {}, {}, false, report::sentinel::kAllVendors3).query},
        {"SalesByItemOnly", salesByItemOnly(allI, allL, from, to, {}, {}, false).query},
        {"SalesByRep", salesByRep(0, from, to, false, {}, false, {}, report::sentinel::kAllStates, {}, false).query},
        {"SalesByRepCash", salesByRep(0, from, to, true, {}, false, {}, report::sentinel::kAllStates, {}, false).query},
        {"SalesByState", salesByState(allL, from, to, QStringLiteral("NC"), {}).query},
        {"SalesByCategoryAndCustomer",
         salesByCategoryAndCustomer({QStringLiteral("Category 1"), QStringLiteral("Category 2")}, allC, allL, from, to, {}, {}, {}).query},
        {"SalesByCategory", salesByCategory(allL, from, to, {}).query},
        {"SalesOrderSummary", salesOrderSummary(false, false, from, to, {}, {}).query},
        {"SalesOrderSummaryDetail", salesOrderSummary(true, false, from, to, {}, {}).query},
        {"SalesRepSummary", salesRepSummary(report::sentinel::kAllSalesReps, from, to).query},
    });
    const bool pdfWithin = bench::pdfWithin3s(salesByCustomer(allC, allL, from, to, {}, {}, {}),
                                              QStringLiteral("SalesByCustomer.pdf"), "a year's Sales By Customer to PDF");
    const bool ok = rowsWithin && pdfWithin;
    setPrompter(nullptr);
    db::close();
    return ok ? 0 : 1;
}
