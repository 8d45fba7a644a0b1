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
#include "Db.h"
#include "GenerateSales.h"
#include "MainMod.h"
#include "Prompter.h"
#include "Report.h"
#include "ReportPrinting.h"
#include "SalesReports.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

class PdfPrinter : public report::PrintService {
public:
    QString path;
    int pages = 0;
    void setup() override {}
    void print(const report::Report& r, int) override
    {
        r.writePdf(path);
        pages = r.pageCount();
    }
    bool printWithDialog(const report::Report&, QWidget*) override { return false; }
};

class StderrPrompter : public Prompter {
public:
    void tell(const QString& text, const QString& title, Icon) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    bool ask(const QString&, const QString&) override { return false; }
};

// The SQL text alone: prepared, its values bound, stepped through with every value read.
double bare(const report::Sql& sql, int* rows)
{
    QElapsedTimer t;
    t.start();
    *rows = bench::bareRows(sql.text(), sql.values());
    return t.nsecsElapsed() / 1e9;
}

double framed(const report::Sql& sql)
{
    QElapsedTimer t;
    t.start();
    const report::RowSet rows = sql.fetch();
    (void)rows.rowCount();
    return t.nsecsElapsed() / 1e9;
}

// The best of three runs, so that a busy moment of the machine counts less.
template <class F>
double best(F f)
{
    double b = 1e9;
    for (int i = 0; i < 3; ++i)
        b = std::min(b, f());
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Options o = bench::parseOptions(app.arguments(), "invdesk-bench-sales.db");
    const QString& file = o.database;
    if (o.regenerate)
        bench::removeDatabase(file);
    const bool fresh = !QFile::exists(file);
    bench::openSqlite(file);
    if (fresh) {
        const qint64 start = bench::nowNs();
        const bench::Volume v = bench::Volume().scaled(o.scale);
        bench::generate(v);
        bench::generateSales(v);
        std::printf("generated %s in %.1f s\n", qPrintable(file), bench::seconds(start));
    }
    std::printf("%lld invoices, %lld shipment lines, %lld payments\n",
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice")).toLongLong(),
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM ShipmentItems")).toLongLong(),
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM Payments")).toLongLong());

    gUserType = QStringLiteral("Admin");
    gAccessDate = QStringLiteral("1/1/2000");
    gCompanyName = QStringLiteral("Carolina Textile Supply");
    StderrPrompter prompter;
    setPrompter(&prompter);

    // A year of the last of the ten, with every filter on its "all" entry.
    const QString from = QStringLiteral("1/1/%1").arg(bench::kLastSalesYear);
    const QString to = QStringLiteral("12/31/%1").arg(bench::kLastSalesYear);
    const QString prevFrom = QStringLiteral("1/1/%1").arg(bench::kLastSalesYear - 1);
    const QString prevTo = QStringLiteral("12/31/%1").arg(bench::kLastSalesYear - 1);
    const QString allC = report::sentinel::kAllCustomers, allL = report::sentinel::kAllLocations,
                  allI = report::sentinel::kAllItems;
    using namespace salesreports;
    struct Case {
        const char* name;
        report::Request request;
    } cases[] = {
        {"SalesByCustomer", salesByCustomer(allC, allL, from, to, {}, {}, {})},
        {"SalesByCustomerDetail", salesByCustomerDetail(allC, allL, from, to, {}, {}, {})},
        {"SalesByCustomerState", salesByCustomerState(allC, allL, from, to, {}, {})},
        {"SalesByCustomerLocation", salesByCustomerLocation(allC, from, to, {}, {}, {}, false)},
        {"SalesReturnDetail", salesReturnDetail(allC, report::sentinel::kAllVendors, from, to)},
        {"PrevYearSalesComparison", prevYearSalesComparison(allC, allL, {}, {}, {}, from, to, prevFrom, prevTo, true)},
        {"SalesByItem", salesByItem(1, allI, allC, allL, from, to, {}, {}, {})},
        {"SalesByItem2", salesByItem(2, allI, allC, allL, from, to, {}, {}, {})},
        {"SalesByItem3", salesByItem3(allI, allC, allL, from, to, {}, {}, {}, prevFrom, prevTo)},
        {"SalesByItemByMonth", salesByItemByMonth(allI, allC, allL, to, {}, {}, {}, false, report::sentinel::kAllVendors3)},
        {"SalesByItemOnly", salesByItemOnly(allI, allL, from, to, {}, {}, false)},
        {"SalesByRep", salesByRep(0, from, to, false, {}, false, {}, report::sentinel::kAllStates, {}, false)},
        {"SalesByRepCash", salesByRep(0, from, to, true, {}, false, {}, report::sentinel::kAllStates, {}, false)},
        {"SalesByState", salesByState(allL, from, to, QStringLiteral("NC"), {})},
        {"SalesByCategoryAndCustomer",
         salesByCategoryAndCustomer({QStringLiteral("Category 1"), QStringLiteral("Category 2")}, allC, allL, from, to, {}, {}, {})},
        {"SalesByCategory", salesByCategory(allL, from, to, {})},
        {"SalesOrderSummary", salesOrderSummary(false, false, from, to, {}, {})},
        {"SalesOrderSummaryDetail", salesOrderSummary(true, false, from, to, {}, {})},
        {"SalesRepSummary", salesRepSummary(report::sentinel::kAllSalesReps, from, to)},
    };
    bool ok = true;
    std::printf("%-28s %9s %9s %9s %6s\n", "report", "rows", "bare s", "report s", "ratio");
    for (const Case& c : cases) {
        int rows = 0;
        const double b = best([&] { return bare(c.request.query, &rows); });
        const double f = best([&] { return framed(c.request.query); });
        // Below 20 ms a ratio says more about the clock than the report.
        const bool within = f <= 1.5 * b || f < 0.02;
        ok = ok && within;
        std::printf("%-28s %9d %9.3f %9.3f %6.2f %s\n", c.name, rows, b, f, f / std::max(b, 1e-9),
                    within ? "ok" : "OVER 1.5x");
    }

    QTemporaryDir out;
    PdfPrinter printer;
    printer.path = QDir(out.path()).filePath(QStringLiteral("SalesByCustomer.pdf"));
    report::setPrintService(&printer);
    report::Request year = salesByCustomer(allC, allL, from, to, {}, {}, {});
    year.output = report::Output::Print;
    QElapsedTimer t;
    t.start();
    const bool ran = report::run(year);
    const double seconds = t.nsecsElapsed() / 1e9;
    const bool pdfWithin = ran && seconds < 3.0;
    ok = ok && pdfWithin;
    std::printf("a year's Sales By Customer to PDF: %d pages in %.3f s  %s\n", printer.pages, seconds,
                pdfWithin ? "ok" : "OVER 3 s");
    report::setPrintService(nullptr);
    setPrompter(nullptr);
    db::close();
    return ok ? 0 : 1;
}
