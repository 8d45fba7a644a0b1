/*
 * Runs the Print Selection dialog over the shipment browser's selection. Print goes through the
 * three boxes in a fixed order. For each ticked kind, it reads the copy count through copies and
 * prints that document for every selected row, taking the shipment or invoice number from the
 * browser's cells. Problems from all three kinds are gathered in one list and shown in a single
 * warning once the dialog has closed. Permissions are checked only in the constructor, by
 * disabling the boxes the user may not tick.
 */
#include "frmShipPrint.h"

#include "FormHelpers.h"
#include "Forms.h"
#include "MainMod.h"
#include "Permissions.h"
#include "Prompter.h"
#include "SelectOnFocus.h"
#include "ShipmentDocuments.h"
#include "frmShipmentNavigator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Print Selection");
const QString kNotPrinted = QStringLiteral("Some documents were not printed:");
const QString kBadCopies = QStringLiteral("The Qty of the %1 is not a number of copies; no %1 were printed.");
const QString kNoInvoice = QStringLiteral("Shipment %1 has no invoice.");

} // namespace

frmShipPrint::frmShipPrint(QWidget* parent) : QWidget(parent)
{
    buildControls();
    connect(btnPrint, &QPushButton::clicked, this, &frmShipPrint::btnPrint_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmShipPrint::btnCancel_Click);
    // The bill of lading goes with the packing slip's permission.
    if (!HasPermission(QStringLiteral("Packing Slip Report"))) {
        chkPackingSlip->setEnabled(false);
        chkBillofLading->setEnabled(false);
    }
    // Without the invoice permission the Invoice box can never be ticked, so Print skips invoices.
    if (!HasPermission(QStringLiteral("Invoice Report")))
        chkInvoice->setEnabled(false);
}

void frmShipPrint::buildControls()
{
    setWindowTitle(kTitle);
    setProperty("fixedBorder", true);
    auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    // Each Qty box starts at "1" and is just wide enough for five digits. It selects its text on
    // focus, so a typed count replaces the default.
    auto qty = [this](const char* name) {
        QLineEdit* e = ui::textBox(this, name, 4);
        e->setText(QStringLiteral("1"));
        e->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        selectAllOnFocus(e);
        return e;
    };
    chkPackingSlip = check("chkPackingSlip", QStringLiteral("Packing Slip"));
    txtPackingSlipQty = qty("txtPackingSlipQty");
    chkBillofLading = check("chkBillofLading", QStringLiteral("Bill of Lading"));
    txtBOLQty = qty("txtBOLQty");
    chkInvoice = check("chkInvoice", QStringLiteral("Invoice"));
    txtInvoiceQty = qty("txtInvoiceQty");
    btnPrint = ui::button(this, "btnPrint", QStringLiteral("Print"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));

    auto* grid = new QGridLayout;
    int row = 0;
    // One grid row per document kind: the check box, a "Qty" label and the copy box.
    for (auto [c, q] : {std::pair{chkPackingSlip, txtPackingSlipQty}, std::pair{chkBillofLading, txtBOLQty},
                        std::pair{chkInvoice, txtInvoiceQty}}) {
        grid->addWidget(c, row, 0);
        grid->addWidget(new QLabel(QStringLiteral("Qty"), this), row, 1, Qt::AlignRight);
        grid->addWidget(q, row, 2);
        ++row;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Focus given to the dialog lands on the Packing Slip box.
    setFocusProxy(chkPackingSlip);
}

void frmShipPrint::btnPrint_Click()
{
    QStringList problems;
    // When the browser is not open, nothing is printed and no problem is reported; the dialog
    // still closes.
    if (gShipmentNavigatorOpen && forms::find<frmShipmentNavigator>()) {
        if (chkPackingSlip->isChecked())
            PrintPackingSlipCopies(problems);
        if (chkBillofLading->isChecked())
            PrintBOLCopies(problems);
        if (chkInvoice->isChecked())
            PrintInvoiceCopies(problems);
    }
    // The dialog closes before the warning, so the message stands on its own.
    forms::close(this);
    if (!problems.isEmpty())
        prompter().tell(kNotPrinted + QStringLiteral("\n\n") + problems.join(QLatin1Char('\n')), kTitle,
                        Prompter::Icon::Warning);
}

void frmShipPrint::btnCancel_Click()
{
    forms::close(this);
}

bool frmShipPrint::copies(QLineEdit* box, const QString& kind, QStringList& problems, int* count)
{
    // An emptied box is reset to "1" on screen as well as counted as one copy.
    if (box->text().isEmpty())
        box->setText(QStringLiteral("1"));
    bool ok = false;
    *count = box->text().trimmed().toInt(&ok);
    if (!ok || *count < 0) {
        problems << kBadCopies.arg(kind);
        return false;
    }
    return true;
}

void frmShipPrint::PrintPackingSlipCopies(QStringList& problems)
{
    auto* browser = forms::find<frmShipmentNavigator>();
    int count = 0;
    // With no current row in the browser, the kind is skipped silently and its copy count is not
    // read.
    if (browser->currentRow() < 0 || !copies(txtPackingSlipQty, QStringLiteral("packing slips"), problems, &count))
        return;
    // Every selected row gets count copies, looked up by the row's "Shipment ID" cell.
    for (int row : browser->selectedRows())
        PrintPackingSlip(browser->cell(row, QStringLiteral("Shipment ID")), 0, count);
}

void frmShipPrint::PrintBOLCopies(QStringList& problems)
{
    auto* browser = forms::find<frmShipmentNavigator>();
    int count = 0;
    if (browser->currentRow() < 0 || !copies(txtBOLQty, QStringLiteral("bills of lading"), problems, &count))
        return;
    for (int row : browser->selectedRows())
        PrintBOL(browser->cell(row, QStringLiteral("Shipment ID")), 0, count);
}

void frmShipPrint::PrintInvoiceCopies(QStringList& problems)
{
    auto* browser = forms::find<frmShipmentNavigator>();
    int count = 0;
    if (browser->currentRow() < 0 || !copies(txtInvoiceQty, QStringLiteral("invoices"), problems, &count))
        return;
    for (int row : browser->selectedRows()) {
        const QString invoice = browser->cell(row, QStringLiteral("Invoice #"));
        // A row without an invoice number adds a problem naming its shipment; the remaining rows
        // still print.
        if (invoice.isEmpty()) {
            problems << kNoInvoice.arg(browser->cell(row, QStringLiteral("Shipment ID")));
            continue;
        }
        PrintInvoice(invoice, 0, count, 0);
    }
}
