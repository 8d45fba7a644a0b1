#include "RegisterBilling.h"

#include "Forms.h"
#include "ReceivablesReports.h"
#include "ReportQuery.h"
#include "Helpers.h"
#include "frmCustomerStatementReport.h"
#include "frmInvoiceNavigator.h"
#include "frmInvoiceReport.h"
#include "frmReceivePayment.h"
#include "frmReceivePayment2.h"

#include <QDate>

void RegisterBilling()
{
    forms::registerForm(QStringLiteral("frmReceivePayment2"), [] { return new frmReceivePayment2; });
    forms::registerForm(QStringLiteral("frmReceivePayment"), [] { return new frmReceivePayment; });
    forms::registerForm(QStringLiteral("frmInvoiceNavigator"), [] { return new frmInvoiceNavigator; });
    forms::registerForm(QStringLiteral("frmInvoiceReport"), [] { return new frmInvoiceReport; });
    forms::registerForm(QStringLiteral("frmCustomerStatementReport"), [] { return new frmCustomerStatementReport; });

    // Until their selection dialogs are registered under these names, the receivables reports' menu commands
    // run the report for every customer as of today (the payments: applied today).
    commands::registerCommand(QStringLiteral("frmOpenInvoicesReport"), [] {
        ShowOpenInvoices(ShortDate(QDate::currentDate()), report::sentinel::kAllTypes);
    });
    commands::registerCommand(QStringLiteral("frmOpenInvoicesByRepReport"), [] {
        ShowOpenInvoicesByRep(ShortDate(QDate::currentDate()), report::sentinel::kAllTypes,
                              report::sentinel::kAllSalesReps, report::sentinel::kAllSalesReps);
    });
    commands::registerCommand(QStringLiteral("frmCustomerPaymentsReport"), [] {
        QString start = ShortDate(QDate::currentDate());
        ShowCustomerPaymentsReport(start, ShortDate(QDate::currentDate()));
    });
}
