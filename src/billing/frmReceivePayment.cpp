/*
 * Records a payment and an adjustment against one invoice. Choosing a customer fills the invoice
 * list, choosing an invoice fetches its balance and proposes the terms discount, and leaving
 * either amount box recomputes the new balance. cmbInvoice shows each invoice's text while the
 * hidden cmbInvoiceID holds its number at the same index, and chosenInvoice reads one through the
 * other. Save and Delete pass the entries to saveAdjustment or deleteReceiptAsked and then reset
 * the window. LoadPayment replays the customer and invoice handlers before it writes the receipt's
 * own values, so the handlers cannot overwrite them.
 */
#include "frmReceivePayment.h"

#include "BillingText.h"
#include "BusyCursor.h"
#include "ControlKit.h"
#include "CurrencyBox.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Helpers.h"
#include "InvoiceAdjustment.h"
#include "MainMod.h"
#include "PaymentDraft.h"
#include "PaymentWindows.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace billing;

namespace {

// Gives the shortest text for an amount: four decimals with trailing zeros and a bare point
// dropped, so 12.5000 gives "12.5" and 3.0000 gives "3". Zeros are stripped only when a point is
// present, so "100" stays "100" and does not become "1".
QString plain(Money m)
{
    QString t = m.toString(4);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    // A negative amount that rounds to zero, "-0.0000", is stripped to "-0" and is shown as "0".
    return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
}

} // namespace

frmReceivePayment::frmReceivePayment(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    // The hidden original-amount fields start at "0", the same value ResetPayment gives them.
    txtOrigAmount->setText(QStringLiteral("0"));
    txtOrigAdj->setText(QStringLiteral("0"));
    for (CurrencyBox* b : {txtInvoiceBalance, txtPaymentAmount, txtAdjustments, txtNewBalance})
        b->setRawText(QStringLiteral("0"));
    // The invoice list stays disabled until a customer is chosen; cmbCustomer_Click enables it.
    cmbInvoice->setEnabled(false);
    guarded([this] {
        ui::fill(cmbCustomer, db::column(QStringLiteral("SELECT Name FROM Customer ORDER BY Name")));
        ui::fill(cmbPaymentMethod, db::column(QStringLiteral("SELECT PaymentType FROM PaymentType ORDER BY PaymentType")));
    });
    // Both lists open with nothing chosen, so the user's first pick raises activated and runs the
    // matching handler.
    cmbCustomer->setCurrentIndex(-1);
    cmbPaymentMethod->setCurrentIndex(-1);
    dtDate->setDate(QDate::currentDate());
    // watchRecord is given the receipt ID text and btnSave_Click as the save action; each handler
    // below that rewrites the entries from stored data calls markClean afterwards.
    unsaved::watchRecord(
        this, QStringLiteral("payment"), [this] { return txtID->text(); }, [this] { btnSave_Click(); });
}

