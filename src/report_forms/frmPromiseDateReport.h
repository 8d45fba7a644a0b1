#pragma once
// The promise date dialog (Reports > Sales > "Promise Date Report"): order lines promised for a period.

#include "ReportDialog.h"

class frmPromiseDateReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmPromiseDateReport(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbItem;
    QComboBox* cmbCustomer;
    QComboBox* cmbLocation;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
