#pragma once
// The item vendor dialog (Reports > Inventory > "Item/Vendor Listing").

#include "ReportDialog.h"

class frmItemVendorReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmItemVendorReport(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbVendor;
    QCheckBox* chkActiveOnly;
    QRadioButton* optVendor;
    QRadioButton* optItem;
};
