// The payment windows, the invoice browser and the print dialogs through their controls.

#include "BillingFixture.h"
#include "BillingTests.h"
#include "BillingText.h"
#include "CurrencyBox.h"
#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "Helpers.h"
#include "MainMod.h"
#include "PaymentDraft.h"
#include "ReceiptSave.h"
#include "ReceivablesReports.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "Rows.h"
#include "TestDb.h"
#include "frmCustomerStatementReport.h"
#include "frmInvoiceNavigator.h"
#include "frmInvoiceReport.h"
#include "frmReceivePayment.h"
#include "frmReceivePayment2.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QtTest>

using namespace billing;
using namespace billfix;
using drive::child;

namespace {

// Only setting the combo is not enough: the grid fills once the click handler is called, going
// from 0 to 3 rows in receiveOneCheckAcrossThreeInvoices.
void chooseCustomer(frmReceivePayment2* f, const QString& name)
{
    drive::choose(f, "cmbCustomer", name);
    f->cmbCustomer_Click();
}

// Emits the grid's clicked signal for the cell in the tick column, so the form reacts as it would
// to a mouse click on that cell.
void tick(Grid* g, int row)
{
    emit g->clicked(g->model()->index(row, frmReceivePayment2::ColTick));
}

// Saves a payment straight through saveReceipt, without a window, and returns its ID. The note is
// "first" only when the adjustment text is literally "0"; any other text, even "0.00", gets
// kAdjustmentNote. invoiceNavigator relies on this note to see which window a double-clicked
// payment opens in.
qint64 savedPayment(qint64 invoice, const QString& amount, const QString& adjustment = QStringLiteral("0"))
{
    Receipt r;
    r.customer = kCustomer;
    r.date = QDate(2026, 11, 6);
    r.amount = amountOf(amount);
    r.method = QStringLiteral("Check");
    r.reference = QStringLiteral("5150");
    r.note = adjustment == QLatin1String("0") ? QStringLiteral("first") : kAdjustmentNote;
    r.applications.push_back({invoice, amountOf(amount), amountOf(adjustment)});
    return saveReceipt(r).receiptId;
}

} // namespace

// The access date of 1/1/2000 is what keeps printDialogs' invoice dated 1999-5-1 out of the
// invoice list.
void FormTest::init()
{
    PromptedTest::init();
    setTestCompany();
    gAccessDate = QStringLiteral("1/1/2000");
}

