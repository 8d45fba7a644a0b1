#pragma once
// The previous-year comparison dialog: the chosen period against the same days a year earlier.

#include "CustomerSalesDialog.h"

class frmPrevYearSalesComparison : public CustomerSalesDialog {
    Q_OBJECT
public:
    explicit frmPrevYearSalesComparison(QWidget* parent = nullptr);

protected:
    bool runReport() override;
};
