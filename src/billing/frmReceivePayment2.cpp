/*
 * Spreads one customer payment over that customer's invoices, shown in a grid. Choosing a customer
 * calls d_.fill. Each tick, applied-amount edit or load redraws the grid and the applied total
 * from d_.rows through showRows, so the grid keeps no values of its own between redraws. Save
 * gathers the header fields into a PaymentHeader and passes it to d_.save. It then prints each
 * invoice from d_.appliedInvoices when asked and resets for a new payment. LoadPayment reads a
 * stored receipt, writes its ID before the grid is filled and then restores the header fields.
 */
#include "frmReceivePayment2.h"

#include "BillingText.h"
#include "BusyCursor.h"
#include "ComboTypeAhead.h"
#include "ControlKit.h"
#include "CurrencyBox.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "PaymentWindows.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "UnsavedChanges.h"
#include "ShipmentDocuments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace billing;

namespace {

// Text for the tick column; showRows picks it from each row's ticked(), and clicks test d_.rows,
// never the cell text.
const QString kTicked = QStringLiteral("[X]");
const QString kUnticked = QStringLiteral("[  ]");

// An invalid date shows as an empty cell; any other date is written as month, day, then four-digit
// year.
QString gridDate(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Display formatter for the money columns: only the shown form changes, not the cell's text. Blank
// or unparsable text is shown as it is, so a bad entry stays visible.
QString money(const QString& raw)
{
    bool ok = false;
    const Money m = amountOf(raw, &ok);
    return ok && !raw.trimmed().isEmpty() ? FormatMoney(m, QStringLiteral("$#,##0.00")) : raw;
}

} // namespace

frmReceivePayment2::frmReceivePayment2(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    // Opening: amount 0, the seven types, date today, no customer, an empty grid.
    guarded([this] {
        // If the query fails the list stays empty; either way no customer starts chosen.
        ui::fill(cmbCustomer, db::column(QStringLiteral("SELECT Name FROM Customer ORDER BY Name")));
        cmbCustomer->setCurrentIndex(-1);
    });
    // ClearPayment does not touch the grid, so its rows are cleared separately.
    ClearPayment();
    vsfgInvoices->clearRows();
    unsaved::watchRecord(
        this, QStringLiteral("payment"), [this] { return txtID->text(); }, [this] { btnSave_Click(); });
}

void frmReceivePayment2::buildControls()
{
    setWindowTitle(kCaption);
    cmbCustomer = ui::pickList(this, "cmbCustomer", true);
    cmbCustomer->setMinimumWidth(240);
    dtDate = ui::datePicker(this, "dtDate");
    txtPaymentAmount = ui::moneyBox(this, "txtPaymentAmount", ui::Entry::Editable, 100);
    txtCheckNumber = ui::textBox(this, "txtCheckNumber", 10);
    // The method list is fixed here, but the combo accepts typing, and header() takes currentText,
    // so a typed method not in the list is saved as typed.
    cmbPaymentMethod = ui::typedCombo(this, "cmbPaymentMethod");
    cmbPaymentMethod->addItems({QStringLiteral("Cash"), QStringLiteral("Check"), QStringLiteral("Visa"), QStringLiteral("MC"),
                                QStringLiteral("AmEx"), QStringLiteral("Disc"), QStringLiteral("Other")});
    txtMemo = ui::textBox(this, "txtMemo");
    txtID = ui::textBox(this, "txtID");
    txtID->setVisible(false);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Customer"), this), 0, 0);
    fields->addWidget(cmbCustomer, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 2);
    fields->addWidget(dtDate, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Payment Amount"), this), 0, 4);
    fields->addWidget(txtPaymentAmount, 0, 5);
    fields->addWidget(new QLabel(QStringLiteral("Reference #"), this), 1, 0);
    fields->addWidget(txtCheckNumber, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Type"), this), 1, 2);
    fields->addWidget(cmbPaymentMethod, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Memo"), this), 1, 4);
    fields->addWidget(txtMemo, 1, 5);
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(5, 1);

    vsfgInvoices = new Grid(this);
    vsfgInvoices->setObjectName(QStringLiteral("vsfgInvoices"));
    vsfgInvoices->setHeadings({QString(), QStringLiteral("Invoice"), QStringLiteral("Invoice Date"), QStringLiteral("Due Date"),
                               QStringLiteral("Original Amount"), QStringLiteral("Amount Due"),
                               QStringLiteral("Payments Applied"), QStringLiteral("Balance")});
    for (int c : {ColTick, ColInvoice, ColInvoiceDate, ColDueDate})
        vsfgInvoices->setColumnAlignment(c, Qt::AlignCenter);
    for (int c : {ColOriginal, ColAmountDue, ColApplied, ColBalance}) {
        vsfgInvoices->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        vsfgInvoices->setColumnDisplayFormat(c, money);
    }
    // Only the Payments Applied column takes edits; they come back through cellEdited to
    // vsfgInvoices_AfterEdit.
    vsfgInvoices->setColumnEditable(ColApplied, true);
    vsfgInvoices->setMinimumHeight(220);

    fraBottom = new QGroupBox(this);
    fraBottom->setObjectName(QStringLiteral("fraBottom"));
    txtPaymentsApplied = ui::moneyBox(fraBottom, "txtPaymentsApplied", ui::Entry::Editable, 100);
    // The box shows d_.appliedTotal and is read-only, so it can be selected but not typed into.
    txtPaymentsApplied->setReadOnly(true);
    chkPrint = new QCheckBox(QStringLiteral("Print Invoices"), fraBottom);
    chkPrint->setObjectName(QStringLiteral("chkPrint"));
    chkPrint->setChecked(true);
    btnDelete = ui::button(fraBottom, "btnDelete", QStringLiteral("Delete"));
    // The doubled ampersand shows a literal "&" on the button instead of marking a shortcut key.
    btnSave = ui::button(fraBottom, "btnSave", QStringLiteral("Save && New"));
    btnExit = ui::button(fraBottom, "btnExit", QStringLiteral("Exit"));
    auto* bottom = new QGridLayout(fraBottom);
    bottom->addWidget(new QLabel(QStringLiteral("Payments Applied"), fraBottom), 0, 0);
    bottom->addWidget(txtPaymentsApplied, 0, 1);
    bottom->addWidget(chkPrint, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    bottom->addLayout(buttons, 1, 0, 1, 3);

    auto* lower = new QHBoxLayout;
    lower->addStretch();
    lower->addWidget(fraBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(vsfgInvoices, 1);
    layout->addLayout(lower);

    setTabOrder(cmbCustomer, dtDate);
    setTabOrder(dtDate, txtPaymentAmount);
    setTabOrder(txtPaymentAmount, txtCheckNumber);
    setTabOrder(txtCheckNumber, cmbPaymentMethod);
    setTabOrder(cmbPaymentMethod, txtMemo);
    setTabOrder(txtMemo, vsfgInvoices);
    setTabOrder(vsfgInvoices, chkPrint);
    setTabOrder(chkPrint, btnDelete);
    setTabOrder(btnDelete, btnSave);
    setTabOrder(btnSave, btnExit);
    resize(820, 520);
}

void frmReceivePayment2::wireSignals()
{
    // activated fires only on a user's pick, so the setCurrentIndex(-1) calls after save, delete
    // and load do not refill the grid themselves; those paths call FillInvoiceGrid.
    connect(cmbCustomer, qOverload<int>(&QComboBox::activated), this, [this] { cmbCustomer_Click(); });
    connect(txtPaymentAmount, &QLineEdit::editingFinished, this, &frmReceivePayment2::txtPaymentAmount_LostFocus);
    selectAllOnFocus(txtPaymentAmount);
    selectAllOnFocus(txtCheckNumber);
    connect(vsfgInvoices, &Grid::cellEdited, this, &frmReceivePayment2::vsfgInvoices_AfterEdit);
    // The check box column: a click on it, or Enter or a double click while it is the current column.
    connect(vsfgInvoices, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == ColTick)
            tickCell(index.row());
    });
    connect(vsfgInvoices, &Grid::rowActivated, this, [this](int row) {
        if (vsfgInvoices->currentIndex().column() == ColTick)
            tickCell(row);
    });
    connect(btnSave, &QPushButton::clicked, this, &frmReceivePayment2::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmReceivePayment2::btnDelete_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmReceivePayment2::btnExit_Click);
}

PaymentHeader frmReceivePayment2::header() const
{
    PaymentHeader h;
    // An empty txtID gives receipt ID 0.
    h.receiptId = txtID->text().toLongLong();
    h.customer = ui::chosenText(cmbCustomer);
    h.date = dtDate->date();
    h.amount = txtPaymentAmount->rawText();
    h.reference = txtCheckNumber->text();
    h.method = cmbPaymentMethod->currentText();
    h.memo = txtMemo->text();
    return h;
}

void frmReceivePayment2::showRows()
{
    // filling_ makes vsfgInvoices_AfterEdit ignore any cellEdited raised while the rows are
    // rewritten.
    filling_ = true;
    // The grid is rebuilt whole on each redraw, which drops the selection; callers re-select their
    // row afterwards.
    vsfgInvoices->clearRows();
    std::vector<QStringList> rows;
    for (const InvoiceRow& r : d_.rows) {
        // Amounts are stored as two-decimal text, and the column's money formatter supplies the
        // shown form.
        rows.push_back({r.ticked() ? kTicked : kUnticked, QString::number(r.invoice), gridDate(r.invoiceDate),
                        gridDate(r.dueDate), r.original.toString(2), r.amountDue.toString(2), r.applied.toString(2),
                        r.balance().toString(2)});
    }
    vsfgInvoices->setRows(std::move(rows));
    vsfgInvoices->fitWidths();
    filling_ = false;
}

void frmReceivePayment2::FillInvoiceGrid()
{
    const QString customer = ui::chosenText(cmbCustomer);
    const qint64 receipt = txtID->text().toLongLong();
    // Even when d_.fill fails inside guarded, the grid is redrawn from whatever d_.rows holds.
    guarded([&] { d_.fill(customer, receipt); });
    UpdateAppliedTotals();
}

void frmReceivePayment2::UpdateAppliedTotals()
{
    showRows();
    txtPaymentsApplied->setRawText(d_.appliedTotal().toString(2));
}

void frmReceivePayment2::cmbCustomer_Click()
{
    FillInvoiceGrid();
    // The customer's open invoices are the program's, not typed.
    unsaved::markClean(this);
}

void frmReceivePayment2::txtPaymentAmount_LostFocus()
{
    bool ok = false;
    // The same rule as for the amount boxes elsewhere: blank or unparsable text becomes "0".
    amountOf(txtPaymentAmount->rawText(), &ok);
    if (!ok || txtPaymentAmount->rawText().trimmed().isEmpty())
        txtPaymentAmount->setRawText(QStringLiteral("0"));
}

void frmReceivePayment2::tickCell(int row)
{
    // Out-of-range rows, such as -1 from a click below the last row, are ignored.
    if (row < 0 || row >= static_cast<int>(d_.rows.size()))
        return;
    const bool on = !d_.rows[static_cast<size_t>(row)].ticked();
    // The current payment amount goes with each tick; how much of it the row receives is decided
    // by d_.tick.
    d_.tick(row, on, amountOf(txtPaymentAmount->rawText()));
    UpdateAppliedTotals();
    vsfgInvoices->selectRow(row);
}

void frmReceivePayment2::vsfgInvoices_AfterEdit(int row, int column)
{
    if (filling_ || column != ColApplied)
        return;
    // The edited text goes to setApplied as typed. If it is refused, the message is shown and the
    // redraw puts back the value d_ kept.
    const Outcome o = d_.setApplied(row, vsfgInvoices->text(row, ColApplied));
    if (!o)
        prompter().tell(o.text, o.title, o.icon);
    UpdateAppliedTotals();
    vsfgInvoices->selectRow(row);
}

void frmReceivePayment2::ClearPayment()
{
    txtID->clear();
    txtPaymentAmount->setRawText(QStringLiteral("0"));
    dtDate->setDate(QDate::currentDate());
    txtCheckNumber->clear();
    txtMemo->clear();
    cmbPaymentMethod->setCurrentIndex(-1);
    // An editable combo keeps its typed text after setCurrentIndex(-1), so the edit text is
    // cleared as well. The customer and the grid are left to the callers.
    cmbPaymentMethod->setEditText(QString());
    txtPaymentsApplied->setRawText(QStringLiteral("0"));
}

void frmReceivePayment2::btnSave_Click()
{
    // A cell still being edited is committed first, so the save does not miss it.
    vsfgInvoices->commitEdit();
    // The amount is normalised first, so a blank entry is saved as 0.
    txtPaymentAmount_LostFocus();
    const PaymentHeader h = header();
    ReceiptResult result;
    {
        // The busy cursor ends with this block, before showOutcome can show a message; if guarded
        // fails, everything stays as entered.
        BusyCursor busy;
        if (!guarded([&] { result = d_.save(h); }))
            return;
    }
    // A failed save keeps the window as it is and prints nothing.
    if (!showOutcome(this, result.outcome))
        return;
    // The paid invoices print once the payment is saved, in grid order.
    if (chkPrint->isChecked())
        for (qint64 invoice : d_.appliedInvoices())
            PrintInvoice(QString::number(invoice), 0, 1, -1);
    ClearPayment();
    // With no customer chosen, FillInvoiceGrid refills using an empty customer name and receipt ID
    // 0, since ClearPayment cleared txtID.
    cmbCustomer->setCurrentIndex(-1);
    FillInvoiceGrid();
    unsaved::markClean(this);
}

void frmReceivePayment2::btnDelete_Click()
{
    // The window is reset only when deleteReceiptAsked returns true.
    if (!deleteReceiptAsked(this, txtID->text().toLongLong()))
        return;
    ClearPayment();
    cmbCustomer->setCurrentIndex(-1);
    FillInvoiceGrid();
    unsaved::markClean(this);
}

void frmReceivePayment2::btnExit_Click()
{
    forms::close(this);
}

void frmReceivePayment2::LoadPayment(const QString& receiptId)
{
    if (receiptId.trimmed().isEmpty() || !unsaved::settle(this))
        return;
    const qint64 id = receiptId.trimmed().toLongLong();
    Receipt r;
    bool found = false;
    // readReceipt runs only for positive IDs; non-numeric text converts to 0 and goes straight to
    // the not-found message.
    if (!guarded([&] { found = id > 0 && readReceipt(id, &r); }))
        return;
    if (!found) {
        prompter().tell(kReceiptGoneOnLoad.arg(receiptId.trimmed()), kReceiptGoneTitle, Prompter::Icon::Warning);
        // A missing receipt leaves the window in the same state as after a delete.
        ClearPayment();
        cmbCustomer->setCurrentIndex(-1);
        FillInvoiceGrid();
        return;
    }
    // The ID is set before FillInvoiceGrid because that method passes txtID to d_.fill.
    txtID->setText(QString::number(id));
    // A receipt keeps the customer's name of its last save; a renamed customer's receipt opens under that name.
    if (cmbCustomer->findText(r.customer, Qt::MatchFixedString) < 0)
        cmbCustomer->addItem(r.customer);
    ui::choose(cmbCustomer, r.customer);
    FillInvoiceGrid();
    txtPaymentAmount->setRawText(r.amount.toString(2));
    ui::choose(cmbPaymentMethod, r.method);
    // A stored date that is not valid falls back to today's date.
    dtDate->setDate(r.date.isValid() ? r.date : QDate::currentDate());
    txtCheckNumber->setText(r.reference);
    txtMemo->setText(r.note);
    // Marks the window clean so the loaded values do not count as unsaved changes.
    unsaved::markClean(this);
}
