#pragma once
// The order document dialogs: "Print Selection" prints the documents of the orders selected in the order
// browser; "Sales Order Report" and "Sales Order Back Order Report" preview one order's document; "Pick
// Ticket Report" previews a pick ticket of chosen lines of one order and stays open.

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmOrderPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmOrderPrint(QWidget* parent = nullptr);
    void btnPrint_Click();
    void btnCancel_Click();

    QCheckBox* chkSalesOrder;
    QLineEdit* txtSalesOrderQty;
    QCheckBox* chkAcknowledgement;
    QLineEdit* txtAcknowledgementQty;
    QCheckBox* chkPickTicket;
    QLineEdit* txtPickTicketQty;
    QPushButton* btnPrint;
    QPushButton* btnCancel;
};

// The two twins: one order from the list, its sales order or its back-order report previewed.
class frmOrderReportDialog : public QWidget {
    Q_OBJECT
public:
    frmOrderReportDialog(const QString& caption, bool backOrder, QWidget* parent = nullptr);
    void btnOK_Click();
    void btnCancel_Click();

    QComboBox* cmbOrdersID;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    bool backOrder_;
};

class frmSalesOrderRpt : public frmOrderReportDialog {
    Q_OBJECT
public:
    explicit frmSalesOrderRpt(QWidget* parent = nullptr);
};

class frmSalesOrderBORpt : public frmOrderReportDialog {
    Q_OBJECT
public:
    explicit frmSalesOrderBORpt(QWidget* parent = nullptr);
};

class frmPickTicketRpt : public QWidget {
    Q_OBJECT
public:
    explicit frmPickTicketRpt(QWidget* parent = nullptr);
    // The order browser's preset: chooses the order in the list and lists its lines; an order the list does
    // not hold (dated before the access date) is not chosen.
    Q_INVOKABLE void PresetOrder(const QString& orderId);
    void cmbOrders_Click();
    void btnOK_Click();
    void btnCancel_Click();

    QComboBox* cmbOrders;
    QListWidget* cmbRow;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    QStringList rowIds_; // the line number of each entry of cmbRow
    qint64 lineVersion_ = 0; // the order's line version read with them: moved lines are listed again
};
