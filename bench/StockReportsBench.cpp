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
#include "Db.h"
#include "GeneratePurchasing.h"
#include "GenerateSales.h"
#include "GenerateStock.h"
#include "InventoryReports.h"
#include "MainMod.h"
#include "Prompter.h"
#include "Report.h"
#include "ReportPrinting.h"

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
    const bench::Options o = bench::parseOptions(app.arguments(), "invdesk-bench-stock.db");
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
        bench::generatePurchasing(v);
        bench::generateStockMovements(v);
        std::printf("generated %s in %.1f s\n", qPrintable(file), bench::seconds(start));
    }
    std::printf("%lld items, %lld stock rows, %lld journal rows, %lld receipts, %lld shipment lines\n",
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM Item")).toLongLong(),
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM ItemLocation")).toLongLong(),
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM Adjustments")).toLongLong(),
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory")).toLongLong(),
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM ShipmentItems")).toLongLong());

    gUserType = QStringLiteral("Admin");
    gAccessDate = QStringLiteral("1/1/2000");
    gCompanyName = QStringLiteral("Carolina Textile Supply");
    StderrPrompter prompter;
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

    struct Case {
        const char* name;
        report::Sql sql;
    } cases[] = {
        {"AvailableInventoryAsOf", inventoryreports::availableInventoryAsOf(locations, true, true, false, yearBack).query},
        {"InventoryAndOrderStatus", statusRequest.query},
        {"  its sales periods", statusRequest.subreports[0].second},
        {"  its open purchase lines", statusRequest.subreports[1].second},
    };
    bool ok = true;
    std::printf("%-28s %9s %9s %9s %6s\n", "report", "rows", "bare s", "report s", "ratio");
    for (const Case& c : cases) {
        int rows = 0;
        const double b = best([&] { return bare(c.sql, &rows); });
        const double f = best([&] { return framed(c.sql); });
        const bool within = f <= 1.5 * b || f < 0.02;
        ok = ok && within;
        std::printf("%-28s %9d %9.3f %9.3f %6.2f %s\n", c.name, rows, b, f, f / std::max(b, 1e-9), within ? "ok" : "OVER 1.5x");
    }

    QTemporaryDir out;
    PdfPrinter printer;
    printer.path = QDir(out.path()).filePath(QStringLiteral("AvailableInventoryAsOf.pdf"));
    report::setPrintService(&printer);
    report::Request asOf = inventoryreports::availableInventoryAsOf(locations, true, true, false, yearBack);
    asOf.output = report::Output::Print;
    QElapsedTimer t;
    t.start();
    const bool ran = report::run(asOf);
    const double seconds = t.nsecsElapsed() / 1e9;
    const bool pdfWithin = ran && seconds < 3.0;
    ok = ok && pdfWithin;
    std::printf("the as-of report a year back to PDF: %d pages in %.3f s  %s\n", printer.pages, seconds,
                pdfWithin ? "ok" : "OVER 3 s");
    report::setPrintService(nullptr);
    setPrompter(nullptr);
    db::close();
    return ok ? 0 : 1;
}
