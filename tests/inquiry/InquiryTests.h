#pragma once
// The test classes of the item inquiry; one executable runs them all (see main.cpp).

#include <QObject>

// The stock grid's rows: filters, an item without stock rows, roll yards, summary rows and "Qty Avail".
class StockGridTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void filters_data();
    void filters();
    void rollQty();
    void summaries();
    void available_data();
    void available();
    void historyGrid();
};

// The item's open sales order lines, open purchase order lines and rolls in stock.
class DetailTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void salesLines();
    void purchaseLines();
    void rolls();
};

// The item's shipments, purchase receipts and manual journal rows.
class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void shipments();
    void receipts();
    void adjustments();
};
