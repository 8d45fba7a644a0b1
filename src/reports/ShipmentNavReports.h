#pragma once
// The shipment browser's list reports ("Print Results" and "Print Rslts Short"): the shipments the browser's
// customer, order number and ship-date filters find, one row per shipment line, previewed with the company
// lines 1 to 3. They select the shipments themselves from these values (not from the browser's grid).
//
// dateFlag 1: ship dates from `start` to `end`, the start raised to the user's access date when earlier;
// any other value: ship dates on or after the access date. The order number is matched as contained text.

#include "ReportFrame.h"

#include <QDate>

void ShowShipmentNavReport(const QString& customer, const QString& orderNumber, int dateFlag, const QDate& start,
                           const QDate& end);
// The same, with the orders' requested ship and delivery dates.
void ShowShipmentNavShortReport(const QString& customer, const QString& orderNumber, int dateFlag, const QDate& start,
                                const QDate& end);

namespace navreports {
report::Request shipmentNav(bool shortForm, const QString& customer, const QString& orderNumber, int dateFlag,
                            const QDate& start, const QDate& end);
} // namespace navreports

namespace layouts {
report::Layout crptShipmentNavReport();
report::Layout crptShipmentNavShortReport();
} // namespace layouts
