#include "Registration.h"

void RegisterSubsystems()
{
}
