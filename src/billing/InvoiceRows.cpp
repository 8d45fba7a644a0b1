/*
 * Writes invoice rows and payment application rows. Each function builds one db::Row with every
 * column set and inserts it, returning the new identity. Money values are stored through
 * toVariant, so they never pass through a double. insertPayment adds the application and then
 * raises the invoice's Paid column. insertPaymentRow skips that second step.
 */
#include "InvoiceRows.h"

#include "Db.h"
#include "MainMod.h"
#include "Row.h"

namespace billing {

qint64 insertInvoice(const InvoiceRow& r)
{
    // The memo is cut to its first 250 characters before it is stored.
    return db::Row(QStringLiteral("Invoice"))
        .set(QStringLiteral("Shipment"), r.shipment)
        .set(QStringLiteral("OrderID"), r.orderId)
        .set(QStringLiteral("Customer"), r.customer)
        .set(QStringLiteral("InvoiceDate"), r.invoiceDate)
        .set(QStringLiteral("DueDate"), r.dueDate)
        .set(QStringLiteral("Subtotal"), r.subTotal.toVariant())
        .set(QStringLiteral("Freight"), r.freight.toVariant())
        .set(QStringLiteral("Miscellaneous"), r.miscellaneous.toVariant())
        .set(QStringLiteral("Discount"), r.discountPercent)
        .set(QStringLiteral("Tax"), r.taxPercent)
        .set(QStringLiteral("Total"), r.total.toVariant())
        .set(QStringLiteral("TermName"), r.termName)
        .set(QStringLiteral("TermDueDays"), r.termDueDays)
        .set(QStringLiteral("TermDiscountDays"), r.termDiscountDays)
        .set(QStringLiteral("TermDiscount"), r.termDiscount)
        .set(QStringLiteral("MemoField"), r.memo.left(250))
        .set(QStringLiteral("TotalCost"), r.totalCost.toVariant())
        .insert();
}

qint64 insertPaymentRow(const PaymentRow& r)
{
    return db::Row(QStringLiteral("Payments"))
        .set(QStringLiteral("Invoice"), r.invoice)
        .set(QStringLiteral("ReceivePaymentID"), r.receivePaymentId.isValid() ? r.receivePaymentId
                                                                               : QVariant(QMetaType(QMetaType::LongLong)))
        .set(QStringLiteral("EntryDate"), r.entryDate)
        .set(QStringLiteral("Amount"), r.amount.toVariant())
        .set(QStringLiteral("Adjustment"), r.adjustment.toVariant())
        .set(QStringLiteral("Method"), r.method)
        .set(QStringLiteral("CheckNum"), r.checkNumber)
        .set(QStringLiteral("Customer"), r.customer)
        .set(QStringLiteral("EnteredBy"), gUserName)
        .insert();
}

qint64 insertPayment(const PaymentRow& r)
{
    const qint64 id = insertPaymentRow(r);
    // COALESCE makes a null Paid start from 0: a Paid of null, raised by an amount of 50 and an
    // adjustment of 2, becomes 52.
    db::execute(QStringLiteral("UPDATE Invoice SET Paid = COALESCE(Paid, 0) + ? WHERE ID = ?"),
                {(r.amount + r.adjustment).toVariant(), r.invoice});
    return id;
}

} // namespace billing
