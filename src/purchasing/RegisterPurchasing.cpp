/*
 * Registers four purchasing windows, each under its class name as a string, with a factory that
 * builds a new instance on every call.
 */
#include "RegisterPurchasing.h"

#include "Forms.h"
#include "frmPurchaseOrderEntry.h"
#include "frmPurchaseOrderNavigator.h"
#include "frmPurchaseOrderReport.h"

void RegisterPurchasing()
{
    forms::registerForm(QStringLiteral("frmPurchaseOrderEntry"), [] { return new frmPurchaseOrderEntry; });
    forms::registerForm(QStringLiteral("frmPurchaseOrderNavigator"), [] { return new frmPurchaseOrderNavigator; });
    forms::registerForm(QStringLiteral("frmPurchaseOrderReport"), [] { return new frmPurchaseOrderReport; });
    forms::registerForm(QStringLiteral("frmPurchaseOrderReceiptPrint"), [] { return new frmPurchaseOrderReceiptPrint; });
}
