#pragma once
// The shipping report dialog (Reports > Shipments > "Shipping Report"): shipment lines of a period. It stays
// open after a run.

#include "ReportDialog.h"

class frmShipmentReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmShipmentReport(QWidget* parent = nullptr);

protected:
    bool runReport() override;
    bool staysOpen() const override { return true; }

private:
    QComboBox* cmbCustomer;
    QComboBox* cmbOrderType;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
