#pragma once
// Inventory > "Item Navigator": stock per item and location with a summary row per item; for the item of the
// row the user moves to, its open sales order lines, open purchase order lines and rolls in stock. A
// double-click opens the item, the order or the purchase order; four buttons print.

#include "StockNavigator.h"

class QPushButton;

class frmItemNavigator : public StockNavigator {
    Q_OBJECT
public:
    explicit frmItemNavigator(QWidget* parent = nullptr);

    void UpdateSalesOrderGrid(qint64 itemId);
    void UpdatePurchaseOrderGrid(qint64 itemId);
    void UpdateRollGrid(qint64 itemId);

    // Handlers (public so that tests drive the form as its events do).
    void vsfgItems_DblClick(int row);
    void vsfgSalesOrders_DblClick();
    void btnPrintSO_Click();
    void Command1_Click();
    void btnPrintPickTicket_Click();
    void btnPrintRollGrid_Click();

    QPushButton* btnPrintSO;
    QPushButton* Command1;
    QPushButton* btnPrintPickTicket;
    QPushButton* btnPrintRollGrid;
    Grid* vsfgSalesOrders;
    Grid* vsfgRolls;

private:
    void showItem(qint64 itemId) override;
    QString documentName() const;
};
