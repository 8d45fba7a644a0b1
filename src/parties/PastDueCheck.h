#pragma once
// Whether a customer has an invoice that is past due: due `graceDays` or more days before today and not
// fully paid. Billed and paid amounts are each taken to 2 places (half to even); an invoice is past due
// when its billed amount is above 0 and above what was paid. Paid is the sum of its payment applications,
// amounts and adjustments, an empty adjustment counting as 0.

#include <QDate>
#include <QString>

class PastDueCheck {
public:
    // Throws db::DbError when the invoices cannot be read.
    static bool hasPastDueInvoice(const QString& customer, const QDate& today, int graceDays);
};
