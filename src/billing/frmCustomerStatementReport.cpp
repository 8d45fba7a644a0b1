/*
 * Builds the customer statements dialog: a customer pick list, a date range, a zero-balance box
 * and OK and Cancel buttons in one grid layout. OK tests the statement permission, hands the
 * choices to ShowCustomerStatements and closes the form; Cancel only closes it.
 */
#include "frmCustomerStatementReport.h"

#include "BillingText.h"
#include "ControlKit.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Helpers.h"
#include "Permissions.h"
#include "Prompter.h"
#include "ReceivablesReports.h"
#include "ReportQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace billing;

frmCustomerStatementReport::frmCustomerStatementReport(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(kCaption);
    auto* Label3 = new QLabel(QStringLiteral("Customer"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    auto* Label1 = new QLabel(QStringLiteral("Begin Date"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Label2 = new QLabel(QStringLiteral("End Date"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmbCustomer = ui::pickList(this, "cmbCustomer", true);
    cmbCustomer->setMinimumWidth(240);
    dtStart = ui::datePicker(this, "dtStart", QDate::currentDate());
    dtEnd = ui::datePicker(this, "dtEnd", QDate::currentDate());
    chkZeroBalance = new QCheckBox(QStringLiteral("Print Zero Balance Statements"), this);
    chkZeroBalance->setObjectName(QStringLiteral("chkZeroBalance"));
    btnOK = ui::button(this, "btnOK", QStringLiteral("Ok"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));
    btnOK->setDefault(true);
    auto* g = new QGridLayout(this);
    g->addWidget(Label3, 0, 0);
    g->addWidget(cmbCustomer, 0, 1);
    g->addWidget(Label1, 1, 0);
    g->addWidget(dtStart, 1, 1, Qt::AlignLeft);
    g->addWidget(Label2, 2, 0);
    g->addWidget(dtEnd, 2, 1, Qt::AlignLeft);
    g->addWidget(chkZeroBalance, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    g->addLayout(buttons, 4, 0, 1, 2);
    connect(btnOK, &QPushButton::clicked, this, &frmCustomerStatementReport::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmCustomerStatementReport::btnCancel_Click);

    // The all-customers entry always heads the list; the guard lets a failed name query leave it
    // as the only choice.
    QStringList names{report::sentinel::kAllCustomers};
    guarded([&] { names += db::column(QStringLiteral("SELECT Name FROM Customer ORDER BY Name")); });
    ui::fill(cmbCustomer, names);
    cmbCustomer->setCurrentIndex(0);
}

void frmCustomerStatementReport::btnOK_Click()
{
    // Without the permission the user is told and the form stays open with its choices.
    if (!HasPermission(kStatementPermission)) {
        prompter().tell(kNoReportPermission, kNoPermissionTitle, Prompter::Icon::Warning);
        return;
    }
    // Both dates go as short date text, and the zero-balance flag is -1 when the box is in any
    // state but unchecked, 0 otherwise.
    ShowCustomerStatements(cmbCustomer->currentText(), ShortDate(dtStart->date()), ShortDate(dtEnd->date()),
                           chkZeroBalance->checkState() != Qt::Unchecked ? -1 : 0);
    // The form closes only after the report has been handed off; a refused permission never
    // reaches here.
    forms::close(this);
}

void frmCustomerStatementReport::btnCancel_Click()
{
    forms::close(this);
}
