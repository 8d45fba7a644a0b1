/*
 * Drives the Invoice Navigator window: search criteria above two stacked grids, with invoices on
 * top and the chosen invoice's payments below. Find builds an InvoiceFilter from the controls and
 * fills the invoice grid through findInvoices. Activating an invoice row loads its payments
 * through invoicePayments, and activating a payment opens one of the two payment windows on its
 * receipt. Grid cells hold the strings as returned, with dates and amounts formatted for display,
 * and each database call runs under guarded.
 */
#include "frmInvoiceNavigator.h"

#include "BillingText.h"
#include "BusyCursor.h"
#include "ControlKit.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "InvoiceSearch.h"
#include "MainMod.h"
#include "Permissions.h"
#include "Prompter.h"
#include "ShipmentDocuments.h"
#include "frmReceivePayment.h"
#include "frmReceivePayment2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace billing;

namespace {

// Positions of the sixteen invoice columns in the order findInvoices returns them; the formats and
// the ColId lookups depend on that order.
enum InvoiceColumn { ColId, ColCustomer, ColInvoiceDate, ColDueDate, ColSubtotal, ColFreight, ColMisc, ColDiscount, ColTax,
                     ColTotal, ColTerms, ColShipment, ColOrder, ColMemo, ColPrinted, ColPaid };
// Positions of the seven payment columns in the order invoicePayments returns them.
enum PaymentColumn { PayId, PayDate, PayAmount, PayAdjustment, PayMethod, PayCheck, PayEnteredBy };

// Dollars and cents always ("$#,###.##" would show 100 as "$100." and 0 as "$.").
const QString kMoney = QStringLiteral("$#,##0.00");

QString money(const QString& raw)
{
    double v = 0;
    // Text that is no number, such as an empty value, is shown as it is; 1234.5 shows as
    // $1,234.50.
    return IsNumber(raw, &v) ? FormatNumber(v, kMoney) : raw;
}

QString gridDate(const QString& raw)
{
    const QDate d = ParseShortDate(raw);
    // An unparsable or empty date is shown as stored; a parsed one gets a two-digit month and day.
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : raw;
}

} // namespace

// Top left of the main window, nine tenths of its height.
frmInvoiceNavigator::frmInvoiceNavigator(QWidget* parent) : NavigatorFrame(parent, kCaption, 900)
{
    buildControls();
    wireSignals();
    // Runs last, since it fills and resets the controls built above.
    FillFilterLists();
}

void frmInvoiceNavigator::buildControls()
{
    QGroupBox* search = searchBox("fraSearch");
    cmbCustomer = ui::pickList(search, "cmbCustomer", true);
    cmbCustomer->setMinimumWidth(220);
    cmbInvoice = ui::pickList(search, "cmbInvoice", true);
    chkInvoice = new QCheckBox(QStringLiteral("Invoice Not Printed"), search);
    chkInvoice->setObjectName(QStringLiteral("chkInvoice"));
    chkDate = new QCheckBox(QStringLiteral("Invoice Date"), search);
    chkDate->setObjectName(QStringLiteral("chkDate"));
    dtStartDate = ui::datePicker(search, "dtStartDate", QDate::currentDate());
    dtEndDate = ui::datePicker(search, "dtEndDate", QDate::currentDate());
    btnFind = findButton(search);
    btnClear = clearButton(search);
    btnPrintInvoice = ui::button(search, "btnPrintInvoice", QStringLiteral("Print Invoice"));
    btnExit = exitButton(search);

    QGridLayout* g = searchFields();
    g->addWidget(caption(QStringLiteral("Customer")), 0, 0);
    g->addWidget(cmbCustomer, 0, 1);
    g->addWidget(caption(QStringLiteral("Invoice")), 0, 2);
    g->addWidget(cmbInvoice, 0, 3);
    g->addWidget(chkInvoice, 0, 4, 1, 3);
    g->addWidget(chkDate, 1, 0);
    g->addWidget(dtStartDate, 1, 1);
    g->addWidget(caption(QStringLiteral("to")), 1, 2, Qt::AlignCenter);
    g->addWidget(dtEndDate, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnFind, btnClear, btnPrintInvoice, btnExit})
        buttons->addWidget(b);
    g->addLayout(buttons, 1, 4, 1, 3);
    g->setColumnStretch(1, 1);

    fraInvoices = resultBox("fraInvoices", QStringLiteral("Invoices"), "vsfgInvoices", &vsfgInvoices);
    fraPayments = resultBox("fraPayments", QStringLiteral("Payments"), "vsfgPayments", &vsfgPayments);
    // The search criteria keep their size; the two grids share the rest of the height.
    layOut(search, nullptr, Results::Stacked);
    setTabOrder(cmbCustomer, cmbInvoice);
    setTabOrder(cmbInvoice, chkInvoice);
    setTabOrder(chkInvoice, chkDate);
    setTabOrder(chkDate, dtStartDate);
    setTabOrder(dtStartDate, dtEndDate);
    setTabOrder(dtEndDate, btnFind);
}

