#pragma once
// Sales Orders > "Sales Order Requisition Navigator": finds requisitions by customer, status, date, order
// number and sales rep, shows the lines of the one the user moves to, and settles it: Deny, or Convert to SO,
// which fills a new order in order entry from it (the order's save marks the requisition "Approved").

#include "NavigatorFrame.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

class frmOrderReqNavigator : public NavigatorFrame {
    Q_OBJECT
public:
    explicit frmOrderReqNavigator(QWidget* parent = nullptr);

    void UpdateGrids();
    void ShowOrderItems(int row);
    void btnFind_Click();
    void btnClear_Click();
    void btnDeny_Click();
    void cmbConvert_Click();

    QGroupBox* Frame1;
    QComboBox* cmbCustomer;
    QComboBox* cmbStatus;
    QLineEdit* txtOrderNumber;
    QComboBox* cmbSalesRep;
    QCheckBox* chkOrderDate;
    QDateEdit* dtStartDate;
    QDateEdit* dtEndDate;
    QPushButton* btnFind;
    QPushButton* btnClear;
    QPushButton* btnExit;
    QPushButton* btnDeny;
    QPushButton* cmbConvert;
    QGroupBox* Frame2;
    Grid* vsfgOrders;
    QGroupBox* Frame3;
    Grid* vsfgItems;

private:
    void FillFilterLists();
    // The current requisition's ID, after the selection and status guards; 0 when refused.
    qint64 guardedCurrent(bool deny);

    QStringList salesRepIds_;
};
