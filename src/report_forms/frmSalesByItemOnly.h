#pragma once
// The sales by item only dialog (menu "Sales By Item"): every item's totals of a period.

#include "ReportDialog.h"

class frmSalesByItemOnly : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByItemOnly(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbItem;
    QComboBox* cmbLocation;
    QListWidget* lstType;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkHideZero;
};
