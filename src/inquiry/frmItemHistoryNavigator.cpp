#include "frmItemHistoryNavigator.h"

#include "BusyCursor.h"
#include "Forms.h"
#include "Grid.h"
#include "Guard.h"
#include "Helpers.h"
#include "ItemInquiry.h"
#include "Permissions.h"
#include "Prompter.h"
#include "StockArea.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace inquiry;

frmItemHistoryNavigator::frmItemHistoryNavigator(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Item History Navigator"));
    // Top left of the main window, nine tenths of its height.
    setProperty("navigatorWidth", 1100);
    area_ = new StockArea(StockKind::History, this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto grid = [this](const char* name) {
        auto* g = new Grid(SSTab1);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    vsfgShipments = grid("vsfgShipments");
    vsfgPurchaseOrders = grid("vsfgPurchaseOrders");
    vsfgAdjustments = grid("vsfgAdjustments");
    SSTab1->addTab(vsfgShipments, QStringLiteral("Shipments"));
    SSTab1->addTab(vsfgPurchaseOrders, QStringLiteral("PO Receipts"));
    SSTab1->addTab(vsfgAdjustments, QStringLiteral("Adjustments"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area_, 1);
    layout->addWidget(SSTab1, 1);

    connect(area_, &StockArea::exitClicked, this, [this] { forms::close(this); });
    connect(area_->btnClear, &QPushButton::clicked, this, [this] { ClearFilters(); });
    connect(area_, &StockArea::itemChosen, this, [this](qint64 id) {
        UpdateShipmentGrid(id);
        UpdatePurchaseOrderGrid(id);
        UpdateAdjustmentsGrid(id);
    });
    connect(vsfgShipments, &Grid::rowActivated, this, [this] { vsfgShipments_DblClick(); });
    connect(vsfgPurchaseOrders, &Grid::rowActivated, this, [this] { vsfgPurchaseOrders_DblClick(); });
}

void frmItemHistoryNavigator::UpdateItemGrid()
{
    area_->UpdateItemGrid();
}

void frmItemHistoryNavigator::ClearFilters()
{
    for (Grid* g : {vsfgShipments, vsfgPurchaseOrders, vsfgAdjustments}) {
        g->setHeadings({});
        g->clearRows();
    }
}

void frmItemHistoryNavigator::UpdateShipmentGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        fillDetailGrid(vsfgShipments, ItemInquiry::shipmentHeadings(), ItemInquiry::shipments(itemId),
                       ShipmentColumn::Count);
    });
}

void frmItemHistoryNavigator::UpdatePurchaseOrderGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        fillDetailGrid(vsfgPurchaseOrders, ItemInquiry::receiptHeadings(), ItemInquiry::receipts(itemId),
                       ReceiptColumn::Count);
    });
}

void frmItemHistoryNavigator::UpdateAdjustmentsGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        fillDetailGrid(vsfgAdjustments, ItemInquiry::adjustmentHeadings(), ItemInquiry::adjustments(itemId),
                       AdjustmentColumn::Count);
    });
}

void frmItemHistoryNavigator::vsfgShipments_DblClick()
{
    guarded([this] {
        if (!HasPermission(QStringLiteral("Shipment Entry"))) {
            prompter().tell(refusal::kScreen, refusal::kTitle, Prompter::Icon::Warning);
            return;
        }
        const int row = vsfgShipments->currentRowIndex();
        const QString shipment = row >= 0 ? vsfgShipments->text(row, ShipmentColumn::Shipment) : QString();
        if (QWidget* entry = forms::open(QStringLiteral("frmShipmentEntry")))
            QMetaObject::invokeMethod(entry, "OpenShipment", Q_ARG(QString, shipment));
    });
}

void frmItemHistoryNavigator::vsfgPurchaseOrders_DblClick()
{
    guarded([this] {
        if (!HasPermission(QStringLiteral("Purchase Order Entry"))) {
            prompter().tell(refusal::kScreen, refusal::kTitle, Prompter::Icon::Warning);
            return;
        }
        const int row = vsfgPurchaseOrders->currentRowIndex();
        // The whole number, however large: purchase order 40000 opens purchase order 40000.
        const qint64 po =
            row >= 0 ? static_cast<qint64>(ValueOrZero(vsfgPurchaseOrders->text(row, ReceiptColumn::PO))) : 0;
        if (QWidget* entry = forms::open(QStringLiteral("frmPurchaseOrderEntry")))
            QMetaObject::invokeMethod(entry, "OpenPurchaseOrder", Q_ARG(qint64, po));
    });
}
