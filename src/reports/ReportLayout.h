#pragma once
// A report layout as data: the page, the sections in the order they print, and the objects in each section.
// Coordinates and sizes are in points (1/72 inch), relative to the top left corner of their section; the
// section spans the page between the left and right margins.
//
// Sections: report header (once, first page), page header (top of every page), a header and a footer per
// grouping field, detail (once per row), report footer (after the last row), page footer (bottom of every
// page). Several sections of one kind print in the order they are listed.
//
// Objects bind to the rows by column name (the query's aliases). Objects and sections that a procedure
// addresses (sets a text, suppresses) carry a name; the others need none.

#include "ReportError.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace report {

class Scope;

enum class Align { Left, Center, Right };

struct Style {
    double size = 8.5;  // points
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
};

// Ready-made styles of the program's layouts.
namespace styles {
inline constexpr Style plain{};
inline constexpr Style right{8.5, false, false, Align::Right};
inline constexpr Style bold{8.5, true};
inline constexpr Style boldRight{8.5, true, false, Align::Right};
inline constexpr Style heading{8.5, true};           // column headings
inline constexpr Style headingRight{8.5, true, false, Align::Right};
inline constexpr Style small{7.5};
inline constexpr Style smallRight{7.5, false, false, Align::Right};
} // namespace styles

enum class ObjectKind {
    Text,     // fixed text of the layout, or the text a procedure sets (by name)
    Field,    // a column of the current row, shown in `format`
    Formula,  // the value of one of the layout's formulas, shown in `format`
    Sum,      // the sum of a column over the group (in group sections) or over all rows
    Count,    // the number of rows of the group or of the report
    PageNofM, // "Page 3 of 7"
    PrintDate,// the day the report was made, "M/d/yyyy"
    Line,     // a line from the rectangle's top left to its bottom right (a flat rectangle: a rule)
    Box,      // a rectangle's outline
    Subreport,// the rows of a sub-report, printed below the section that holds this object
    Picture   // a picture kept as bytes (PNG, JPEG, ...) in a column of the current row, scaled into the
              // rectangle with its proportions kept and centred there; nothing is drawn when the value is
              // empty or not a picture
};

// Display formats of fields, formulas and sums:
//   ""            the value as it stands (numbers without trailing zeros)
//   "#,##0.00"... a number pattern (see FormatNumber): '0' a required digit, '#' an optional one, ',' groups
//   "M/d/yyyy"    a date; "M/d/yyyy h:mm AP" a date with time of day
struct Object {
    ObjectKind kind = ObjectKind::Text;
    QString name;        // the object's name, when a procedure sets its text or suppresses it
    QRectF rect;         // points, relative to the section
    QString text;        // Text: the layout's own text (a procedure may replace it)
    QString source;      // Field/Sum/Picture: column; Formula: formula name; Subreport: sub-report name
    QString format;
    Style style;
    bool canGrow = false;   // the text wraps onto further lines and the section grows to hold it
    bool suppressed = false;// the layout's own suppression (a procedure may change it)
    QString suppressIf;     // a formula name: when its value is true the object is not drawn for that row
    double lineWidth = 0.5; // Line, Box

    // Modifiers, so that a layout reads as one table.
    Object& named(const QString& n) { name = n; return *this; }
    Object& grow() { canGrow = true; return *this; }
    Object& hidden() { suppressed = true; return *this; }
    Object& hiddenIf(const QString& formula) { suppressIf = formula; return *this; }
};

// Object makers. Rectangles are x, y, width, height in points.
Object text(const QString& text, QRectF rect, Style style = {});
Object field(const QString& column, QRectF rect, const QString& format = {}, Style style = {});
Object formula(const QString& formulaName, QRectF rect, const QString& format = {}, Style style = {});
Object sum(const QString& column, QRectF rect, const QString& format = {}, Style style = {});
Object count(QRectF rect, Style style = {});
Object pageNofM(QRectF rect, Style style = styles::right);
Object printDate(QRectF rect, Style style = {});
Object hline(double x, double y, double width, double lineWidth = 0.5);
Object box(QRectF rect, double lineWidth = 0.5);
Object subreport(const QString& name, QRectF rect);
Object picture(const QString& column, QRectF rect);

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, ReportFooter, PageFooter };

struct Section {
    SectionKind kind = SectionKind::Detail;
    QString name;           // "Section1" ...: the name by which a procedure suppresses it
    double height = 12;     // points; grows when an object that can grow needs more
    std::vector<Object> objects;
    int group = 0;          // group sections: which grouping field (0 = the outermost)
    bool suppressed = false;// the layout's own suppression (a procedure may change it)
    QString suppressIf;     // a formula name: true hides the section for that row or group
    bool newPageAfter = false;     // a new page follows this section (not after the last one)
    bool repeatOnNewPage = false;  // group header: printed again at the top of a page its group continues on
};

Section section(SectionKind kind, double height, std::vector<Object> objects, const QString& name = {});

// A grouping of the rows (the query orders them so that a group's rows follow one another).
struct Group {
    QString column;      // a new group starts where this column's value changes
    QString suppressIf = {};  // a formula name: true hides the whole group (header, rows, footer)
};

// A formula of the layout, addressed by its position (1-based) or by name ({@Name} in formula texts).
// Its value comes from its text, in the formula language (Formula.h), or, when the layout computes it
// itself, from `compute`. A text set at run time takes the place of both.
struct FormulaDef {
    QString name;
    QString text;
    std::function<QVariant(const Scope&)> compute = {};
};

struct Layout;

// A sub-report: a layout of its own, fed its own rows. With link columns it prints, below each section
// that holds it, only the rows whose `childColumn` equals the main row's `parentColumn`.
struct SubreportDef {
    QString name;
    std::shared_ptr<const Layout> layout;
    QString parentColumn;
    QString childColumn;
};

struct Layout {
    QString name;                 // the layout's class name, "crptCustomerListing"
    QString table;                // the name formulas give the rows' table ("ItemDetail_ttx"); any is accepted
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{36, 30, 36, 30};  // points: half an inch at the sides
    std::vector<Group> groups;
    std::vector<Section> sections;
    std::vector<FormulaDef> formulas;
    std::vector<SubreportDef> subreports;
    QStringList exportColumns;    // comma-separated export: these columns; empty = the detail's fields, left to right

    // The width between the margins, in points (Letter paper).
    double bodyWidth() const;
    QSizeF pageSize() const;      // the whole page, in points
};

// "City, ST  Zip", leaving out the parts that are empty and the separators they would need.
QString cityStateZip(const QString& city, const QString& state, const QString& zip,
                     const QString& zipSeparator = QStringLiteral("  "));

// Formula helpers shared by many layouts.
namespace formulas {
// "City, ST  Zip" from three columns, leaving out the parts that are empty.
FormulaDef cityLine(const QString& name, const QString& city, const QString& state, const QString& zip);
// The non-empty values of the columns, one per line (for an address block that can grow).
FormulaDef lines(const QString& name, const QStringList& columns);
// `whenSet` when the flag column holds a non-zero value, else empty.
FormulaDef flagText(const QString& name, const QString& column, const QString& whenSet);
} // namespace formulas

} // namespace report
