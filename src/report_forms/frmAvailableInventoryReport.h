#pragma once
// The available inventory dialogs (Reports > Inventory > "Available Inventory" and "Available Inventory As Of
// Date"): one form, the as-of one with its date.

#include "ReportDialog.h"

class frmAvailableInventoryReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmAvailableInventoryReport(bool asOf = false, QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool runReport() override;

private:
    bool asOf_;
    QListWidget* lstLocation;
    QCheckBox* chkActiveOnly;
    QCheckBox* chkAvail;
    QRadioButton* optName;
    QRadioButton* optCat;
    QDateEdit* dtDate = nullptr;
};
