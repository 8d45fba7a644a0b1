/*
 * Declares a dialog that fills its six widget pointers in the constructor and reads them in
 * runReport.
 */
#pragma once
// The sales by customer and state dialog.

#include "ReportDialog.h"

class frmSalesByCustomerState : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByCustomerState(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbCustomer;
    QComboBox* cmbLocation;
    QListWidget* lstType;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
