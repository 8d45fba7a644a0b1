/*
 * Reads and saves the Adjust Invoice screen's data. invoiceChoices fills its invoice list, and
 * invoiceBalance, termsDiscount and newBalance produce the amounts the screen shows.
 * checkAdjustment runs first inside saveAdjustment, which then builds a single receipt and hands
 * it to saveReceipt. loadAdjustment reads back the first application of a stored receipt.
 */
#include "InvoiceAdjustment.h"

#include "BillingText.h"
#include "Db.h"
#include "Permissions.h"
#include "PaymentDraft.h"
#include "Values.h"

namespace billing {

QList<InvoiceChoice> invoiceChoices(const QString& customer, const QDate& accessDate)
{
    QList<InvoiceChoice> out;
    // The LEFT JOIN keeps invoices without any payment rows, and COALESCE treats a null amount or
    // adjustment as 0 inside the sum.
    db::Query q(QStringLiteral("SELECT Invoice.ID, Invoice.Total AS InvoiceAmount, "
                               "SUM(COALESCE(Amount, 0) + COALESCE(Adjustment, 0)) AS AmountPaid "
                               "FROM Invoice LEFT JOIN Payments ON Invoice.ID = Payments.Invoice "
                               "WHERE Invoice.InvoiceDate >= ? AND Invoice.Customer = ? "
                               "GROUP BY Invoice.ID, Invoice.Total ORDER BY Invoice.ID"),
                {accessDate, customer});
    q.exec();
    while (q.next()) {
        InvoiceChoice c;
        c.invoice = q.value(0).toLongLong();
        // A null total or a null sum never counts as paid; otherwise the two are compared exactly
        // as Money, not as doubles.
        const bool paid = !db::isNull(q.value(1)) && !db::isNull(q.value(2))
                          && db::money(q.value(1)) == db::money(q.value(2));
        c.text = QString::number(c.invoice) + (paid ? kPaidSuffix : QString());
        out << c;
    }
    return out;
}

Money invoiceBalance(qint64 invoice)
{
    const QVariant total = db::scalar(QStringLiteral("SELECT Total FROM Invoice WHERE ID = ?"), {invoice});
    // The invoice's stored total less what appliedToInvoice reports for it.
    return db::money(total) - appliedToInvoice(invoice);
}

std::optional<Money> termsDiscount(qint64 invoice, const QDate& paymentDate, Money balance)
{
    db::Query q(QStringLiteral("SELECT InvoiceDate, TermDueDays, TermDiscountDays, TermDiscount FROM Invoice WHERE ID = ?"),
                {invoice});
    q.exec();
    if (!q.next())
        return std::nullopt;
    // Without discount days or a percentage there is nothing to propose.
    if (db::isNull(q.value(2)) || db::isNull(q.value(3)))
        return std::nullopt;
    const QDate invoiceDate = db::toDate(q.value(0));
    if (!invoiceDate.isValid() || !paymentDate.isValid())
        return std::nullopt;
    // daysTo is negative for a payment dated before the invoice, so such a payment always
    // qualifies. With an invoice dated 1 March and 10 discount days, 11 March gives 10 days and
    // qualifies, while 12 March gives 11 and does not.
    const qint64 days = invoiceDate.daysTo(paymentDate);
    if (days > db::integer(q.value(2)))
        return std::nullopt;
    const double percent = db::number(q.value(3));
    // The product is first rounded to four places, then to cents with ties away from zero: a 2%
    // discount on 100.25 is 2.0050, which becomes 2.01.
    return (balance * (percent / 100.0)).roundedAwayFromZero(2);
}

Money newBalance(Money balance, Money payment, Money adjustment)
{
    // Only the sum is rounded, not each amount: payment 50.004 plus adjustment 0.001 is 50.005,
    // which becomes 50.01, so a balance of 100 leaves 49.99.
    return balance - (payment + adjustment).roundedAwayFromZero(2);
}

Outcome checkAdjustment(const AdjustmentEntry& e)
{
    // The permission is checked first, so a user without it sees that refusal even when fields are
    // empty.
    if (!HasPermission(kReceivePaymentPermission))
        return Outcome::refused(kNoSavePermission, kNoPermissionTitle, Prompter::Icon::Warning);
    if (e.customer.isEmpty() || e.invoice <= 0 || e.method.isEmpty())
        return Outcome::refused(kAdjustmentRequired, kRequiredTitle);
    // Both amounts are compared after conversion, so "0", "0.00" and "$0" are all refused alike.
    if (amountOf(e.payment).isZero() && amountOf(e.adjustment).isZero())
        return Outcome::refused(kNoAmount, kNoAmountTitle);
    return {};
}

ReceiptResult saveAdjustment(const AdjustmentEntry& e)
{
    const Outcome ok = checkAdjustment(e);
    // A refusal returns without touching the database, carrying the outcome and 0.
    if (!ok)
        return {ok, 0};
    Receipt r;
    r.id = e.receiptId;
    r.customer = e.customer;
    r.date = e.date;
    r.amount = amountOf(e.payment);
    r.method = e.method;
    r.reference = e.checkNumber;
    r.note = kAdjustmentNote;
    // The receipt's amount is the payment alone; the adjustment travels only on its single
    // application.
    r.applications.push_back({e.invoice, amountOf(e.payment), amountOf(e.adjustment)});
    return saveReceipt(r);
}

std::optional<LoadedAdjustment> loadAdjustment(qint64 receiptId)
{
    db::Query q(QStringLiteral("SELECT Customer, Invoice, EntryDate, Method, CheckNum, Amount, Adjustment "
                               "FROM Payments WHERE ReceivePaymentID = ? ORDER BY ID"),
                {receiptId});
    q.exec();
    // ORDER BY ID makes the first row the receipt's earliest application; a receipt with no rows
    // gives nothing.
    if (!q.next())
        return std::nullopt;
    LoadedAdjustment a;
    a.customer = db::text(q.value(0));
    a.invoice = q.value(1).toLongLong();
    a.date = db::toDate(q.value(2));
    a.method = db::text(q.value(3));
    a.checkNumber = db::text(q.value(4));
    a.payment = db::money(q.value(5));
    a.adjustment = db::money(q.value(6));
    return a;
}

} // namespace billing
