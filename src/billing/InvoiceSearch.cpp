/*
 * Answers the invoice screens' searches as rows of display text. findInvoices builds its WHERE
 * clause from whichever filter fields are set, always bounded below by the access date.
 * invoicePayments lists the applications made to one invoice, and invoiceNumbers lists invoice
 * numbers newest first. Money columns go through amountText, while other numbers and dates go
 * through the db text helpers.
 */
#include "InvoiceSearch.h"

#include "Db.h"
#include "Helpers.h"
#include "Values.h"

namespace billing {

namespace {

QString amountText(const QVariant& v)
{
    // A null amount shows as an empty cell; any other value shows with two places, rounded half to
    // even.
    return db::isNull(v) ? QString() : db::money(v).toString(2);
}

} // namespace

std::vector<QStringList> findInvoices(const InvoiceFilter& f, const QDate& accessDate)
{
    QString sql = QStringLiteral("SELECT ID, Customer, InvoiceDate, DueDate, Subtotal, Freight, Miscellaneous, Discount, "
                                 "Tax, Total, TermName, Shipment, OrderID, MemoField, Printed, Paid FROM Invoice");
    QStringList conditions;
    QVariantList values;
    // Each filter that is set adds one condition and its value, in the same order, so the
    // placeholders and values line up.
    if (!f.customer.isEmpty()) {
        conditions << QStringLiteral("Customer = ?");
        values << f.customer;
    }
    if (!f.invoice.isEmpty()) {
        conditions << QStringLiteral("ID = ?");
        // The typed invoice text is converted with QString::toLongLong, which gives 0 for text
        // that is not a whole number.
        values << f.invoice.toLongLong();
    }
    if (f.notPrinted)
        conditions << QStringLiteral("Printed = 0");
    if (f.byDate) {
        // The start is the later of the chosen start and the access date: an access date of 1
        // January with a chosen start of 1 December searches from 1 January.
        const QDate start = CompareDates(f.start, accessDate) < 0 ? accessDate : f.start;
        conditions << QStringLiteral("InvoiceDate >= ? AND InvoiceDate <= ?");
        values << start << f.end;
    } else {
        conditions << QStringLiteral("InvoiceDate >= ?");
        values << accessDate;
    }
    // A date condition is always present, so the WHERE clause is never empty.
    sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY Customer, ID");
    db::Query q(sql, values);
    q.exec();
    std::vector<QStringList> rows;
    while (q.next()) {
        // Sixteen cells in SELECT order: Discount and Tax are percentages and go out as plain
        // numbers, while the money columns go through amountText.
        rows.push_back({db::numberText(q.value(0)), db::text(q.value(1)), db::dateText(q.value(2)), db::dateText(q.value(3)),
                        amountText(q.value(4)), amountText(q.value(5)), amountText(q.value(6)), db::numberText(q.value(7)),
                        db::numberText(q.value(8)), amountText(q.value(9)), db::text(q.value(10)),
                        db::numberText(q.value(11)), db::numberText(q.value(12)), db::text(q.value(13)),
                        db::numberText(q.value(14)), amountText(q.value(15))});
    }
    return rows;
}

std::vector<QStringList> invoicePayments(qint64 invoice)
{
    db::Query q(QStringLiteral("SELECT ReceivePayment.PaymentDate, ReceivePayment.ID, ReceivePayment.PaymentMethod, "
                               "ReceivePayment.ReferenceNumber, ReceivePayment.EnteredBy, Payments.Amount, Payments.Adjustment "
                               "FROM Payments LEFT JOIN ReceivePayment ON Payments.ReceivePaymentID = ReceivePayment.ID "
                               "WHERE Payments.Invoice = ? ORDER BY Payments.ID"),
                {invoice});
    q.exec();
    std::vector<QStringList> rows;
    while (q.next()) {
        // The receipt number comes before its date, swapping the first two SELECT columns. Through
        // the LEFT JOIN, an application with no receipt row is still listed with null receipt
        // columns.
        rows.push_back({db::numberText(q.value(1)), db::dateText(q.value(0)), amountText(q.value(5)), amountText(q.value(6)),
                        db::text(q.value(2)), db::text(q.value(3)), db::text(q.value(4))});
    }
    return rows;
}

QStringList invoiceNumbers(const QDate& accessDate, int limit)
{
    const QString sql = QStringLiteral("SELECT ID FROM Invoice WHERE InvoiceDate >= ? ORDER BY ID DESC");
    // A positive limit keeps only that many newest numbers, using the dialect's way of taking the
    // first rows; zero or less returns them all.
    return db::column(limit > 0 ? db::dialect().firstRows(sql, limit) : sql, {accessDate});
}

} // namespace billing
