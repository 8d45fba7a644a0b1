#pragma once
// The purchasing reports: receipts of purchase order lines in a period (by purchase order date or by
// receipt date), the purchase orders placed with vendors in a period, and the lines of every open purchase
// order. Each is previewed (true when it was); the selection dialogs call these procedures through
// reportcalls::calls(), set in RegisterReports().

#include "ReportFrame.h"

#include <QStringList>

// vendor: a vendor name, or "***All Vendors***" for every vendor.
bool ShowPurchasingReport(const QString& vendor, const QString& start, const QString& end, bool showDetails,
                          bool byReceiptDate);
// vendor: a vendor name, or "**All Vendors**" for every vendor.
bool ShowVendorPurchasesReport(const QString& vendor, const QString& start, const QString& end, bool includeDetail);
// vendors: the chosen vendor names (none: every vendor); location: a location name or "**All Locations**".
bool ShowOpenPOReport(const QStringList& vendors, const QString& location);

namespace purchasingreports {
report::Request purchasingReport(const QString& vendor, const QString& start, const QString& end, bool showDetails,
                                 bool byReceiptDate);
report::Request vendorPurchases(const QString& vendor, const QString& start, const QString& end, bool includeDetail);
report::Request openPurchaseOrders(const QStringList& vendors, const QString& location);
} // namespace purchasingreports

namespace layouts {
report::Layout crptPurchasingReport();
report::Layout crptVendorPurchasesReport();
report::Layout crptOpenPOReport();
} // namespace layouts
