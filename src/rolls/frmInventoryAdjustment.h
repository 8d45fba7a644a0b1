#pragma once
// "Adjust Inventory": the active stocked items with their on hand at the chosen location; a signed
// adjustment typed against any of them, a description, and Save posts and journals them, optionally
// printing the adjusted lines, and clears the screen.

#include <QWidget>

class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace AdjustColumn {
enum { Item, OnHand, Adjustment, NewOnHand, ID, Description, Category, Vendor, Count };
}

class frmInventoryAdjustment : public QWidget {
    Q_OBJECT
public:
    explicit frmInventoryAdjustment(QWidget* parent = nullptr);

    void FillItemGrid();
    void ClearForm();
    void cmbLocation_Click();
    void vsfgItems_AfterEdit(int row, int column);
    void txtSearch_Change();
    void btnSave_Click();
    void btnExit_Click();

private:
    bool hasAdjustments() const;
    void buildControls();
    void wireSignals();
    void recomputeTotals();

    QComboBox* cmbLocation;
    QDateEdit* dtDate;
    QLineEdit* txtAdjDesc;
    QCheckBox* chkPrint;
    QLineEdit* txtSearch;
    QLineEdit* txtOriginalTotalYards;
    QLineEdit* txtTotalYards;
    QLineEdit* txtNewTotalYards;
    QGroupBox* Frame2;
    Grid* vsfgItems;
    QPushButton* btnSave;
    QPushButton* btnExit;
};
