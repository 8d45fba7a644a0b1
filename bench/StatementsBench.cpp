// Customer statements of every customer of the decade database, made into a PDF through the whole report
// frame: the work rows of the run written and read back, the layout laid out, every page drawn. The period is
// the last month of the ten years, zero balances left out. Goal: under 5 s.
//
//   bench_statements [--db FILE] [--scale F] [--regenerate] [--runs N]
//
// The generated database is kept (FILE, by default invdesk-bench-billing.db in the temporary folder) and used
// again by later runs. Build it in Release for figures that mean something:
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_statements

#include "BenchDatabase.h"
#include "BenchReport.h"
#include "BenchRun.h"
#include "Db.h"
#include "GenerateBilling.h"
#include "GenerateSales.h"
#include "MainMod.h"
#include "ReceivablesReports.h"
#include "Report.h"
#include "StatementWork.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(app.arguments(), "invdesk-bench-billing.db", 3);
    try {
        bench::openGeneratedInPlace(o, [&] {
            bench::decadeWith(o, {bench::generateSales, bench::generateBilling})();
            db::execute(QStringLiteral("ANALYZE"));
        });
        std::printf("%lld customers, %lld invoices, %lld payments\n", bench::count("Customer"),
                    bench::count("Invoice"), bench::count("Payments"));

        bench::signInAdmin();
        gAccessDate = QStringLiteral("1/1/2000");
        bench::StderrPrompter prompter;
        setPrompter(&prompter);
        QTemporaryDir out;
        bench::PdfPrinter printer;
        printer.path = QDir(out.path()).filePath(QStringLiteral("Statements.pdf"));
        report::setPrintService(&printer);

        const QString from = QStringLiteral("12/1/%1").arg(bench::kLastSalesYear);
        const QString to = QStringLiteral("12/31/%1").arg(bench::kLastSalesYear);
        std::vector<double> times;
        for (int run = 0; run < o.runs; ++run) {
            report::Request r = receivables::customerStatements(report::sentinel::kAllCustomers, from, to, 0,
                                                                statements::newRunId());
            r.output = report::Output::Print;
            QElapsedTimer t;
            t.start();
            if (!report::run(r))
                throw std::runtime_error("the statements could not be made");
            times.push_back(t.nsecsElapsed() / 1e9);
            std::printf("  run %d: %.2f s, %d pages, %lld bytes\n", run + 1, times.back(), printer.pages,
                        static_cast<long long>(QFileInfo(printer.path).size()));
        }
        const double median = bench::median(times);
        const qint64 left = bench::count("tmpCustomerStatement");
        std::printf("Statements of all customers, %s - %s, to PDF: median %.2f s (goal under 5 s) %s; work rows left: %lld\n",
                    qPrintable(from), qPrintable(to), median, median < 5.0 ? "ok" : "OVER", left);
        report::setPrintService(nullptr);
        setPrompter(nullptr);
        db::close();
        return median < 5.0 && left == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
