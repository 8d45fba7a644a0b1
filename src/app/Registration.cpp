#include "Registration.h"

#include "RegisterParties.h"

void RegisterSubsystems()
{
    RegisterParties();
}
