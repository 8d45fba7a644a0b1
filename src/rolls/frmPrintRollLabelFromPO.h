#pragma once
// "Roll Label Creation": the rolls of one purchase order line, made and labelled roll by roll. Opened by
// purchase order entry's "Print Roll Labels" on line 1 of the saved purchase order; "<<" and ">>" step
// through the lines.

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace rolls {
class PurchaseOrderLink;
}

class frmPrintRollLabelFromPO : public QWidget {
    Q_OBJECT
public:
    explicit frmPrintRollLabelFromPO(QWidget* parent = nullptr);

    // The purchase order window whose line grid this form keeps up to date (none: the stored purchase order).
    void setPurchaseOrder(rolls::PurchaseOrderLink* link);
    // Shows that line of the purchase order; a line that does not exist changes nothing.
    void LoadItem(const QString& poNumber, const QString& line);

    void btnBack_Click();
    void btnForward_Click();
    void btnPrint_Click();
    void btnReprint_Click();
    void btnClose_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void wireSignals();

    QPointer<rolls::PurchaseOrderLink> link_;
    QLineEdit* txtPONumber;
    QLineEdit* txtLine;
    QLineEdit* txtItem;
    QLineEdit* txtDescription;
    QLineEdit* txtVendorPartNumber;
    QLineEdit* txtReceiverNumber;
    QLineEdit* txtQtyOrdered;
    QLineEdit* txtQtyReceived;
    QLineEdit* txtQtyThisBox;
    QLineEdit* txtNumberOfRolls;
    QLineEdit* txtItemID;
    QLineEdit* txtCategory;
    QLineEdit* txtWeight;
    QLineEdit* txtCost;
    QLineEdit* txtSN;
    QPushButton* btnBack;
    QPushButton* btnForward;
    QPushButton* btnPrint;
    QPushButton* btnReprint;
    QPushButton* btnClose;
};

// Purchase order entry's "Print Roll Labels": with no purchase order number (not saved yet) says "You must
// save the Purchase Order before printing Box Labels." and returns nothing; otherwise opens roll creation
// (or brings it forward), ties it to `link` and shows line 1. `link` belongs to the purchase order window.
frmPrintRollLabelFromPO* PrintRollLabelsFromPO(const QString& poNumber, rolls::PurchaseOrderLink* link);
