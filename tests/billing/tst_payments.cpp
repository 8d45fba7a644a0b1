// Payments applied across invoices through the rules the Receive Payment and Adjust Invoice windows call.

#include "BillingFixture.h"
#include "BillingTests.h"
#include "BillingText.h"
#include "Db.h"
#include "InvoiceAdjustment.h"
#include "PaymentDraft.h"
#include "ReceiptSave.h"
#include "TestDb.h"

#include <QtTest>

#include <functional>

using namespace billing;
using namespace billfix;

namespace {

// The amount is passed as typed text, so the checks and the save parse it themselves. A receipt of
// 0 saves a new payment, and an existing ID edits that one.
PaymentHeader header(const QString& amount, qint64 receipt = 0)
{
    PaymentHeader h;
    h.receiptId = receipt;
    h.customer = kCustomer;
    h.date = QDate(2026, 11, 20);
    h.amount = amount;
    h.reference = QStringLiteral("1042");
    h.method = QStringLiteral("Check");
    h.memo = QStringLiteral("November");
    return h;
}

// Returns the row index of the invoice in the draft, or -1 when it is absent. The index is looked
// up because a loaded receipt's applications come first, so row order is not the invoice order.
int rowOf(const PaymentDraft& d, qint64 invoice)
{
    for (size_t i = 0; i < d.rows.size(); ++i)
        if (d.rows[i].invoice == invoice)
            return static_cast<int>(i);
    return -1;
}

// Logs the refusal text, so that a failing comparison later shows why the save was refused. It
// returns the receipt ID, which callers check as positive or equal to the edited ID.
qint64 save(const PaymentDraft& d, const PaymentHeader& h)
{
    const ReceiptResult r = d.save(h);
    if (!r.outcome.ok)
        qWarning("refused: %s", qPrintable(r.outcome.text));
    return r.receiptId;
}

} // namespace

// Three invoices of 100, 200 and 300; the actions run on the new payment's grid in order: "t0" ticks row 0,
// "u1" clears the tick of row 1, "2=50" types 50 as row 2's applied amount.
void PaymentTest::applications_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("paid");     // Invoice.Paid after the save, "" for empty
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<QStringList>("balances"); // the grid's balances before the save

    // In the partial row, the 250 goes 100 to row 0 and the remaining 150 to row 1. Row 2 is
    // ticked with nothing left, so its Paid stays empty. In the typed row, 400 against 100 due and
    // 600 against 300 due both give -300 balances, and those invoices end Partially Paid.
    QTest::newRow("one invoice in full") << "100" << QStringList{"t0"} << QStringList{"100.00", "", ""}
                                         << QStringList{"Paid", "Fully Shipped", "Fully Shipped"}
                                         << QStringList{"0.00", "200.00", "300.00"};
    QTest::newRow("several in full") << "$300.00" << QStringList{"t0", "t1"} << QStringList{"100.00", "200.00", ""}
                                     << QStringList{"Paid", "Paid", "Fully Shipped"}
                                     << QStringList{"0.00", "0.00", "300.00"};
    QTest::newRow("partial: the remainder, then nothing left")
        << "250" << QStringList{"t0", "t1", "t2"} << QStringList{"100.00", "150.00", ""}
        << QStringList{"Paid", "Partially Paid", "Fully Shipped"} << QStringList{"0.00", "50.00", "300.00"};
    QTest::newRow("typed amounts, one cleared again")
        << "1,000.00" << QStringList{"0=400", "t1", "u1", "2=600"} << QStringList{"400.00", "", "600.00"}
        << QStringList{"Partially Paid", "Fully Shipped", "Partially Paid"} << QStringList{"-300.00", "200.00", "-300.00"};
    QTest::newRow("over the amount due") << "500" << QStringList{"1=500"} << QStringList{"", "500.00", ""}
                                         << QStringList{"Fully Shipped", "Partially Paid", "Fully Shipped"}
                                         << QStringList{"100.00", "-300.00", "300.00"};
}

