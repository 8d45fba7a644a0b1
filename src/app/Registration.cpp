#include "Registration.h"

#include "RegisterItems.h"
#include "RegisterParties.h"
#include "RegisterPurchasing.h"
#include "RegisterShipping.h"
#include "Reports.h"

void RegisterSubsystems()
{
    RegisterReports();
    RegisterParties();
    RegisterItems();
    RegisterPurchasing();
    RegisterShipping();
}
