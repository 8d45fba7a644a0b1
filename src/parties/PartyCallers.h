#pragma once
// What the customer, vendor and past-due windows expect of the entry forms that call them. A calling form
// (order entry, purchase order entry, shipment entry) derives from the matching interface; the window finds
// the form by its form name among the open forms and answers it through the interface.
//
// Adding a customer from order entry: order entry sets gAddingCustomerForOrder and opens frmCustomerEntry.
// When the customer is saved, the customer window calls frmOrderEntry's BindCustomers(), selects the saved
// name in its combo box "cmbCustomer" and closes; closing clears the flag. Purchase order entry does the
// same with gAddingVendorForPurchaseOrder, frmVendorEntry, BindVendors() and "cmbVendor".
//
// The past-due check: the caller disables itself and calls frmCustomerPastDue::CheckCustomer (or opens the
// window and calls LoadCustomer) with the customer and its caller code, "OrderEntry" or "ShipEntry". The
// caller is enabled again and then answered: true to go on, false to drop the customer.

#include <QString>

class CustomerListOwner {
public:
    virtual ~CustomerListOwner() = default;
    virtual void BindCustomers() = 0;
};

class VendorListOwner {
public:
    virtual ~VendorListOwner() = default;
    virtual void BindVendors() = 0;
};

class OrderPastDueAnswer {
public:
    virtual ~OrderPastDueAnswer() = default;
    virtual void ContinueWithOrder(bool ok) = 0;
};

class ShipmentPastDueAnswer {
public:
    virtual ~ShipmentPastDueAnswer() = default;
    virtual void ContinueWithShipment(bool ok) = 0;
};

namespace parties {

inline const QString kOrderEntryForm = QStringLiteral("frmOrderEntry");
inline const QString kShipmentEntryForm = QStringLiteral("frmShipmentEntry");
inline const QString kPurchaseOrderEntryForm = QStringLiteral("frmPurchaseOrderEntry");
inline const QString kOrderEntryCode = QStringLiteral("OrderEntry");
inline const QString kShipEntryCode = QStringLiteral("ShipEntry");

} // namespace parties
