#pragma once
// What customers owe and paid: the customer statements, the open invoices as of a date (also by sales rep),
// and the payments applied in a period. Each previews its report in the viewer window; none tests a
// permission (their dialogs do).

#include "ReportFrame.h"

#include <QString>

// The statements of one customer (by name) or of all ("**All Customers**") for the period; a start date before
// the user's access date starts at the access date. Statements whose ending balance lies within 0.001 of zero
// are left out unless includeZeroBalances is non-zero.
void ShowCustomerStatements(const QString& customer, QString startDate, const QString& endDate, int includeZeroBalances);

// Every invoice from the access date to the as-of date with what was applied to it by then and its age in
// days; the layout prints those with a balance. customerType "**All Types**" for every type.
void ShowOpenInvoices(const QString& asOfDate, const QString& customerType);
// The same with the order's sales rep; salesRep is the rep's user ID or "**All Sales Reps**" (the name is not used).
void ShowOpenInvoicesByRep(const QString& asOfDate, const QString& customerType, const QString& salesRep,
                           const QString& salesRepName);
// The payment applications entered from the start to the end date; the start date is raised to the access date.
void ShowCustomerPaymentsReport(QString& startDate, const QString& endDate);

namespace receivables {
// The requests the procedures run (the benchmark and the tests take them as the menu does). The statement's
// run ID names its work rows (statements::newRunId()).
report::Request customerStatements(const QString& customer, QString startDate, const QString& endDate,
                                   int includeZeroBalances, const QString& runId);
report::Request openInvoices(const QString& asOfDate, const QString& customerType);
report::Request openInvoicesByRep(const QString& asOfDate, const QString& customerType, const QString& salesRep);
report::Request customerPayments(QString& startDate, const QString& endDate);
} // namespace receivables
