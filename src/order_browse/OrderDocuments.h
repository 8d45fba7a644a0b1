#pragma once
// The documents of a sales order (the sales order or acknowledgement, the pick ticket, the back-order report)
// and the order browser's two list reports. Every value is bound; an order key that is not a whole number
// finds no order.
//
// previewFlag: any non-zero value previews; 0 offers the printer choice (printer setup) and then prints `copies`
// copies without a further prompt. A cancelled printer choice keeps the printer as it was.
// The order documents write no company lines: their header shows the title and the order's own blocks.

#include "ReportFrame.h"

#include <QDate>
#include <QString>

// The sales order; an empty title prints "SALES ORDER" with the sales order footer (and sets the caller's
// title), "ACKNOWLEDGEMENT" the acknowledgement with its footer and without the order's memo. One row per
// order line; the down payments of the order are summed into `Amount`. The documents here test no
// permission: their callers do. Each printer here answers true when the document was previewed or printed,
// false when it failed (the user has been told why).
bool PrintSalesOrder(const QString& orderId, int copies, int previewFlag, QString& title);
// The pick ticket of the order's stocked lines, in line order, with each item's bin location and what has
// shipped of each line over all the order's shipments; afterwards the order's pick ticket is marked printed
// (a preview counts).
bool PrintPickTicket(const QString& orderId, int previewFlag, int copies);
// The same for the lines whose numbers are listed ("1,3,4"); an empty list takes every stocked line.
bool PrintPickTicketForOrder(const QString& orderId, int previewFlag, int copies, const QString& lineList);
// The order's lines with ordered and shipped quantities (shipped summed over the shipments), always
// previewed: it is never printed from here, so it never offers the printer choice.
void ShowSalesOrderBOReport(const QString& orderId);

// The order browser's list reports, from the filters as they stand: orders with their lines (long) or with
// their shipments (short). dateFlag 1: order dates from start to end, the start raised to the access date;
// otherwise orders on or after the access date. statusList: the status words joined by "," (may be empty).
void ShowSalesOrderNavReport(const QString& customer, const QString& orderNumber, const QString& statusList,
                             const QString& state, const QString& zone, int dateFlag, const QDate& start,
                             const QDate& end, const QString& salesRepId, const QString& location,
                             const QString& orderType);
void ShowSalesOrderNavShortReport(const QString& customer, const QString& orderNumber, const QString& statusList,
                                  const QString& state, const QString& zone, int dateFlag, const QDate& start,
                                  const QDate& end, const QString& salesRepId);

namespace orderdocs {
report::Request salesOrder(const QString& orderId, int copies, int previewFlag, const QString& title);
report::Request pickTicket(const QString& orderId, int previewFlag, int copies, const QString& lineList);
report::Request backOrder(const QString& orderId);
report::Request orderNav(bool shortForm, const QString& customer, const QString& orderNumber,
                         const QString& statusList, const QString& state, const QString& zone, int dateFlag,
                         const QDate& start, const QDate& end, const QString& salesRepId, const QString& location,
                         const QString& orderType);
} // namespace orderdocs

namespace layouts {
report::Layout crptSalesOrderReport();
report::Layout crptPickTicketReport();
report::Layout crptSalesOrderBOReport();
report::Layout crptSalesOrderNavReport();
report::Layout crptSalesOrderNavShortReport();
} // namespace layouts
