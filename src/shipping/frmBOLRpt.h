#pragma once
// Reports > Shipments > "Bill of Lading": one copy of the bill of lading of one chosen shipment, straight to
// the printer.

#include "ShipmentChoiceDialog.h"

class frmBOLRpt : public ShipmentChoiceDialog {
    Q_OBJECT
public:
    explicit frmBOLRpt(QWidget* parent = nullptr);

protected:
    void produce(const QString& shipmentId) override;
};
