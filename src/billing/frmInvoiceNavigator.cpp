#include "frmInvoiceNavigator.h"

#include "BillingText.h"
#include "BusyCursor.h"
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
#include <QVBoxLayout>

using namespace billing;

namespace {

enum InvoiceColumn { ColId, ColCustomer, ColInvoiceDate, ColDueDate, ColSubtotal, ColFreight, ColMisc, ColDiscount, ColTax,
                     ColTotal, ColTerms, ColShipment, ColOrder, ColMemo, ColPrinted, ColPaid };
enum PaymentColumn { PayId, PayDate, PayAmount, PayAdjustment, PayMethod, PayCheck, PayEnteredBy };

// Dollars and cents always ("$#,###.##" would show 100 as "$100." and 0 as "$.").
const QString kMoney = QStringLiteral("$#,##0.00");

QString money(const QString& raw)
{
    double v = 0;
    return IsNumber(raw, &v) ? FormatNumber(v, kMoney) : raw;
}

QString gridDate(const QString& raw)
{
    const QDate d = ParseShortDate(raw);
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : raw;
}

QDateEdit* dateBox(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    return d;
}

} // namespace

frmInvoiceNavigator::frmInvoiceNavigator(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireSignals();
    FillFilterLists();
}

void frmInvoiceNavigator::buildControls()
{
    setWindowTitle(kCaption);
    auto* search = new QGroupBox(QStringLiteral("Search Criteria"), this);
    search->setObjectName(QStringLiteral("fraSearch"));
    cmbCustomer = ui::pickList(search, "cmbCustomer", true);
    cmbCustomer->setMinimumWidth(220);
    cmbInvoice = ui::pickList(search, "cmbInvoice", true);
    chkInvoice = new QCheckBox(QStringLiteral("Invoice Not Printed"), search);
    chkInvoice->setObjectName(QStringLiteral("chkInvoice"));
    chkDate = new QCheckBox(QStringLiteral("Invoice Date"), search);
    chkDate->setObjectName(QStringLiteral("chkDate"));
    dtStartDate = dateBox(search, "dtStartDate");
    dtEndDate = dateBox(search, "dtEndDate");
    btnFind = ui::button(search, "btnFind", QStringLiteral("Find"));
    btnClear = ui::button(search, "btnClear", QStringLiteral("Clear"));
    btnPrintInvoice = ui::button(search, "btnPrintInvoice", QStringLiteral("Print Invoice"));
    btnExit = ui::button(search, "btnExit", QStringLiteral("Exit"));
    btnFind->setDefault(true);

    auto* g = new QGridLayout(search);
    g->addWidget(new QLabel(QStringLiteral("Customer"), search), 0, 0);
    g->addWidget(cmbCustomer, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Invoice"), search), 0, 2);
    g->addWidget(cmbInvoice, 0, 3);
    g->addWidget(chkInvoice, 0, 4, 1, 3);
    g->addWidget(chkDate, 1, 0);
    g->addWidget(dtStartDate, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("to"), search), 1, 2, Qt::AlignCenter);
    g->addWidget(dtEndDate, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnFind);
    buttons->addWidget(btnClear);
    buttons->addWidget(btnPrintInvoice);
    buttons->addWidget(btnExit);
    g->addLayout(buttons, 1, 4, 1, 3);
    g->setColumnStretch(1, 1);

    fraInvoices = new QGroupBox(QStringLiteral("Invoices"), this);
    fraInvoices->setObjectName(QStringLiteral("fraInvoices"));
    vsfgInvoices = new Grid(fraInvoices);
    vsfgInvoices->setObjectName(QStringLiteral("vsfgInvoices"));
    (new QVBoxLayout(fraInvoices))->addWidget(vsfgInvoices);
    fraPayments = new QGroupBox(QStringLiteral("Payments"), this);
    fraPayments->setObjectName(QStringLiteral("fraPayments"));
    vsfgPayments = new Grid(fraPayments);
    vsfgPayments->setObjectName(QStringLiteral("vsfgPayments"));
    (new QVBoxLayout(fraPayments))->addWidget(vsfgPayments);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search);
    layout->addWidget(fraInvoices, 1);
    layout->addWidget(fraPayments, 1);
    setTabOrder(cmbCustomer, cmbInvoice);
    setTabOrder(cmbInvoice, chkInvoice);
    setTabOrder(chkInvoice, chkDate);
    setTabOrder(chkDate, dtStartDate);
    setTabOrder(dtStartDate, dtEndDate);
    setTabOrder(dtEndDate, btnFind);
    // Top left of the main window, nine tenths of its height.
    setProperty("navigatorWidth", 900);
}

