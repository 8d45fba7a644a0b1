#pragma once
// The inventory and order status dialog (Reports > Sales > "Inventory & Order Status Report"): a location's
// items that need attention, with their sales periods and open purchase lines.

#include "ReportDialog.h"

class frmInventoryAndOrderStatusReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmInventoryAndOrderStatusReport(QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool runReport() override;

private:
    QComboBox* cmbLocation;
    QComboBox* cmbVendor;
    QLineEdit* txtAverage1;
    QLineEdit* txtAverage2;
    QLineEdit* txtAverage3;
    QLineEdit* txtReorder;
    QCheckBox* chkZero;
    QCheckBox* chkShowAll;
    QCheckBox* chkInActives;
    QCheckBox* chkOmitNonRollItems;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
