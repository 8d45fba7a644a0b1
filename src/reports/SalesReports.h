#pragma once
// The sales analysis reports: invoiced sales by customer, by item, by rep, by state and by category, the
// returns, the previous-year comparison and the order summaries. Each previews in the viewer window and
// returns whether it was shown (false when it failed; the user has been told why).
//
// A sale is a line of the shipment that an invoice bills, dated by the invoice date; its yards are the
// shipped yards and its price and cost those of the order line. Money columns that the reports add up are
// shipped yards times the line's price or cost.
//
// Filters: a name equal to its list's "all" entry (report::sentinel) adds no condition; an empty list of
// customer types adds none; dates are texts in the screens' short format. A start date earlier than the
// user's access date is raised to it, in the query and in the header.

#include "ReportFrame.h"

#include <QString>
#include <QStringList>

// Sales by customer (one row per invoice), with line detail, by the customer's state, by location.
bool ShowSalesByCustomer(const QString& customer, const QString& location, QString startDate, const QString& endDate,
                         const QStringList& customerTypes, const QString& search, const QString& orderType);
bool ShowSalesByCustomerDetail(const QString& customer, const QString& location, QString startDate, const QString& endDate,
                               const QStringList& customerTypes, const QString& search, const QString& orderType);
bool ShowSalesByCustomerState(const QString& customer, const QString& location, QString startDate, const QString& endDate,
                              const QStringList& customerTypes, const QString& search);
bool ShowSalesByCustomerLocation(const QString& customer, QString startDate, const QString& endDate,
                                 const QStringList& customerTypes, const QString& search, const QString& orderType,
                                 bool summary);
// Returned lines (negative shipped yards) of the invoices of a period.
bool ShowSalesReturnDetail(const QString& customer, const QString& vendor, QString startDate, const QString& endDate);
// A period against the previous year's: yards, sales and cost per rep, customer, type, state, sale type and item.
bool ShowPrevYearSalesComparisonReport(const QString& customer, const QString& location, const QStringList& customerTypes,
                                       const QString& search, const QString& orderType, QString startDate,
                                       const QString& endDate, QString previousStart, QString previousEnd, bool details);

// Sales by item: invoiced shipment lines grouped by item, by customer, or a two-period customer summary.
bool ShowSalesByItem(const QString& item, const QString& customer, const QString& location, QString startDate,
                     const QString& endDate, const QStringList& customerTypes, const QString& search, const QString& orderType);
bool ShowSalesByItem2(const QString& item, const QString& customer, const QString& location, QString startDate,
                      const QString& endDate, const QStringList& customerTypes, const QString& search, const QString& orderType);
bool ShowSalesByItem3(const QString& item, const QString& customer, const QString& location, QString startDate,
                      const QString& endDate, const QStringList& customerTypes, const QString& search,
                      const QString& orderType, QString startDate2, const QString& endDate2);
// Twelve months of shipped yards per item, the last column the end date's month.
bool ShowSalesByItemByMonth(const QString& item, const QString& customer, const QString& location, const QString& endDate,
                            const QStringList& customerTypes, const QString& search, const QString& orderType, bool hideZero,
                            bool hideNonRoll, const QString& vendor);
// Every item with its shipped yards, sales and cost in a period and the yards ordered in it.
bool ShowSalesByItemOnly(const QString& item, const QString& location, QString startDate, const QString& endDate,
                         const QString& search, const QStringList& customerTypes, bool hideZero);

// Invoices by the order's sales rep (rep 0: every rep), on the accrual or the cash basis.
bool ShowSalesByRep(int rep, QString startDate, const QString& endDate, bool cashBasis, const QStringList& customerTypes,
                    bool summary, const QString& search, const QString& state, const QString& orderType, bool hideCost);
bool ShowSalesByState(const QString& location, QString startDate, const QString& endDate, const QString& state,
                      const QString& search);
// `categories` empty: the items whose category is the empty text.
bool ShowSalesByCategoryAndCustomer(const QStringList& categories, const QString& customer, const QString& location,
                                    QString startDate, const QString& endDate, const QStringList& customerTypes,
                                    const QString& categorySearch, const QString& orderType);
