/*
 * Registers the two partner windows by name, each with a factory that creates a new instance.
 */
#include "RegisterPartner.h"

#include "Forms.h"
#include "frmAvailInvByCustomer.h"
#include "frmOstrelDataTxfr.h"

void RegisterPartner()
{
    forms::registerForm(QStringLiteral("frmOstrelDataTxfr"), [] { return new frmOstrelDataTxfr; });
    forms::registerForm(QStringLiteral("frmAvailInvByCustomer"), [] { return new frmAvailInvByCustomer; });
}
