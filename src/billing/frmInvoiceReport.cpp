/*
 * Dialog that fills a pick list with invoice numbers, checks the report permission when OK is
 * pressed and hands the chosen number to PrintInvoice before closing itself; Cancel only closes
 * it.
 */
#include "frmInvoiceReport.h"

#include "BillingText.h"
#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Helpers.h"
#include "InvoiceSearch.h"
#include "MainMod.h"
#include "Permissions.h"
#include "Prompter.h"
#include "ShipmentDocuments.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace billing;

frmInvoiceReport::frmInvoiceReport(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(kCaption);
    auto* Label1 = new QLabel(QStringLiteral("Invoice Number:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbInvoice = ui::pickList(this, "cmbInvoice", true);
    cmbInvoice->setMinimumWidth(140);
    btnOK = ui::button(this, "btnOK", QStringLiteral("Ok"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));
    btnOK->setDefault(true);
    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(cmbInvoice, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    g->addLayout(buttons, 1, 0, 1, 2);
    connect(btnOK, &QPushButton::clicked, this, &frmInvoiceReport::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmInvoiceReport::btnCancel_Click);
    // The fill runs inside guarded, so a failed query leaves the list empty instead of breaking
    // construction; gAccessDate is parsed as a short date before it is passed to invoiceNumbers.
    guarded([this] { ui::fill(cmbInvoice, invoiceNumbers(ParseShortDate(gAccessDate), 0)); });
    // Nothing is preselected, so pressing OK without a pick reaches the kSelectInvoice message.
    cmbInvoice->setCurrentIndex(-1);
}

void frmInvoiceReport::btnOK_Click()
{
    // The permission is checked on each OK, not when the dialog opens, so a user without it can
    // open the dialog and pick an invoice but is stopped here.
    if (!HasPermission(kInvoiceReportPermission)) {
        prompter().tell(kNoReportPermission, kNoPermissionTitle, Prompter::Icon::Warning);
        return;
    }
    const QString invoice = ui::chosenText(cmbInvoice);
    // An empty choice gets a message and the dialog stays open for another pick.
    if (invoice.isEmpty()) {
        prompter().tell(kSelectInvoice, kInvalidSelectionTitle);
        return;
    }
    PrintInvoice(invoice, -1, 1, 0);
    // The dialog closes only after PrintInvoice has returned.
    forms::close(this);
}

void frmInvoiceReport::btnCancel_Click()
{
    forms::close(this);
}
