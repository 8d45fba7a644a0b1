#pragma once
// One report: a layout, the rows it is fed, and what the procedure set on it (texts, suppressions, formula
// texts). It lays itself out into pages and draws any page on any painter: the viewer's screen, a printer,
// a PDF file. It also exports its rows as comma-separated text.

#include "Formula.h"
#include "ReportLayout.h"
#include "RowSet.h"

#include <QDate>
#include <QHash>

#include <functional>
#include <map>
#include <memory>

class QPainter;
class QPagedPaintDevice;

namespace report {

class Report;
struct Pagination;

// Where a formula is evaluated: one row of one row set, inside the rows of its group.
class Scope : public FormulaContext {
public:
    Scope(const Report& report, const Layout& layout, const RowSet& rows, int row, int first, int last);

    // The current row's value of a column (invalid when the rows are empty or lack it).
    QVariant value(const QString& column) const;
    QString text(const QString& column) const { return value(column).toString().trimmed(); }
    double number(const QString& column) const;
    // Over the rows of the current group (all rows outside a group).
    double sum(const QString& column) const;
    // Over the rows of the current group: the sum of the products of two columns, row by row.
    double sumProduct(const QString& a, const QString& b) const;
    // Over the rows of the current group: the sum of a value the layout works out row by row.
    double sumOf(const std::function<QVariant(const Scope&)>& perRow) const;
    int count() const { return last_ - first_ + 1; }

    QVariant field(const QString& table, const QString& name) const override;
    QVariant formula(const QString& name) const override;

    int row() const { return row_; }

private:
    const Report& report_;
    const Layout& layout_;
    const RowSet& rows_;
    int row_;
    int first_;
    int last_;
    mutable int depth_ = 0;
};

class Report {
public:
    explicit Report(Layout layout);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const Layout& layout() const { return layout_; }
    const QString& name() const { return layout_.name; }
    // The name a person knows the report by: its title, else the layout's name without "crpt".
    QString displayName() const;

    // The rows of the report, and of a sub-report by its name.
    void setData(RowSet rows);
    void setSubreportData(const QString& subreport, RowSet rows);
    const RowSet& rows() const { return rows_; }
    const RowSet& subreportRows(const QString& subreport) const;

    // The text of a named text object. Throws ReportError when the layout has no such text object.
    void setText(const QString& objectName, const QString& text);
    QString text(const QString& objectName) const;
    bool hasObject(const QString& objectName) const;
    // Suppresses (or shows) a named object or section. Throws ReportError when there is none of that name.
    void setSuppressed(const QString& name, bool suppressed = true);
    bool isSuppressed(const QString& name) const;
    // The text of the formula at a 1-based position of the layout's formulas. Throws ReportError when there
    // is no formula there or the text cannot be read.
    void setFormulaText(int position, const QString& text);
    QString formulaText(int position) const;

    // The day printed as the report's date (today when the report is made).
    QDate printDate() const { return printDate_; }

    // Pages. The layout is worked out once, on first use, and again after any change above.
    int pageCount() const;
    QSizeF pageSize() const { return layout_.pageSize(); }
    // Draws one page (0-based) on a painter whose device is a page of that size at the device's resolution.
    void paintPage(QPainter& painter, int page) const;
    // Draws every page on a paged device (a printer, a PDF writer), `copies` times.
    void paintAll(QPagedPaintDevice& device, int copies = 1) const;
    // The plain text of a page, line by line (for tests and for searching).
    QStringList pageText(int page) const;

    // Files. Both throw ReportError when the file cannot be written.
    void writePdf(const QString& path) const;
    void writeCsv(const QString& path) const;

    // For the renderer and the scopes.
    QVariant formulaValue(const QString& name, const Scope& scope, const Layout& layout) const;
    bool objectSuppressed(const Object& object) const;
    bool sectionSuppressed(const Section& section) const;
    QString objectText(const Object& object) const;
    const Pagination& pagination() const;

private:
    void invalidate();
    const Formula& compiled(const Layout& layout, int index) const;

    Layout layout_;
    RowSet rows_;
    std::map<QString, RowSet> subrows_;
    QHash<QString, QString> texts_;      // object name -> text set at run time
    QHash<QString, bool> suppressed_;    // object or section name -> set at run time
    std::map<std::pair<const Layout*, int>, Formula> formulas_; // compiled formula texts
    QHash<QString, int> textObjects_;    // lower-case names of the named objects
    QHash<QString, int> sectionNames_;
    mutable std::map<std::pair<const Layout*, QString>, int> formulaIndex_; // formula name -> position
    QDate printDate_;
    mutable std::unique_ptr<Pagination> pages_;
};

} // namespace report
