/*
 * Gives each report dialog a factory under its form name, so forms can build a new dialog whenever
 * that name is asked for. Most factories create their own dialog class. Two classes are shared
 * between names, with a flag that sets them apart. Date-only reports use DateRangeReportDialog
 * with a caption, a permission and a report function. The last group is registered only if
 * reportcalls::calls() already holds that report's call when this function runs; a call supplied
 * later leaves its form unregistered.
 */
#include "RegisterReportForms.h"

#include "DateRangeReportDialog.h"
#include "Forms.h"
#include "OrderReports.h"
#include "ReportCalls.h"
#include "frmItemHistoryReport.h"
#include "frmItemPriceListReport.h"
#include "frmItemVendorReport.h"
#include "frmOpenInvoicesReport.h"
#include "frmOpenPOReport.h"
#include "frmPurchasingReport.h"
#include "frmVendorPurchaseReport.h"
#include "frmAvailableInventoryReport.h"
#include "frmInventoryAndOrderStatusReport.h"
#include "frmItemContinuityReport.h"
#include "frmItemOrderShipDetailReport.h"
#include "frmItemSalesSummaryReport.h"
#include "frmPromiseDateReport.h"
#include "frmReorderReport.h"
#include "frmShipmentDetailReport.h"
#include "frmShipmentReport.h"
#include "frmPrevYearSalesComparison.h"
#include "frmSalesByCategory.h"
#include "frmSalesByCategoryAndCustomer.h"
#include "frmSalesByCustomer.h"
#include "frmSalesByCustomerLocation.h"
#include "frmSalesByCustomerState.h"
#include "frmSalesByItem.h"
#include "frmSalesByItemByMonth.h"
#include "frmSalesByItemOnly.h"
#include "frmSalesByRep.h"
#include "frmSalesByState.h"
#include "frmSalesOrderSummaryReport.h"
#include "frmSalesRepSummaryReport.h"
#include "frmSalesReturnRpt.h"

