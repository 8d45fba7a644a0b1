#pragma once
// The previous-year comparison dialog: the chosen period against the same days a year earlier.

#include "ReportDialog.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;

class frmPrevYearSalesComparison : public ReportDialog {
    Q_OBJECT
public:
    explicit frmPrevYearSalesComparison(QWidget* parent = nullptr);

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
    QCheckBox* chkDetails;
};
