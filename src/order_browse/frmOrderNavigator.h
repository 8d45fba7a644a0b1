#pragma once
// Sales Orders > "Sales Order Navigator": finds sales orders by customer, status, order date, order number or
// ID, pick ticket, zone, state, sales rep, location and type; colours flagged orders and customers past due
// or at their credit limit; shows the lines of the order the user moves to, pink where the location cannot
// cover a line; opens, copies, ships, flags, buys for and prints the order under the cursor.
//
// Every action reads the order's ID under the "OrderID" heading, wherever the last search put it.

#include "NavigatorFrame.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QListWidget;

namespace order_browse {
struct OrderSearch;
struct OrderRow;
}


class frmOrderNavigator : public NavigatorFrame {
    Q_OBJECT
public:
    explicit frmOrderNavigator(QWidget* parent = nullptr);

    void UpdateGrids();
    void ShowOrderItems(int row);

    void btnFind_Click();
    void btnNewOrder_Click();
    void btnNewShipment_Click();
    void btnCopy_Click();
    void btnCreatePO_Click();
    void btnFlag_Click();
    void btnPrint_Click();
    void btnPrintPT_Click();
    void btnPrintSearch_Click();
    void btnPrintSearchShort_Click();
    void Command1_Click();
    void btnClear_Click();
    void vsfgOrders_DblClick(int row);
    void cmbCustomer_LostFocus();

    // What the print dialog and the actions read besides the selected rows and the current row: a row's
    // order ID under "OrderID".
    QString orderId(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireSignals();
    void FillFilterLists();
    order_browse::OrderSearch search() const;
    QString statusList() const;
    QString salesRepIdText() const;
    void showRows(std::vector<order_browse::OrderRow> found, bool showPaid);

    QStringList customerInactive_; // index-parallel to cmbCustomer
    QStringList salesRepIds_;      // index-parallel to cmbSalesRep

public:
    QGroupBox* Frame1;
    QComboBox* cmbCustomer;
    QListWidget* cmbStatus;
    QLineEdit* txtOrderNumber;
    QLineEdit* txtID;
    QCheckBox* chkOrderDate;
    QDateEdit* dtStartDate;
    QDateEdit* dtEndDate;
    QCheckBox* chkPickTicket;
    QComboBox* cmbZone;
    QComboBox* cmbState;
    QComboBox* cmbSalesRep;
    QComboBox* cmbLocation;
    QComboBox* cmbOrderType;
    QCheckBox* chkShowPaid;
    QPushButton* btnFind;
    QPushButton* btnNewOrder;
    QPushButton* btnNewShipment;
    QPushButton* btnCopy;
    QPushButton* btnCreatePO;
    QPushButton* btnFlag;
    QPushButton* btnPrint;
    QPushButton* btnPrintPT;
    QPushButton* btnPrintSearch;
    QPushButton* btnPrintSearchShort;
    QPushButton* Command1;
    QPushButton* btnClear;
    QPushButton* btnExit;
    QGroupBox* Frame2;
    Grid* vsfgOrders;
    QGroupBox* Frame3;
    Grid* vsfgItems;
};
