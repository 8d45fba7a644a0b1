#pragma once
// Shared by the report benchmarks: a printer that writes the report to a PDF file, a prompter that tells on
// standard error, each report's rows read through the report frame beside its SQL run bare, and a report made
// into a PDF through the whole frame against a time goal.

#include "Prompter.h"
#include "ReportFrame.h"
#include "ReportPrinting.h"

#include <QString>

#include <vector>

namespace bench {

// Prints by writing the report to a PDF file.
class PdfPrinter : public report::PrintService {
public:
    QString path;
    int pages = 0;
    bool setup() override { return true; }
    void print(const report::Report& r, int) override;
    bool printWithDialog(const report::Report&, QWidget*) override { return false; }
};

// Tells on standard error ("title: text"); answers every question no.
class StderrPrompter : public Prompter {
public:
    void tell(const QString& text, const QString& title, Icon) override;
    bool ask(const QString&, const QString&) override { return false; }
};

// The session of the report benchmarks on the decade database: an administrator, the access date far back,
// the company's name on the reports.
void signInForReports();

// One report's rows, by the name the table shows.
struct ReportCase {
    const char* name;
    report::Sql sql;
};

// For each case, the best of three runs of its SQL bare (prepared, bound, every value of every row read)
// and of its rows read through the report frame, printed as a table under a heading. True when every
// report is within 1.5 times the bare SQL (or under 20 ms, where a ratio says more about the clock).
bool compareWithBare(const std::vector<ReportCase>& cases);

// Makes `request` into a PDF (`fileName` in a temporary folder) through the whole report frame, timed, and
// prints "<what>: <n> pages in <s> s  ok" (or "OVER 3 s"). True when it ran within 3 s.
bool pdfWithin3s(report::Request request, const QString& fileName, const char* what);

} // namespace bench
