/*
 * Reads each of the customer's invoices due on or before the cut-off, with its summed payments,
 * and stops at the first one still owing.
 */
#include "PastDueCheck.h"

#include "Db.h"
#include "Money.h"

bool PastDueCheck::hasPastDueInvoice(const QString& customer, const QDate& today, int graceDays)
{
    // With 30 grace days the cut-off is 30 days before today, so an invoice due exactly then
    // counts.
    const QDate cutOff = today.addDays(-graceDays);
    db::Query q(QStringLiteral("SELECT Invoice.Total AS Billed, "
                               "(SELECT SUM(COALESCE(Amount, 0)) + SUM(COALESCE(Adjustment, 0)) FROM Payments "
                               "WHERE Payments.Invoice = Invoice.ID) AS Paid "
                               "FROM Invoice WHERE Customer = ? AND DueDate <= ?"),
                {customer, cutOff});
    q.exec();
    while (q.next()) {
        const Money billed = Money::fromVariant(q.value(0)).rounded(2);
        const Money paid = Money::fromVariant(q.value(1)).rounded(2);
        if (billed.sign() > 0 && billed > paid)
            return true;
    }
    return false;
}
