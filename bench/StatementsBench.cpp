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
#include "Db.h"
#include "GenerateBilling.h"
#include "GenerateSales.h"
#include "MainMod.h"
#include "Prompter.h"
#include "ReceivablesReports.h"
#include "Report.h"
#include "ReportPrinting.h"
#include "StatementWork.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::Options o = bench::parseOptions(app.arguments(), "invdesk-bench-billing.db", 3);
    const QString& file = o.database;
    try {
        if (o.regenerate)
            bench::removeDatabase(file);
        const bool fresh = !QFile::exists(file);
        bench::openSqlite(file);
        if (fresh) {
            const qint64 start = bench::nowNs();
            const bench::Volume v = bench::Volume().scaled(o.scale);
            bench::generate(v);
            bench::generateSales(v);
            bench::generateBilling(v);
            db::execute(QStringLiteral("ANALYZE"));
            std::printf("generated %s in %.1f s\n", qPrintable(file), bench::seconds(start));
        }
        std::printf("%lld customers, %lld invoices, %lld payments\n",
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM Customer")).toLongLong(),
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice")).toLongLong(),
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM Payments")).toLongLong());

        gUserName = QStringLiteral("bench");
        gUserType = QStringLiteral("Admin");
        gAccessDate = QStringLiteral("1/1/2000");
        StderrPrompter prompter;
        setPrompter(&prompter);
        QTemporaryDir out;
        PdfPrinter printer;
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
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        const qint64 left = db::scalar(QStringLiteral("SELECT COUNT(*) FROM tmpCustomerStatement")).toLongLong();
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
