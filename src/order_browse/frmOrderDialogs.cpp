/*
 * Provides three kinds of order document dialogs. The print selection prints the sales order,
 * acknowledgement and pick ticket for every order selected in the open order browser. A
 * single-order picker previews the sales order or back-order report. A pick ticket picker lists an
 * order's lines so the user can choose a subset. Each gates its documents on the report
 * permissions, and the pickers list orders from the user's access date on, newest first. The pick
 * ticket picker records the order's line version when it lists the lines and compares it again
 * before printing, listing the lines again if they changed.
 */
#include "frmOrderDialogs.h"

#include "BusyCursor.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Guard.h"
#include "Helpers.h"
#include "MainMod.h"
#include "OrderLineNumbers.h"
#include "OrderDocuments.h"
#include "Permissions.h"
#include "Prompter.h"
#include "Values.h"
#include "frmOrderNavigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNoPermission = QStringLiteral("You do not have permission to run this report.");
const QString kNoPermissionTitle = QStringLiteral("Invalid Permission");
const QString kInvalidSelection = QStringLiteral("Invalid Selection");
// %1 takes the order number in the pick ticket dialog's OK handler.
const QString kLinesMoved = QStringLiteral(
    "The lines of order %1 were changed on another workstation after they were listed here. They are listed again: "
    "choose the lines once more.");
const QString kLinesMovedTitle = QStringLiteral("Order Lines Changed");
const QString kBadCount = QStringLiteral("The number of copies must be a whole number from 1.");
const QString kBadCountTitle = QStringLiteral("Invalid Entry");

// The orders a user may see, newest first.
QStringList recentOrders()
{
    QStringList ids;
    guarded([&] {
        // An access date that does not parse falls back to the fixed early bound below, so orders
        // are then not limited by the access date.
        const QDate access = ParseShortDate(gAccessDate);
        ids = db::column(QStringLiteral("SELECT ID FROM Orders WHERE OrderDate >= ? ORDER BY ID DESC"),
                         {access.isValid() ? access : QDate(1900, 1, 1)});
    });
    return ids;
}

// A copy count: a whole number from 1, or nothing.
int copyCount(const QString& text)
{
    bool ok = false;
    // For example, " 3 " gives 3, while "0", "-2", "2.5" and "abc" all give 0, which the callers
    // treat as an invalid count.
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 1 ? n : 0;
}

} // namespace

// ---- Print Selection ---------------------------------------------------------------------------------------

