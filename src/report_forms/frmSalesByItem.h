#pragma once
// The sales by item dialog (menu "Sales By Item and Customer"): grouped by item, by customer, or a two-period customer summary.

#include "ReportDialog.h"

class frmSalesByItem : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByItem(QWidget* parent = nullptr);

    // The second period is open exactly while the customer summary is chosen.
    void opt_Click();

protected:
    bool runReport() override;

private:
    QComboBox* cmbItem;
    QComboBox* cmbCustomer;
    QComboBox* cmbLocation;
    QComboBox* cmbOrderType;
    QListWidget* lstType;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QDateEdit* dtStart2;
    QDateEdit* dtEnd2;
    QRadioButton* optItem;
    QRadioButton* optCustomer;
    QRadioButton* optCustomerSummary;
};
