#pragma once
// The sales by customer dialog (menu "Sales By Customer and Location"): one row per invoice, or with line item detail.

#include "CustomerSalesDialog.h"

class frmSalesByCustomer : public CustomerSalesDialog {
    Q_OBJECT
public:
    explicit frmSalesByCustomer(QWidget* parent = nullptr);

protected:
    bool runReport() override;
};
