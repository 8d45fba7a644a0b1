/*
 * Builds the requisition search form and settles requisitions from it. All criteria and command
 * buttons sit in Frame1, and two grids hold the requisitions and the lines of the one moved to. A
 * search builds a ReqSearch from the controls and fills vsfgOrders, reading requisition IDs and
 * statuses from fixed ReqColumn positions. Deny and Convert to SO both first pass guardedCurrent,
 * which requires a current row, an allowed status and the user's confirmation. They then act, and
 * refresh the grid from the same criteria.
 */
#include "frmOrderReqNavigator.h"

#include "BusyCursor.h"
#include "ControlKit.h"
#include "Db.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "OrderBrowse.h"
#include "Prompter.h"
#include "ReqBrowse.h"
#include "SelectOnFocus.h"
#include "Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace req_browse;

namespace {

// Numeric text is shown with thousands separators and two decimals, so "1234.5" becomes
// "1,234.50"; other text is left unchanged.
QString numberCell(const QString& text)
{
    double v = 0;
    return IsNumber(text, &v) ? FormatNumber(v, QStringLiteral("#,##0.00")) : text;
}

} // namespace

// Top left of the main window, nine tenths of its height.
frmOrderReqNavigator::frmOrderReqNavigator(QWidget* parent) : NavigatorFrame(parent, kTitle, 1100)
{
    Frame1 = searchBox();
    cmbCustomer = ui::pickList(Frame1, "cmbCustomer", true);
    cmbCustomer->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Harbor Upholstery Company")));
    cmbStatus = ui::pickList(Frame1, "cmbStatus", true);
    txtOrderNumber = ui::textBox(Frame1, "txtOrderNumber", 50);
    selectAllOnFocus(txtOrderNumber);
    cmbSalesRep = ui::pickList(Frame1, "cmbSalesRep", true);
    chkOrderDate = new QCheckBox(QStringLiteral("Order Date"), Frame1);
    chkOrderDate->setObjectName(QStringLiteral("chkOrderDate"));
    dtStartDate = ui::datePicker(Frame1, "dtStartDate", QDate::currentDate());
    dtEndDate = ui::datePicker(Frame1, "dtEndDate", QDate::currentDate());
    btnFind = findButton(Frame1);
    btnClear = clearButton(Frame1);
    btnExit = exitButton(Frame1);
    btnDeny = ui::button(Frame1, "btnDeny", QStringLiteral("Deny Requisition"));
    cmbConvert = ui::button(Frame1, "cmbConvert", QStringLiteral("Convert to SO"));

    QGridLayout* fields = searchFields();
    fields->addWidget(caption(QStringLiteral("Customer")), 0, 0, Qt::AlignRight);
    fields->addWidget(cmbCustomer, 0, 1);
    fields->addWidget(caption(QStringLiteral("Status")), 1, 0, Qt::AlignRight);
    fields->addWidget(cmbStatus, 1, 1);
    fields->addWidget(caption(QStringLiteral("Order Number")), 0, 2, Qt::AlignRight);
    fields->addWidget(txtOrderNumber, 0, 3);
    fields->addWidget(caption(QStringLiteral("Sales Rep")), 1, 2, Qt::AlignRight);
    fields->addWidget(cmbSalesRep, 1, 3);
    auto* dates = new QHBoxLayout;
    dates->addWidget(chkOrderDate);
    dates->addWidget(dtStartDate);
    dates->addWidget(caption(QStringLiteral("to")));
    dates->addWidget(dtEndDate);
    dates->addStretch(); // the dates keep their own width
    fields->addLayout(dates, 2, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnFind, btnClear, btnDeny, cmbConvert})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnExit);
    fields->addLayout(buttons, 3, 0, 1, 4);
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(3, 2);

    Frame2 = resultBox("Frame2", QStringLiteral("Requisitions"), "vsfgOrders", &vsfgOrders);
    Frame3 = resultBox("Frame3", QStringLiteral("Line Items"), "vsfgItems", &vsfgItems);
    // The command buttons are already inside Frame1's layout, so no separate button row is passed.
    layOut(Frame1, nullptr);

    wire([this] { btnFind_Click(); }, {txtOrderNumber}, [this] { btnClear_Click(); },
         [this](int row) { ShowOrderItems(row); });
    connect(btnDeny, &QPushButton::clicked, this, &frmOrderReqNavigator::btnDeny_Click);
    connect(cmbConvert, &QPushButton::clicked, this, &frmOrderReqNavigator::cmbConvert_Click);

    // Filled only after wiring, so resetting the choices happens with the handlers already
    // connected.
    FillFilterLists();
    emptyGrids();
}

