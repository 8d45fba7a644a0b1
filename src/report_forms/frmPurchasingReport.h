#pragma once
// The purchasing report dialog (Reports > Purchasing > "Purchasing Report"): receipts of a period, by purchase
// order date or by receipt date. It stays open after a run.

#include "ReportDialog.h"

class frmPurchasingReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmPurchasingReport(QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool runReport() override;
    bool staysOpen() const override { return true; }

private:
    QComboBox* cmbVendor;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QRadioButton* optPODate;
    QRadioButton* optReceiptDate;
    QCheckBox* chkDetails;
};
