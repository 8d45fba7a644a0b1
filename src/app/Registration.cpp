#include "Registration.h"

#include "RegisterItems.h"
#include "RegisterParties.h"

void RegisterSubsystems()
{
    RegisterParties();
    RegisterItems();
}