frmOrderPrint::frmOrderPrint(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Print Selection"));
    setProperty("fixedBorder", true);
    auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    chkSalesOrder = check("chkSalesOrder", QStringLiteral("Sales Order"));
    chkAcknowledgement = check("chkAcknowledgement", QStringLiteral("Acknowledgement"));
    chkPickTicket = check("chkPickTicket", QStringLiteral("Pick Ticket"));
    txtSalesOrderQty = ui::textBox(this, "txtSalesOrderQty", 4);
    txtAcknowledgementQty = ui::textBox(this, "txtAcknowledgementQty", 4);
    txtPickTicketQty = ui::textBox(this, "txtPickTicketQty", 4);
    // Every quantity box starts at "1".
    for (QLineEdit* e : {txtSalesOrderQty, txtAcknowledgementQty, txtPickTicketQty}) {
        e->setText(QStringLiteral("1"));
        e->setMaximumWidth(60);
    }
    btnPrint = ui::button(this, "btnPrint", QStringLiteral("Print"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Each document gets one grid row with its check box, a "Qty" label and its quantity box; the
    // buttons take the next row across all three columns.
    for (auto [c, e] : {std::pair{chkSalesOrder, txtSalesOrderQty}, std::pair{chkAcknowledgement, txtAcknowledgementQty},
                        std::pair{chkPickTicket, txtPickTicketQty}}) {
        grid->addWidget(c, row, 0);
        grid->addWidget(new QLabel(QStringLiteral("Qty"), this), row, 1, Qt::AlignRight);
        grid->addWidget(e, row, 2);
        ++row;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, row, 0, 1, 3);
    connect(btnPrint, &QPushButton::clicked, this, &frmOrderPrint::btnPrint_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmOrderPrint::btnCancel_Click);

    bool salesOrder = false, pickTicket = false;
    // Permissions are read once, when the dialog is built. The acknowledgement shares the sales
    // order permission, and a failed lookup leaves both flags false, so those boxes stay disabled.
    guarded([&] {
        salesOrder = HasPermission(QStringLiteral("Sales Order Report"));
        pickTicket = HasPermission(QStringLiteral("Pick Ticket Report"));
    });
    chkSalesOrder->setEnabled(salesOrder);
    chkAcknowledgement->setEnabled(salesOrder);
    chkPickTicket->setEnabled(pickTicket);
}

void frmOrderPrint::btnPrint_Click()
{
    auto* browser = forms::find<frmOrderNavigator>();
    // Without an open order browser there are no selected orders to print, so the dialog just
    // closes.
    if (!gOrderNavigatorOpen || !browser) {
        forms::close(this);
        return;
    }
    // An empty box takes the default; every count is checked before anything prints.
    struct Job {
        QCheckBox* box;
        QLineEdit* qty;
        QString defaultQty;
    };
    // The sales order and acknowledgement default to the global print quantity read at click time;
    // the pick ticket defaults to one copy.
    const Job jobs[] = {{chkSalesOrder, txtSalesOrderQty, QString::number(gSalesOrderPrintQty)},
                        {chkAcknowledgement, txtAcknowledgementQty, QString::number(gSalesOrderPrintQty)},
                        {chkPickTicket, txtPickTicketQty, QStringLiteral("1")}};
    // For example, an empty or blank sales order box is filled with the global quantity, while "0"
    // stops here with the focus in that box and nothing printed.
    for (const Job& j : jobs) {
        if (!j.box->isChecked() || !j.box->isEnabled())
            continue;
        if (j.qty->text().trimmed().isEmpty())
            j.qty->setText(j.defaultQty);
        if (copyCount(j.qty->text()) == 0) {
            prompter().tell(kBadCount, kBadCountTitle);
            j.qty->setFocus();
            j.qty->selectAll();
            return;
        }
    }
    QStringList ids;
    // With no current row no order is taken, and the dialog then closes without printing anything.
    if (browser->currentRow() >= 0)
        for (int row : browser->selectedRows())
            ids << browser->orderId(row);
    // The first document that cannot be printed ends the run: the user has been told why once, not once for
    // every document of every order, and the dialog stays open for another try. Each document offers the
    // printer choice first.
    for (int k = 0; k < 3; ++k) {
        // Here k indexes jobs: 0 is the sales order, 1 the acknowledgement and 2 the pick ticket.
        // Each document is printed for all orders before the next document starts.
        const Job& j = jobs[k];
        if (!j.box->isChecked() || !j.box->isEnabled())
            continue;
        const int copies = copyCount(j.qty->text());
        for (const QString& id : ids) {
            bool printed = false;
            if (k == 0) {
                QString title;
                // An empty title selects the sales order; previewFlag 0 offers the printer choice
                // and then prints.
                printed = PrintSalesOrder(id, copies, 0, title);
            } else if (k == 1) {
                QString title = QStringLiteral("ACKNOWLEDGEMENT");
                // The "ACKNOWLEDGEMENT" title selects the acknowledgement and its footer.
                printed = PrintSalesOrder(id, copies, 0, title);
            } else {
                printed = PrintPickTicket(id, 0, copies);
            }
            // Documents printed before the failure stay printed, so another click prints them
            // again.
            if (!printed)
                return;
        }
    }
    // The dialog closes only after every chosen document has printed for every order.
    forms::close(this);
}

void frmOrderPrint::btnCancel_Click()
{
    forms::close(this);
}

// ---- Sales Order Report / Sales Order Back Order Report ----------------------------------------------------

frmOrderReportDialog::frmOrderReportDialog(const QString& caption, bool backOrder, QWidget* parent)
    : QWidget(parent), backOrder_(backOrder)
{
    setWindowTitle(caption);
    setProperty("fixedBorder", true);
    cmbOrdersID = ui::pickList(this, "cmbOrdersID", true);
    cmbOrdersID->setMinimumWidth(120);
    btnOK = ui::button(this, "btnOK", QStringLiteral("Ok"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Order Number:"), this), 0, 0);
    layout->addWidget(cmbOrdersID, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons, 1, 0, 1, 2);
    connect(btnOK, &QPushButton::clicked, this, &frmOrderReportDialog::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmOrderReportDialog::btnCancel_Click);
    ui::fill(cmbOrdersID, recentOrders());
    // No order starts chosen, so OK without a pick is refused.
    cmbOrdersID->setCurrentIndex(-1);
}

void frmOrderReportDialog::btnOK_Click()
{
    bool allowed = false;
    // A failed permission lookup ends the click with the dialog still open.
    if (!guarded([&] { allowed = HasPermission(QStringLiteral("Sales Order Report")); }))
        return;
    if (!allowed) {
        prompter().tell(kNoPermission, kNoPermissionTitle, Prompter::Icon::Warning);
        return;
    }
    const QString id = ui::chosenText(cmbOrdersID);
    if (id.isEmpty()) {
        prompter().tell(QStringLiteral("You must select an Order."), kInvalidSelection);
        return;
    }
    // backOrder_ is fixed by the subclass constructor; the back-order report is checked against
    // the Sales Order Report permission too.
    if (backOrder_) {
        ShowSalesOrderBOReport(id);
    } else {
        QString title;
        // A previewFlag of -1 is non-zero, so the sales order is previewed; the empty title
        // selects the sales order layout.
        PrintSalesOrder(id, gSalesOrderPrintQty, -1, title);
    }
    // The dialog closes whatever PrintSalesOrder returned.
    forms::close(this);
}

void frmOrderReportDialog::btnCancel_Click()
{
    forms::close(this);
}

frmSalesOrderRpt::frmSalesOrderRpt(QWidget* parent)
    : frmOrderReportDialog(QStringLiteral("Sales Order Report"), false, parent)
{
}

frmSalesOrderBORpt::frmSalesOrderBORpt(QWidget* parent)
    : frmOrderReportDialog(QStringLiteral("Sales Order Back Order Report"), true, parent)
{
}

// ---- Pick Ticket Report ------------------------------------------------------------------------------------

frmPickTicketRpt::frmPickTicketRpt(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Pick Ticket Report"));
    setProperty("fixedBorder", true);
    cmbOrders = ui::pickList(this, "cmbOrders", true);
    cmbOrders->setMinimumWidth(120);
    cmbRow = new QListWidget(this);
    cmbRow->setObjectName(QStringLiteral("cmbRow"));
    // MultiSelection lets each click toggle a line without modifier keys.
    cmbRow->setSelectionMode(QAbstractItemView::MultiSelection);
    cmbRow->setMinimumWidth(320);
    btnOK = ui::button(this, "btnOK", QStringLiteral("Ok"));
    btnCancel = ui::button(this, "btnCancel", QStringLiteral("Cancel"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Order Number:"), this), 0, 0);
    layout->addWidget(cmbOrders, 0, 1);
    layout->addWidget(cmbRow, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons, 2, 0, 1, 2);
    ui::fill(cmbOrders, recentOrders());
    cmbOrders->setCurrentIndex(-1);
    // Each change of the chosen order lists that order's lines again.
    connect(cmbOrders, &QComboBox::currentIndexChanged, this, [this] { cmbOrders_Click(); });
    connect(btnOK, &QPushButton::clicked, this, &frmPickTicketRpt::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmPickTicketRpt::btnCancel_Click);
}

void frmPickTicketRpt::PresetOrder(const QString& orderId)
{
    const int i = cmbOrders->findText(orderId.trimmed());
    if (i < 0)
        return; // not in the list: before the user's access date
    // Setting the index already current emits no change signal, so the lines are listed directly
    // instead.
    if (cmbOrders->currentIndex() == i)
        cmbOrders_Click();
    else
        cmbOrders->setCurrentIndex(i);
}

void frmPickTicketRpt::cmbOrders_Click()
{
    const QString id = ui::chosenText(cmbOrders);
    // Clearing the order choice returns here and leaves the previous order's lines listed.
    if (id.isEmpty())
        return;
    cmbRow->clear();
    rowIds_.clear();
    guarded([&] {
        // The version is read before the lines, so a change in between shows up as a mismatch when
        // OK is clicked.
        lineVersion_ = orderlines::lineVersion(id.toLongLong());
        db::Query q(QStringLiteral("SELECT ItemNumber, ItemName, Quantity FROM OrderItems WHERE OrderID = ? "
                                   "ORDER BY ItemNumber"),
                    {id.toLongLong()});
        q.exec();
        while (q.next()) {
            const QString number = db::numberText(q.value(0));
            cmbRow->addItem(number + QStringLiteral(" - ") + db::text(q.value(1)) + QStringLiteral(" - ")
                            + db::numberText(q.value(2)));
            // rowIds_ runs parallel to the list items: item i shows the line whose number is
            // rowIds_[i].
            rowIds_ << number;
        }
    });
}

void frmPickTicketRpt::btnOK_Click()
{
    bool allowed = false;
    if (!guarded([&] { allowed = HasPermission(QStringLiteral("Pick Ticket Report")); }))
        return;
    if (!allowed) {
        prompter().tell(kNoPermission, kNoPermissionTitle, Prompter::Icon::Warning);
        return;
    }
    const QString id = ui::chosenText(cmbOrders);
    if (id.isEmpty()) {
        prompter().tell(QStringLiteral("You must select an Invoice."), kInvalidSelection);
        return;
    }
    QStringList chosen;
    // The second bound keeps the index inside rowIds_ even if the two lists differ in length.
    for (int i = 0; i < cmbRow->count() && i < rowIds_.size(); ++i)
        if (cmbRow->item(i)->isSelected())
            chosen << rowIds_[i];
    // The lines are chosen by number: once a line moved, the numbers chosen name other lines.
    bool moved = false;
    // The version is checked again only when lines were chosen, because an empty choice takes
    // every stocked line and no line numbers are involved.
    if (!chosen.isEmpty() && !guarded([&] { moved = orderlines::lineVersion(id.toLongLong()) != lineVersion_; }))
        return;
    if (moved) {
        // Listing again clears the selection and records the current version, so the next OK
        // compares against it.
        cmbOrders_Click();
        prompter().tell(kLinesMoved.arg(id), kLinesMovedTitle);
        return;
    }
    // No line chosen: every stocked line.
    PrintPickTicketForOrder(id, -1, 1, chosen.join(QLatin1Char(',')));
}

void frmPickTicketRpt::btnCancel_Click()
{
    forms::close(this);
}