void frmReceivePayment::buildControls()
{
    setWindowTitle(kCaption);
    cmbCustomer = ui::pickList(this, "cmbCustomer", true);
    cmbCustomer->setMinimumWidth(240);
    cmbInvoice = ui::pickList(this, "cmbInvoice", true);
    // Hidden twin of cmbInvoice: row i holds the invoice number for the text in cmbInvoice's row
    // i.
    cmbInvoiceID = ui::pickList(this, "cmbInvoiceID", false);
    cmbInvoiceID->setVisible(false);
    cmbPaymentMethod = ui::pickList(this, "cmbPaymentMethod", true);
    txtCheckNumber = ui::textBox(this, "txtCheckNumber");
    dtDate = ui::datePicker(this, "dtDate");
    txtInvoiceBalance = ui::moneyBox(this, "txtInvoiceBalance", ui::Entry::Disabled, 110);
    txtPaymentAmount = ui::moneyBox(this, "txtPaymentAmount", ui::Entry::Editable, 110);
    txtAdjustments = ui::moneyBox(this, "txtAdjustments", ui::Entry::Editable, 110);
    txtNewBalance = ui::moneyBox(this, "txtNewBalance", ui::Entry::Disabled, 110);
    txtID = ui::hiddenBox(this, "txtID");
    txtOrigAmount = ui::hiddenBox(this, "txtOrigAmount");
    txtOrigAdj = ui::hiddenBox(this, "txtOrigAdj");
    btnSave = ui::button(this, "btnSave", QStringLiteral("Save"));
    btnDelete = ui::button(this, "btnDelete", QStringLiteral("Delete"));
    btnExit = ui::button(this, "btnExit", QStringLiteral("Exit"));

    auto* g = new QGridLayout;
    int row = 0;
    const auto add = [&](const QString& label, QWidget* w) {
        g->addWidget(new QLabel(label, this), row, 0);
        g->addWidget(w, row, 1);
        ++row;
    };
    add(QStringLiteral("Customer"), cmbCustomer);
    add(QStringLiteral("Invoice"), cmbInvoice);
    add(QStringLiteral("Type"), cmbPaymentMethod);
    add(QStringLiteral("Check #"), txtCheckNumber);
    add(QStringLiteral("Date"), dtDate);
    add(QStringLiteral("Invoice Balance"), txtInvoiceBalance);
    add(QStringLiteral("Payment Amount"), txtPaymentAmount);
    add(QStringLiteral("Adjustment"), txtAdjustments);
    add(QStringLiteral("New Balance"), txtNewBalance);
    g->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch();
    layout->addLayout(buttons);

    // The tab order leaves out the disabled balance boxes and the hidden fields.
    setTabOrder(cmbCustomer, cmbInvoice);
    setTabOrder(cmbInvoice, cmbPaymentMethod);
    setTabOrder(cmbPaymentMethod, txtCheckNumber);
    setTabOrder(txtCheckNumber, dtDate);
    setTabOrder(dtDate, txtPaymentAmount);
    setTabOrder(txtPaymentAmount, txtAdjustments);
    setTabOrder(txtAdjustments, btnSave);
    setTabOrder(btnSave, btnDelete);
    setTabOrder(btnDelete, btnExit);
}

void frmReceivePayment::wireSignals()
{
    // activated fires only on a user's choice, so the setCurrentIndex calls in this file do not
    // re-run these handlers; LoadPayment calls them itself.
    connect(cmbCustomer, qOverload<int>(&QComboBox::activated), this, [this] { cmbCustomer_Click(); });
    connect(cmbInvoice, qOverload<int>(&QComboBox::activated), this, [this] { cmbInvoice_Click(); });
    // editingFinished fires on Enter or on focus loss, and it stands in for leaving the box.
    connect(txtPaymentAmount, &QLineEdit::editingFinished, this, &frmReceivePayment::txtPaymentAmount_LostFocus);
    connect(txtAdjustments, &QLineEdit::editingFinished, this, &frmReceivePayment::txtAdjustments_LostFocus);
    selectAllOnFocus(txtPaymentAmount);
    selectAllOnFocus(txtAdjustments);
    selectAllOnFocus(txtCheckNumber);
    connect(btnSave, &QPushButton::clicked, this, &frmReceivePayment::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmReceivePayment::btnDelete_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmReceivePayment::btnExit_Click);
}

qint64 frmReceivePayment::chosenInvoice() const
{
    const int i = cmbInvoice->currentIndex();
    // Returns 0 when no invoice is chosen or when the index is past the hidden list; callers treat
    // any value not above 0 as no invoice.
    if (i < 0 || i >= cmbInvoiceID->count())
        return 0;
    return cmbInvoiceID->itemText(i).toLongLong();
}

void frmReceivePayment::ResetPayment()
{
    // Clears everything tied to the customer's invoice, including the receipt ID, so a later save
    // carries receipt ID 0; the customer list is left to the caller.
    cmbInvoice->clear();
    cmbInvoiceID->clear();
    cmbPaymentMethod->setCurrentIndex(-1);
    txtCheckNumber->clear();
    for (CurrencyBox* b : {txtInvoiceBalance, txtPaymentAmount, txtAdjustments, txtNewBalance})
        b->setRawText(QStringLiteral("0"));
    txtID->clear();
    txtOrigAmount->setText(QStringLiteral("0"));
    txtOrigAdj->setText(QStringLiteral("0"));
}

