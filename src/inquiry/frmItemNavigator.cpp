#include "frmItemNavigator.h"

#include "BusyCursor.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "ItemInquiry.h"
#include "ItemReports.h"
#include "Permissions.h"
#include "Prompter.h"
#include "StockArea.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace inquiry;

namespace {

Grid* detailGrid(QWidget* parent, const char* name)
{
    auto* g = new Grid(parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

bool permitted(const QString& permission)
{
    if (HasPermission(permission))
        return true;
    prompter().tell(refusal::kScreen, refusal::kTitle, Prompter::Icon::Warning);
    return false;
}

} // namespace

frmItemNavigator::frmItemNavigator(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Item Navigator"));
    // Top left of the main window, nine tenths of its height.
    setProperty("navigatorWidth", 1100);
    area_ = new StockArea(StockKind::Navigator, this);
    btnPrintSO = ui::button(area_->Frame1, "btnPrintSO", QStringLiteral("Print SO's"));
    Command1 = ui::button(area_->Frame1, "Command1", QStringLiteral("Print SO Grid"));
    btnPrintPickTicket = ui::button(area_->Frame1, "btnPrintPickTicket", QStringLiteral("Print PT"));
    btnPrintRollGrid = ui::button(area_->Frame1, "btnPrintRollGrid", QStringLiteral("Print Roll Grid"));
    for (QPushButton* b : {btnPrintSO, Command1, btnPrintPickTicket, btnPrintRollGrid})
        area_->buttonRow()->addWidget(b);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    vsfgSalesOrders = detailGrid(SSTab1, "vsfgSalesOrders");
    vsfgPurchaseOrders = detailGrid(SSTab1, "vsfgPurchaseOrders");
    vsfgRolls = detailGrid(SSTab1, "vsfgRolls");
    SSTab1->addTab(vsfgSalesOrders, QStringLiteral("Sales Orders"));
    SSTab1->addTab(vsfgPurchaseOrders, QStringLiteral("Purchase Orders "));
    SSTab1->addTab(vsfgRolls, QStringLiteral("Rolls"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area_, 1);
    layout->addWidget(SSTab1, 1);

    connect(area_, &StockArea::exitClicked, this, [this] { forms::close(this); });
    connect(area_->btnClear, &QPushButton::clicked, this, [this] { ClearFilters(); });
    connect(area_, &StockArea::itemChosen, this, [this](qint64 id) {
        UpdateSalesOrderGrid(id);
        UpdatePurchaseOrderGrid(id);
        UpdateRollGrid(id);
    });
    connect(area_, &StockArea::itemActivated, this, &frmItemNavigator::vsfgItems_DblClick);
    connect(vsfgSalesOrders, &Grid::rowActivated, this, [this] { vsfgSalesOrders_DblClick(); });
    connect(vsfgPurchaseOrders, &Grid::rowActivated, this, [this] { vsfgPurchaseOrders_DblClick(); });
    connect(btnPrintSO, &QPushButton::clicked, this, [this] { btnPrintSO_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(btnPrintPickTicket, &QPushButton::clicked, this, [this] { btnPrintPickTicket_Click(); });
    connect(btnPrintRollGrid, &QPushButton::clicked, this, [this] { btnPrintRollGrid_Click(); });
}

void frmItemNavigator::UpdateItemGrid()
{
    area_->UpdateItemGrid();
}

void frmItemNavigator::ClearFilters()
{
    for (Grid* g : {vsfgSalesOrders, vsfgPurchaseOrders, vsfgRolls}) {
        g->setHeadings({});
        g->clearRows();
    }
}

void frmItemNavigator::UpdateSalesOrderGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        fillDetailGrid(vsfgSalesOrders, ItemInquiry::salesLineHeadings(), ItemInquiry::salesLines(itemId),
                       SalesLineColumn::Memo);
        for (int c = SalesLineColumn::Subtotal; c <= SalesLineColumn::Total; ++c)
            vsfgSalesOrders->setColumnDisplayFormat(c, moneyDisplay);
        vsfgSalesOrders->setColumnHidden(SalesLineColumn::Memo, true);
        vsfgSalesOrders->setColumnHidden(SalesLineColumn::OrderId, true);
        vsfgSalesOrders->fitWidths();
    });
}

void frmItemNavigator::UpdatePurchaseOrderGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        fillDetailGrid(vsfgPurchaseOrders, ItemInquiry::purchaseLineHeadings(), ItemInquiry::purchaseLines(itemId),
                       PurchaseLineColumn::DueDate);
        const bool costs = HasPermission(QStringLiteral("Item Entry"));
        for (int c = PurchaseLineColumn::Subtotal; c <= PurchaseLineColumn::Total; ++c) {
            vsfgPurchaseOrders->setColumnDisplayFormat(c, moneyDisplay);
            vsfgPurchaseOrders->setColumnHidden(c, !costs);
        }
        vsfgPurchaseOrders->fitWidths();
    });
}