// The road a new user takes: one check across three open invoices, two paid and one partly; the invoices print;
// then that customer's statement and open invoices.
void FormTest::receiveOneCheckAcrossThreeInvoices()
{
    // Worked case: a 450 check ticked across 100, 200 and 300. The first two take 100 and 200 in
    // full, and the third gets the 150 left, leaving a balance of 150 of its 300.
    const QList<qint64> inv{addInvoice(kCustomer, "100"), addInvoice(kCustomer, "200"), addInvoice(kCustomer, "300")};
    // Records each print call. chkPrint is checked when the window opens, so the save prints each
    // of the three invoices once, giving three "print 1" entries.
    RecordingPrinter printer;
    auto* f = forms::open<frmReceivePayment2>();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Receive Payment"));
    auto* grid = child<Grid>(f, "vsfgInvoices");
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(child<QCheckBox>(f, "chkPrint")->isChecked());
    QCOMPARE(child<QPushButton>(f, "btnSave")->text(), QStringLiteral("Save && New"));

    chooseCustomer(f, kCustomer);
    QCOMPARE(grid->rowCount(), 3);
    child<CurrencyBox>(f, "txtPaymentAmount")->setRawText(QStringLiteral("450"));
    drive::type(f, "txtCheckNumber", QStringLiteral("10442"));
    child<QComboBox>(f, "cmbPaymentMethod")->setEditText(QStringLiteral("Check"));
    for (int r = 0; r < 3; ++r)
        tick(grid, r);
    QCOMPARE(grid->text(2, frmReceivePayment2::ColApplied), QStringLiteral("150.00"));
    QCOMPARE(grid->text(2, frmReceivePayment2::ColBalance), QStringLiteral("150.00"));
    QCOMPARE(child<CurrencyBox>(f, "txtPaymentsApplied")->rawText(), QStringLiteral("450.00"));
    drive::shoot(f, QStringLiteral("receive-payment"));

    f->btnSave_Click();
    // The last prompt text is passed along so that a failure shows which message the save raised.
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    QCOMPARE(status(inv[0]), QStringLiteral("Paid"));
    QCOMPARE(status(inv[1]), QStringLiteral("Paid"));
    QCOMPARE(status(inv[2]), QStringLiteral("Partially Paid"));
    QCOMPARE(billfix::paid(inv[2]), QStringLiteral("150.00"));
    QCOMPARE(printer.calls, (QStringList{"print 1", "print 1", "print 1"}));
    QCOMPARE(count("SELECT COUNT(*) FROM Invoice WHERE Printed = 1"), 3);
    // Cleared for the next payment.
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentIndex(), -1);
    QCOMPARE(child<CurrencyBox>(f, "txtPaymentAmount")->rawText(), QStringLiteral("0"));

    // The customer's statement and open invoices.
    ShowCustomerStatements(kCustomer, QStringLiteral("11/1/2026"), ShortDate(QDate::currentDate()), 0);
    QString text = shownText();
    QVERIFY2(text.contains(QStringLiteral("Pmt. Invoice: %1").arg(inv[2])), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("150.00")));
    ShowOpenInvoices(ShortDate(QDate::currentDate()), QStringLiteral("**All Types**"));
    text = shownText();
    QVERIFY(text.contains(QString::number(inv[2])));
    // The first invoice is paid in full, so its order's OrderNumber must not appear among the open
    // invoices.
    QVERIFY2(!text.contains(value("SELECT OrderNumber FROM Orders WHERE ID = ?", {orderOf(inv[0])})), qPrintable(text));
}

void FormTest::loadEditAndDeleteOnTheWindow()
{
    const qint64 a = addInvoice(kCustomer, "100");
    const qint64 b = addInvoice(kCustomer, "200");
    const qint64 receipt = savedPayment(a, "100");
    auto* f = forms::open<frmReceivePayment2>();
    auto* grid = child<Grid>(f, "vsfgInvoices");
    // Unchecked so that the saves in this test print nothing.
    child<QCheckBox>(f, "chkPrint")->setChecked(false);
    // An empty ID loads nothing and leaves the grid empty.
    f->LoadPayment(QString());
    QCOMPARE(grid->rowCount(), 0);

    // The loaded payment lists both invoices of the customer. A is still listed although this
    // payment paid it, with its amount due as it was before the payment (100.00).
    f->LoadPayment(QString::number(receipt));
    QCOMPARE(child<QLineEdit>(f, "txtID")->text(), QString::number(receipt));
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->text(0, frmReceivePayment2::ColInvoice), QString::number(a));
    QCOMPARE(grid->text(0, frmReceivePayment2::ColAmountDue), QStringLiteral("100.00"));
    QCOMPARE(child<QLineEdit>(f, "txtMemo")->text(), QStringLiteral("first"));

    // A typed amount that is no number.
    grid->setText(1, frmReceivePayment2::ColApplied, QStringLiteral("abc"));
    f->vsfgInvoices_AfterEdit(1, frmReceivePayment2::ColApplied);
    QCOMPARE(prompter_->lastText(), kAppliedNotNumeric);
    QCOMPARE(grid->text(1, frmReceivePayment2::ColApplied), QStringLiteral("0.00"));

    // Moving the payment from A to B.
    grid->setText(0, frmReceivePayment2::ColApplied, QStringLiteral("0"));
    f->vsfgInvoices_AfterEdit(0, frmReceivePayment2::ColApplied);
    grid->setText(1, frmReceivePayment2::ColApplied, QStringLiteral("$100.00"));
    f->vsfgInvoices_AfterEdit(1, frmReceivePayment2::ColApplied);
    // Cleared so that the check after the save sees only the save's own messages.
    prompter_->clear();
    f->btnSave_Click();
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    // A's Paid becomes 0.00 rather than empty, and its order goes back to Fully Shipped.
    QCOMPARE(billfix::paid(a), QStringLiteral("0.00"));
    QCOMPARE(status(a), QStringLiteral("Fully Shipped"));
    QCOMPARE(billfix::paid(b), QStringLiteral("100.00"));

    // Delete: No changes nothing, Yes takes it back.
    f->LoadPayment(QString::number(receipt));
    // Queues one No. The first delete consumes it and changes nothing, and the second delete goes
    // through.
    prompter_->answer({false});
    f->btnDelete_Click();
    QCOMPARE(billfix::paid(b), QStringLiteral("100.00"));
    f->btnDelete_Click();
    QCOMPARE(billfix::paid(b), QStringLiteral("0.00"));
    QCOMPARE(prompter_->lastTitle(), kDeleteTitle);
    QCOMPARE(child<QLineEdit>(f, "txtID")->text(), QString());

    // A payment deleted meanwhile opens as a new payment, with a message.
    prompter_->clear();
    // Loading the receipt that was just deleted gives kReceiptGoneOnLoad with its ID and leaves
    // the window as a new, empty payment.
    f->LoadPayment(QString::number(receipt));
    QCOMPARE(prompter_->lastText(), kReceiptGoneOnLoad.arg(receipt));
    QCOMPARE(child<QLineEdit>(f, "txtID")->text(), QString());
    QCOMPARE(grid->rowCount(), 0);

    // Save with nothing chosen.
    prompter_->clear();
    f->btnSave_Click();
    QCOMPARE(prompter_->lastText(), kPaymentRequired);
}