void PaymentTest::applications()
{
    QFETCH(QString, amount);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, paid);
    QFETCH(QStringList, statuses);
    QFETCH(QStringList, balances);
    const QList<qint64> invoices{addInvoice(kCustomer, "100"), addInvoice(kCustomer, "200"), addInvoice(kCustomer, "300")};
    // This invoice belongs to the other customer, so fill offers only the three invoices of
    // kCustomer.
    addInvoice(kOther, "999"); // another customer's invoice is not offered

    PaymentDraft d;
    d.fill(kCustomer, 0);
    QCOMPARE(static_cast<int>(d.rows.size()), 3);
    // "t"/"u" ticks or unticks a row, with the payment amount as the total that ticking may spend.
    // "N=text" types into row N, and the typed text must be accepted.
    for (const QString& a : actions) {
        if (a.startsWith('t') || a.startsWith('u'))
            d.tick(a.mid(1).toInt(), a.startsWith('t'), amountOf(amount));
        else
            QVERIFY(d.setApplied(a.section('=', 0, 0).toInt(), a.section('=', 1)).ok);
    }
    // The balances are read from the grid rows before anything is saved.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(d.rows[static_cast<size_t>(i)].balance().toString(2), balances[i]);
    const qint64 receipt = save(d, header(amount));
    QVERIFY(receipt > 0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(billfix::paid(invoices[i]), paid[i]);
        QCOMPARE(status(invoices[i]), statuses[i]);
        // Each invoice with a Paid value has exactly one Payments row, and its Amount plus
        // Adjustment equals that Paid. Invoices left empty have no row.
        QCOMPARE(billfix::applications(invoices[i]), paid[i].isEmpty() ? 0 : 1);
        QCOMPARE(applied(invoices[i]).toString(2), paid[i].isEmpty() ? QStringLiteral("0.00") : paid[i]);
    }
    QCOMPARE(value("SELECT Note FROM ReceivePayment WHERE ID = ?", {receipt}), QStringLiteral("November"));
    // The memo is stored as the Note, and EnteredBy is the user logged in by the standard rows.
    QCOMPARE(value("SELECT EnteredBy FROM ReceivePayment WHERE ID = ?", {receipt}), QStringLiteral("ann"));
    // All Payments rows belong to this receipt and carry its method and reference.
    QCOMPARE(count("SELECT COUNT(*) FROM Payments WHERE ReceivePaymentID = ? AND Method = 'Check' AND CheckNum = '1042'",
                   {receipt}),
             count("SELECT COUNT(*) FROM Payments"));
}

void PaymentTest::editAndDelete()
{
    const qint64 a = addInvoice(kCustomer, "60");
    const qint64 b = addInvoice(kCustomer, "100");
    PaymentDraft d;
    d.fill(kCustomer, 0);
    // Worked case: 60 pays A in full and 40 leaves B Partially Paid, for 100 in total.
    d.setApplied(rowOf(d, a), "60");
    d.setApplied(rowOf(d, b), "40");
    const qint64 receipt = save(d, header("100"));
    QCOMPARE(status(a), QStringLiteral("Paid"));
    QCOMPARE(status(b), QStringLiteral("Partially Paid"));

    // Loaded again: its applications first with what was due before it; A (paid in full) is still listed.
    d.fill(kCustomer, receipt);
    QCOMPARE(static_cast<int>(d.rows.size()), 2);
    QCOMPARE(d.rows[0].amountDue.toString(2), QStringLiteral("60.00"));
    QCOMPARE(d.rows[0].balance().toString(2), QStringLiteral("0.00"));
    QCOMPARE(d.rows[1].amountDue.toString(2), QStringLiteral("100.00"));

    // Moving 10 from A to B.
    d.setApplied(rowOf(d, a), "50");
    d.setApplied(rowOf(d, b), "50");
    // The edit keeps the same receipt ID and the same two Payments rows, and A drops to Partially
    // Paid.
    QCOMPARE(save(d, header("100", receipt)), receipt);
    QCOMPARE(billfix::paid(a), QStringLiteral("50.00"));
    QCOMPARE(billfix::paid(b), QStringLiteral("50.00"));
    QCOMPARE(count("SELECT COUNT(*) FROM Payments WHERE ReceivePaymentID = ?", {receipt}), 2);
    QCOMPARE(status(a), QStringLiteral("Partially Paid"));

    // Clearing A and paying B in full: A loses its amount and its order is recomputed.
    d.fill(kCustomer, receipt);
    // Unticking A removes its application entirely: no Payments row is left, and Paid is 0.00
    // rather than empty.
    d.tick(rowOf(d, a), false, Money::fromCents(10000));
    d.setApplied(rowOf(d, b), "100");
    save(d, header("100", receipt));
    QCOMPARE(billfix::paid(a), QStringLiteral("0.00"));
    QCOMPARE(billfix::applications(a), 0);
    QCOMPARE(billfix::paid(b), QStringLiteral("100.00"));
    QCOMPARE(status(a), QStringLiteral("Fully Shipped"));
    QCOMPARE(status(b), QStringLiteral("Paid"));
    // Editing leaves the original EnteredBy in place.
    QCOMPARE(value("SELECT EnteredBy FROM ReceivePayment WHERE ID = ?", {receipt}), QStringLiteral("ann"));

    // Deleting takes the amounts back and recomputes the orders.
    QVERIFY(deleteReceipt(receipt).ok);
    QCOMPARE(billfix::paid(b), QStringLiteral("0.00"));
    QCOMPARE(billfix::applications(b), 0);
    QCOMPARE(status(b), QStringLiteral("Fully Shipped"));
    QCOMPARE(count("SELECT COUNT(*) FROM ReceivePayment"), 0);
}

