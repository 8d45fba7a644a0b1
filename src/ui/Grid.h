#pragma once
// The list grid of the screens: cells by row and column, one heading row, hidden and aligned columns, display
// formats, fitted widths, copy to the clipboard and print. Built on QTableView over a compact model of our own
// (each row its cells and two colours), so that browsers with tens of thousands of rows fill and sort
// quickly. A row is given as texts, or as cells (GridCell) whose numbers and dates are written out only
// when shown, copied, printed or read as text; both read, sort and print alike.
//
// Rows are numbered from 0 and do not include the heading row. A screen names its columns with an enum of
// its own (see ItemListColumn) rather than bare numbers.
//
// Sorting (clicking a heading once setSortable(true), or sortByColumn) orders the rows by the column's type:
//   Auto    numbers first (by value; "$1,234.50" and "(5)" read as numbers), then dates, then other text;
//   Number  numbers first by value, then other text;
//   Date    dates first by day, then other text;
//   Text    text only.
// Text compares without regard to case. Rows that compare equal keep their order, and a row's colours and
// its selection travel with it.

#include "GridCell.h"

#include <QColor>
#include <QPageLayout>
#include <QTableView>

#include <functional>
#include <vector>

class GridModel;

// How a grid is printed: the job's name (also the heading of the first page), the page's orientation and
// margins (in twips, 1440 to the inch), and whether the print dialog comes first.
struct GridPrint {
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int marginLeftRight = 720;
    int marginTopBottom = 720;
    bool showDialog = true;
};

class Grid : public QTableView {
    Q_OBJECT
public:
    enum class ColumnType { Auto, Text, Number, Date };
    // The model role under which a cell gives its typed value: a double, a QDate or the text.
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit Grid(QWidget* parent = nullptr);

    // Structure.
    void setHeadings(const QStringList& headings); // also sets the column count
    QStringList headings() const;
    int columnCount() const;
    int rowCount() const;
    int columnIndex(const QString& heading) const; // -1 when absent
    void setColumnType(int column, ColumnType type);
    ColumnType columnType(int column) const;

    // Content.
    void clearRows();
    int addRow(const QStringList& cells);  // returns the new row's index
    int addRowTabbed(const QString& tabbed); // cells joined by tab characters
    void insertRow(int row, const QStringList& cells);
    void removeRow(int row);
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    QStringList rowCells(int row) const;
    // The cell read by its column's type (see ValueRole); an empty cell gives an invalid QVariant.
    QVariant value(int row, int column) const;
    // Fills every row at once (the fast path for browsers); the rows have no colours. The rows flagged true
    // in `summary` are made summary rows. Rows of cells keep their numbers and dates as such until shown.
    void setRows(std::vector<QStringList> rows, const std::vector<bool>& summary = {});
    void setCellRows(std::vector<GridRow> rows, const std::vector<bool>& summary = {});

    // Summary rows: a row standing above its group (sums, totals) in bold text on a light grey background
    // (a row colour of its own still shows over the grey). The flag travels with the row through inserts,
    // removals and sorts, and a print shows it too.
    static inline const QColor kSummaryColor = QColor(238, 238, 238);
    void insertSummaryRow(int row, const QStringList& cells);
    void setSummaryRow(int row, bool summary);
    bool isSummaryRow(int row) const;

    // Appearance.
    void setColumnHidden(int column, bool hidden) { QTableView::setColumnHidden(column, hidden); }
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setColumnEditable(int column, bool editable);
    // Row colours (an invalid colour takes it away) stay with their row through inserts, removals and sorts.
    void setRowColor(int row, const QColor& color);
    void setRowTextColor(int row, const QColor& color);
    QColor rowColor(int row) const;
    QColor rowTextColor(int row) const;
    void setColumnColor(int column, const QColor& color); // background of every data cell of the column
    // Shows a column's cells through a format (e.g. money) while the cells keep their plain text, which
    // text() returns, an edit starts from and sorting reads.
    void setColumnDisplayFormat(int column, std::function<QString(const QString&)> format);
    // Rewrites every cell of a column that reads as a number (see IsNumber) through a number format; other
    // cells stay as they are.
    void formatColumn(int column, const std::function<QString(const QString&)>& format);
    void fitWidths();
    void setSortable(bool on);

    // Selection.
    int currentRowIndex() const; // -1 when none
    // Makes the row current and selected, as the program does: rowChosen is not emitted.
    void selectRow(int row);
    // Chooses the row as the user's click does: selected, and rowChosen emitted.
    void chooseRow(int row);
    // A search box's typing: brings the first row whose cell in `column` starts with `typed` (case aside) to
    // the top; an empty text goes back to the top.
    void scrollToTyped(int column, const QString& typed);
    // Ends an edit in progress, keeping what was typed (before the grid's rows are read).
    void commitEdit();

    // Output.
    QString toTabText() const; // the heading row and every row, cells joined by tabs, rows by line ends
    void copyToClipboard() const;
    // Prints the visible rows and columns as shown, on the chosen or default printer (after the print dialog
    // when asked). True when the job was handed to the printer; a print that cannot be done is told to the
    // user in a plain sentence and changes nothing on the screen.
    bool print(const GridPrint& settings = {}, QWidget* dialogParent = nullptr);
    bool print(QWidget* dialogParent) { return print(GridPrint{}, dialogParent); }
    // The page the grid prints as (the heading, then the table), as HTML.
    QString printHtml(const QString& title) const;

signals:
    void rowActivated(int row);         // double click or Enter
    void cellEdited(int row, int column); // the user changed a cell (not setText)
    // The current row changed for any reason: a refill, the focus entering the grid, the program, the user.
    void currentRowChanged(int row);
    // The user chose a row: a click on it, Enter, or a move by the keys while the grid has the focus. A form
    // whose list loads a record loads it on this, never on a focus move or a refill.
    void rowChosen(int row);
    void rowColorChanged(int row);      // background or text colour of the row

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    GridModel* model_;
};
