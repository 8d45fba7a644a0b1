#pragma once
// The work rows of customer statements. Each run writes its own rows, under a run ID of its own, into the three
// work tables: per customer what was invoiced and what was paid before the period (tmpCustomerInvoices,
// tmpCustomerPayments), and the statement lines of the period (tmpCustomerStatement: one row per invoice,
// per payment and per payment adjustment, each with the customer's bill-to block and balances brought
// forward). The statement reads its own rows and removes them when it is done; two workstations printing
// statements at once never see each other's rows. Rows of a run that never finished are removed by a later
// run once they are a day old.

#include "ReportQuery.h"

#include <QDate>
#include <QString>

namespace statements {

// A new run ID (unique across workstations).
QString newRunId();

// Writes the run's rows for one customer, or for every customer with "**All Customers**". Throws db::DbError.
void fill(const QString& runId, const QString& customer, const QDate& start, const QDate& end);

// The report's rows of the run: ordered by customer, date, amount (largest first: an invoice before a payment
// of the same day) and invoice number.
report::Sql rows(const QString& runId);

// Removes the run's rows.
void clear(const QString& runId);

// Makes the work tables over again when they are of an older shape (without run IDs).
void ensureTables();

} // namespace statements