void RegisterReportForms()
{
    forms::registerForm(QStringLiteral("frmPrevYearSalesComparison"), [] { return new frmPrevYearSalesComparison; });
    forms::registerForm(QStringLiteral("frmSalesByCategory"), [] { return new frmSalesByCategory; });
    forms::registerForm(QStringLiteral("frmSalesByCategoryAndCustomer"), [] { return new frmSalesByCategoryAndCustomer; });
    forms::registerForm(QStringLiteral("frmSalesByCustomer"), [] { return new frmSalesByCustomer; });
    forms::registerForm(QStringLiteral("frmSalesByCustomerLocation"), [] { return new frmSalesByCustomerLocation; });
    forms::registerForm(QStringLiteral("frmSalesByCustomerState"), [] { return new frmSalesByCustomerState; });
    forms::registerForm(QStringLiteral("frmSalesByItem"), [] { return new frmSalesByItem; });
    forms::registerForm(QStringLiteral("frmSalesByItemByMonth"), [] { return new frmSalesByItemByMonth; });
    forms::registerForm(QStringLiteral("frmSalesByItemOnly"), [] { return new frmSalesByItemOnly; });
    forms::registerForm(QStringLiteral("frmSalesByRep"), [] { return new frmSalesByRep; });
    forms::registerForm(QStringLiteral("frmSalesByState"), [] { return new frmSalesByState; });
    forms::registerForm(QStringLiteral("frmSalesOrderSummaryReport"), [] { return new frmSalesOrderSummaryReport; });
    forms::registerForm(QStringLiteral("frmSalesRepSummaryReport"), [] { return new frmSalesRepSummaryReport; });
    forms::registerForm(QStringLiteral("frmSalesReturnRpt"), [] { return new frmSalesReturnRpt; });

    // Inventory, order and shipping, continuity and item sales.
    forms::registerForm(QStringLiteral("frmInventoryAndOrderStatusReport"), [] { return new frmInventoryAndOrderStatusReport; });
    // The same class backs two names; only the "AsOf" name passes true.
    forms::registerForm(QStringLiteral("frmAvailableInventoryReport"), [] { return new frmAvailableInventoryReport(false); });
    forms::registerForm(QStringLiteral("frmAvailableInventoryAsOfReport"), [] { return new frmAvailableInventoryReport(true); });
    forms::registerForm(QStringLiteral("frmReorderReport"), [] { return new frmReorderReport; });
    forms::registerForm(QStringLiteral("frmItemContinuityReport"), [] { return new frmItemContinuityReport; });
    forms::registerForm(QStringLiteral("frmItemSalesSummaryReport"), [] { return new frmItemSalesSummaryReport; });
    // The permission here is "Order Entry", not the report's caption, and the report function is
    // linked directly instead of being looked up in reportcalls.
    forms::registerForm(QStringLiteral("frmOrdersEnteredByUserReport"), [] {
        return new DateRangeReportDialog(QStringLiteral("Orders Entered By User Report"), QStringLiteral("Order Entry"),
                                         ShowOrdersEnteredByUserReport);
    });
    forms::registerForm(QStringLiteral("frmShipmentReport"), [] { return new frmShipmentReport; });
    forms::registerForm(QStringLiteral("frmPromiseDateReport"), [] { return new frmPromiseDateReport; });
    forms::registerForm(QStringLiteral("frmItemOrderShipDetailReport"), [] { return new frmItemOrderShipDetailReport; });
    forms::registerForm(QStringLiteral("frmShipmentDetailReport"), [] { return new frmShipmentDetailReport; });

    // The dialogs of reports that other parts of the engine provide: registered once their report is there.
    const reportcalls::Calls& c = reportcalls::calls();
    // When provided is false the form name is never registered, and the factory is thrown away.
    auto registerIf = [](bool provided, const QString& form, forms::Factory factory) {
        if (provided)
            forms::registerForm(form, std::move(factory));
    };
    // bool(...) tests whether the report call is set.
    registerIf(bool(c.ShowItemPriceListing), QStringLiteral("frmItemPriceListReport"), [] { return new frmItemPriceListReport; });
    registerIf(bool(c.ShowItemVendorReport), QStringLiteral("frmItemVendorReport"), [] { return new frmItemVendorReport; });
    registerIf(bool(c.ShowItemHistoryReport), QStringLiteral("frmItemHistoryReport"), [] { return new frmItemHistoryReport; });
    registerIf(bool(c.ShowPurchasingReport), QStringLiteral("frmPurchasingReport"), [] { return new frmPurchasingReport; });
    registerIf(bool(c.ShowVendorPurchasesReport), QStringLiteral("frmVendorPurchaseReport"), [] { return new frmVendorPurchaseReport; });
    registerIf(bool(c.ShowOpenPOReport), QStringLiteral("frmOpenPOReport"), [] { return new frmOpenPOReport; });
    // Two names share the open invoices dialog and differ only in the flag: false for this name,
    // true for the by-rep name.
    registerIf(bool(c.ShowOpenInvoices), QStringLiteral("frmOpenInvoicesReport"), [] { return new frmOpenInvoicesReport(false); });
    registerIf(bool(c.ShowOpenInvoicesByRep), QStringLiteral("frmOpenInvoicesByRepReport"), [] { return new frmOpenInvoicesReport(true); });
    // For this and the next two dialogs, the permission string is the same as the caption.
    registerIf(bool(c.ShowCustomerPaymentsReport), QStringLiteral("frmCustomerPaymentsReport"), [] {
        return new DateRangeReportDialog(QStringLiteral("Customer Payments Report"), QStringLiteral("Customer Payments Report"),
                                         reportcalls::calls().ShowCustomerPaymentsReport);
    });
    registerIf(bool(c.ShowCustomersEnteredByDateReport), QStringLiteral("frmCustomersEnteredByDateReport"), [] {
        return new DateRangeReportDialog(QStringLiteral("Customers Entered By Date Report"),
                                         QStringLiteral("Customers Entered By Date Report"),
                                         reportcalls::calls().ShowCustomersEnteredByDateReport);
    });
    registerIf(bool(c.ShowItemsEnteredByDateReport), QStringLiteral("frmItemsEnteredByDateReport"), [] {
        return new DateRangeReportDialog(QStringLiteral("Items Entered By Date Report"), QStringLiteral("Items Entered By Date Report"),
                                         reportcalls::calls().ShowItemsEnteredByDateReport);
    });
}
