#pragma once
// Stand-ins for the entry forms that call the customer, vendor and past-due windows: each records what it
// was handed back, as the real order, shipment and purchase order forms will act on it.

#include "HandBack.h"

#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QWidget>

// Order entry: its customer box and the past-due answer.
class TestOrderEntry : public QWidget, public HandBackReceiver {
    Q_OBJECT
public:
    TestOrderEntry();
    void BindCustomers();
    void handBack(const QString& from, const QVariant& value) override;

    QComboBox* cmbCustomer;
    int binds = 0;
    QList<bool> answers;
    bool enabledWhenAnswered = false;
};

// Shipment entry: the past-due answer.
class TestShipmentEntry : public QWidget, public HandBackReceiver {
    Q_OBJECT
public:
    TestShipmentEntry();
    void handBack(const QString& from, const QVariant& value) override;

    QList<bool> answers;
    bool enabledWhenAnswered = false;
};

// Purchase order entry: its vendor box.
class TestPurchaseOrderEntry : public QWidget, public HandBackReceiver {
    Q_OBJECT
public:
    TestPurchaseOrderEntry();
    void BindVendors();
    void handBack(const QString& from, const QVariant& value) override;

    QComboBox* cmbVendor;
    int binds = 0;
};

// Registers the three stand-ins under the real forms' names.
void registerTestCallers();