void frmReceivePayment::ClearPaymentEntry()
{
    // Unlike ResetPayment, this keeps the invoice lists and the receipt ID and zeroes only the
    // entry for one invoice.
    cmbPaymentMethod->setCurrentIndex(-1);
    txtCheckNumber->clear();
    for (CurrencyBox* b : {txtInvoiceBalance, txtPaymentAmount, txtAdjustments, txtNewBalance})
        b->setRawText(QStringLiteral("0"));
}

void frmReceivePayment::cmbCustomer_Click()
{
    // A change of customer drops any loaded receipt and the previous invoice list before the new
    // list is built.
    ResetPayment();
    const QString customer = ui::chosenText(cmbCustomer);
    if (customer.isEmpty())
        return;
    cmbInvoice->setEnabled(true);
    // Each choice adds one row to both lists in the same order, which keeps index i of cmbInvoice
    // matched to index i of cmbInvoiceID.
    guarded([&] {
        for (const InvoiceChoice& c : invoiceChoices(customer, ParseShortDate(gAccessDate))) {
            cmbInvoice->addItem(c.text);
            cmbInvoiceID->addItem(QString::number(c.invoice));
        }
    });
    cmbInvoice->setCurrentIndex(-1);
    cmbInvoiceID->setCurrentIndex(-1);
    unsaved::markClean(this);
}

void frmReceivePayment::cmbInvoice_Click()
{
    // The previous invoice's entries are zeroed first, so a blank or unmatched pick leaves every
    // amount at 0.
    ClearPaymentEntry();
    const qint64 invoice = chosenInvoice();
    if (invoice <= 0)
        return;
    // Keeps the hidden list's current row in step with the visible one.
    cmbInvoiceID->setCurrentIndex(cmbInvoice->currentIndex());
    // The balance is written first because ComputeTermsDiscount reads it, and the discount comes
    // before ComputeNewBalance because the new balance reads the adjustment the discount may have
    // written.
    guarded([&] { txtInvoiceBalance->setRawText(plain(invoiceBalance(invoice))); });
    ComputeTermsDiscount();
    ComputeNewBalance();
    // The invoice chosen: its balance and terms discount are the program's, not typed.
    unsaved::markClean(this);
}

void frmReceivePayment::ComputeTermsDiscount()
{
    const qint64 invoice = chosenInvoice();
    if (invoice <= 0)
        return;
    guarded([&] {
        // termsDiscount gets the date in dtDate at this moment; this runs only from
        // cmbInvoice_Click, so changing the date afterwards does not change the proposal. When
        // termsDiscount returns no value, the adjustment keeps the 0 that ClearPaymentEntry wrote.
        const auto discount = termsDiscount(invoice, dtDate->date(), amountOf(txtInvoiceBalance->rawText()));
        if (discount)
            txtAdjustments->setRawText(FormatMoney(*discount, QStringLiteral("#,##0.00")));
    });
}

void frmReceivePayment::ComputeNewBalance()
{
    // Reads the three boxes as amounts and lets newBalance combine them; the result is shown with
    // two decimals.
    const Money balance = newBalance(amountOf(txtInvoiceBalance->rawText()), amountOf(txtPaymentAmount->rawText()),
                                     amountOf(txtAdjustments->rawText()));
    txtNewBalance->setRawText(FormatMoney(balance, QStringLiteral("#,##0.00")));
}

void frmReceivePayment::amountLeft(CurrencyBox* box)
{
    bool ok = false;
    // Only the ok flag is used: a blank or unparsable entry such as "abc" is replaced by "0",
    // while a valid entry such as "25" recomputes the new balance.
    amountOf(box->rawText(), &ok);
    if (ok && !box->rawText().trimmed().isEmpty())
        ComputeNewBalance();
    else
        box->setRawText(QStringLiteral("0"));
}

void frmReceivePayment::txtPaymentAmount_LostFocus()
{
    amountLeft(txtPaymentAmount);
}

void frmReceivePayment::txtAdjustments_LostFocus()
{
    amountLeft(txtAdjustments);
}

