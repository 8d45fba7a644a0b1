#include "Registration.h"

#include "Reports.h"

void RegisterSubsystems()
{
    RegisterReports();
}
