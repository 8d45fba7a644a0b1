#pragma once
// The open invoices dialogs (Reports > Accounts Receivable > "Open Invoices" and "Open Invoices By Rep"): one
// form, the by-rep one with its sales rep list.

#include "ReportDialog.h"

class frmOpenInvoicesReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmOpenInvoicesReport(bool byRep = false, QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    bool byRep_;
    QComboBox* cmbType;
    QComboBox* cmbSalesRep = nullptr;
    QComboBox* cmbSalesRepID = nullptr;
    QDateEdit* dtStart;
};
