/*
 * Writes and removes received payments. saveReceipt and deleteReceipt each run in one transaction:
 * first they lock the orders behind the invoices concerned, then they touch the receipt row. Next
 * they move each invoice's Paid by its net change against the stored applications and rewrite the
 * application rows, and last they recompute those orders' statuses. Refusal carries a refusal
 * outcome out of the transaction as an exception, caught where the commit is skipped. readReceipt
 * and appliedToInvoice are plain reads.
 */
#include "ReceiptSave.h"

#include "BillingText.h"
#include "Db.h"
#include "InvoiceRows.h"
#include "MainMod.h"
#include "OrderStatus.h"
#include "Row.h"
#include "Values.h"

#include <map>
#include <set>

namespace billing {

namespace {

struct Refusal {
    Outcome outcome;
};

// The order of each invoice (invoices without an order are left out).
std::set<qint64> ordersOf(const std::set<qint64>& invoices)
{
    std::set<qint64> orders;
    for (qint64 invoice : invoices) {
        const QVariant v = db::scalar(QStringLiteral("SELECT OrderID FROM Invoice WHERE ID = ?"), {invoice});
        // An invoice with no row or an empty OrderID adds nothing, and the set holds each order
        // once however many invoices share it.
        if (!db::isNull(v) && v.isValid())
            orders.insert(v.toLongLong());
    }
    return orders;
}

std::set<qint64> storedInvoices(qint64 receipt)
{
    std::set<qint64> out;
    // A new receipt (ID 0 or less) has no stored applications to read.
    if (receipt <= 0)
        return out;
    db::Query q(QStringLiteral("SELECT Invoice FROM Payments WHERE ReceivePaymentID = ?"), {receipt});
    q.exec();
    while (q.next())
        out.insert(q.value(0).toLongLong());
    return out;
}

// What the receipt's stored applications put on each invoice.
std::map<qint64, Money> storedApplications(qint64 receipt)
{
    std::map<qint64, Money> out;
    db::Query q(QStringLiteral("SELECT Invoice, Amount, Adjustment FROM Payments WHERE ReceivePaymentID = ?"), {receipt});
    q.exec();
    while (q.next())
        out[q.value(0).toLongLong()] += db::money(q.value(1)) + db::money(q.value(2));
    return out;
}

// Takes the order rows in ascending order: every writer of payments and shipments meets here first.
void lockOrders(const std::set<qint64>& orders, std::set<qint64>& locked)
{
    for (qint64 order : orders) {
        if (locked.count(order))
            continue;
        // The no-op update makes the statement a write that takes the order row; the locked set
        // keeps an order from being taken twice and later lists every order to recompute.
        db::execute(QStringLiteral("UPDATE Orders SET Status = Status WHERE ID = ?"), {order});
        locked.insert(order);
    }
}

// Moves each invoice's Paid by its change, ascending by invoice.
void postChanges(const std::map<qint64, Money>& changes)
{
    for (const auto& [invoice, change] : changes) {
        // An invoice whose net change is zero gets no update.
        if (change.isZero())
            continue;
        db::execute(QStringLiteral("UPDATE Invoice SET Paid = COALESCE(Paid, 0) + ? WHERE ID = ?"),
                    {change.toVariant(), invoice});
    }
}

void recomputeStatuses(const std::set<qint64>& orders)
{
    for (qint64 order : orders)
        UpdateOrderStatus(static_cast<int>(order));
}

qint64 writeReceipt(const Receipt& r, const QDateTime& now)
{
    db::Row row(QStringLiteral("ReceivePayment"));
    row.set(QStringLiteral("EditedBy"), gUserName)
        .set(QStringLiteral("EditedDate"), now)
        .set(QStringLiteral("Customer"), r.customer)
        .set(QStringLiteral("PaymentDate"), r.date)
        .set(QStringLiteral("Amount"), r.amount.toVariant())
        .set(QStringLiteral("PaymentMethod"), r.method)
        .set(QStringLiteral("ReferenceNumber"), r.reference)
        .set(QStringLiteral("Note"), r.note);
    if (r.id <= 0)
        return row.set(QStringLiteral("EnteredBy"), gUserName).set(QStringLiteral("EnteredDate"), now).insert();
    // No row updated means the receipt was deleted elsewhere; the throw leaves before any
    // application is touched.
    if (row.update(r.id) == 0)
        throw Refusal{Outcome::refused(kReceiptGone.arg(r.id), kReceiptGoneTitle, Prompter::Icon::Warning)};
    return r.id;
}

} // namespace

ReceiptResult saveReceipt(const Receipt& receipt, const QDateTime& now)
{
    ReceiptResult result;
    // Which orders the save touches is read before the transaction, so that its first statement is a write
    // (on SQLite a transaction that reads first cannot wait for another writer).
    std::set<qint64> invoices = storedInvoices(receipt.id);
    for (const Application& a : receipt.applications)
        invoices.insert(a.invoice);
    const std::set<qint64> orders = ordersOf(invoices);
    try {
        db::Transaction t;
        std::set<qint64> locked;
        lockOrders(orders, locked);
        const qint64 id = writeReceipt(receipt, now);
        // Read inside the transaction, after the receipt row is written, rather than taken from
        // what the screen loaded.
        const std::map<qint64, Money> stored = storedApplications(id);
        // Another workstation may have moved the receipt onto an invoice of another order meanwhile.
        std::set<qint64> late;
        for (const auto& [invoice, amount] : stored)
            if (!invoices.count(invoice))
                late.insert(invoice);
        const std::set<qint64> lateOrders = ordersOf(late);
        lockOrders(lateOrders, locked);

        db::execute(QStringLiteral("DELETE FROM Payments WHERE ReceivePaymentID = ?"), {id});
        std::map<qint64, Money> changes;
        // Stored 200 on invoice 7, now 150 on 7 and 50 on 9: the changes are -50 on invoice 7 and
        // +50 on invoice 9.
        for (const auto& [invoice, amount] : stored)
            changes[invoice] -= amount;
        for (const Application& a : receipt.applications)
            changes[a.invoice] += a.amount + a.adjustment;
        postChanges(changes);
        for (const Application& a : receipt.applications) {
            // An application with zero amount and adjustment gets no row, while its invoice's
            // stored amount was still taken back above.
            if (a.amount.isZero() && a.adjustment.isZero())
                continue;
            PaymentRow row;
            row.invoice = a.invoice;
            row.receivePaymentId = id;
            row.entryDate = receipt.date;
            row.amount = a.amount;
            row.adjustment = a.adjustment;
            row.method = receipt.method;
            row.checkNumber = receipt.reference;
            row.customer = receipt.customer;
            // Paid moved above, by each invoice's net change.
            insertPaymentRow(row);
        }
        // locked holds both the orders read before the transaction and the late ones, so an order
        // whose invoice lost its application is recomputed too.
        recomputeStatuses(locked);
        t.commit();
        result.receiptId = id;
    } catch (const Refusal& r) {
        result.outcome = r.outcome;
    }
    return result;
}

Outcome deleteReceipt(qint64 receiptId)
{
    const std::set<qint64> orders = ordersOf(storedInvoices(receiptId));
    try {
        db::Transaction t;
        std::set<qint64> locked;
        lockOrders(orders, locked);
        // The no-op update both tests that the receipt exists and makes the receipt row part of
        // the write before its applications are read.
        if (db::execute(QStringLiteral("UPDATE ReceivePayment SET EditedBy = EditedBy WHERE ID = ?"), {receiptId}) == 0)
            throw Refusal{Outcome::refused(kReceiptGone.arg(receiptId), kReceiptGoneTitle, Prompter::Icon::Warning)};
        const std::map<qint64, Money> stored = storedApplications(receiptId);
        std::set<qint64> invoices;
        std::map<qint64, Money> changes;
        for (const auto& [invoice, amount] : stored) {
            invoices.insert(invoice);
            changes[invoice] -= amount;
        }
        // The stored applications may name invoices other than those read before the transaction,
        // so their orders are locked as well.
        lockOrders(ordersOf(invoices), locked);
        // Paid is taken back before the rows are deleted, each invoice by the whole of what the
        // receipt put on it.
        postChanges(changes);
        db::execute(QStringLiteral("DELETE FROM Payments WHERE ReceivePaymentID = ?"), {receiptId});
        db::execute(QStringLiteral("DELETE FROM ReceivePayment WHERE ID = ?"), {receiptId});
        recomputeStatuses(locked);
        t.commit();
    } catch (const Refusal& r) {
        return r.outcome;
    }
    return Outcome::done();
}

bool readReceipt(qint64 receiptId, Receipt* out)
{
    db::Query q(QStringLiteral("SELECT Customer, PaymentDate, Amount, PaymentMethod, ReferenceNumber, Note "
                               "FROM ReceivePayment WHERE ID = ?"),
                {receiptId});
    q.exec();
    // On false, out is left as it was.
    if (!q.next())
        return false;
    out->id = receiptId;
    out->customer = db::text(q.value(0));
    out->date = db::toDate(q.value(1));
    out->amount = db::money(q.value(2));
    out->method = db::text(q.value(3));
    out->reference = db::text(q.value(4));
    out->note = db::text(q.value(5));
    // applications are emptied, so a reused Receipt never carries earlier ones.
    out->applications.clear();
    return true;
}

Money appliedToInvoice(qint64 invoiceId)
{
    return db::money(db::scalar(
        QStringLiteral("SELECT SUM(COALESCE(Amount, 0) + COALESCE(Adjustment, 0)) FROM Payments WHERE Invoice = ?"),
        {invoiceId}));
}

} // namespace billing
