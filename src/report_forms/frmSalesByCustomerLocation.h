#pragma once
// The sales by customer location dialog (menu "Sales By Customer"): detailed or summarised by location.

#include "ReportDialog.h"

class frmSalesByCustomerLocation : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByCustomerLocation(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbCustomer;
    QComboBox* cmbOrderType;
    QListWidget* lstType;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkDetail;
};
