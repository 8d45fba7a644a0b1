#pragma once
// The sales by category dialog: every item of the categories that match the search.

#include "ReportDialog.h"

class frmSalesByCategory : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByCategory(QWidget* parent = nullptr);

protected:
    bool runReport() override;

private:
    QComboBox* cmbLocation;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
