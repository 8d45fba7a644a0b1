#pragma once
// The Adjust Invoice screen without its widgets: one payment and one adjustment against one invoice, with the
// early-payment discount of the invoice's terms proposed as the adjustment.

#include "Money.h"
#include "Outcome.h"
#include "ReceiptSave.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace billing {

struct InvoiceChoice {
    qint64 invoice = 0;
    QString text; // "12", or "12 - Paid" when its applications add up to its total
};

// The customer's invoices dated on or after the access date, in invoice order.
QList<InvoiceChoice> invoiceChoices(const QString& customer, const QDate& accessDate);

// What the invoice still owes: its total less the sum of its applications (0 for an invoice that is gone).
Money invoiceBalance(qint64 invoice);

// The early-payment discount of the invoice's terms on the balance, when the payment date lies within the
// discount days of the invoice date (the last day included, a date before the invoice date too), rounded to
// cents (a tie away from zero). None when the invoice carries no discount days or no discount percentage, or
// the payment is late.
std::optional<Money> termsDiscount(qint64 invoice, const QDate& paymentDate, Money balance);

// The balance after the payment and the adjustment (their sum rounded to cents, a tie away from zero).
Money newBalance(Money balance, Money payment, Money adjustment);

struct AdjustmentEntry {
    qint64 receiptId = 0; // 0 for a new payment
    QString customer;
    qint64 invoice = 0;   // 0: none chosen
    QString method;
    QString checkNumber;
    QDate date;
    QString payment;      // as typed
    QString adjustment;   // as typed
};

// The save's checks in their order: the permission, the customer, invoice and type, and an amount that is not
// zero (a receipt whose amounts are all zero is refused, whatever way the zero was typed).
Outcome checkAdjustment(const AdjustmentEntry& e);
// Checks and saves: one receipt noted "Adjustment" with one application holding both amounts. An edited
// payment moved to another invoice takes its amounts back from the invoice it was on.
ReceiptResult saveAdjustment(const AdjustmentEntry& e);

// The first application of a stored receipt, as the screen loads it.
struct LoadedAdjustment {
    QString customer;
    qint64 invoice = 0;
    QDate date;
    QString method;
    QString checkNumber;
    Money payment;
    Money adjustment;
};
std::optional<LoadedAdjustment> loadAdjustment(qint64 receiptId);

} // namespace billing
