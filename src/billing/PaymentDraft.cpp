/*
 * Keeps the Receive Payment grid's rows and the rules that change them. fill loads a receipt's
 * applications and the customer's open invoices. tick and setApplied change what each row applies,
 * and check, receipt and save turn the header and the rows into one saved receipt. Every method
 * reads or writes the shared rows vector, so fill must run before the others mean anything; a row
 * counts as applied exactly while its applied amount is nonzero.
 */
#include "PaymentDraft.h"

#include "BillingText.h"
#include "Db.h"
#include "Values.h"

#include <set>

namespace billing {

Money amountOf(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    // Blank or whitespace-only text is a valid zero, so an emptied cell or amount field clears
    // rather than fails.
    if (t.isEmpty()) {
        if (ok)
            *ok = true;
        return {};
    }
    bool good = false;
    const Money m = Money::fromString(t, &good);
    if (ok)
        *ok = good;
    // A failed parse also yields zero, so a caller that ignores ok still gets a usable amount.
    return good ? m : Money();
}

void PaymentDraft::fill(const QString& customer, qint64 receiptId)
{
    // Rows are cleared even when no customer is given, so switching to an empty customer empties
    // the grid.
    rows.clear();
    if (customer.isEmpty())
        return;
    // Invoices taken from the loaded receipt; the open-invoice pass skips them so none appears
    // twice.
    std::set<qint64> listed;
    if (receiptId > 0) {
        db::Query q(QStringLiteral("SELECT Invoice.ID, Invoice.InvoiceDate, Invoice.Total, Invoice.DueDate, "
                                   "COALESCE(Invoice.Paid, 0) AS Paid, Payments.Amount AS PmtAmount "
                                   "FROM Payments LEFT JOIN Invoice ON Payments.Invoice = Invoice.ID "
                                   "WHERE Payments.ReceivePaymentID = ? ORDER BY Invoice.ID"),
                    {receiptId});
        q.exec();
        while (q.next()) {
            if (db::isNull(q.value(0)))
                continue; // an application whose invoice is gone
            InvoiceRow r;
            r.invoice = q.value(0).toLongLong();
            r.invoiceDate = db::toDate(q.value(1));
            r.original = db::money(q.value(2));
            r.dueDate = db::toDate(q.value(3));
            const Money paid = db::money(q.value(4));
            r.applied = db::money(q.value(5));
            r.loaded = r.applied;
            // Paid already includes this receipt's application, so it is added back to show what
            // was owed before it: Total 500, Paid 300 of which 200 is this receipt, gives
            // amountDue 400 and balance 200.
            r.amountDue = r.original - paid + r.applied;
            rows.push_back(r);
            listed.insert(r.invoice);
        }
    }
    // Open: total and paid differ at three decimals (the database's own rounding).
    db::Query q(QStringLiteral("SELECT ID, InvoiceDate, Total, DueDate, COALESCE(Paid, 0) AS Paid FROM Invoice "
                               "WHERE Customer = ? AND ROUND(COALESCE(Total, 0), 3) - ROUND(COALESCE(Paid, 0), 3) <> 0 "
                               "ORDER BY ID"),
                {customer});
    q.exec();
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (listed.count(id))
            continue;
        InvoiceRow r;
        r.invoice = id;
        r.invoiceDate = db::toDate(q.value(1));
        r.original = db::money(q.value(2));
        r.dueDate = db::toDate(q.value(3));
        // A row not in the receipt owes Total minus Paid and starts with nothing applied.
        r.amountDue = r.original - db::money(q.value(4));
        rows.push_back(r);
    }
}

Money PaymentDraft::appliedTotal() const
{
    Money total;
    for (const InvoiceRow& r : rows)
        total += r.applied;
    return total;
}

void PaymentDraft::tick(int row, bool on, Money paymentAmount)
{
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    InvoiceRow& r = rows[static_cast<size_t>(row)];
    if (!on) {
        r.applied = {};
        return;
    }
    // The row's own amount is zeroed first so appliedTotal counts only the other rows.
    r.applied = {};
    const Money remainder = paymentAmount - appliedTotal();
    const Money balance = r.balance();
    const Money absBalance = balance.sign() < 0 ? -balance : balance;
    // Payment 1000 with 700 applied elsewhere leaves 300: a balance of 450 takes 300, a balance of
    // 200 takes all 200.
    r.applied = absBalance < remainder ? balance : remainder;
}

Outcome PaymentDraft::setApplied(int row, const QString& text)
{
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return {};
    bool ok = false;
    const Money m = amountOf(text, &ok);
    rows[static_cast<size_t>(row)].applied = ok ? m : Money();
    if (!ok)
        return Outcome::refused(kAppliedNotNumeric, kAppliedNotNumericTitle);
    return {};
}

Outcome PaymentDraft::check(const PaymentHeader& h) const
{
    bool anyApplied = false;
    for (const InvoiceRow& r : rows)
        anyApplied = anyApplied || r.ticked();
    bool amountOk = false;
    const Money amount = amountOf(h.amount, &amountOk);
    // Amounts are compared at two decimals, so "$1,000.00" passes against rows applying 600 and
    // 400.
    if (h.customer.isEmpty() || h.method.trimmed().isEmpty() || h.reference.trimmed().isEmpty() || !anyApplied
        || !amountOk || amount.rounded(2) != appliedTotal().rounded(2))
        return Outcome::refused(kPaymentRequired, kRequiredTitle);
    return {};
}

Receipt PaymentDraft::receipt(const PaymentHeader& h) const
{
    Receipt r;
    r.id = h.receiptId;
    r.customer = h.customer;
    r.date = h.date;
    r.amount = amountOf(h.amount);
    r.method = h.method;
    r.reference = h.reference;
    r.note = h.memo;
    for (const InvoiceRow& row : rows)
        if (row.ticked())
            r.applications.push_back({row.invoice, row.applied, {}});
    return r;
}

ReceiptResult PaymentDraft::save(const PaymentHeader& header) const
{
    const Outcome ok = check(header);
    // An unchecked header returns the refusal with receipt ID 0 and nothing is written.
    if (!ok)
        return {ok, 0};
    return saveReceipt(receipt(header));
}

std::vector<qint64> PaymentDraft::appliedInvoices() const
{
    std::vector<qint64> out;
    for (const InvoiceRow& r : rows)
        if (r.ticked())
            out.push_back(r.invoice);
    return out;
}

} // namespace billing
