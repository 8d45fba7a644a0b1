#pragma once
// The sales rep summary dialog: a rep's order book.

#include "ReportDialog.h"

class frmSalesRepSummaryReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesRepSummaryReport(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbSalesRep;
    QComboBox* cmbSalesRepID;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
