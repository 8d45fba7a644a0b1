#include "TestCallers.h"

#include "CustomerRecord.h"
#include "Forms.h"
#include "VendorMaster.h"

TestOrderEntry::TestOrderEntry()
{
    cmbCustomer = new QComboBox(this);
    cmbCustomer->setObjectName(QStringLiteral("cmbCustomer"));
}

void TestOrderEntry::BindCustomers()
{
    ++binds;
    cmbCustomer->clear();
    cmbCustomer->addItems(customers::activeNames());
    cmbCustomer->setCurrentIndex(-1);
}

void TestOrderEntry::ContinueWithOrder(bool ok)
{
    answers << ok;
    enabledWhenAnswered = isEnabled();
    if (!ok)
        cmbCustomer->setCurrentIndex(-1);
}

TestShipmentEntry::TestShipmentEntry() = default;

void TestShipmentEntry::ContinueWithShipment(bool ok)
{
    answers << ok;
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

void registerTestCallers()
{
    forms::registerForm(QStringLiteral("frmOrderEntry"), [] { return new TestOrderEntry; });
    forms::registerForm(QStringLiteral("frmShipmentEntry"), [] { return new TestShipmentEntry; });
    forms::registerForm(QStringLiteral("frmPurchaseOrderEntry"), [] { return new TestPurchaseOrderEntry; });
}