void frmInvoiceNavigator::wireSignals()
{
    wire([this] { btnFind_Click(); }, {}, [this] { btnClear_Click(); },
         [this](int row) { ShowInvoicePayments(row); });
    connect(btnPrintInvoice, &QPushButton::clicked, this, &frmInvoiceNavigator::btnPrintInvoice_Click);
    connect(vsfgPayments, &Grid::rowActivated, this, [this](int) { vsfgPayments_DblClick(); });
}

void frmInvoiceNavigator::FillFilterLists()
{
    guarded([this] {
        ui::fill(cmbCustomer, db::column(QStringLiteral("SELECT Name FROM Customer ORDER BY Name")));
        // The invoice list is limited to the 15000 newest numbers dated on or after the access
        // date.
        ui::fill(cmbInvoice, invoiceNumbers(ParseShortDate(gAccessDate), 15000));
    });
    // Index -1 leaves both lists with nothing chosen after filling.
    cmbCustomer->setCurrentIndex(-1);
    cmbInvoice->setCurrentIndex(-1);
    dtStartDate->setDate(QDate::currentDate());
    dtEndDate->setDate(QDate::currentDate());
}

void frmInvoiceNavigator::UpdateGrids()
{
    BusyCursor busy;
    InvoiceFilter f;
    f.customer = ui::chosenText(cmbCustomer);
    f.invoice = ui::chosenText(cmbInvoice);
    f.notPrinted = chkInvoice->isChecked();
    f.byDate = chkDate->isChecked();
    f.start = dtStartDate->date();
    f.end = dtEndDate->date();
    std::vector<QStringList> rows;
    // If the search fails, the method returns before touching either grid, so the previous results
    // stay.
    if (!guarded([&] { rows = findInvoices(f, ParseShortDate(gAccessDate)); }))
        return;
    vsfgInvoices->setHeadings({QStringLiteral("Invoice #"), QStringLiteral("Customer"), QStringLiteral("Invoice Date"),
                               QStringLiteral("Due Date"), QStringLiteral("Subtotal"), QStringLiteral("Freight"),
                               QStringLiteral("Misc."), QStringLiteral("Discount"), QStringLiteral("Tax"),
                               QStringLiteral("Total"), QStringLiteral("Terms"), QStringLiteral("Shipment"),
                               QStringLiteral("Order"), QStringLiteral("Memo"), QStringLiteral("Printed"),
                               QStringLiteral("Paid")});
    // Columns ID through Memo are centred; Printed and Paid keep the grid's default alignment.
    for (int c = ColId; c <= ColMemo; ++c)
        vsfgInvoices->setColumnAlignment(c, Qt::AlignCenter);
    for (int c : {ColSubtotal, ColFreight, ColMisc, ColDiscount, ColTax, ColTotal, ColPaid})
        vsfgInvoices->setColumnDisplayFormat(c, money);
    for (int c : {ColInvoiceDate, ColDueDate})
        vsfgInvoices->setColumnDisplayFormat(c, gridDate);
    vsfgInvoices->setRows(std::move(rows));
    vsfgInvoices->fitWidths();
    // The payments grid is emptied and its title reset because it belonged to an invoice of the
    // old results.
    vsfgPayments->setHeadings({});
    vsfgPayments->clearRows();
    fraPayments->setTitle(QStringLiteral("Payments"));
}