void PaymentTest::checksOfTheSave()
{
    const qint64 a = addInvoice(kCustomer, "100");
    PaymentDraft d;
    d.fill(kCustomer, 0);
    d.setApplied(0, "100");
    struct Case {
        const char* name;
        std::function<void(PaymentHeader&)> change;
        bool ok;
    };
    // The amount is compared with the applied total in cents, so "100.004" counts as 100.00 and
    // passes while "100.01" fails. A method of only spaces counts as no method.
    const std::vector<Case> cases{
        {"no customer", [](PaymentHeader& h) { h.customer.clear(); }, false},
        {"no type", [](PaymentHeader& h) { h.method = QStringLiteral("  "); }, false},
        {"no reference", [](PaymentHeader& h) { h.reference.clear(); }, false},
        {"amount a cent off", [](PaymentHeader& h) { h.amount = QStringLiteral("100.01"); }, false},
        {"amount not a number", [](PaymentHeader& h) { h.amount = QStringLiteral("abc"); }, false},
        {"amount equal in cents", [](PaymentHeader& h) { h.amount = QStringLiteral("100.004"); }, true},
        {"amount with sign and separators", [](PaymentHeader& h) { h.amount = QStringLiteral("$100.00"); }, true},
    };
    for (const Case& c : cases) {
        PaymentHeader h = header("100");
        c.change(h);
        const Outcome o = d.check(h);
        QVERIFY2(o.ok == c.ok, c.name);
        // All refusals here share one text and one title.
        if (!o.ok) {
            QCOMPARE(o.text, kPaymentRequired);
            QCOMPARE(o.title, kRequiredTitle);
        }
    }
    // Nothing applied.
    PaymentDraft none;
    none.fill(kCustomer, 0);
    // A payment that applies nothing is refused.
    QVERIFY(!none.check(header("0")).ok);
    // A typed amount that is no number is refused and applies nothing.
    const Outcome o = d.setApplied(0, "abc");
    QCOMPARE(o.text, kAppliedNotNumeric);
    QCOMPARE(o.title, kAppliedNotNumericTitle);
    QVERIFY(d.rows[0].applied.isZero());
    // A refused save writes nothing.
    QVERIFY(!d.save(header("100")).outcome.ok);
    QCOMPARE(count("SELECT COUNT(*) FROM ReceivePayment"), 0);
    QCOMPARE(billfix::paid(a), QString());
    // A customer without open invoices has no rows.
    PaymentDraft other;
    // In this test only kCustomer has an invoice, so the other customer gets no rows.
    other.fill(kOther, 0);
    QVERIFY(other.rows.empty());
}

void PaymentTest::receiptGoneMeanwhile()
{
    const qint64 a = addInvoice(kCustomer, "100");
    PaymentDraft d;
    d.fill(kCustomer, 0);
    d.setApplied(0, "100");
    const qint64 receipt = save(d, header("100"));
    d.fill(kCustomer, receipt);
    // The receipt is deleted after the draft has loaded it.
    QVERIFY(deleteReceipt(receipt).ok); // on another workstation
    d.setApplied(0, "100");
    // Saving the stale edit is refused with kReceiptGone naming the ID and does not re-create
    // anything. Paid stays at the 0.00 the delete left, with no application rows.
    const ReceiptResult r = d.save(header("100", receipt));
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, kReceiptGone.arg(receipt));
    QCOMPARE(billfix::paid(a), QStringLiteral("0.00"));
    QCOMPARE(billfix::applications(a), 0);
    // A second delete of the same receipt fails.
    QVERIFY(!deleteReceipt(receipt).ok);
}

void PaymentTest::termsDiscount_data()
{
    QTest::addColumn<int>("discountDays");
    QTest::addColumn<QDate>("paymentDate");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("proposed"); // "" for none

    const QDate invoiced(2026, 11, 2);
    // The discount is 2% of the balance passed in: 1000 gives 20.00. Day 10 still counts, day 11
    // does not, and a payment dated before the invoice still gets the discount.
    QTest::newRow("within the days") << 10 << invoiced.addDays(3) << "1000" << "20.00";
    QTest::newRow("on the last day") << 10 << invoiced.addDays(10) << "1000" << "20.00";
    QTest::newRow("a day late") << 10 << invoiced.addDays(11) << "1000" << "";
    QTest::newRow("before the invoice date") << 10 << invoiced.addDays(-2) << "1000" << "20.00";
    // 2% of 0.25 is 0.005, exactly half a cent, which rounds away from zero to 0.01.
    QTest::newRow("tie of the cent away from zero") << 10 << invoiced << "0.25" << "0.01";
    // Negative discount days mean the invoice offers no discount.
    QTest::newRow("no discount days") << -1 << invoiced << "1000" << "";
}

