#pragma once
// The reorder dialog (Reports > Inventory > "Reorder Report"): every item with its figures at one location.

#include "ReportDialog.h"

class frmReorderReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmReorderReport(QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool runReport() override;

private:
    QComboBox* cmbLocation;
};