void frmReceivePayment::btnSave_Click()
{
    AdjustmentEntry e;
    // An empty txtID gives receipt ID 0, because toLongLong returns 0 for an empty string. The
    // amounts go as raw text, which leaves their parsing to saveAdjustment.
    e.receiptId = txtID->text().toLongLong();
    e.customer = ui::chosenText(cmbCustomer);
    e.invoice = chosenInvoice();
    e.method = ui::chosenText(cmbPaymentMethod);
    e.checkNumber = txtCheckNumber->text();
    e.date = dtDate->date();
    e.payment = txtPaymentAmount->rawText();
    e.adjustment = txtAdjustments->rawText();
    ReceiptResult result;
    {
        // The busy cursor lives only inside this block, so it is gone before showOutcome can show
        // a message; if guarded fails, the entries stay as typed.
        BusyCursor busy;
        if (!guarded([&] { result = saveAdjustment(e); }))
            return;
    }
    // When showOutcome reports failure, the entries stay for correction; only a success clears the
    // window for the next entry.
    if (!showOutcome(this, result.outcome))
        return;
    ResetPayment();
    cmbCustomer->setCurrentIndex(-1);
    unsaved::markClean(this);
}

void frmReceivePayment::btnDelete_Click()
{
    // The window is reset only when deleteReceiptAsked returns true.
    if (!deleteReceiptAsked(this, txtID->text().toLongLong()))
        return;
    ResetPayment();
    cmbCustomer->setCurrentIndex(-1);
    unsaved::markClean(this);
}

void frmReceivePayment::btnExit_Click()
{
    forms::close(this);
}

void frmReceivePayment::LoadPayment(const QString& receiptId)
{
    const QString text = receiptId.trimmed();
    // unsaved::settle is asked before anything is replaced; if it declines, the window keeps its
    // current entries.
    if (text.isEmpty() || !unsaved::settle(this))
        return;
    const qint64 id = text.toLongLong();
    bool exists = false;
    std::optional<LoadedAdjustment> a;
    if (!guarded([&] {
            // Non-numeric text converts to 0 and is rejected here without a query. The existence
            // test runs before loadAdjustment, so a missing receipt gets its own message.
            exists = id > 0 && db::exists(QStringLiteral("SELECT ID FROM ReceivePayment WHERE ID = ?"), {id});
            if (exists)
                a = loadAdjustment(id);
        }))
        return;
    if (!exists) {
        prompter().tell(kReceiptGoneOnLoad.arg(text), kReceiptGoneTitle, Prompter::Icon::Warning);
        ResetPayment();
        cmbCustomer->setCurrentIndex(-1);
        return;
    }
    if (!a)
        return; // a receipt without applications leaves the window as it was
    // A customer name missing from the list (the match ignores case) is added so the receipt can
    // still be shown.
    if (cmbCustomer->findText(a->customer, Qt::MatchFixedString) < 0)
        cmbCustomer->addItem(a->customer);
    ui::choose(cmbCustomer, a->customer);
    // The customer handler runs by hand because a programmatic selection does not raise activated.
    // It clears txtID, which is why the ID is written last.
    cmbCustomer_Click();
    // The invoice is found by number in the hidden list. If it is not among the customer's
    // choices, no invoice is selected, but the stored amounts below still fill in.
    const int index = cmbInvoiceID->findText(QString::number(a->invoice));
    if (index >= 0) {
        cmbInvoice->setCurrentIndex(index);
        // cmbInvoice_Click zeroes the amount boxes and recomputes them, so the stored payment and
        // adjustment are written after it and replace the proposed discount.
        cmbInvoice_Click();
    }
    dtDate->setDate(a->date.isValid() ? a->date : QDate::currentDate());
    // An empty method is never added as a list entry.
    if (cmbPaymentMethod->findText(a->method, Qt::MatchFixedString) < 0 && !a->method.isEmpty())
        cmbPaymentMethod->addItem(a->method);
    ui::choose(cmbPaymentMethod, a->method);
    txtCheckNumber->setText(a->checkNumber);
    txtAdjustments->setRawText(plain(a->adjustment));
    // The loaded amounts are also kept in the hidden original fields in the same shortest form.
    txtOrigAdj->setText(plain(a->adjustment));
    txtPaymentAmount->setRawText(plain(a->payment));
    txtOrigAmount->setText(plain(a->payment));
    txtID->setText(QString::number(id));
    unsaved::markClean(this);
}
