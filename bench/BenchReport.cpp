/*
 * Times the report frame against bare SQL, and against a wall-clock goal for PDF output.
 * compareWithBare runs each case's SQL through bareRows and through Sql::fetch, keeps the best of
 * three runs of each, and prints their ratio. pdfWithin3s installs a PdfPrinter as the print
 * service for one report::run and clears it afterwards. signInForReports fills global session
 * fields for these runs.
 */
#include "BenchReport.h"

#include "BenchDatabase.h"
#include "MainMod.h"
#include "Report.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// The SQL text alone: prepared, its values bound, stepped through with every value read.
double bare(const report::Sql& sql, int* rows)
{
    QElapsedTimer t;
    t.start();
    *rows = bareRows(sql.text(), sql.values());
    // Converts nanoseconds to seconds. The row count is written again on each of the three runs.
    return t.nsecsElapsed() / 1e9;
}

double framed(const report::Sql& sql)
{
    QElapsedTimer t;
    t.start();
    // The row count is read so the fetched set is used; the time covers the fetch through the
    // frame.
    const report::RowSet rows = sql.fetch();
    (void)rows.rowCount();
    return t.nsecsElapsed() / 1e9;
}

// The best of three runs, so that a busy moment of the machine counts less.
template <class F>
double best(F f)
{
    // Starts at 1e9 s so any real run is lower; the smallest of the three calls is kept.
    double b = 1e9;
    for (int i = 0; i < 3; ++i)
        b = std::min(b, f());
    return b;
}

} // namespace

void signInForReports()
{
    gUserType = QStringLiteral("Admin");
    gAccessDate = QStringLiteral("1/1/2000");
    gCompanyName = QStringLiteral("Carolina Textile Supply");
}

void PdfPrinter::print(const report::Report& r, int)
{
    // Writes to the path the caller set and keeps the page count for pdfWithin3s to print; the
    // second argument is ignored.
    r.writePdf(path);
    pages = r.pageCount();
}

void StderrPrompter::tell(const QString& text, const QString& title, Icon)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}

bool compareWithBare(const std::vector<ReportCase>& cases)
{
    bool ok = true;
    std::printf("%-28s %9s %9s %9s %6s\n", "report", "rows", "bare s", "report s", "ratio");
    for (const ReportCase& c : cases) {
        int rows = 0;
        const double b = best([&] { return bare(c.sql, &rows); });
        const double f = best([&] { return framed(c.sql); });
        // Below 20 ms a ratio says more about the clock than the report.
        const bool within = f <= 1.5 * b || f < 0.02;
        ok = ok && within;
        // The divisor is floored at 1e-9 s so a bare time of zero cannot divide by zero.
        std::printf("%-28s %9d %9.3f %9.3f %6.2f %s\n", c.name, rows, b, f, f / std::max(b, 1e-9),
                    within ? "ok" : "OVER 1.5x");
    }
    return ok;
}

bool pdfWithin3s(report::Request request, const QString& fileName, const char* what)
{
    QTemporaryDir out;
    PdfPrinter printer;
    printer.path = QDir(out.path()).filePath(fileName);
    // The printer lives in this function, so the service is set back to null before returning.
    report::setPrintService(&printer);
    // Output is forced to Print, so the run goes through the installed printer whatever output the
    // request asked for.
    request.output = report::Output::Print;
    QElapsedTimer t;
    t.start();
    const bool ran = report::run(request);
    const double seconds = t.nsecsElapsed() / 1e9;
    // A run that returns failure misses the goal even when it is fast.
    const bool within = ran && seconds < 3.0;
    std::printf("%s: %d pages in %.3f s  %s\n", what, printer.pages, seconds, within ? "ok" : "OVER 3 s");
    report::setPrintService(nullptr);
    return within;
}

} // namespace bench
