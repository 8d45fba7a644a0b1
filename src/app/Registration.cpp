/*
 * Runs each subsystem's registration once, in a fixed order, at startup. The roll-label connection
 * is made after both purchasing and rolls are registered, since it joins windows from those two
 * subsystems.
 */
#include "Registration.h"

#include "RegisterBilling.h"
#include "PurchaseOrderRollLabels.h"
#include "RegisterInquiry.h"
#include "RegisterItems.h"
#include "RegisterOrderBrowse.h"
#include "RegisterOrders.h"
#include "RegisterParties.h"
#include "RegisterPartner.h"
#include "RegisterPurchasing.h"
#include "RegisterReportForms.h"
#include "RegisterRolls.h"
#include "RegisterShipping.h"
#include "ItemReports.h"
#include "Reports.h"

void RegisterSubsystems()
{
    RegisterReports();
    RegisterParties();
    RegisterItems();
    RegisterPurchasing();
    RegisterInquiryReportCalls(); // the item listings the report dialogs run
    RegisterReportForms();
    RegisterRolls();
    RegisterShipping();
    RegisterOrders();
    RegisterPartner();
    RegisterOrderBrowse();
    RegisterBilling();
    ConnectRollLabelsToPurchaseOrders();
    RegisterInquiry();
}
