#pragma once
// The frame of the sales by customer dialogs that ask the same: customer, location, customer types, an item
// search, order type, the period, and one check box that chooses the report's form. Each dialog gives its
// caption, its check box and the report it runs; the permission is "Sales By Customer".

#include "ReportDialog.h"

class CustomerSalesDialog : public ReportDialog {
    Q_OBJECT
protected:
    CustomerSalesDialog(const QString& caption, const char* checkName, const QString& checkCaption, QWidget* parent);

    QComboBox* cmbCustomer;
    QComboBox* cmbLocation;
    QComboBox* cmbOrderType;
    QListWidget* lstType;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkOption; // the dialog's own check box
};
