#pragma once
// The purchases by vendor dialog (Reports > Purchasing > "Purchases By Vendor").

#include "ReportDialog.h"

class frmVendorPurchaseReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmVendorPurchaseReport(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbVendor;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkDetail;
};