bool ShowSalesByCategory(const QString& location, QString startDate, const QString& endDate, const QString& categorySearch);
// Orders of a period (open only on request), one row per order or per line.
bool ShowSalesOrderSummaryReport(bool openOnly, QString startDate, const QString& endDate, const QStringList& customerTypes,
                                 const QString& orderType);
bool ShowSalesOrderSummaryReportDetail(bool openOnly, QString startDate, const QString& endDate,
                                       const QStringList& customerTypes, const QString& orderType);
// A rep's order book ("**All Sales Reps**" or the rep's ID as digits): open and partly shipped orders of any
// date and every order of the period.
bool ShowSalesRepSummaryReportDetail(const QString& rep, QString startDate, const QString& endDate);

// The requests the procedures run, for the tests and the benchmark. They floor the start dates as the
// procedures do; a date that is no date throws report::ReportError.
namespace salesreports {
report::Request salesByCustomer(const QString& customer, const QString& location, QString startDate, const QString& endDate,
                                const QStringList& customerTypes, const QString& search, const QString& orderType);
report::Request salesByCustomerDetail(const QString& customer, const QString& location, QString startDate,
                                      const QString& endDate, const QStringList& customerTypes, const QString& search,
                                      const QString& orderType);
report::Request salesByCustomerState(const QString& customer, const QString& location, QString startDate,
                                     const QString& endDate, const QStringList& customerTypes, const QString& search);
report::Request salesByCustomerLocation(const QString& customer, QString startDate, const QString& endDate,
                                        const QStringList& customerTypes, const QString& search, const QString& orderType,
                                        bool summary);
report::Request salesReturnDetail(const QString& customer, const QString& vendor, QString startDate, const QString& endDate);
report::Request prevYearSalesComparison(const QString& customer, const QString& location, const QStringList& customerTypes,
                                        const QString& search, const QString& orderType, QString startDate,
                                        const QString& endDate, QString previousStart, QString previousEnd, bool details);
report::Request salesByItem(int grouping, const QString& item, const QString& customer, const QString& location,
                            QString startDate, const QString& endDate, const QStringList& customerTypes,
                            const QString& search, const QString& orderType);
report::Request salesByItem3(const QString& item, const QString& customer, const QString& location, QString startDate,
                             const QString& endDate, const QStringList& customerTypes, const QString& search,
                             const QString& orderType, QString startDate2, const QString& endDate2);
report::Request salesByItemByMonth(const QString& item, const QString& customer, const QString& location,
                                   const QString& endDate, const QStringList& customerTypes, const QString& search,
                                   const QString& orderType, bool hideZero, const QString& vendor);
report::Request salesByItemOnly(const QString& item, const QString& location, QString startDate, const QString& endDate,
                                const QString& search, const QStringList& customerTypes, bool hideZero);
report::Request salesByRep(int rep, QString startDate, const QString& endDate, bool cashBasis,
                           const QStringList& customerTypes, bool summary, const QString& search, const QString& state,
                           const QString& orderType, bool hideCost);
report::Request salesByState(const QString& location, QString startDate, const QString& endDate, const QString& state,
                             const QString& search);
report::Request salesByCategoryAndCustomer(const QStringList& categories, const QString& customer, const QString& location,
                                           QString startDate, const QString& endDate, const QStringList& customerTypes,
                                           const QString& categorySearch, const QString& orderType);
report::Request salesByCategory(const QString& location, QString startDate, const QString& endDate,
                                const QString& categorySearch);
report::Request salesOrderSummary(bool detail, bool openOnly, QString startDate, const QString& endDate,
                                  const QStringList& customerTypes, const QString& orderType);
report::Request salesRepSummary(const QString& rep, QString startDate, const QString& endDate);

// The month columns of sales by item and month: the first day of each month, Qty1 (eleven months before the
// end date's month) to Qty12 (the end date's month).
QList<QDate> monthWindow(const QDate& endDate);
// A previous-year date as the comparison reads it: the text as a date, or, when it is none (29 February a
// year back), the day before.
QString previousYearDate(const QString& text, const QString& fromDate);
} // namespace salesreports
