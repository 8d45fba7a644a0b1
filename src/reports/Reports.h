#pragma once
// The report engine: every report and business document of the program is one procedure that hands a
// request to the one frame (ReportFrame.h), which tests the permission, runs the query with bound values,
// fills a new instance of the report's layout, writes the company lines and the report's own texts, and
// previews the result in the viewer window or prints it.
//
// Adding a report is three things:
//
//  1. Its layout: a function named as the layout (`report::Layout crptSalesByItem()`) in the family's
//     layouts file, built from the shared parts (LayoutParts.h: page header with company lines, title and
//     column headings; page footer) and its own sections, fields, groups, totals and formulas. Fields bind
//     to the query's column names. Objects and sections the procedure addresses carry names.
//
//  2. Its procedure: builds a report::Request (ReportFrame.h) with the permission (when the report tests
//     one), the layout function, the query as report::Sql (ReportQuery.h: sentinels, lists, dates and search
//     texts become conditions with bound values; report::floorToAccessDate for floored start dates), the
//     company lines it writes, and a `fill` step for its header texts, formula texts
//     (Report::setFormulaText) and suppressions; then report::run(request). Keeping the request in a function
//     of its own lets the benchmark and the tests take it as the menu does.
//
//        report::Request listings::categoryListing()
//        {
//            report::Request r;
//            r.permission = "Category Listing Report";
//            r.layout = layouts::crptCategoryListing;
//            r.query = report::Sql("SELECT * FROM Category ORDER BY Name");
//            return r;
//        }
//        void ShowCategoryListing() { report::run(listings::categoryListing()); }
//
//  3. Its registration in RegisterReports() (Reports.cpp) when the menu runs it directly
//     (commands::registerCommand with the menu table's target text); a dialog or form that runs it just
//     calls the procedure.
//
// The pieces: ReportLayout.h (the layout model), Formula.h (the formula language of suppress and value
// formulas), Report.h (a filled report: pages, PDF, comma-separated export), ReportPrinting.h (the printer),
// FieldDefFile.h (.ttx files), Viewer.h (the preview window).

// Registers the viewer window and the report commands of the menu.
void RegisterReports();
