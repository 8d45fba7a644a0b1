#pragma once
// Inventory > "Item History Navigator": stock per item and location with a summary row per item; for the item
// of the row the user moves to, its shipment lines, purchase order lines with their receipts, and the journal
// rows that are no posting of shipping, purchasing or order entry, since the user's access date. A
// double-click opens a shipment or a purchase order.

#include <QWidget>

class Grid;
class QTabWidget;
class StockArea;

class frmItemHistoryNavigator : public QWidget {
    Q_OBJECT
public:
    explicit frmItemHistoryNavigator(QWidget* parent = nullptr);

    void UpdateItemGrid();
    void UpdateShipmentGrid(qint64 itemId);
    void UpdatePurchaseOrderGrid(qint64 itemId);
    void UpdateAdjustmentsGrid(qint64 itemId);

    void vsfgShipments_DblClick();
    void vsfgPurchaseOrders_DblClick();

    StockArea* stock() const { return area_; }

    QTabWidget* SSTab1;
    Grid* vsfgShipments;
    Grid* vsfgPurchaseOrders;
    Grid* vsfgAdjustments;

private:
    void ClearFilters();
    StockArea* area_;
};
