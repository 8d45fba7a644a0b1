/*
 * Registers a factory for each of the five billing forms under its class name, so the form
 * registry can build a new instance of any of them by that name.
 */
#include "RegisterBilling.h"

#include "Forms.h"
#include "frmCustomerStatementReport.h"
#include "frmInvoiceNavigator.h"
#include "frmInvoiceReport.h"
#include "frmReceivePayment.h"
#include "frmReceivePayment2.h"

void RegisterBilling()
{
    forms::registerForm(QStringLiteral("frmReceivePayment2"), [] { return new frmReceivePayment2; });
    forms::registerForm(QStringLiteral("frmReceivePayment"), [] { return new frmReceivePayment; });
    forms::registerForm(QStringLiteral("frmInvoiceNavigator"), [] { return new frmInvoiceNavigator; });
    forms::registerForm(QStringLiteral("frmInvoiceReport"), [] { return new frmInvoiceReport; });
    forms::registerForm(QStringLiteral("frmCustomerStatementReport"), [] { return new frmCustomerStatementReport; });
}
