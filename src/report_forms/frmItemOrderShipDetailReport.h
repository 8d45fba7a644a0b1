#pragma once
// The item order/ship detail dialog (Reports > Sales > "Item Order/Ship Detail Report"): the order lines of a
// period with their shipments. It asks for the customer before it tests the permission.

#include "ReportDialog.h"

class frmItemOrderShipDetailReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmItemOrderShipDetailReport(QWidget* parent = nullptr);

protected:
    bool requiredChoice() override;
    bool choiceFirst() const override { return true; }
    bool runReport() override;

private:
    QComboBox* cmbCustomer;
    QComboBox* cmbLocation;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkDetail;
};
