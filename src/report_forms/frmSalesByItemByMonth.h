#pragma once
// The sales by item and month dialog: twelve months up to the end date. It stays open after a report.

#include "ReportDialog.h"

class frmSalesByItemByMonth : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByItemByMonth(QWidget* parent = nullptr);

protected:
    bool runReport() override;
    bool staysOpen() const override { return true; }

private:
    QComboBox* cmbItem;
    QComboBox* cmbCustomer;
    QComboBox* cmbVendor;
    QComboBox* cmbLocation;
    QComboBox* cmbOrderType;
    QListWidget* lstType;
    QLineEdit* txtSearch;
    QDateEdit* dtEnd;
    QCheckBox* chkHideZero;
    QCheckBox* chkHideNonRolls;
};