void frmOrderReqNavigator::FillFilterLists()
{
    // Statuses fill outside the guarded block, so they appear even when the database reads fail.
    ui::fill(cmbStatus, statusWords());
    guarded([this] {
        // Unlike the order navigator, this customer list includes inactive customers.
        ui::fill(cmbCustomer, db::column(QStringLiteral("SELECT Name FROM Customer ORDER BY Name")));
        const order_browse::SalesReps reps = order_browse::activeSalesReps();
        salesRepIds_ = reps.ids;
        ui::fill(cmbSalesRep, reps.names);
    });
    for (QComboBox* c : {cmbCustomer, cmbStatus, cmbSalesRep})
        c->setCurrentIndex(-1);
    dtStartDate->setDate(QDate::currentDate());
    dtEndDate->setDate(QDate::currentDate());
}

void frmOrderReqNavigator::btnFind_Click()
{
    UpdateGrids();
}

void frmOrderReqNavigator::UpdateGrids()
{
    ReqSearch s;
    s.customer = ui::chosenText(cmbCustomer);
    s.status = ui::chosenText(cmbStatus);
    s.byDate = chkOrderDate->isChecked();
    s.start = dtStartDate->date();
    s.end = dtEndDate->date();
    s.orderNumber = txtOrderNumber->text();
    const int rep = cmbSalesRep->currentIndex();
    // An ID is set only for a chosen rep inside salesRepIds_; otherwise salesRepId keeps its
    // default.
    if (rep >= 0 && rep < salesRepIds_.size())
        s.salesRepId = salesRepIds_[rep].toLongLong();
    guarded([&] {
        BusyCursor busy;
        fillGrid(vsfgOrders, headings(), rows(s));
        vsfgOrders->setColumnDisplayFormat(ReqColumn::Total, ui::priceText);
        vsfgOrders->fitWidths();
        // The lines grid is emptied because the requisition it showed may have left the list.
        emptyLines();
    });
}

void frmOrderReqNavigator::ShowOrderItems(int row)
{
    if (row < 0 || row >= vsfgOrders->rowCount())
        return;
    // The ID and order number come from fixed ReqColumn positions, not from headings.
    const qint64 id = vsfgOrders->text(row, ReqColumn::ReqID).toLongLong();
    Frame3->setTitle(QStringLiteral("Requisition ") + vsfgOrders->text(row, ReqColumn::OrderNumber)
                     + QStringLiteral(" Line Items"));
    guarded([&] {
        fillGrid(vsfgItems, lineHeadings(), lines(id));
        vsfgItems->setColumnDisplayFormat(5, ui::priceText);
        vsfgItems->setColumnDisplayFormat(6, ui::priceText);
        // Columns 7 to 10 show numeric cells with two decimals through numberCell.
        for (int c = 7; c <= 10; ++c)
            vsfgItems->setColumnDisplayFormat(c, numberCell);
        vsfgItems->fitWidths();
    });
}

void frmOrderReqNavigator::btnClear_Click()
{
    cmbStatus->setCurrentIndex(-1);
    cmbCustomer->setCurrentIndex(-1);
    cmbSalesRep->setCurrentIndex(-1);
    txtOrderNumber->clear();
    chkOrderDate->setChecked(false);
    emptyGrids();
}

qint64 frmOrderReqNavigator::guardedCurrent(bool deny)
{
    const int row = vsfgOrders->currentRowIndex();
    if (row < 0 || row >= vsfgOrders->rowCount()) {
        prompter().tell(kNoneSelected, kNoneSelectedTitle);
        // 0 means refused; both callers stop when they get it.
        return 0;
    }
    // checkStatus judges the grid's status for the chosen action, and tell stops the action when
    // the check fails.
    if (!tell(checkStatus(vsfgOrders->text(row, ReqColumn::Status), deny)))
        return 0;
    // The user must confirm, with the question that matches deny or convert.
    if (!prompter().ask(deny ? kDenyAsk : kConvertAsk, deny ? kDenyAskTitle : kConvertAskTitle))
        return 0;
    return vsfgOrders->text(row, ReqColumn::ReqID).toLongLong();
}

void frmOrderReqNavigator::btnDeny_Click()
{
    const qint64 id = guardedCurrent(true);
    if (id == 0)
        return;
    Outcome o;
    if (!guarded([&] { o = deny(id); }))
        return;
    tell(o); // settled elsewhere meanwhile: told, and the grid shows it
    UpdateGrids();
}

void frmOrderReqNavigator::cmbConvert_Click()
{
    const qint64 id = guardedCurrent(false);
    if (id == 0)
        return;
    Outcome o;
    // The requisition is checked again against the database just before converting.
    if (!guarded([&] { o = stillOpen(id, false); }))
        return;
    // When it is no longer open, the user has been told, and the refresh shows its current status.
    if (!tell(o)) {
        UpdateGrids();
        return;
    }
    // Order entry fills a new order from the requisition; saving that order marks it "Approved".
    if (QWidget* entry = forms::open(QStringLiteral("frmOrderEntry")))
        QMetaObject::invokeMethod(entry, "LoadRequisition", Q_ARG(qint64, id));
    // The list is refreshed after order entry opens.
    UpdateGrids();
}

