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

#include "ScriptedPrompter.h"

#include <memory>

// The item navigator and the item history navigator through their forms.
class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void navigatorFindAndTabs();
    void withoutItemEntry();
    void doubleClicks();
    void printsOnEmptyGrids();
    void printPickTicket();
    void soReportRows();
    void historyNavigator();
    void itemDetailListings();
    void itemDetailListingPictures();

private:
    std::unique_ptr<ScriptedPrompter> prompter_;
};

#include <QStringList>
#include <QWidget>

// Stands in for the entry forms the navigators hand a row to, under their names; records each call as
// "form:procedure:argument".
class EntryStandIn : public QWidget {
    Q_OBJECT
public:
    explicit EntryStandIn(const QString& form) : form_(form) {}
    Q_INVOKABLE void ShowItem(qint64 id) { calls << form_ + QStringLiteral(":ShowItem:") + QString::number(id); }
    Q_INVOKABLE void OpenOrder(qint64 id) { calls << form_ + QStringLiteral(":OpenOrder:") + QString::number(id); }
    Q_INVOKABLE void OpenPurchaseOrder(qint64 po)
    {
        calls << form_ + QStringLiteral(":OpenPurchaseOrder:") + QString::number(po);
    }
    Q_INVOKABLE void OpenShipment(const QString& id) { calls << form_ + QStringLiteral(":OpenShipment:") + id; }
    static inline QStringList calls;

private:
    QString form_;
};
