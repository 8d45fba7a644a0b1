#pragma once
// The entry, item history and roll count reports. All preview; none writes to the database. The first
// three are run from their dialogs; the scan log (whole or differences only) and the rolls by vendor run
// straight from Reports > Inventory, whose menu entries test "Available Inventory Report".

#include "ReportFrame.h"

// Items, or customers, entered from `start` to `end` (both "M/d/yyyy", both inclusive as whole days for
// items; a customer entered on the end day after midnight is not listed).
void ShowItemsEnteredByDateReport(const QString& start, const QString& end);
void ShowCustomersEnteredByDateReport(const QString& start, const QString& end);
// The journal of one location: changes of on hand (non-zero only when onHandOnly is "1"), for one item or
// "**All Items**", one category or "**All Categories**", item names containing `search`, between the dates
// (never before the user's access date).
void ShowItemHistoryReport(int itemId, const QString& itemName, const QString& location, const QString& onHandOnly,
                           const QString& category, const QString& search, const QString& start, const QString& end);
// The active scans of the count, whole or as the items whose scanned yards differ from on hand.
void ShowRollInventoryScanLogReport(bool differencesOnly);
void ShowRollInventoryByVendorReport();

namespace inventorylog {
report::Request itemsEnteredByDate(const QString& start, const QString& end);
report::Request customersEnteredByDate(const QString& start, const QString& end);
report::Request itemHistory(int itemId, const QString& itemName, const QString& location, const QString& onHandOnly,
                            const QString& category, const QString& search, const QString& start, const QString& end);
report::Request rollInventoryScanLog(bool differencesOnly);
report::Request rollInventoryByVendor();
// The location whose on hand the scan log shows beside the scans: the main warehouse.
inline const QString kMainWarehouse = QStringLiteral("KVL - MS");
} // namespace inventorylog
