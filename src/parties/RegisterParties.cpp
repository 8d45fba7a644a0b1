/*
 * Registers each customer, vendor, terms and ship-method screen under its class name, paired with
 * a function that creates a new instance of that screen. It then registers six reference lists by
 * name alone, through registerPickList, with no class of their own here.
 */
#include "RegisterParties.h"

#include "Forms.h"
#include "frmCustomerEntry.h"
#include "frmCustomerNameChange.h"
#include "frmCustomerPastDue.h"
#include "frmCustomerPriceHistory.h"
#include "frmPickList.h"
#include "frmShipMethodEntry.h"
#include "frmTermsEntry.h"
#include "frmVendorEntry.h"
#include "frmVendorNameChange.h"

void RegisterParties()
{
    forms::registerForm(QStringLiteral("frmCustomerEntry"), [] { return new frmCustomerEntry; });
    forms::registerForm(QStringLiteral("frmCustomerNameChange"), [] { return new frmCustomerNameChange; });
    forms::registerForm(QStringLiteral("frmCustomerPastDue"), [] { return new frmCustomerPastDue; });
    forms::registerForm(QStringLiteral("frmCustomerPriceHistory"), [] { return new frmCustomerPriceHistory; });
    forms::registerForm(QStringLiteral("frmVendorEntry"), [] { return new frmVendorEntry; });
    forms::registerForm(QStringLiteral("frmVendorNameChange"), [] { return new frmVendorNameChange; });
    forms::registerForm(QStringLiteral("frmTermsEntry"), [] { return new frmTermsEntry; });
    forms::registerForm(QStringLiteral("frmShipMethodEntry"), [] { return new frmShipMethodEntry; });
    // Each literal becomes the list's name through QString::fromLatin1. Adding a list here is a
    // matter of adding its name to this set.
    for (const char* list : {"frmZoneEntry", "frmTerritoryEntry", "frmStateEntry", "frmPaymentMethodEntry",
                             "frmCustomerTypeEntry", "frmOrderTypeEntry"})
        registerPickList(QString::fromLatin1(list));
}
