#pragma once
// The shipment detail dialog (Reports > Shipments > "Shipment Detail Report"): a location's shipment lines of
// a period at a price per yard.

#include "ReportDialog.h"

class frmShipmentDetailReport : public ReportDialog {
    Q_OBJECT
public:
    explicit frmShipmentDetailReport(QWidget* parent = nullptr);

    // The price per yard as the box shows it ("$1,234.50", "($0.25)" for a negative amount); false when the
    // text is no amount.
    static bool readPrice(const QString& text, double* price);

protected:
    bool requiredChoice() override;
    bool runReport() override;

private:
    QComboBox* cmbLocation;
    QComboBox* cmbType;
    QLineEdit* txtPrice;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
};
