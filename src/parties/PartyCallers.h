#pragma once
// The forms that call the customer, vendor and past-due windows, by form name and caller code. They take
// the answers through ui/HandBack.h: order entry opens frmCustomerEntry with handBack::openFor and receives
// the saved customer's name; purchase order entry the same with frmVendorEntry. The past-due check: the
// caller disables itself and calls frmCustomerPastDue::CheckCustomer (or opens the window and calls
// LoadCustomer) with the customer and its caller code, "OrderEntry" or "ShipEntry"; the caller is enabled
// again and then handed back true to go on, false to drop the customer.

#include <QString>

namespace parties {

inline const QString kOrderEntryForm = QStringLiteral("frmOrderEntry");
inline const QString kShipmentEntryForm = QStringLiteral("frmShipmentEntry");
inline const QString kPurchaseOrderEntryForm = QStringLiteral("frmPurchaseOrderEntry");
inline const QString kOrderEntryCode = QStringLiteral("OrderEntry");
inline const QString kShipEntryCode = QStringLiteral("ShipEntry");

} // namespace parties
