#pragma once
// The layouts of the sales analysis reports. Each binds to its report's columns by name; the objects and
// sections its procedure addresses carry these names:
//
//   txtStartDate, txtEndDate      the period (txtPeriod where the period is one text; txtPeriod1/2 for two)
//   txtLocation                   the location chosen, or "**All Locations**"
//   txtCustomerVendor             the return report's "customer / vendor"
//   txtTitle                      the title (the state report writes its state into it)
//   txtMonth1 ... txtMonth12      the month headings of sales by item and month
//   cost objects                  costObjects(layout name): hidden from a user without "Item Entry" (or on
//                                 request, in sales by rep)
//   Section1, Section2, Section4, Section5   customer location layout: detailed (1, 2, 4) or summary (5)
//   Section1, Section10, txtItemHeading, txtSalesTypeHeading   previous-year comparison: summary / details
//   formula 1 (HideRow)           the row's suppress condition (item by month, item only)

#include "ReportLayout.h"

#include <QStringList>

namespace layouts {

report::Layout crptSalesByCustomer();
report::Layout crptSalesByCustomerDetail();
report::Layout crptSalesByCustomerState();
report::Layout crptSalesByCustomerLocation();
report::Layout crptSalesReturnDetail();
report::Layout crptPrevYearSalesComparisonReport();

report::Layout crptSalesByItem();
report::Layout crptSalesByItem2();
report::Layout crptSalesByItem3();
report::Layout crptSalesByItemByMonthReport();
report::Layout crptSalesByItemOnly();

report::Layout crptSalesByRep();
report::Layout crptSalesByRepSummary();
report::Layout crptSalesByState();
report::Layout crptSalesByCategoryAndCustomer();
report::Layout crptSalesByCategory();
report::Layout crptSalesOrderSummaryReport();
report::Layout crptSalesOrderSummaryReportDetail();
report::Layout crptSalesRepSummaryReportDetail();

// The names of the cost objects of a sales layout (headings, figures and their totals).
QStringList costObjects(const QString& layoutName);

} // namespace layouts
