#pragma once
// The layouts of the entry, item history and roll count reports: items and customers entered in a date
// range, the inventory journal of one location, the log of a count's roll scans (whole, or only the items
// whose scanned yards differ from on hand), and the rolls in stock by vendor.

#include "ReportLayout.h"

namespace layouts {

report::Layout crptItemsEnteredByDateReport();
report::Layout crptCustomersEnteredByDateReport();
report::Layout crptItemHistoryReport();
report::Layout crptRollInventoryScanLogReport();
report::Layout crptRollInventoryScanLogReport2();
report::Layout crptRollInventoryByVendorReport();

} // namespace layouts
