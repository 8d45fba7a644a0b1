#pragma once
// Writing a received payment (`ReceivePayment`) and its applications to invoices (`Payments`), the one road
// both payment screens take, each save and each delete in one transaction:
//
//  - the orders behind every invoice concerned are locked first (ascending), then the receipt row;
//  - the receipt's stored applications are read and removed, and every invoice's `Paid` moves by the
//    difference between what the receipt applies to it now and what its stored applications held (a relative
//    update, an empty `Paid` counting as 0), ascending by invoice;
//  - one application row is inserted per invoice that receives a payment or an adjustment;
//  - the status of every order concerned is recomputed, also of an order whose invoice the edit cleared.
//
// The differences are taken from the rows as stored, not from what a screen loaded, so `Paid` stays equal to
// the applications even when two workstations edit one receipt. Two workstations applying payments to the
// same invoice at once wait for one another on the order row and both amounts land.

#include "Money.h"
#include "Outcome.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace billing {

struct Application {
    qint64 invoice = 0;
    Money amount;
    Money adjustment;
};

struct Receipt {
    qint64 id = 0; // 0: a new receipt
    QString customer;
    QDate date;
    Money amount;
    QString method;
    QString reference;
    QString note;
    std::vector<Application> applications; // one per invoice, in the order the screen lists them
};

struct ReceiptResult {
    Outcome outcome;
    qint64 receiptId = 0;
};

// Saves a new receipt (id 0) or the stored one of that ID. An edited receipt that no longer exists is refused
// with kReceiptGone and nothing is written. A database failure throws db::DbError and nothing stays written.
ReceiptResult saveReceipt(const Receipt& receipt, const QDateTime& now = QDateTime::currentDateTime());

// Takes back every application of the receipt from its invoices' `Paid`, removes them and the receipt, and
// recomputes the orders concerned. A receipt that no longer exists is refused with kReceiptGone.
Outcome deleteReceipt(qint64 receiptId);

// The stored receipt, without its applications; false when there is none of that ID.
bool readReceipt(qint64 receiptId, Receipt* out);

// The sum applied to an invoice (Amount + Adjustment over its application rows).
Money appliedToInvoice(qint64 invoiceId);

} // namespace billing
