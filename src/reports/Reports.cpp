/*
 * Sets up the report part of the menu in one pass. It registers the preview window's form factory
 * and, under the exact target texts of the menu table, commands that call the listing and
 * inventory procedures. It also fills the shared report-call table, through which dialogs run the
 * entry history, item history, receivables and purchasing reports, with functions that build a
 * request and hand it to report::run. Commands and table entries only store callables here; no
 * report runs until one of them is called.
 */
#include "Reports.h"

#include "Forms.h"
#include "InventoryLogReports.h"
#include "InventoryReports.h"
#include "PurchasingReports.h"
#include "ReceivablesReports.h"
#include "ReferenceListings.h"
#include "ReportCalls.h"
#include "Viewer.h"

// Must run before the menu or a dialog looks up any of these names or table entries, or the
// lookups find nothing to call.
void RegisterReports()
{
    // The factory builds a new Viewer on each call, so every preview gets a window of its own.
    forms::registerForm(QStringLiteral("Viewer"), [] { return new Viewer; });

    // Reports > Administrative.
    commands::registerCommand(QStringLiteral("ShowCategoryListing"), [] { ShowCategoryListing(); });
    // The key is the whole target text with its argument, so each boolean variant is a command of
    // its own and must match the menu table's spelling exactly, "(true)" and "(false)" included.
    commands::registerCommand(QStringLiteral("ShowCustomerListing(true)"), [] { ShowCustomerListing(true); });
    commands::registerCommand(QStringLiteral("ShowCustomerListing(false)"), [] { ShowCustomerListing(false); });
    commands::registerCommand(QStringLiteral("ShowCustomerContact(false)"), [] { ShowCustomerContact(false); });
    commands::registerCommand(QStringLiteral("ShowCustomerContact(true)"), [] { ShowCustomerContact(true); });
    commands::registerCommand(QStringLiteral("ShowLocationListing"), [] { ShowLocationListing(); });
    commands::registerCommand(QStringLiteral("ShowSalesRepListing"), [] { ShowSalesRepListing(); });
    commands::registerCommand(QStringLiteral("ShowSalesTypeListing"), [] { ShowSalesTypeListing(); });
    commands::registerCommand(QStringLiteral("ShowTermsListing"), [] { ShowTermsListing(); });
    commands::registerCommand(QStringLiteral("ShowUserPrivilegeList"), [] { ShowUserPrivilegeList(); });
    commands::registerCommand(QStringLiteral("ShowVendorListing"), [] { ShowVendorListing(); });

    // Reports > Inventory.
    commands::registerCommand(QStringLiteral("ShowRollInventoryByVendorReport"), [] { ShowRollInventoryByVendorReport(); });
    // The two scan log variants differ only in the boolean passed; the parentheses are part of the
    // key.
    commands::registerCommand(QStringLiteral("ShowRollInventoryScanLogReport(false)"),
                              [] { ShowRollInventoryScanLogReport(false); });
    commands::registerCommand(QStringLiteral("ShowRollInventoryScanLogReport(true)"),
                              [] { ShowRollInventoryScanLogReport(true); });
    // The inventory commands follow the same pattern: fixed key, lambda calling a procedure with
    // no arguments.
    commands::registerCommand(QStringLiteral("ShowItemContinuitySummaryReport"), [] { ShowItemContinuitySummaryReport(); });

    // The entry and item history reports, run from their dialogs.
    auto& calls = reportcalls::calls();
    // Each entry builds the request from the dialog's texts through its family's request function
    // and returns what report::run returns, so the dialog receives the run's result.
    calls.ShowItemsEnteredByDateReport = [](const QString& start, const QString& end) {
        return report::run(inventorylog::itemsEnteredByDate(start, end));
    };
    calls.ShowCustomersEnteredByDateReport = [](const QString& start, const QString& end) {
        return report::run(inventorylog::customersEnteredByDate(start, end));
    };
    // The dialog's values go to inventorylog::itemHistory unchanged and in the same order.
    calls.ShowItemHistoryReport = [](int itemId, const QString& item, const QString& location, const QString& onHandOnly,
                                     const QString& category, const QString& search, const QString& start,
                                     const QString& end) {
        return report::run(inventorylog::itemHistory(itemId, item, location, onHandOnly, category, search, start, end));
    };
    // The receivables reports, run from their selection dialogs.
    calls.ShowOpenInvoices = [](const QString& asOf, const QString& customerType) {
        return report::run(receivables::openInvoices(asOf, customerType));
    };
    calls.ShowOpenInvoicesByRep = [](const QString& asOf, const QString& customerType, const QString& repKey,
                                     const QString&) {
        return report::run(receivables::openInvoicesByRep(asOf, customerType, repKey));
    };
    // The start and end texts go to the payments request as the dialog gave them.
    calls.ShowCustomerPaymentsReport = [](const QString& start, const QString& end) {
        QString from = start;
        return report::run(receivables::customerPayments(from, end));
    };
    // The purchasing reports, run from their selection dialogs.
    calls.ShowPurchasingReport = ShowPurchasingReport;
    // Functions whose signature already matches the table entry are stored directly, with no
    // lambda around them.
    calls.ShowVendorPurchasesReport = ShowVendorPurchasesReport;
    calls.ShowOpenPOReport = ShowOpenPOReport;
}