void FormTest::adjustInvoiceWindow()
{
    // Dated three days ago, which is within the fixture's default 10 discount days. The window
    // therefore proposes 2% of 1000, which is 20.00, and a new balance of 980.00.
    const qint64 a = addInvoice(kCustomer, "1000", QDate::currentDate().addDays(-3));
    auto* f = forms::open<frmReceivePayment>();
    QCOMPARE(f->windowTitle(), QStringLiteral("Adjust Invoice"));
    auto* invoice = child<QComboBox>(f, "cmbInvoice");
    // The invoice combo stays disabled until a customer has been chosen and its click handler has
    // run.
    QVERIFY(!invoice->isEnabled());
    drive::choose(f, "cmbCustomer", kCustomer);
    f->cmbCustomer_Click();
    QVERIFY(invoice->isEnabled());
    QCOMPARE(invoice->count(), 1);
    invoice->setCurrentIndex(0);
    f->cmbInvoice_Click();
    QCOMPARE(child<CurrencyBox>(f, "txtInvoiceBalance")->rawText(), QStringLiteral("1000"));
    QCOMPARE(child<CurrencyBox>(f, "txtAdjustments")->rawText(), QStringLiteral("20.00"));
    QCOMPARE(child<CurrencyBox>(f, "txtNewBalance")->rawText(), QStringLiteral("980.00"));
    // Worked case: 1000 less the 980 payment less the 20 adjustment gives a new balance of 0.00
    // once focus leaves the box.
    child<CurrencyBox>(f, "txtPaymentAmount")->setRawText(QStringLiteral("980"));
    f->txtPaymentAmount_LostFocus();
    QCOMPARE(child<CurrencyBox>(f, "txtNewBalance")->rawText(), QStringLiteral("0.00"));

    // No type: refused.
    f->btnSave_Click();
    QCOMPARE(prompter_->lastText(), kAdjustmentRequired);
    drive::choose(f, "cmbPaymentMethod", QStringLiteral("Check"));
    drive::type(f, "txtCheckNumber", QStringLiteral("311"));
    drive::shoot(f, QStringLiteral("adjust-invoice"));
    prompter_->clear();
    f->btnSave_Click();
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    // Paid is the payment plus the adjustment: 980 + 20 = 1000.00.
    QCOMPARE(billfix::paid(a), QStringLiteral("1000.00"));
    QCOMPARE(status(a), QStringLiteral("Paid"));
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentIndex(), -1);

    // Loaded again; the list shows the invoice as paid.
    const qint64 receipt = db::scalar(QStringLiteral("SELECT ID FROM ReceivePayment")).toLongLong();
    f->LoadPayment(QString::number(receipt));
    // Stored values load as "980" and "20", without the two decimals of the computed "20.00" shown
    // earlier.
    QCOMPARE(invoice->currentText(), QString::number(a) + kPaidSuffix);
    QCOMPARE(child<CurrencyBox>(f, "txtPaymentAmount")->rawText(), QStringLiteral("980"));
    QCOMPARE(child<CurrencyBox>(f, "txtAdjustments")->rawText(), QStringLiteral("20"));
    QCOMPARE(child<QLineEdit>(f, "txtID")->text(), QString::number(receipt));

    // Letters in an amount box become 0; zero amounts are refused.
    child<CurrencyBox>(f, "txtPaymentAmount")->setRawText(QStringLiteral("abc"));
    f->txtPaymentAmount_LostFocus();
    QCOMPARE(child<CurrencyBox>(f, "txtPaymentAmount")->rawText(), QStringLiteral("0"));
    // With both the payment and the adjustment at zero, the save is refused with kNoAmount, and
    // the stored Paid stays 1000.00.
    child<CurrencyBox>(f, "txtAdjustments")->setRawText(QStringLiteral("0.00"));
    prompter_->clear();
    f->btnSave_Click();
    QCOMPARE(prompter_->lastText(), kNoAmount);
    QCOMPARE(billfix::paid(a), QStringLiteral("1000.00"));

    // Delete takes back what was stored, whatever the boxes hold now.
    f->btnDelete_Click();
    QCOMPARE(billfix::paid(a), QStringLiteral("0.00"));
    QCOMPARE(status(a), QStringLiteral("Fully Shipped"));
}

