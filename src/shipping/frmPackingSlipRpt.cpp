/*
 * Hands the chosen shipment to PrintPackingSlip; the copy count comes from gPackingSlipPrintQty,
 * not the dialog.
 */
#include "frmPackingSlipRpt.h"

#include "MainMod.h"
#include "ShipmentDocuments.h"

frmPackingSlipRpt::frmPackingSlipRpt(QWidget* parent)
    : ShipmentChoiceDialog(QStringLiteral("Packing Slip Report"), QStringLiteral("Packing Slip Report"), parent)
{
}

void frmPackingSlipRpt::produce(const QString& shipmentId)
{
    PrintPackingSlip(shipmentId, -1, gPackingSlipPrintQty);
}
