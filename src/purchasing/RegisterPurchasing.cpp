#include "RegisterPurchasing.h"

#include "Forms.h"
#include "frmPurchaseOrderEntry.h"

void RegisterPurchasing()
{
    forms::registerForm(QStringLiteral("frmPurchaseOrderEntry"), [] { return new frmPurchaseOrderEntry; });
}