void frmItemNavigator::UpdateRollGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        fillDetailGrid(vsfgRolls, ItemInquiry::rollHeadings(), ItemInquiry::rolls(itemId), RollColumn::Printed);
    });
}

void frmItemNavigator::vsfgItems_DblClick(int row)
{
    const qint64 id = area_->itemIdOf(row);
    if (id == 0)
        return;
    if (QWidget* entry = forms::open(QStringLiteral("frmItemEntry")))
        QMetaObject::invokeMethod(entry, "ShowItem", Q_ARG(qint64, id));
}

void frmItemNavigator::vsfgSalesOrders_DblClick()
{
    guarded([this] {
        if (!permitted(QStringLiteral("Order Entry")))
            return;
        const int row = vsfgSalesOrders->currentRowIndex();
        const qint64 orderId =
            row >= 0 ? static_cast<qint64>(ValueOrZero(vsfgSalesOrders->text(row, SalesLineColumn::OrderId))) : 0;
        if (QWidget* entry = forms::open(QStringLiteral("frmOrderEntry")))
            QMetaObject::invokeMethod(entry, "OpenOrder", Q_ARG(qint64, orderId));
    });
}

void frmItemNavigator::vsfgPurchaseOrders_DblClick()
{
    guarded([this] {
        if (!permitted(QStringLiteral("Purchase Order Entry")))
            return;
        const int row = vsfgPurchaseOrders->currentRowIndex();
        // The whole number, however large: purchase order 40000 opens purchase order 40000.
        const qint64 po =
            row >= 0 ? static_cast<qint64>(ValueOrZero(vsfgPurchaseOrders->text(row, PurchaseLineColumn::PO))) : 0;
        if (QWidget* entry = forms::open(QStringLiteral("frmPurchaseOrderEntry")))
            QMetaObject::invokeMethod(entry, "OpenPurchaseOrder", Q_ARG(qint64, po));
    });
}

QString frmItemNavigator::documentName() const
{
    return QStringLiteral("Item Navigator - ") + area_->itemNameOf(area_->vsfgItems->currentRowIndex());
}

void frmItemNavigator::btnPrintSO_Click()
{
    const int row = area_->vsfgItems->currentRowIndex();
    const qint64 id = area_->itemIdOf(row);
    if (id == 0)
        return;
    guarded([&] { ShowItemNavSOReport(id, area_->itemNameOf(row)); });
}

void frmItemNavigator::Command1_Click()
{
    if (vsfgSalesOrders->rowCount() == 0)
        return;
    const QList<int> leftOut{SalesLineColumn::Phone,    SalesLineColumn::Status,  SalesLineColumn::SalesType,
                             SalesLineColumn::SalesRep, SalesLineColumn::Term,    SalesLineColumn::Subtotal,
                             SalesLineColumn::Freight,  SalesLineColumn::Misc,    SalesLineColumn::Total};
    QList<bool> wasHidden;
    for (int c : leftOut) {
        wasHidden << vsfgSalesOrders->isColumnHidden(c);
        vsfgSalesOrders->setColumnHidden(c, true);
    }
    GridPrint settings;
    settings.title = documentName();
    settings.orientation = QPageLayout::Portrait;
    settings.marginLeftRight = 500;
    settings.marginTopBottom = 500;
    settings.showDialog = true;
    vsfgSalesOrders->print(settings, this);
    for (int i = 0; i < leftOut.size(); ++i)
        vsfgSalesOrders->setColumnHidden(leftOut[i], wasHidden[i]);
}

void frmItemNavigator::btnPrintRollGrid_Click()
{
    if (vsfgRolls->rowCount() == 0)
        return;
    GridPrint settings;
    settings.title = documentName();
    settings.orientation = QPageLayout::Portrait;
    settings.marginLeftRight = 500;
    settings.marginTopBottom = 500;
    settings.showDialog = true;
    vsfgRolls->print(settings, this);
}

void frmItemNavigator::btnPrintPickTicket_Click()
{
    const int row = vsfgSalesOrders->currentRowIndex();
    if (row < 0)
        return;
    const QString orderId = vsfgSalesOrders->text(row, SalesLineColumn::OrderId);
    guarded([&] { PrintPickTicketFromNavigator(orderId); });
}
