#include "Registration.h"

#include "RegisterItems.h"
#include "RegisterOrderBrowse.h"
#include "RegisterOrders.h"
#include "RegisterParties.h"
#include "RegisterPurchasing.h"
#include "RegisterReportForms.h"
#include "RegisterRolls.h"
#include "RegisterShipping.h"
#include "Reports.h"

void RegisterSubsystems()
{
    RegisterReports();
    RegisterParties();
    RegisterItems();
    RegisterPurchasing();
    RegisterReportForms();
    RegisterRolls();
    RegisterShipping();
    RegisterOrders();
    RegisterOrderBrowse();
}
