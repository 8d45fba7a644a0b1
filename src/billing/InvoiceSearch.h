#pragma once
// The Invoice Navigator's searches: invoices by customer, number, printed state and date, never before the
// user's access date; and the payments applied to one invoice with their receipts.

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace billing {

struct InvoiceFilter {
    QString customer;     // empty: every customer
    QString invoice;      // empty: every number
    bool notPrinted = false;
    bool byDate = false;
    QDate start;
    QDate end;
};

// The sixteen columns of the invoice grid, as stored: ID, Customer, InvoiceDate, DueDate, Subtotal, Freight,
// Miscellaneous, Discount, Tax, Total, TermName, Shipment, OrderID, MemoField, Printed, Paid; ordered by
// customer and number. Dates as "M/d/yyyy", amounts as plain numbers; empty for an empty value.
std::vector<QStringList> findInvoices(const InvoiceFilter& filter, const QDate& accessDate);

// The seven columns of the payments grid: receipt ID, payment date, amount, adjustment, method, reference and
// who entered it; a row without a receipt (a direct sale's) has empty receipt columns.
std::vector<QStringList> invoicePayments(qint64 invoice);

// The newest invoice numbers dated on or after the access date, highest first (at most `limit`, 0 = all).
QStringList invoiceNumbers(const QDate& accessDate, int limit);

} // namespace billing