void PaymentTest::termsDiscount()
{
    QFETCH(int, discountDays);
    QFETCH(QDate, paymentDate);
    QFETCH(QString, balance);
    QFETCH(QString, proposed);
    const qint64 invoice = addInvoice(kCustomer, "1000", QDate(2026, 11, 2), discountDays);
    const auto d = billing::termsDiscount(invoice, paymentDate, amountOf(balance));
    QCOMPARE(d ? d->toString(2) : QString(), proposed);
    // 1000.00 less the 980.00 payment less the 20.00 adjustment gives 0.00.
    QCOMPARE(newBalance(Money::fromCents(100000), Money::fromCents(98000), Money::fromCents(2000)).toString(2),
             QStringLiteral("0.00"));
}

void PaymentTest::adjustments()
{
    const qint64 a = addInvoice(kCustomer, "1000");
    const qint64 b = addInvoice(kCustomer, "500");
    AdjustmentEntry e;
    e.customer = kCustomer;
    e.invoice = a;
    e.method = QStringLiteral("Check");
    e.checkNumber = QStringLiteral("77");
    e.date = QDate(2026, 11, 5);
    e.payment = QStringLiteral("980");
    e.adjustment = QStringLiteral("20.00");
    const ReceiptResult r = saveAdjustment(e);
    QVERIFY(r.outcome.ok);
    // Paid counts the adjustment, 980 + 20 = 1000.00, while ReceivePayment.Amount holds only the
    // 980 and Payments.Adjustment holds the 20.
    QCOMPARE(billfix::paid(a), QStringLiteral("1000.00"));
    QCOMPARE(status(a), QStringLiteral("Paid"));
    QCOMPARE(value("SELECT Note FROM ReceivePayment WHERE ID = ?", {r.receiptId}), QStringLiteral("Adjustment"));
    QCOMPARE(value("SELECT Amount FROM ReceivePayment WHERE ID = ?", {r.receiptId}).toDouble(), 980.0);
    QCOMPARE(value("SELECT Adjustment FROM Payments WHERE ReceivePaymentID = ?", {r.receiptId}).toDouble(), 20.0);
    // A settled invoice is still offered, with kPaidSuffix after its ID, and its balance is 0.00.
    QCOMPARE(invoiceChoices(kCustomer, QDate(2000, 1, 1)).first().text, QString::number(a) + kPaidSuffix);
    QCOMPARE(invoiceBalance(a).toString(2), QStringLiteral("0.00"));

    // Loaded and moved to invoice B: A gets its amounts back, B takes the new ones.
    const auto loaded = loadAdjustment(r.receiptId);
    QVERIFY(loaded);
    QCOMPARE(loaded->invoice, a);
    // Re-saving with the receipt ID moves the payment: A gets its 1000 back and B takes 1,500,
    // which the thousands comma does not stop. Exactly one Payments row remains.
    e.receiptId = r.receiptId;
    e.invoice = b;
    e.payment = QStringLiteral("1,500");
    e.adjustment = QStringLiteral("0");
    QVERIFY(saveAdjustment(e).outcome.ok);
    QCOMPARE(billfix::paid(a), QStringLiteral("0.00"));
    QCOMPARE(status(a), QStringLiteral("Fully Shipped"));
    QCOMPARE(billfix::paid(b), QStringLiteral("1500.00"));
    QCOMPARE(count("SELECT COUNT(*) FROM Payments"), 1);

    // Refusals in their order; amounts that are all zero are refused however the zero is typed.
    AdjustmentEntry z = e;
    // Zero typed as "0.00" and "$0" are both refused with kNoAmount while a method is set. Once
    // the method is cleared, kAdjustmentRequired is reported instead, and a User-role clerk gets
    // kNoSavePermission before either.
    z.payment = QStringLiteral("0.00");
    z.adjustment = QStringLiteral("$0");
    QCOMPARE(checkAdjustment(z).text, kNoAmount);
    z.method.clear();
    QCOMPARE(checkAdjustment(z).text, kAdjustmentRequired);
    testdb::loginAs(QStringLiteral("clerk"), QStringLiteral("User"));
    QCOMPARE(checkAdjustment(z).text, kNoSavePermission);
    // Logs back in as ann, so the delete below runs with the same user who saved the payment.
    testdb::loginAs(QStringLiteral("ann"));

    QVERIFY(deleteReceipt(r.receiptId).ok);
    QCOMPARE(billfix::paid(b), QStringLiteral("0.00"));
    QCOMPARE(status(b), QStringLiteral("Fully Shipped"));
}
