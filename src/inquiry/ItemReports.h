#pragma once
// The item navigator's report and pick ticket hand-over.

#include "ReportFrame.h"

#include <QString>

// The item's open sales order lines, as the navigator's "Sales Orders" tab lists them: no void order, an
// open quantity of 0.001 or more either way, on or after the access date, oldest order first; each with the
// order's phone, dates, terms, rep, status and total, and the yards open over all of them.
void ShowItemNavSOReport(qint64 itemId, const QString& itemName);

// The pick ticket of the order, printed without preview, one copy (marked printed, as the order browser's are).
void PrintPickTicketFromNavigator(const QString& orderId);

// Reports > Inventory: every active item with its details ("Item Listing Detail", and "Item Listing Detail -
// Yards & Weight" in a second layout), and every discontinued item, active or not.
void ShowItemDetailReport();
void ShowItemDetailReport2();
void ShowDiscontinuedItemDetailReport();

// The picked items (IDs joined by ","), active or not, by name; no item gives an empty listing.
bool ShowItemPriceListing(const QString& itemIds);
// Items with their vendor part numbers, for one vendor or "***All Vendors***".
bool ShowItemVendorReport(const QString& vendor, bool activeOnly, bool sortByVendor);
// Hands the two procedures to the report dialogs; called before the dialogs are registered.
void RegisterInquiryReportCalls();

namespace inquiry {
report::Request itemPriceListing(const QString& itemIds);
report::Request itemVendorListing(const QString& vendor, bool activeOnly, bool sortByVendor);
enum class ItemDetailKind { Detail, YardsAndWeight, Discontinued };
report::Request itemDetailListing(ItemDetailKind kind);
report::Request itemNavSalesOrders(qint64 itemId, const QString& itemName);
report::Layout crptItemNavSOReport();
} // namespace inquiry
