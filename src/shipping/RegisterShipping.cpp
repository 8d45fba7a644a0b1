/*
 * Makes each shipping form known to the form registry under its class name, so that a target such
 * as "frmShipmentEntry" in the menu table can create it.
 */
#include "RegisterShipping.h"

#include "Forms.h"
#include "frmBOLRpt.h"
#include "frmPackingSlipRpt.h"
#include "frmShipPrint.h"
#include "frmShipScan.h"
#include "frmShipmentNavigator.h"
#include "frmShipmentEntry.h"

void RegisterShipping()
{
    // Each factory builds a new form with no parent; the registry decides when to call it.
    forms::registerForm(QStringLiteral("frmShipmentEntry"), [] { return new frmShipmentEntry; });
    forms::registerForm(QStringLiteral("frmShipScan"), [] { return new frmShipScan; });
    forms::registerForm(QStringLiteral("frmShipmentNavigator"), [] { return new frmShipmentNavigator; });
    forms::registerForm(QStringLiteral("frmShipPrint"), [] { return new frmShipPrint; });
    forms::registerForm(QStringLiteral("frmPackingSlipRpt"), [] { return new frmPackingSlipRpt; });
    forms::registerForm(QStringLiteral("frmBOLRpt"), [] { return new frmBOLRpt; });
}
