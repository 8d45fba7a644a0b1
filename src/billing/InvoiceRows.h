#pragma once
// Writing an invoice and the payments applied to it: the one place that knows the columns of `Invoice` and
// `Payments`, for every save that bills (a direct sale now; shipments and received payments as they come
// to use it). Callers run these inside their own transaction.
//
// An invoice keeps its discount and tax as percentages (`Discount`, `Tax`); its `Paid` is the running sum
// of the payments applied to it, raised here with each payment row.

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace billing {

struct InvoiceRow {
    qint64 shipment = 0;
    qint64 orderId = 0;
    QString customer;
    QDate invoiceDate;
    QDate dueDate;
    Money subTotal;
    Money freight;
    Money miscellaneous;
    double discountPercent = 0;
    double taxPercent = 0;
    Money total;
    QString termName;
    int termDueDays = 0;
    int termDiscountDays = 0;
    double termDiscount = 0;
    QString memo;
    Money totalCost;
};

// Inserts the invoice and returns its identity.
qint64 insertInvoice(const InvoiceRow& row);

struct PaymentRow {
    qint64 invoice = 0;
    QVariant receivePaymentId; // empty for a payment taken with a direct sale
    QDate entryDate;
    Money amount;
    Money adjustment;
    QString method;
    QString checkNumber;
    QString customer;
};

// Inserts the application and raises the invoice's `Paid` by its amount and adjustment.
qint64 insertPayment(const PaymentRow& row);
// Inserts the application only: for a save that moves `Paid` itself (by the net change of several rows).
qint64 insertPaymentRow(const PaymentRow& row);

} // namespace billing
