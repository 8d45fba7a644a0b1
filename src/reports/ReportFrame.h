#pragma once
// The one path every report and document takes, from the permission test to the preview or the print:
//
//  1. the permission, when the report tests one: refused with "You do not have permission to view this
//     report." under "Invalid Permission", and nothing else happens;
//  2. the busy pointer, until the report is shown, printed or has failed;
//  3. the work the report does first (work tables, totals recomputed);
//  4. its query, with bound values, read at once; the field-definition file, when it writes one;
//  5. a new instance of its layout with the rows (and its sub-reports' rows);
//  6. the company lines, then the report's own texts, formulas and suppressions, in its order;
//  7. the preview in the one viewer window (replacing what it showed), or the print with the copy count,
//     after the printer setup where the report asks for it (a cancelled printer choice keeps the printer);
//  8. the side effects that follow the output (marking documents printed).
// A failing query, layout, file or printer stops the run with a plain message; the pointer is back to normal
// before the message shows, and nothing after the failing step runs.

#include "ReportLayout.h"
#include "ReportQuery.h"
#include "RowSet.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace report {

class Report;

enum class Output { Preview, Print };

// A caller's preview flag (-1 or 0 as callers pass it): any value but 0 previews, 0 prints.
inline Output outputFor(int previewFlag)
{
    return previewFlag != 0 ? Output::Preview : Output::Print;
}

// How many of the company lines a report writes into its header.
enum class CompanyLines { None = 0, Three = 3, Four = 4 };

// The names of the header text objects that take the company lines, in order.
const QStringList& companyLineObjects();
// The company lines from the company settings: name; address; "City, ST  Zip"; "Phone  *  Website". Parts
// left empty are left out with their separators.
QStringList companyLines();

struct Request {
    QString permission;                       // tested first when not empty
    std::function<Layout()> layout;           // makes a new instance of the report's layout
    Sql query;                                // the report's rows
    std::vector<std::pair<QString, Sql>> subreports; // each sub-report's rows, by sub-report name
    QString fieldDefinitionFile;              // written from the rows when not empty ("BOLReport.ttx")
    CompanyLines companyLines = CompanyLines::Four;
    std::function<void()> before;             // runs under the busy pointer, before the query
    std::function<RowSet(RowSet)> reshape;    // what the program does with the rows before the layout gets them
    std::function<void(Report&)> fill;        // the report's texts, formulas and suppressions
    Output output = Output::Preview;
    int copies = 1;
    bool printerSetup = false;                // print: offer the printer choice first
    std::function<void()> after;              // side effects after the output, for preview and print
    QString emptyText;                        // when not empty: told in place of a report without rows
    QString emptyTitle;
};

// The request of most reports: a new instance of the layout over the query's rows, with the texts, formulas
// and suppressions `fill` sets.
Request request(std::function<Layout()> layout, Sql query, std::function<void(Report&)> fill = {});

// Runs the report. True when it was previewed or printed; false when it was refused or failed (the user has
// been told why). A print of 0 or fewer copies does nothing at all and answers false; so does a report without
// rows whose request names the text to tell for that.
bool run(const Request& request);

// The preview step alone: shows the report in the viewer window, in place of the report it showed.
void preview(std::shared_ptr<Report> report);

// The messages of a failed run.
inline const QString kErrorTitle = QStringLiteral("Report Error");
QString databaseErrorText(const QString& detail);
QString reportErrorText(const QString& detail);

} // namespace report
