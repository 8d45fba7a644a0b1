#pragma once
// The order and shipping reports: orders entered by user, shipments of a period, order lines promised for a
// period, how each order line of a period was shipped, and a location's shipments at a price per yard. Each
// previews in the viewer window and returns whether it was shown.

#include "ReportFrame.h"

#include <QDate>
#include <QString>

bool ShowOrdersEnteredByUserReport(const QString& startDate, const QString& endDate);
// Shipment lines shipped in the period; customer "**All Customers**" and order type "**All Types**" for all.
bool ShowShippingReport(const QString& customer, const QString& startDate, const QString& endDate, const QString& orderType);
// Order lines promised in the period whose item name holds the search text (and the item's name, unless
// "**All Items**"); one row per shipment of a line. The start is raised to the access date.
bool ShowPromiseDateReport(const QString& item, const QString& customer, const QString& location, QString startDate,
                           const QString& endDate, const QString& search);
// Inventory order lines of the orders dated in the period, with each shipment of them. The start is raised to
// the access date.
bool ShowItemOrderShipDetailReport(const QString& customer, const QString& location, QString startDate,
                                   const QString& endDate, bool includeDetails);
// Every shipment line of one location in the period, with the price per yard. The start is raised to the
// access date.
bool ShowShipmentDetailReport(const QString& location, QDate startDate, const QDate& endDate, double pricePerYard,
                              const QString& customerType);

namespace orderreports {
report::Request ordersEnteredByUser(const QString& startDate, const QString& endDate);
report::Request shipping(const QString& customer, const QString& startDate, const QString& endDate, const QString& orderType);
report::Request promiseDate(const QString& item, const QString& customer, const QString& location, QString startDate,
                            const QString& endDate, const QString& search);
report::Request itemOrderShipDetail(const QString& customer, const QString& location, QString startDate,
                                   const QString& endDate, bool includeDetails);
report::Request shipmentDetail(const QString& location, QDate startDate, const QDate& endDate, double pricePerYard,
                               const QString& customerType);
} // namespace orderreports
