#pragma once
// The upper half both item navigators share: the "Search Criteria" filters with Find, Clear and Exit, and the
// "Items" stock grid with one grey bold summary row above each item's locations. The form below it is told
// of the item of the row the user moves to (itemChosen), summary rows included.

#include "ItemInquiry.h"

#include <QWidget>

class Grid;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class StockArea : public QWidget {
    Q_OBJECT
public:
    StockArea(inquiry::StockKind kind, QWidget* parent);

    // Fills the stock grid from the filters (Find).
    void UpdateItemGrid();
    // Empties the stock grid and the filters.
    void ClearFilters();
    // The item ID of a grid row (0 when none), and its "Item" text.
    qint64 itemIdOf(int row) const;
    QString itemNameOf(int row) const;

    // Room for the form's own buttons in the search area.
    QBoxLayout* buttonRow() const { return buttons_; }

    QComboBox* cmbLocation;
    QComboBox* cmbPartNumber;
    QLineEdit* txtPartNumber;
    QCheckBox* chkHidePrice = nullptr; // the item navigator's only
    QPushButton* btnFind;
    QPushButton* btnClear;
    QPushButton* btnExit;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    Grid* vsfgItems;

signals:
    void itemChosen(qint64 itemId);
    void itemActivated(int row);
    void exitClicked();

private:
    inquiry::StockKind kind_;
    QBoxLayout* buttons_;
};

// Fills a detail grid: headings, rows, every column centred but those from `centredUpTo` on, widths fitted.
void fillDetailGrid(Grid* grid, const QStringList& headings, std::vector<QStringList> rows, int centredUpTo);
// The money display of the grids ("$#,###.##").
QString moneyDisplay(const QString& text);
