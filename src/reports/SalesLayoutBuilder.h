#pragma once
// The frame the sales layouts share: a page header with the company lines, the title, one line of header
// texts (the period, the location ...) and the column headings; a header and a footer with totals per
// grouping column; the detail line; grand totals; the page footer. A layout is described as a table of its
// columns and groups, so that each sales layout reads as one short function.

#include "ReportLayout.h"

#include <utility>
#include <vector>

namespace report::sales {

// One column of the detail line.
struct Col {
    Col(QString heading_, QString source_, double width_, QString format_ = {}, Align align_ = Align::Left,
        QString name_ = {}, QString total_ = {})
        : heading(std::move(heading_)), source(std::move(source_)), width(width_), format(std::move(format_)),
          align(align_), name(std::move(name_)), total(std::move(total_))
    {
    }
    QString heading;
    QString source;             // a column of the rows, or "@Name" for a formula of the layout
    double width;
    QString format = {};
    Align align = Align::Left;
    QString name = {};          // the detail object's name (cost figures, which a procedure may hide)
    QString total = {};         // what the totals show under it: a column to add up, or "@Name"
    QString totalName = {};     // the totals' object name (hidden with the detail object's)
    QString headingName = {};   // the heading's object name, when a procedure writes the heading
};

// A text of the header line: a fixed label and the named text object a procedure writes.
struct HeaderText {
    QString label;
    QString object;
    double width = 90;
};

// A grouping of the rows: a new group starts where `column` changes. The group header shows `caption`
// (a column or "@Name"); the footer shows "Total" and the totals of the columns that have one.
struct Level {
    Level(QString column_, QString caption_, bool header_ = true, bool footer_ = true, QString headerName_ = {},
          QString footerName_ = {}, QString totalPrefix_ = QStringLiteral("Total "), QString footerCaption_ = {})
        : column(std::move(column_)), caption(std::move(caption_)), header(header_), footer(footer_),
          headerName(std::move(headerName_)), footerName(std::move(footerName_)), totalPrefix(std::move(totalPrefix_)),
          footerCaption(std::move(footerCaption_))
    {
    }
    QString column;
    QString caption;
    bool header = true;
    bool footer = true;
    QString headerName = {};    // section names, when a procedure suppresses them
    QString footerName = {};
    QString totalPrefix = QStringLiteral("Total ");  // before the caption in the footer
    QString footerCaption;      // what the footer names after the prefix, when not the caption
};

struct Spec {
    Spec(QString name_, QString title_) : name(std::move(name_)), title(std::move(title_)) {}
    QString name;
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QString table;                    // the name formula texts give the rows ("ItemDetail_ttx")
    std::vector<HeaderText> header;   // the line under the title
    std::vector<Level> groups;        // outermost first
    std::vector<Col> columns;
    QString detailName = QStringLiteral("Detail");
    QString detailSuppressIf = {};    // a formula name: true hides the row
    bool grandTotal = true;
    QString countLabel = {};          // "Invoices:" - the number of rows in the grand total line
};

inline constexpr double kRow = 12;
inline const QString kMoney = QStringLiteral("#,##0.00");
inline const QString kYards = QStringLiteral("#,##0.00");
inline const QString kDate = QStringLiteral("M/d/yyyy");

// The layout of a spec, with the layout's own formulas (which the columns may name). Formulas a procedure
// sets by position come first in `formulas`.
Layout build(const Spec& spec, std::vector<FormulaDef> formulas = {});

// Column makers.
Col money(const QString& heading, const QString& source, double width = 62, const QString& total = QStringLiteral("="));
Col yards(const QString& heading, const QString& source, double width = 55, const QString& total = QStringLiteral("="));
Col textCol(const QString& heading, const QString& source, double width);
Col dateCol(const QString& heading, const QString& source, double width = 52);
Col numberCol(const QString& heading, const QString& source, double width = 40);
// The same column, named as a cost figure: the detail object `name`, its totals `name` + "Total".
Col cost(Col c, const QString& name);

// Formulas shared by the sales layouts.
// The row's a x b (shipped yards times the line's price or cost).
FormulaDef product(const QString& name, const QString& a, const QString& b);
// Over the group (or all rows in the grand total): the sum of a x b, row by row.
FormulaDef productSum(const QString& name, const QString& a, const QString& b);
// The first of the columns that is not empty, else `none` ("(no sales rep)").
FormulaDef textOr(const QString& name, const QString& column, const QString& none);

} // namespace report::sales
