#pragma once
// The Receive Payment screen without its widgets: one payment from one customer spread over the customer's
// open invoices. The grid's rows live here, with what each row applied as the payment was loaded; the screen
// shows them and hands every tick and typed amount to these rules.

#include "Money.h"
#include "Outcome.h"
#include "ReceiptSave.h"

#include <QDate>
#include <QString>

#include <vector>

namespace billing {

struct InvoiceRow {
    qint64 invoice = 0;
    QDate invoiceDate;
    QDate dueDate;
    Money original;  // the invoice's Total
    Money amountDue; // what it owed before this payment
    Money applied;   // what this payment applies to it
    Money loaded;    // what the payment applied to it as loaded (0 for a new payment)

    Money balance() const { return amountDue - applied; }
    bool ticked() const { return !applied.isZero(); }
};

// The screen's fields above the grid, as typed.
struct PaymentHeader {
    qint64 receiptId = 0; // 0 while the payment is new
    QString customer;
    QDate date;
    QString amount;       // "$1,000.00", "1000" ...
    QString reference;
    QString method;
    QString memo;
};

// A typed amount read as a number: thousands separators and a currency sign are accepted; ok false for text
// that is no number (an empty text is 0 and ok).
Money amountOf(const QString& text, bool* ok = nullptr);

class PaymentDraft {
public:
    std::vector<InvoiceRow> rows;

    // The loaded receipt's applications first (ticked, in invoice order), then the customer's other open
    // invoices in invoice order. No customer: no rows.
    void fill(const QString& customer, qint64 receiptId);
    void clear() { rows.clear(); }

    Money appliedTotal() const;
    // Ticking a row applies what remains of the payment, at most the row's balance; clearing it applies 0.
    void tick(int row, bool on, Money paymentAmount);
    // A typed applied amount; text that is no number is refused and the row applies 0.
    Outcome setApplied(int row, const QString& text);

    // The save's checks: customer, type, reference, an applied row, and the payment equal to what is applied.
    Outcome check(const PaymentHeader& header) const;
    // The receipt the save writes (the applications of the rows that apply something, in grid order).
    Receipt receipt(const PaymentHeader& header) const;
    // Checks and saves.
    ReceiptResult save(const PaymentHeader& header) const;
    // The invoices the save applied something to, in grid order (to print them).
    std::vector<qint64> appliedInvoices() const;
};

} // namespace billing
