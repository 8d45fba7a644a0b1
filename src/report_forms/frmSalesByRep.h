#pragma once
// The sales by rep dialog: accrual or cash basis, detailed or summarised, cost shown or hidden.

#include "ReportDialog.h"

class frmSalesByRep : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByRep(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbSalesRep;
    QComboBox* cmbSalesRepID;
    QComboBox* cmbState;
    QComboBox* cmbOrderType;
    QListWidget* lstType;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkSummary;
    QCheckBox* chkHideCost;
    QRadioButton* optAccrual;
    QRadioButton* optCash;
};
