#pragma once
// Reports > Shipments > "Packing Slip": the packing slip of one chosen shipment, in the report viewer.

#include "ShipmentChoiceDialog.h"

class frmPackingSlipRpt : public ShipmentChoiceDialog {
    Q_OBJECT
public:
    explicit frmPackingSlipRpt(QWidget* parent = nullptr);

protected:
    void produce(const QString& shipmentId) override;
};