void frmInvoiceNavigator::btnFind_Click()
{
    UpdateGrids();
}

void frmInvoiceNavigator::ShowInvoicePayments(int row)
{
    // Activations outside the invoice rows, such as a row index of -1, are ignored.
    if (row < 0 || row >= vsfgInvoices->rowCount())
        return;
    // The ID text from the grid is both the box title and the key passed to invoicePayments.
    const QString id = vsfgInvoices->text(row, ColId);
    fraPayments->setTitle(QStringLiteral("Invoice ") + id + QStringLiteral(" Payments"));
    std::vector<QStringList> rows;
    if (!guarded([&] { rows = invoicePayments(id.toLongLong()); }))
        return;
    fillGrid(vsfgPayments,
             {QStringLiteral("Payment ID"), QStringLiteral("Date"), QStringLiteral("Pmt Amount"),
              QStringLiteral("Adj Amount"), QStringLiteral("Pmt Method"), QStringLiteral("Check No"),
              QStringLiteral("Entered By")},
             std::move(rows));
    vsfgPayments->setColumnDisplayFormat(PayDate, gridDate);
    vsfgPayments->setColumnDisplayFormat(PayAmount, money);
    vsfgPayments->setColumnDisplayFormat(PayAdjustment, money);
    vsfgPayments->fitWidths();
}

void frmInvoiceNavigator::vsfgPayments_DblClick()
{
    const int row = vsfgPayments->currentRowIndex();
    if (row < 0)
        return;
    const QString receipt = vsfgPayments->text(row, PayId);
    // A payment with a nonzero adjustment opens the Adjust Invoice window (frmReceivePayment), any
    // other the Receive Payment window (frmReceivePayment2); nothing is loaded when no window
    // opens.
    if (ValueOrZero(vsfgPayments->text(row, PayAdjustment)) != 0) {
        if (auto* f = forms::open<frmReceivePayment>())
            f->LoadPayment(receipt);
    } else if (auto* f = forms::open<frmReceivePayment2>()) {
        f->LoadPayment(receipt);
    }
}

void frmInvoiceNavigator::btnPrintInvoice_Click()
{
    // The permission is tested before the selection, so a user without it is refused even with no
    // row chosen.
    if (!HasPermission(kInvoiceReportPermission)) {
        prompter().tell(kNoReportPermission, kNoPermissionTitle, Prompter::Icon::Warning);
        return;
    }
    const int row = vsfgInvoices->currentRowIndex();
    if (row < 0) {
        prompter().tell(kSelectInvoice, kInvalidSelectionTitle);
        return;
    }
    const QString id = vsfgInvoices->text(row, ColId);
    // An empty ID cell prints nothing and tells nothing.
    if (!id.isEmpty())
        PrintInvoice(id, -1, 1, 0);
}

// Clear empties both grids itself: the payments box keeps the title of the invoice it showed last.
void frmInvoiceNavigator::btnClear_Click()
{
    cmbCustomer->setCurrentIndex(-1);
    cmbInvoice->setCurrentIndex(-1);
    dtStartDate->setDate(QDate::currentDate());
    dtEndDate->setDate(QDate::currentDate());
    vsfgInvoices->setHeadings({});
    vsfgInvoices->clearRows();
    vsfgPayments->setHeadings({});
    vsfgPayments->clearRows();
    // Clear runs no search; the grids stay empty until Find.
    chkDate->setChecked(false);
}
