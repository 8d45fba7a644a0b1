#pragma once
// The sales return dialog: the returned lines of a period, for a customer and an item vendor.

#include "ReportDialog.h"

class frmSalesReturnRpt : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesReturnRpt(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbCustomer;
    QComboBox* cmbVendor;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