void FormTest::invoiceNavigator()
{
    const qint64 a = addInvoice(kCustomer, "100");
    const qint64 b = addInvoice(kOther, "300");
    // Invoice A gets two payments: 60, then 30 with an adjustment of 10, which together settle its
    // 100. B belongs to the other customer.
    savedPayment(a, "60");
    const qint64 adjustment = savedPayment(a, "30", QStringLiteral("10"));
    auto* f = forms::open<frmInvoiceNavigator>();
    QCOMPARE(f->windowTitle(), QStringLiteral("Invoice Navigator"));
    auto* invoices = child<Grid>(f, "vsfgInvoices");
    auto* payments = child<Grid>(f, "vsfgPayments");
    // The invoice grid stays empty until Find is pressed.
    QCOMPARE(invoices->rowCount(), 0);

    // Printing with no row chosen asks for one.
    f->btnPrintInvoice_Click();
    QCOMPARE(prompter_->lastText(), kSelectInvoice);

    f->btnFind_Click();
    QCOMPARE(invoices->rowCount(), 2);
    // Column 0 holds the invoice ID and column 1 the customer. Row 0 is A and row 1 is B.
    QCOMPARE(invoices->text(0, 1), kCustomer);
    QCOMPARE(invoices->text(1, 0), QString::number(b));
    invoices->selectRow(0);
    // Selecting an invoice titles the payments frame with its ID and lists its payments. Row 1 is
    // the payment carrying the adjustment.
    QCOMPARE(child<QGroupBox>(f, "fraPayments")->title(), QStringLiteral("Invoice %1 Payments").arg(a));
    QCOMPARE(payments->rowCount(), 2);
    QCOMPARE(payments->text(1, 0), QString::number(adjustment));
    drive::shoot(f, QStringLiteral("invoice-navigator"));

    // The payment with an adjustment opens in Adjust Invoice; the other in Receive Payment.
    payments->selectRow(1);
    // The payment with an adjustment opens in Adjust Invoice (frmReceivePayment), and the plain
    // one opens in Receive Payment (frmReceivePayment2).
    f->vsfgPayments_DblClick();
    auto* adjust = forms::find<frmReceivePayment>();
    QVERIFY(adjust);
    QCOMPARE(child<QLineEdit>(adjust, "txtID")->text(), QString::number(adjustment));
    payments->selectRow(0);
    f->vsfgPayments_DblClick();
    auto* receive = forms::find<frmReceivePayment2>();
    QVERIFY(receive);
    // That Receive Payment window lists A alone, the only invoice of its customer.
    QCOMPARE(child<Grid>(receive, "vsfgInvoices")->rowCount(), 1);

    // Filters: a customer who does not own the chosen number finds nothing.
    drive::choose(f, "cmbCustomer", kOther);
    drive::choose(f, "cmbInvoice", QString::number(a));
    f->btnFind_Click();
    QCOMPARE(invoices->rowCount(), 0);
    f->btnClear_Click();
    child<QCheckBox>(f, "chkDate")->setChecked(true);
    // 2026-11-2 is the fixture's default invoice date, so a date range of that single day finds
    // both invoices.
    child<QDateEdit>(f, "dtStartDate")->setDate(QDate(2026, 11, 2));
    child<QDateEdit>(f, "dtEndDate")->setDate(QDate(2026, 11, 2));
    f->btnFind_Click();
    QCOMPARE(invoices->rowCount(), 2);

    // Preview of the chosen invoice marks it printed.
    invoices->selectRow(1);
    // With row 1 chosen, the preview is of B, and B's Printed flag becomes 1.
    f->btnPrintInvoice_Click();
    QCOMPARE(shownReport()->name(), QStringLiteral("crptInvoiceReport2"));
    QCOMPARE(value("SELECT Printed FROM Invoice WHERE ID = ?", {b}).toInt(), 1);
}

