/*
 * Fills the history navigator's tabs: shipments on the left, purchase order receipts in the
 * middle, adjustments on the right. Each item choice refreshes all three from ItemInquiry, each in
 * its own guarded call. Double-clicking a shipment line opens Shipment Entry at that shipment.
 */
#include "frmItemHistoryNavigator.h"

#include "BusyCursor.h"
#include "Grid.h"
#include "Guard.h"
#include "ItemInquiry.h"
#include "StockArea.h"

#include <tuple>

using namespace inquiry;

frmItemHistoryNavigator::frmItemHistoryNavigator(QWidget* parent)
    : StockNavigator(parent, QStringLiteral("Item History Navigator"), StockKind::History, ReceiptColumn::PO)
{
    // This form adds no buttons of its own, so the tabs are made straight away.
    std::tie(vsfgShipments, vsfgAdjustments) = detailTabs({"vsfgShipments", QStringLiteral("Shipments")},
                                                          QStringLiteral("PO Receipts"),
                                                          {"vsfgAdjustments", QStringLiteral("Adjustments")});
    connect(vsfgShipments, &Grid::rowActivated, this, [this] { vsfgShipments_DblClick(); });
}

void frmItemHistoryNavigator::showItem(qint64 itemId)
{
    UpdateShipmentGrid(itemId);
    UpdatePurchaseOrderGrid(itemId);
    UpdateAdjustmentsGrid(itemId);
}

void frmItemHistoryNavigator::UpdateShipmentGrid(qint64 itemId)
{
    guarded([&] {
        BusyCursor busy;
        // Passing Count as the limit centres every column of the grid.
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
    // The shipment is handed over as its text rather than as a number.
    openDocument(vsfgShipments, ShipmentColumn::Shipment, QStringLiteral("Shipment Entry"),
                 QStringLiteral("frmShipmentEntry"), "OpenShipment", Handed::Text);
}