void frmInvoiceNavigator::wireSignals()
{
    connect(btnFind, &QPushButton::clicked, this, &frmInvoiceNavigator::btnFind_Click);
    connect(btnClear, &QPushButton::clicked, this, &frmInvoiceNavigator::btnClear_Click);
    connect(btnPrintInvoice, &QPushButton::clicked, this, &frmInvoiceNavigator::btnPrintInvoice_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmInvoiceNavigator::btnExit_Click);
    connect(vsfgInvoices, &Grid::currentRowChanged, this, &frmInvoiceNavigator::ShowInvoicePayments);
    connect(vsfgPayments, &Grid::rowActivated, this, [this](int) { vsfgPayments_DblClick(); });
}

void frmInvoiceNavigator::FillFilterLists()
{
    guarded([this] {
        ui::fill(cmbCustomer, db::column(QStringLiteral("SELECT Name FROM Customer ORDER BY Name")));
        ui::fill(cmbInvoice, invoiceNumbers(ParseShortDate(gAccessDate), 15000));
    });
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
    if (!guarded([&] { rows = findInvoices(f, ParseShortDate(gAccessDate)); }))
        return;
    vsfgInvoices->setHeadings({QStringLiteral("Invoice #"), QStringLiteral("Customer"), QStringLiteral("Invoice Date"),
                               QStringLiteral("Due Date"), QStringLiteral("Subtotal"), QStringLiteral("Freight"),
                               QStringLiteral("Misc."), QStringLiteral("Discount"), QStringLiteral("Tax"),
                               QStringLiteral("Total"), QStringLiteral("Terms"), QStringLiteral("Shipment"),
                               QStringLiteral("Order"), QStringLiteral("Memo"), QStringLiteral("Printed"),
                               QStringLiteral("Paid")});
    for (int c = ColId; c <= ColMemo; ++c)
        vsfgInvoices->setColumnAlignment(c, Qt::AlignCenter);
    for (int c : {ColSubtotal, ColFreight, ColMisc, ColDiscount, ColTax, ColTotal, ColPaid})
        vsfgInvoices->setColumnDisplayFormat(c, money);
    for (int c : {ColInvoiceDate, ColDueDate})
        vsfgInvoices->setColumnDisplayFormat(c, gridDate);
    vsfgInvoices->setRows(std::move(rows));
    vsfgInvoices->fitWidths();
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
    if (row < 0 || row >= vsfgInvoices->rowCount())
        return;
    const QString id = vsfgInvoices->text(row, ColId);
    fraPayments->setTitle(QStringLiteral("Invoice ") + id + QStringLiteral(" Payments"));
    std::vector<QStringList> rows;
    if (!guarded([&] { rows = invoicePayments(id.toLongLong()); }))
        return;
    vsfgPayments->setHeadings({QStringLiteral("Payment ID"), QStringLiteral("Date"), QStringLiteral("Pmt Amount"),
                               QStringLiteral("Adj Amount"), QStringLiteral("Pmt Method"), QStringLiteral("Check No"),
                               QStringLiteral("Entered By")});
    for (int c = PayId; c <= PayEnteredBy; ++c)
        vsfgPayments->setColumnAlignment(c, Qt::AlignCenter);
    vsfgPayments->setColumnDisplayFormat(PayDate, gridDate);
    vsfgPayments->setColumnDisplayFormat(PayAmount, money);
    vsfgPayments->setColumnDisplayFormat(PayAdjustment, money);
    vsfgPayments->setRows(std::move(rows));
    vsfgPayments->fitWidths();
}

void frmInvoiceNavigator::vsfgPayments_DblClick()
{
    const int row = vsfgPayments->currentRowIndex();
    if (row < 0)
        return;
    const QString receipt = vsfgPayments->text(row, PayId);
    if (ValueOrZero(vsfgPayments->text(row, PayAdjustment)) != 0) {
        if (auto* f = forms::open<frmReceivePayment>())
            f->LoadPayment(receipt);
    } else if (auto* f = forms::open<frmReceivePayment2>()) {
        f->LoadPayment(receipt);
    }
}

void frmInvoiceNavigator::btnPrintInvoice_Click()
{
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
    if (!id.isEmpty())
        PrintInvoice(id, -1, 1, 0);
}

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
    chkDate->setChecked(false);
}

void frmInvoiceNavigator::btnExit_Click()
{
    forms::close(this);
}
