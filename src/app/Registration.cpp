#include "Registration.h"

#include "RegisterItems.h"

void RegisterSubsystems()
{
    RegisterItems();
}
