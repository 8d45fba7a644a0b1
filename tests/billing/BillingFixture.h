#pragma once
// Small fixtures of the billing tests: two customers with bill-to blocks, payment methods, and fully shipped
// orders with one invoice each, written as the shipment save leaves them (status "Fully Shipped", Paid empty).

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace billfix {

inline const QString kCustomer = QStringLiteral("Harbor Upholstery");
inline const QString kOther = QStringLiteral("Lakeside Interiors");

// Both customers, the payment methods "Check" and "Wire", user "ann" logged in as Admin.
void addStandardRows();

// A fully shipped order of one line whose one invoice bills `total`, dated `date`, with 2 % discount within
// `discountDays` days (none when negative). Returns the invoice's ID.
qint64 addInvoice(const QString& customer, const QString& total, const QDate& date = QDate(2026, 11, 2),
                  int discountDays = 10);
qint64 orderOf(qint64 invoice);
QString status(qint64 invoice);   // the status of the invoice's order
QString paid(qint64 invoice);     // Invoice.Paid as "12.50", "" when empty
int applications(qint64 invoice); // Payments rows of the invoice
Money applied(qint64 invoice);    // sum of Amount + Adjustment of its rows

QString value(const QString& sql, std::initializer_list<QVariant> params = {});
int count(const QString& sql, std::initializer_list<QVariant> params = {});

} // namespace billfix
