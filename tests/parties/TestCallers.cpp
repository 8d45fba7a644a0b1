#include "TestCallers.h"

#include "CustomerRecord.h"
#include "FormHelpers.h"
#include "Forms.h"
#include "VendorMaster.h"

#include <QtTest>

TestOrderEntry::TestOrderEntry()
{
    // The object name lets tests find the box by "cmbCustomer", the same way they find the real
    // form's box.
    cmbCustomer = new QComboBox(this);
    cmbCustomer->setObjectName(QStringLiteral("cmbCustomer"));
}

void TestOrderEntry::BindCustomers()
{
    ++binds;
    cmbCustomer->clear();
    cmbCustomer->addItems(customers::activeNames());
    // After a rebind nothing is selected, so a name shows only when handBack chooses it.
    cmbCustomer->setCurrentIndex(-1);
}

void TestOrderEntry::handBack(const QString& from, const QVariant& value)
{
    if (from == QLatin1String("frmCustomerEntry")) {
        BindCustomers();
        ui::choose(cmbCustomer, value.toString());
        return;
    }
    // Any sender other than the customer entry must be the past-due window; a mismatch fails the
    // running test and returns early.
    QCOMPARE(from, QStringLiteral("frmCustomerPastDue"));
    const bool ok = value.toBool();
    answers << ok;
    enabledWhenAnswered = isEnabled();
    // A refused past-due answer clears the chosen customer.
    if (!ok)
        cmbCustomer->setCurrentIndex(-1);
}

TestShipmentEntry::TestShipmentEntry() = default;

void TestShipmentEntry::handBack(const QString& from, const QVariant& value)
{
    QCOMPARE(from, QStringLiteral("frmCustomerPastDue"));
    answers << value.toBool();
    enabledWhenAnswered = isEnabled();
}

TestPurchaseOrderEntry::TestPurchaseOrderEntry()
{
    cmbVendor = new QComboBox(this);
    cmbVendor->setObjectName(QStringLiteral("cmbVendor"));
}

void TestPurchaseOrderEntry::BindVendors()
{
    ++binds;
    cmbVendor->clear();
    cmbVendor->addItems(VendorMaster::names());
    cmbVendor->setCurrentIndex(-1);
}

void TestPurchaseOrderEntry::handBack(const QString& from, const QVariant& value)
{
    // Only the vendor entry screen is expected to hand back here.
    QCOMPARE(from, QStringLiteral("frmVendorEntry"));
    BindVendors();
    ui::choose(cmbVendor, value.toString());
}

void registerTestCallers()
{
    forms::registerForm(QStringLiteral("frmOrderEntry"), [] { return new TestOrderEntry; });
    forms::registerForm(QStringLiteral("frmShipmentEntry"), [] { return new TestShipmentEntry; });
    forms::registerForm(QStringLiteral("frmPurchaseOrderEntry"), [] { return new TestPurchaseOrderEntry; });
}
