// Report rendering benchmark: a 10,000-row listing from the database to a PDF file, through the same
// frame the menu uses (query, layout, company lines, pages), timed. The budget is two seconds per listing.
//
//   bench_reports [rows] [output folder]
//
// Exits 1 when a listing takes longer than the budget. Build it in Release for figures that mean something;
// on a busy machine the processor time (cpu) shows what the listing itself cost.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_reports
//   build-release/bench/bench_reports

#include "BenchDatabase.h"
#include "BenchReport.h"
#include "BenchRun.h"
#include "Db.h"
#include "MainMod.h"
#include "ReferenceListings.h"
#include "Report.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

// Fills the fresh database in one transaction. It adds 20 sales-rep users, then for each i from 0
// to rows - 1 it adds one customer and one vendor, so rows = 10000 gives 10,000 of each for the
// listings.
void fill(int rows)
{
    db::Transaction tx;
    for (int i = 0; i < 20; ++i)
        db::execute(QStringLiteral("INSERT INTO [User] (Name, Username, Type, Inactive) VALUES (?, ?, 'Sales Rep', 0)"),
                    {QStringLiteral("Rep %1").arg(i), QStringLiteral("rep%1").arg(i)});
    // Each customer's SalesRep is firstRep + i % 20, cycling through the reps. Customer 0 gets
    // firstRep, customer 21 gets firstRep + 1.
    const QVariant firstRep = db::scalar(QStringLiteral("SELECT MIN(ID) FROM [User]"));
    for (int i = 0; i < rows; ++i) {
        // The row number is zero-padded to five digits, so i = 42 gives "00042" and the names sort
        // in insert order. Past 99,999 the padding does not cut, so the text only grows wider.
        const QString n = QStringLiteral("%1").arg(i, 5, 10, QChar('0'));
        // Every tenth customer (i % 10 == 0) is stored with Inactive = 1, so 10,000 rows give
        // 1,000 inactive customers.
        db::execute(QStringLiteral("INSERT INTO Customer (Name, Address1, City, State, Zip, Phone, Fax, Contact, Terms, "
                                   "SalesRep, BillTo, BillAddress1, BillCity, BillState, BillZip, ShipTo, ShipAddress1, "
                                   "ShipCity, ShipState, ShipZip, TaxRate, Discounts, Inactive) "
                                   "VALUES (?, ?, 'Charlotte', 'NC', '28202', '(704) 555-0100', '(704) 555-0101', ?, "
                                   "'Net 30', ?, ?, ?, 'Charlotte', 'NC', '28202', ?, ?, 'Gastonia', 'NC', '28052', 7.25, "
                                   "0, ?)"),
                    {QStringLiteral("Customer %1 Fabrics").arg(n), QStringLiteral("%1 Main Street").arg(i),
                     QStringLiteral("Buyer %1").arg(n), firstRep.toInt() + i % 20, QStringLiteral("Customer %1").arg(n),
                     QStringLiteral("PO Box %1").arg(i), QStringLiteral("Customer %1 Plant").arg(n),
                     QStringLiteral("%1 Mill Road").arg(i), i % 10 == 0 ? 1 : 0});
        db::execute(QStringLiteral("INSERT INTO Vendor (Name, Address1, City, State, Zip, Country, Phone, Fax, Email, Website) "
                                   "VALUES (?, ?, 'Greensboro', 'NC', '27401', 'USA', '(336) 555-0100', '(336) 555-0101', "
                                   "?, 'www.example.com')"),
                    {QStringLiteral("Vendor %1 Mills").arg(n), QStringLiteral("%1 Loom Avenue").arg(i),
                     QStringLiteral("sales%1@example.com").arg(n)});
    }
    // There is a single commit for every insert, so the fill pays for one write to disk instead of
    // one per row.
    tx.commit();
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    // A first argument that is not a number gives 0 through toInt, so only the 20 reps are
    // inserted.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir temp;
    // Without a second argument the PDFs go into temp, which QTemporaryDir removes when main
    // returns. Pass a folder to keep them.
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    QDir().mkpath(out);

    // The database always lives in the temporary folder, whatever output folder is given.
    bench::openSqlite(QDir(temp.path()).filePath(QStringLiteral("bench.db")));
    fill(rows);

    // The "Admin" user type passes every HasPermission check, so no listing is refused.
    gUserType = QStringLiteral("Admin");
    gCompanyName = QStringLiteral("Carolina Textile Supply");
    gCompanyAddress1 = QStringLiteral("100 Commerce Drive");
    gCompanyCity = QStringLiteral("Charlotte");
    gCompanyState = QStringLiteral("NC");
    gCompanyZip = QStringLiteral("28202");
    gCompanyPhone = QStringLiteral("(704) 555-0199");
    gCompanyWebsite = QStringLiteral("www.carolinatextile.example");

    // The prompter and the print service are set before any run and cleared before main returns,
    // while both objects still exist.
    bench::StderrPrompter prompter;
    setPrompter(&prompter);
    bench::PdfPrinter printer;
    report::setPrintService(&printer);

    struct Case {
        const char* name;
        report::Request request;
    } cases[] = {
        {"VendorListing", listings::vendorListing()},
        {"CustomerListing", listings::customerListing(true)},
        {"CustomerContact", listings::customerContact(false)},
    };
    bool ok = true;
    for (auto& c : cases) {
        c.request.output = report::Output::Print;
        // All runs share one printer. Its path is set per case, so each listing writes its own
        // PDF.
        printer.path = QDir(out).filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        QElapsedTimer t;
        t.start();
        // Wall time comes from QElapsedTimer and processor time from std::clock. On a loaded
        // machine the two differ, and only wall time is held to the budget.
        const std::clock_t cpu = std::clock();
        const bool ran = report::run(c.request);
        const double seconds = t.nsecsElapsed() / 1e9;
        const double cpuSeconds = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        // A listing counts only when report::run succeeded and took under 2.0 s. Once one fails,
        // ok stays false and the exit code is 1.
        const bool within = ran && seconds < 2.0;
        ok = ok && within;
        // With BENCH_PHASES set, the query, the pagination and the PDF write run again separately,
        // after the timed run, so these timings never count against the budget. The PDF is
        // rewritten over the same file.
        if (qEnvironmentVariableIsSet("BENCH_PHASES")) {
            QElapsedTimer p;
            p.start();
            report::RowSet rowset = c.request.query.fetch();
            const double q = p.nsecsElapsed() / 1e9;
            report::Report r(c.request.layout());
            r.setData(std::move(rowset));
            p.restart();
            // The result is ignored. The call is there to time pagination on its own.
            r.pageCount();
            const double pg = p.nsecsElapsed() / 1e9;
            p.restart();
            r.writePdf(printer.path);
            std::printf("  query %.3f  pages %.3f  pdf %.3f\n", q, pg, p.nsecsElapsed() / 1e9);
        }
        std::printf("%-16s %6d rows  %5d pages  %6.3f s (cpu %6.3f s)  %s\n", c.name, rows, printer.pages, seconds,
                    cpuSeconds, within ? "ok" : "OVER BUDGET");
    }
    report::setPrintService(nullptr);
    setPrompter(nullptr);
    db::close();
    return ok ? 0 : 1;
}
