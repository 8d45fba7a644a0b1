#pragma once
// The list grid of the screens: text cells by row and column, one heading row, hidden and aligned columns,
// display formats, fitted widths, copy to the clipboard and print. Built on QTableView over a compact model,
// so that browsers with tens of thousands of rows fill quickly.
//
// Rows are numbered from 0 and do not include the heading row.

#include <QAbstractTableModel>
#include <QTableView>

#include <functional>
#include <vector>

class GridModel : public QAbstractTableModel {
    Q_OBJECT
    friend class Grid;

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;

    std::vector<QStringList> rows;
    QStringList headings;
    std::vector<Qt::Alignment> alignments;
    std::vector<bool> editable;
    std::vector<QColor> rowColors; // optional background per row (invalid = none)
    std::vector<QColor> rowTextColors; // optional text colour per row (invalid = none)
    std::vector<QColor> columnColors;  // optional background per column, under a row's own colour
    std::vector<std::function<QString(const QString&)>> displayFormats; // per column, shown text only

    void reset() { beginResetModel(); endResetModel(); }
    void ensureColumns(int n);
};

class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // Structure.
    void setHeadings(const QStringList& headings); // also sets the column count
    QStringList headings() const { return model_->headings; }
    int columnCount() const { return static_cast<int>(model_->headings.size()); }
    int rowCount() const { return static_cast<int>(model_->rows.size()); }
    int columnIndex(const QString& heading) const; // -1 when absent

    // Content.
    void clearRows();
    int addRow(const QStringList& cells);  // returns the new row's index
    int addRowTabbed(const QString& tabbed); // cells joined by tab characters
    void insertRow(int row, const QStringList& cells);
    void removeRow(int row);
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    QStringList rowCells(int row) const;
    // Fills every row at once (the fast path for browsers).
    void setRows(std::vector<QStringList> rows);

    // Appearance.
    void setColumnHidden(int column, bool hidden) { QTableView::setColumnHidden(column, hidden); }
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setColumnEditable(int column, bool editable);
    void setRowColor(int row, const QColor& color);
    void setRowTextColor(int row, const QColor& color);
    void setColumnColor(int column, const QColor& color); // background of every data cell of the column
    // Shows a column's cells through a format (e.g. money) while the cells keep their plain text, which
    // text() returns and an edit starts from.
    void setColumnDisplayFormat(int column, std::function<QString(const QString&)> format);
    // Applies a number format (see FormatNumber) to every cell of a column that reads as a number.
    void formatColumn(int column, const std::function<QString(const QString&)>& format);
    void fitWidths();
    void setSortable(bool on);

    // Selection.
    int currentRowIndex() const; // -1 when none
    void selectRow(int row);
    // Ends an edit in progress, keeping what was typed (before the grid's rows are read).
    void commitEdit();

    // Output.
    QString toTabText() const; // the heading row and every row, cells joined by tabs, rows by line ends
    void copyToClipboard() const;
    void print(QWidget* dialogParent = nullptr);

signals:
    void rowActivated(int row);         // double click or Enter
    void cellEdited(int row, int column);
    void currentRowChanged(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    GridModel* model_;
};
