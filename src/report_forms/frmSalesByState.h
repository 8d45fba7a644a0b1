#pragma once
// The sales by state dialog: a state must be chosen.

#include "ReportDialog.h"

class frmSalesByState : public ReportDialog {
    Q_OBJECT
public:
    explicit frmSalesByState(QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool runReport() override;

private:
    QComboBox* cmbLocation;
    QComboBox* cmbState;
    QLineEdit* txtSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
