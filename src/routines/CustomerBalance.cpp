/*
 * Each figure is read straight from the invoice and payment tables, with the customer name trimmed
 * and bound as a parameter. sumOwed runs one query per call, fetching each matching invoice's
 * billed total and a correlated sum of its payments, and adds billed minus paid in Money row by
 * row; each caller appends only its date condition, with the values following the customer in the
 * same order.
 */
#include "CustomerBalance.h"

#include "Db.h"
#include "MainMod.h"

#include <QVariantList>

namespace {

Money sumOwed(const QString& condition, const QVariantList& values)
{
    db::Query q(QStringLiteral("SELECT Invoice.Total AS Billed, (SELECT SUM(COALESCE(Payments.Amount, 0) "
                               "+ COALESCE(Payments.Adjustment, 0)) FROM Payments WHERE Payments.Invoice = Invoice.ID) "
                               "AS Paid FROM Invoice WHERE Invoice.Customer = ?")
                    + condition,
                values);
    q.exec();
    Money balance;
    while (q.next())
        balance += Money::fromVariant(q.value("Billed")) - Money::fromVariant(q.value("Paid"));
    return balance;
}

} // namespace

Money GetCustomerBalance(const QString& customer)
{
    return sumOwed(QString(), {customer.trimmed()});
}

Money GetCustomerPastDue(const QString& customer)
{
    // For example, with gPastDueDays at 30 on 31 March the cutoff is 1 March, and an invoice due
    // that day counts.
    const QDate cutoff = QDate::currentDate().addDays(-gPastDueDays);
    return sumOwed(QStringLiteral(" AND Invoice.DueDate <= ?"), {customer.trimmed(), cutoff});
}

Money GetCustomerPeriodBalance(const QString& customer, const QDate& from, const QDate& to)
{
    return sumOwed(QStringLiteral(" AND Invoice.InvoiceDate >= ? AND Invoice.InvoiceDate <= ?"),
                   {customer.trimmed(), from, to});
}

QString GetAverageDaysToPay(const QString& customer)
{
    const QString days = db::dialect().daysBetween(QStringLiteral("Invoice.InvoiceDate"),
                                                   QStringLiteral("ReceivePayment.PaymentDate"));
    // %1 appears twice, so arg fills both with the dialect's day-difference expression; the inner
    // joins leave out invoices without payments and payment rows without a receipt.
    db::Query q(QStringLiteral("SELECT SUM(%1) AS TotalDays, COUNT(%1) AS Payments FROM Invoice "
                               "JOIN Payments ON Payments.Invoice = Invoice.ID "
                               "JOIN ReceivePayment ON ReceivePayment.ID = Payments.ReceivePaymentID "
                               "WHERE Invoice.Customer = ?")
                    .arg(days),
                {customer.trimmed()});
    q.exec();
    if (!q.next())
        return QStringLiteral("N/A");
    const qint64 count = q.value("Payments").toLongLong();
    if (count == 0)
        return QStringLiteral("N/A");
    // Whole days, the fraction cut off toward zero.
    return QString::number(q.value("TotalDays").toLongLong() / count);
}
