#pragma once
// The layouts of the stock, continuity, order and shipping reports. Each binds to its report's columns by
// name; the objects and sections its procedure addresses carry these names:
//
//   txtLocations, txtAsOf, txtLocation      available inventory, as of a date, reorder
//   txtStartDate, txtEndDate, txtPeriod     the period (one text where it is one)
//   txtCustomer, txtLocation                item order/ship detail: the filters as chosen
//   txtRange                                shipment detail: "MAIN: 3/1/2024 - 3/31/2024"
//   formula 7 (available) / 5 (as of)       the row's suppress condition, "false" until a procedure sets it
//   costObjects(layout name)                the six cost objects of the two available inventory layouts
//   Detail, OrderHeader                     item order/ship detail: the SKU lines and their order header
//   sub-reports Sales, OpenPO               inventory and order status: linked by ItemID

#include "ReportLayout.h"

#include <QStringList>

namespace layouts {

report::Layout crptInventoryAndOrderStatusReport();
report::Layout crptAvailableInventoryReport();
report::Layout crptAvailableInventoryAsOfReport();
report::Layout crptReorderReport();

report::Layout crptItemContinuityByCustomerReport();
report::Layout crptItemContinuityByItemReport();
report::Layout crptItemContinuitySummaryReport();
report::Layout crptItemSalesSummaryReport();

report::Layout crptOrdersEnteredByUserReport();
report::Layout crptShippingReport();
report::Layout crptPromiseDateReport();
report::Layout crptItemOrderShipDetailReport();
report::Layout crptShipmentDetailReport();

// The cost objects a user without "Item Entry" does not see (the available inventory layouts).
QStringList stockCostObjects();

} // namespace layouts
