// The main window's menu, item by item in display order. Control names and captions are kept as the
// program has always spelled them (PurhcaseOrderNavigator, SalesOrderS, "Product Categoy for Container Entry",
// the trailing blank of "Sales Order Back Order "), because other code and the users refer to them.
//
// Targets:
//   frm...                 opens the one instance of that form
//   Show...(arg)           calls the report procedure with the literal argument shown (none when no parentheses)
//   LogOff, CloseAndEnd    log off / close the connection and end the program
//   RecomputeInventoryNumbers, UpdateOpenOrderWeights
//                          the shared rebuild procedures, run after the Yes/No confirmation
//   cmd:<control>          a maintenance command carried out by the handler of that menu item itself
//                          (clear previous inventory scans, update invoice totals, update invoice payments)
//
// Every item is stored visible and enabled. ReqNav ("Requisition Navigator") carries its enabled flag stored
// false; since start-up disables and login enables every item anyway, it behaves like all the others and needs
// no field here.

#include "MenuTable.h"

namespace menu {

// Gives the whole menu as one flat list in which nesting is carried by level alone. An entry of
// Kind::Menu owns the entries after it that are one level deeper, up to the next entry at its own
// level or shallower. For example, the level-0 "Reports" owns the level-1 "Sales", which owns the
// level-2 commands up to the level-1 "SalesOrderS", where the next sub-menu begins. Moving an
// entry therefore also moves it into whichever menu comes before it at the level above.
const std::vector<Entry>& entries()
{
    // Built on the first call only, as a function-local static, and kept for the life of the
    // program, so the reference returned stays valid for every caller. Several commands share one
    // permission: "Receive Payment" guards ReceivePayment, mnuAdjustInvoice and
    // mnuUpdateInvoicePayments, so a user who holds it gets all three. Here every entry with
    // Refusal::None has a null permission, and every other entry names one. Menus that repeat a
    // caption, such as the two "Shipments", differ in control name ("Shipments",
    // "ShipmentsReports").
    static const std::vector<Entry> table = {
        // Menu "File"
        {0, Kind::Menu, "File", "File", nullptr, Refusal::None, nullptr},
        {1, Kind::Command, "CompanyInfo", "Setup", "Company Info", Refusal::Screen, "frmCompanyInfo"},
        {1, Kind::Command, "LogOff", "Log Off", nullptr, Refusal::None, "LogOff"},
        {1, Kind::Command, "Exit", "Exit", nullptr, Refusal::None, "CloseAndEnd"},

        // Menu "Sales Orders"
        {0, Kind::Menu, "Orders", "Sales Orders", nullptr, Refusal::None, nullptr},
        {1, Kind::Command, "OrderNavigator", "Sales Order Navigator", "Order Navigator", Refusal::Report, "frmOrderNavigator"},
        {1, Kind::Command, "OrderEntry", "Sales Order Entry", "Order Entry", Refusal::Screen, "frmOrderEntry"},
        {1, Kind::Command, "ReqNav", "Requisition Navigator", "Order Navigator", Refusal::Report, "frmOrderReqNavigator"},
        {1, Kind::Command, "mnuOstrelData", "Ostrel Data", nullptr, Refusal::None, "frmOstrelDataTxfr"},
        {1, Kind::Command, "mnuAvailInvByCrossRef", "Available Inventory By Customer Cross Reference", nullptr, Refusal::None, "frmAvailInvByCustomer"},

        // Menu "Shipments"
        {0, Kind::Menu, "Shipments", "Shipments", nullptr, Refusal::None, nullptr},
        {1, Kind::Command, "ShipmentNavigator", "Shipment Navigator", "Shipment Navigator", Refusal::Screen, "frmShipmentNavigator"},
        {1, Kind::Command, "ShipmentEntry", "Shipment Entry", "Shipment Entry", Refusal::Screen, "frmShipmentEntry"},

        // Menu "Purchase Orders"
        {0, Kind::Menu, "PurchaseOrders", "Purchase Orders", nullptr, Refusal::None, nullptr},
        {1, Kind::Command, "PurhcaseOrderNavigator", "Purchase Order Navigator", "Purchase Order Navigator", Refusal::Screen, "frmPurchaseOrderNavigator"},
        {1, Kind::Command, "PurchaseOrderEntry", "Purchase Order Entry/Receipt", "Purchase Order Entry", Refusal::Screen, "frmPurchaseOrderEntry"},

        // Menu "Accounts Receivable"
        {0, Kind::Menu, "AR", "Accounts Receivable", nullptr, Refusal::None, nullptr},
        {1, Kind::Command, "InvoiceNavigator", "Invoice Navigator", "Invoice Navigator", Refusal::Screen, "frmInvoiceNavigator"},
        {1, Kind::Command, "ReceivePayment", "Receive Payment", "Receive Payment", Refusal::Screen, "frmReceivePayment2"},
        {1, Kind::Command, "mnuAdjustInvoice", "Adjust Invoice", "Receive Payment", Refusal::Screen, "frmReceivePayment"},

        // Menu "Inventory"
        {0, Kind::Menu, "Inventory", "Inventory", nullptr, Refusal::None, nullptr},
        {1, Kind::Command, "ItemNavigator", "Item Navigator", "Item Navigator", Refusal::Screen, "frmItemNavigator"},
        {1, Kind::Command, "mnuRollNavigator", "Roll Navigator", "Item Navigator", Refusal::Screen, "frmRollNavigator"},
        {1, Kind::Command, "ItemHistoryNavigator", "Item History Navigator", "Item History Navigator", Refusal::Report, "frmItemHistoryNavigator"},
        {1, Kind::Command, "ItemEntry", "Item Entry", "Item Entry", Refusal::Screen, "frmItemEntry"},
        {1, Kind::Command, "mnuItemCustomerCrossReference", "Item Customer Cross Reference", "Item Entry", Refusal::Screen, "frmCustomerPartNumber"},
        {1, Kind::Command, "KitEntry", "Kit Entry", "Item Entry", Refusal::Screen, "frmKitEntry"},
        {1, Kind::Command, "AdjustInventory", "Adjust Inventory", "Inventory Adjustment", Refusal::Screen, "frmInventoryAdjustment"},
        {1, Kind::Command, "mnuAdjustInventoryRoll", "Adjust Inventory Roll", "Inventory Adjustment", Refusal::Screen, "frmInventoryAdjustmentNew"},
        {1, Kind::Command, "mnuClearPrevInventoryScans", "Clear Previous Inventory Scans", "Inventory Adjustment", Refusal::Screen, "cmd:mnuClearPrevInventoryScans"},
        {1, Kind::Command, "RebuildInventoryNumbers", "Rebuild Inventory Numbers", "Rebuild Inventory Numbers", Refusal::Screen, "RecomputeInventoryNumbers"},
        {1, Kind::Command, "mnuRollSplit", "Roll Split", "Inventory Roll Split", Refusal::Screen, "frmRollSplit"},
        {1, Kind::Command, "mnuShipRollScan", "Shipment Roll Scan", "Inventory Roll Split", Refusal::Screen, "frmShipScan"},
        {1, Kind::Command, "mnuInventoryCountWithWiredScanner", "Inventory Count with Wired Scanner", "Inventory Count", Refusal::Screen, "frmInventoryScanWithWiredScanner"},

        // Menu "Administrative"
        {0, Kind::Menu, "Administrative", "Administrative", nullptr, Refusal::None, nullptr},
        {1, Kind::Command, "CategoryEntry", "Category Entry", nullptr, Refusal::None, "frmCategoryEntry"},
        {1, Kind::Command, "CustomerEntry", "Customer Entry", nullptr, Refusal::None, "frmCustomerEntry"},
        {1, Kind::Command, "CustomerPriceHistory", "Customer Price History", nullptr, Refusal::None, "frmCustomerPriceHistory"},
        {1, Kind::Command, "CustomerTypeEntry", "Customer Type Entry", nullptr, Refusal::None, "frmCustomerTypeEntry"},
        {1, Kind::Command, "LocationEntry", "Location Entry", nullptr, Refusal::None, "frmLocationEntry"},
        {1, Kind::Command, "mnuOrderTypeEntry", "Order Type Entry", nullptr, Refusal::None, "frmOrderTypeEntry"},
        {1, Kind::Command, "PaymentMethodEntry", "Payment Method Entry", nullptr, Refusal::None, "frmPaymentMethodEntry"},
        {1, Kind::Command, "ProductCategory", "Product Categoy for Container Entry", nullptr, Refusal::None, "frmProductCategoryForContainerEntry"},
        {1, Kind::Command, "ShipMethodEntry", "Ship Method Entry", nullptr, Refusal::None, "frmShipMethodEntry"},
        {1, Kind::Command, "StateEntry", "State Entry", nullptr, Refusal::None, "frmStateEntry"},
        {1, Kind::Command, "TermsEntry", "Terms Entry", nullptr, Refusal::None, "frmTermsEntry"},
        {1, Kind::Command, "TerritoryEntry", "Territory Entry", nullptr, Refusal::None, "frmTerritoryEntry"},
        {1, Kind::Command, "UserEntry", "User Entry", nullptr, Refusal::None, "frmUserEntry"},
        {1, Kind::Command, "VendorEntry", "Vendor Entry", nullptr, Refusal::None, "frmVendorEntry"},
        {1, Kind::Command, "ZoneEntry", "Zone Entry", nullptr, Refusal::None, "frmZoneEntry"},
        {1, Kind::Command, "UpdateWeights", "Update Weights & Yards On Open Orders", "Update Weights And Yards On Open Orders", Refusal::Screen, "UpdateOpenOrderWeights"},
        {1, Kind::Command, "UpdateInvoiceTotalsMnu", "Update Invoice Totals", "Shipment Entry", Refusal::Screen, "cmd:UpdateInvoiceTotalsMnu"},
        {1, Kind::Command, "mnuUpdateInvoicePayments", "Update Invoice Payments", "Receive Payment", Refusal::Screen, "cmd:mnuUpdateInvoicePayments"},

        // Menu "Reports"
        {0, Kind::Menu, "Reports", "Reports", nullptr, Refusal::None, nullptr},

        // Reports sub-menu "Sales"
        {1, Kind::Menu, "Sales", "Sales", nullptr, Refusal::None, nullptr},
        {2, Kind::Command, "SalesByCustomer", "Sales By Customer", nullptr, Refusal::None, "frmSalesByCustomerLocation"},
        {2, Kind::Command, "SalesByCustomerLocation", "Sales By Customer and Location", nullptr, Refusal::None, "frmSalesByCustomer"},
        {2, Kind::Command, "SalesByCustomerState", "Sales By Customer and State", nullptr, Refusal::None, "frmSalesByCustomerState"},
        {2, Kind::Command, "mnuSalesByItemSummary", "Sales By Item Summary", "Sales By Item", Refusal::Run, "frmItemSalesSummaryReport"},
        {2, Kind::Command, "SalesByItem", "Sales By Item and Customer", nullptr, Refusal::None, "frmSalesByItem"},
        {2, Kind::Command, "SalesByItemOnly", "Sales By Item", nullptr, Refusal::None, "frmSalesByItemOnly"},
        {2, Kind::Command, "mnuSalesByItemMonth", "Sales By Item and Month", nullptr, Refusal::None, "frmSalesByItemByMonth"},
        {2, Kind::Command, "SalesByState", "Sales By State", nullptr, Refusal::None, "frmSalesByState"},
        {2, Kind::Command, "SalesByRep", "Sales By Rep", nullptr, Refusal::None, "frmSalesByRep"},
        {2, Kind::Command, "mnuSalesByCategoryAndcustomer", "Sales By Category And Customer", nullptr, Refusal::None, "frmSalesByCategoryAndCustomer"},
        {2, Kind::Command, "SalesByCat", "Sales By Category", nullptr, Refusal::None, "frmSalesByCategory"},
        {2, Kind::Command, "SalesOrderSummary", "Sales Order Summary", nullptr, Refusal::None, "frmSalesOrderSummaryReport"},
        {2, Kind::Command, "mnuSalesRepSummaryReport", "Sales Rep Summary Report", nullptr, Refusal::None, "frmSalesRepSummaryReport"},
        {2, Kind::Command, "SalesReturns", "Sales Returns", nullptr, Refusal::None, "frmSalesReturnRpt"},
        {2, Kind::Command, "InvOrdStatusReport", "Inventory && Order Status Report", nullptr, Refusal::None, "frmInventoryAndOrderStatusReport"},
        {2, Kind::Command, "mnuItemOrderShipDetailReport", "Item Order/Ship Detail Report", nullptr, Refusal::None, "frmItemOrderShipDetailReport"},
        {2, Kind::Command, "mnuPromiseDateReport", "Promise Date Report", nullptr, Refusal::None, "frmPromiseDateReport"},
        {2, Kind::Command, "mnuPrevYearSalesComparison", "Previous Year Sales Comparison Report", nullptr, Refusal::None, "frmPrevYearSalesComparison"},

        // Reports sub-menu "Sales Orders"
        {1, Kind::Menu, "SalesOrderS", "Sales Orders", nullptr, Refusal::None, nullptr},
        {2, Kind::Command, "SalesOrder", "Sales Order", nullptr, Refusal::None, "frmSalesOrderRpt"},
        {2, Kind::Command, "SalesOrderBO", "Sales Order Back Order ", nullptr, Refusal::None, "frmSalesOrderBORpt"},
        {2, Kind::Command, "PickTicket", "Pick Ticket", nullptr, Refusal::None, "frmPickTicketRpt"},
        {2, Kind::Command, "mnuOrdersEnteredByUser", "Orders Entered By User", nullptr, Refusal::None, "frmOrdersEnteredByUserReport"},

        // Reports sub-menu "Shipments"
        {1, Kind::Menu, "ShipmentsReports", "Shipments", nullptr, Refusal::None, nullptr},
        {2, Kind::Command, "PackingSlip", "Packing Slip", nullptr, Refusal::None, "frmPackingSlipRpt"},
        {2, Kind::Command, "BOL", "Bill of Lading", nullptr, Refusal::None, "frmBOLRpt"},
        {2, Kind::Command, "ShipmentDetailReport", "Shipment Detail Report", nullptr, Refusal::None, "frmShipmentDetailReport"},
        {2, Kind::Command, "mnuShippingReport", "Shipping Report", nullptr, Refusal::None, "frmShipmentReport"},

        // Reports sub-menu "Accounts Receivable"
        {1, Kind::Menu, "ARReports", "Accounts Receivable", nullptr, Refusal::None, nullptr},
        {2, Kind::Command, "Invoice", "Invoice", nullptr, Refusal::None, "frmInvoiceReport"},
        {2, Kind::Command, "OpenInvoices", "Open Invoices", nullptr, Refusal::None, "frmOpenInvoicesReport"},
        {2, Kind::Command, "mnuOpenInvoicesByRep", "Open Invoices By Rep", nullptr, Refusal::None, "frmOpenInvoicesByRepReport"},
        {2, Kind::Command, "Statements", "Statements", nullptr, Refusal::None, "frmCustomerStatementReport"},
        {2, Kind::Command, "CustomerPayments", "Customer Payments", nullptr, Refusal::None, "frmCustomerPaymentsReport"},

        // Reports sub-menu "Purchasing"
        {1, Kind::Menu, "Purchasing", "Purchasing", nullptr, Refusal::None, nullptr},
        {2, Kind::Command, "POReport", "PO Report", "Purchase Order Navigator", Refusal::Screen, "frmPurchaseOrderReport"},
        {2, Kind::Command, "POReceiptReport", "PO Receipt Report", "Purchase Order Navigator", Refusal::Screen, "frmPurchaseOrderReceiptPrint"},
        {2, Kind::Command, "mnuOpenPOReport", "Open PO Report", "Purchase Order Navigator", Refusal::Screen, "frmOpenPOReport"},
        {2, Kind::Command, "mnuPurchasesByVendor", "Purchases By Vendor", nullptr, Refusal::None, "frmVendorPurchaseReport"},
        {2, Kind::Command, "mnuPurchasingReport", "Purchasing Report", nullptr, Refusal::None, "frmPurchasingReport"},

        // Reports sub-menu "Administrative"
        {1, Kind::Menu, "Admin", "Administrative", nullptr, Refusal::None, nullptr},
        {2, Kind::Command, "CategoryListing", "Category Listing", nullptr, Refusal::None, "ShowCategoryListing"},
        {2, Kind::Command, "CustomerListing", "Customer Listing - All", nullptr, Refusal::None, "ShowCustomerListing(true)"},
        {2, Kind::Command, "CustomerListingActive", "Customer Listing - Active", nullptr, Refusal::None, "ShowCustomerListing(false)"},
        {2, Kind::Command, "CustomerContact", "Customer Contact Info - All", nullptr, Refusal::None, "ShowCustomerContact(false)"},
        {2, Kind::Command, "mnuCustomerContactInfoActive", "Customer Contact Info - Active", nullptr, Refusal::None, "ShowCustomerContact(true)"},
        {2, Kind::Command, "LocationListing", "Location Listing", nullptr, Refusal::None, "ShowLocationListing"},
        {2, Kind::Command, "SalesRepListing", "Sales Rep Listing", nullptr, Refusal::None, "ShowSalesRepListing"},
        {2, Kind::Command, "SalesTypeListing", "Sales Type Listing", nullptr, Refusal::None, "ShowSalesTypeListing"},
        {2, Kind::Command, "TermsListing", "Terms Listing", nullptr, Refusal::None, "ShowTermsListing"},
        {2, Kind::Command, "UserPrivilegeListing", "User/Privilege Listing", nullptr, Refusal::None, "ShowUserPrivilegeList"},
        {2, Kind::Command, "VendorListing", "Vendor Listing", nullptr, Refusal::None, "ShowVendorListing"},
        {2, Kind::Command, "mnuCustomersEnteredByDate", "Customers Entered By Date", "Customers Entered By Date Report", Refusal::Screen, "frmCustomersEnteredByDateReport"},
        {2, Kind::Command, "mnuItemsEnteredByDate", "Items Entered By Date", "Items Entered By Date Report", Refusal::Screen, "frmItemsEnteredByDateReport"},

        // Reports sub-menu "Inventory"
        {1, Kind::Menu, "InventoryReports", "Inventory", nullptr, Refusal::None, nullptr},
        {2, Kind::Command, "ItemPriceList", "Item Price List", "Item Price List Report", Refusal::Report, "frmItemPriceListReport"},
        {2, Kind::Command, "ItemListing", "Item Listing Detail", "Item Detail Report", Refusal::Report, "ShowItemDetailReport"},
        {2, Kind::Command, "ItemListingDetailReport2", "Item Listing Detail - Yards & Weight", "Item Detail Report - Weight & Yards", Refusal::Report, "ShowItemDetailReport2"},
        {2, Kind::Command, "DiscontinuedItemDetailReport", "Discontinued Item Detail Report", "Discontinued Item Detail Report", Refusal::Report, "ShowDiscontinuedItemDetailReport"},
        {2, Kind::Command, "AvailableInventory", "Available Inventory", "Available Inventory Report", Refusal::Report, "frmAvailableInventoryReport"},
        {2, Kind::Command, "mnuAvailableInventoryAsOf", "Available Inventory As Of Date", "Available Inventory Report", Refusal::Report, "frmAvailableInventoryAsOfReport"},
        {2, Kind::Command, "ReorderReport", "Reorder Report", "Inventory Re-Order Report", Refusal::Report, "frmReorderReport"},
        {2, Kind::Command, "ItemHistoryReport", "Item History Report", "Item History Report", Refusal::Report, "frmItemHistoryReport"},
        {2, Kind::Command, "mnuItemContReport", "Item Continuity Report", "Item Entry", Refusal::Screen, "frmItemContinuityReport"},
        {2, Kind::Command, "mnuItemContinuitySummaryReport", "Item Continuity Summary Report", "Item Entry", Refusal::Screen, "ShowItemContinuitySummaryReport"},
        {2, Kind::Command, "mnuItemVendorReport", "Item/Vendor Listing", nullptr, Refusal::None, "frmItemVendorReport"},
        {2, Kind::Command, "mnuRollInventoryByVendor", "Roll Inventory By Vendor", "Available Inventory Report", Refusal::Report, "ShowRollInventoryByVendorReport"},
        {2, Kind::Command, "mnuRollInventoryScanLog", "Roll Inventory Scan Log", "Available Inventory Report", Refusal::Report, "ShowRollInventoryScanLogReport(false)"},
        {2, Kind::Command, "mnuRollInventoryScanLogDiffOnly", "Roll Inventory Scan Log - Differences Only", "Available Inventory Report", Refusal::Report, "ShowRollInventoryScanLogReport(true)"},

        // Menu "Help"
        {0, Kind::Menu, "Help", "Help", nullptr, Refusal::None, nullptr},
        {1, Kind::Command, "About", "About", nullptr, Refusal::None, "frmAbout"},
    };
    // Callers get the same vector on every call. A target is only text here: it does something
    // only once a subsystem registers that exact string, as RegisterShipping does for
    // "frmShipmentEntry". A cmd: target repeats its own entry's control name, as
    // "cmd:UpdateInvoiceTotalsMnu" does on the control UpdateInvoiceTotalsMnu.
    return table;
}

} // namespace menu
