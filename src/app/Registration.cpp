#include "Registration.h"

#include "RegisterItems.h"
#include "RegisterParties.h"
#include "RegisterRolls.h"
#include "Reports.h"

void RegisterSubsystems()
{
    RegisterReports();
    RegisterParties();
    RegisterItems();
    RegisterRolls();
}
