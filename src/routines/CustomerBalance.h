#pragma once
// What a customer owes, and how long the customer takes to pay. The customer is named as every
// transaction row stores it (compared without regard to case). Read only.
//
// An invoice owes its billed amount (`Total`, 0 when empty) minus its paid amount (the sum of Amount +
// Adjustment over its payment rows, an empty part counting as 0). Paid invoices add 0, overpaid ones a
// negative amount. A name without invoices gives 0.

#include "Money.h"

#include <QDate>
#include <QString>

// The sum owed over all the customer's invoices.
Money GetCustomerBalance(const QString& customer);

// The sum owed over the customer's invoices due on or before today minus gPastDueDays days, that is, due
// at least that many days ago.
Money GetCustomerPastDue(const QString& customer);

// The sum owed over the customer's invoices dated from `from` to `to`, both days included.
Money GetCustomerPeriodBalance(const QString& customer, const QDate& from, const QDate& to);

// The average number of days from invoice date to payment date over every payment row applied to the
// customer's invoices (each row counts once; a payment received before the invoice date counts negative),
// truncated to a whole number, as digits; "N/A" when there is no such payment.
QString GetAverageDaysToPay(const QString& customer);
