#pragma once
// Reports > Purchasing > "PO Report" and "PO Receipt Report": choose a purchase order (with or without its
// prices) or one receipt of a purchase order, and preview its document.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QPushButton;

class frmPurchaseOrderReport : public QWidget {
    Q_OBJECT
public:
    explicit frmPurchaseOrderReport(QWidget* parent = nullptr);
    void btnOK_Click();
    void btnCancel_Click();

private:
    QComboBox* cmbPO;
    QCheckBox* chkRedacted;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

class frmPurchaseOrderReceiptPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmPurchaseOrderReceiptPrint(QWidget* parent = nullptr);
    void btnOK_Click();
    void btnCancel_Click();

private:
    QComboBox* cmbOrder;
    // The receipt key of each entry of cmbOrder, index for index.
    QStringList cmbPO;
    QStringList cmbDate;
    QStringList cmbCount;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
