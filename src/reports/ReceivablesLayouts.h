#pragma once
// The layouts of what customers owe and paid. Objects and formulas their procedures address:
//
//   crptCustomerStatements   txtPeriod (the period); formula 5 (HideZeroBalance) hides a customer's whole
//                            statement when true; EndingBalance = beginning balance + the rows' amounts
//   crptOpenInvoices         txtAsOfDate; prints the invoices with a balance as of the date, by customer,
//   crptOpenInvoicesByRep    with their age in days; the by-rep layout groups by sales rep first
//   crptCustomerPaymentsReport  txtPeriod; the applications of the period in date order, with totals

#include "ReportLayout.h"

namespace layouts {

report::Layout crptCustomerStatements();
report::Layout crptOpenInvoices();
report::Layout crptOpenInvoicesByRep();
report::Layout crptCustomerPaymentsReport();

} // namespace layouts
