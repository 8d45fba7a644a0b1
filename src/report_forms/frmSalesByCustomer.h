#pragma once
// The sales by customer dialog (menu "Sales By Customer and Location"): one row per invoice, or with line item detail.

#include "ReportDialog.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;

class frmSalesByCustomer : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByCustomer(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbCustomer;
    QComboBox* cmbLocation;
    QComboBox* cmbOrderType;
    QListWidget* lstType;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkDetail;
};
