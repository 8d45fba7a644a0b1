#pragma once
// Purchase Orders > "Purchase Order Navigator": find purchase orders by vendor, status, order dates and a
// fragment of the number, see the lines of the one under the cursor, and open it, a copy of it or a new
// order in the entry window, or preview its document with or without prices.
//
// Others call in: UpdateGrids (the entry window, when it closes while this window is open).

#include "NavigatorFrame.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

class frmPurchaseOrderNavigator : public NavigatorFrame {
    Q_OBJECT
public:
    explicit frmPurchaseOrderNavigator(QWidget* parent = nullptr);

    // Runs the search with the filters as they stand; the lines grid empties.
    Q_INVOKABLE void UpdateGrids();
    void FillFilterLists();
    void ShowOrderItems(int row);

    void btnFind_Click();
    void btnClear_Click();
    void btnNewPO_Click();
    void btnCopy_Click();
    void btnPrint_Click();
    void cmdPrintRed_Click();
    void vsfgOrders_DblClick();

private:
    void buildControls();
    void wireSignals();
    // The purchase order number of the selected data row; empty when none.
    QString selectedPO() const;
    void openSelected(bool copying);
    void printSelected(bool redacted);

    QGroupBox* Frame1;
    QComboBox* cmbVendor;
    QComboBox* cmbStatus;
    QLineEdit* txtPONumber;
    QCheckBox* chkPODate;
    QDateEdit* dtStartDate;
    QDateEdit* dtEndDate;
    QPushButton* btnFind;
    QPushButton* btnClear;
    QPushButton* btnNewPO;
    QPushButton* btnCopy;
    QPushButton* btnPrint;
    QPushButton* cmdPrintRed;
    QPushButton* btnExit;
    QGroupBox* Frame2;
    Grid* vsfgOrders;
    QGroupBox* Frame3;
    Grid* vsfgItems;
};