void FormTest::printDialogs()
{
    const qint64 a = addInvoice(kCustomer, "100", QDate(2026, 11, 2));
    // This invoice is dated before the access date set in init, so only one invoice is offered.
    addInvoice(kCustomer, "55", QDate(1999, 5, 1)); // before the access date: not offered
    auto* inv = forms::open<frmInvoiceReport>();
    QCOMPARE(inv->windowTitle(), QStringLiteral("Invoice Report"));
    QCOMPARE(child<QComboBox>(inv, "cmbInvoice")->count(), 1);
    // OK with no invoice chosen is refused with kSelectInvoice.
    inv->btnOK_Click();
    QCOMPARE(prompter_->lastText(), kSelectInvoice);
    drive::choose(inv, "cmbInvoice", QString::number(a));
    inv->btnOK_Click();
    QCOMPARE(shownReport()->name(), QStringLiteral("crptInvoiceReport2"));
    // Once the report has been shown, the dialog has closed, so after the flush no Invoice Report
    // window is left.
    fixture::flushClosedWindows();
    QVERIFY(!forms::find<frmInvoiceReport>());

    auto* st = forms::open<frmCustomerStatementReport>();
    QCOMPARE(st->windowTitle(), QStringLiteral("Customer Statements"));
    QCOMPARE(child<QComboBox>(st, "cmbCustomer")->currentText(), QStringLiteral("**All Customers**"));
    child<QDateEdit>(st, "dtStart")->setDate(QDate(2026, 11, 1));
    // Zero-balance customers are included, and the statement must name the customer.
    child<QCheckBox>(st, "chkZeroBalance")->setChecked(true);
    st->btnOK_Click();
    QCOMPARE(shownReport()->name(), QStringLiteral("crptCustomerStatements"));
    QVERIFY(shownText().contains(QStringLiteral("Harbor Upholstery")));

    // Without the permission the dialog opens, OK refuses.
    testdb::loginAs(QStringLiteral("clerk"), QStringLiteral("User"));
    prompter_->clear();
    fixture::flushClosedWindows();
    st = forms::open<frmCustomerStatementReport>();
    st->btnOK_Click();
    QCOMPARE(prompter_->lastText(), kNoReportPermission);
    QVERIFY(forms::find<frmCustomerStatementReport>());
}
