/*
 * Hands the shipment chosen in the dialog to PrintBOL with a copy count of one.
 */
#include "frmBOLRpt.h"

#include "ShipmentDocuments.h"

frmBOLRpt::frmBOLRpt(QWidget* parent)
    : ShipmentChoiceDialog(QStringLiteral("Bill of Lading Report"), QStringLiteral("Bill of Lading Report"), parent)
{
}

void frmBOLRpt::produce(const QString& shipmentId)
{
    PrintBOL(shipmentId, 0, 1);
}
