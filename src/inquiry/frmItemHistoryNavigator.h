#pragma once
// Inventory > "Item History Navigator": stock per item and location with a summary row per item; for the item
// of the row the user moves to, its shipment lines, purchase order lines with their receipts, and the journal
// rows that are no posting of shipping, purchasing or order entry, since the user's access date. A
// double-click opens a shipment or a purchase order.

#include "StockNavigator.h"

class frmItemHistoryNavigator : public StockNavigator {
    Q_OBJECT
public:
    explicit frmItemHistoryNavigator(QWidget* parent = nullptr);

    void UpdateShipmentGrid(qint64 itemId);
    void UpdatePurchaseOrderGrid(qint64 itemId);
    void UpdateAdjustmentsGrid(qint64 itemId);

    void vsfgShipments_DblClick();

    Grid* vsfgShipments;
    Grid* vsfgAdjustments;

private:
    void showItem(qint64 itemId) override;
};
