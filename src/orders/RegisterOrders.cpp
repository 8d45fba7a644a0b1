#include "RegisterOrders.h"

#include "Forms.h"
#include "frmOrderEntry.h"

void RegisterOrders()
{
    forms::registerForm(QStringLiteral("frmOrderEntry"), [] { return new frmOrderEntry; });
}
