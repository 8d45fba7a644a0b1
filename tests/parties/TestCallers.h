#pragma once
// Stand-ins for the entry forms that call the customer, vendor and past-due windows: each records what it
// was told, as the real order, shipment and purchase order forms will act on it.

#include "PartyCallers.h"

#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QWidget>

// Order entry: its customer box and the past-due answer.
class TestOrderEntry : public QWidget, public CustomerListOwner, public OrderPastDueAnswer {
    Q_OBJECT
public:
    TestOrderEntry();
    void BindCustomers() override;
    void ContinueWithOrder(bool ok) override;

    QComboBox* cmbCustomer;
    int binds = 0;
    QList<bool> answers;
    bool enabledWhenAnswered = false;
};

// Shipment entry: the past-due answer.
class TestShipmentEntry : public QWidget, public ShipmentPastDueAnswer {
    Q_OBJECT
public:
    TestShipmentEntry();
    void ContinueWithShipment(bool ok) override;

    QList<bool> answers;
    bool enabledWhenAnswered = false;
};

// Purchase order entry: its vendor box.
class TestPurchaseOrderEntry : public QWidget, public VendorListOwner {
    Q_OBJECT
public:
    TestPurchaseOrderEntry();
    void BindVendors() override;

    QComboBox* cmbVendor;
    int binds = 0;
};

// Registers the three stand-ins under the real forms' names.
void registerTestCallers();
