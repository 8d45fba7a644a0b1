#include "RegisterShipping.h"

#include "Forms.h"
#include "frmShipmentEntry.h"

void RegisterShipping()
{
    forms::registerForm(QStringLiteral("frmShipmentEntry"), [] { return new frmShipmentEntry; });
}
