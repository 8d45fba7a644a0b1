// The order and shipping reports.

#include "OrderReports.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Report.h"
#include "SalesReportParts.h"
#include "StockLayouts.h"

using report::Request;
using report::request;
using report::Sql;
namespace sentinel = report::sentinel;
using salesreports::detail::like;
using salesreports::detail::periodTexts;
using salesreports::detail::runRequest;

namespace orderreports {

// Filters on OrderDate by the start and end exactly as given, with no access-date floor. Rows are
// sorted by the entering user first, then customer, date and order number.
Request ordersEnteredByUser(const QString& start, const QString& end)
{
    Sql q(QStringLiteral("SELECT Orders.EnteredBy, Orders.Customer, Orders.OrderDate, Orders.OrderNumber, Orders.Total FROM Orders"));
    q.dateFrom(QStringLiteral("Orders.OrderDate"), start)
        .dateTo(QStringLiteral("Orders.OrderDate"), end)
        .tail(QStringLiteral("ORDER BY Orders.EnteredBy, Orders.Customer, Orders.OrderDate, Orders.OrderNumber"));
    // The period text is built from the raw start and end strings.
    const QString period = start + QStringLiteral(" - ") + end;
    return request(layouts::crptOrdersEnteredByUserReport, q,
                   [period](report::Report& r) { r.setText(QStringLiteral("txtPeriod"), period); });
}

// Starts from Shipment, so each shipment line gives one row. The order line is matched by order ID
// and line number, and an invoice is attached when one names the shipment.
Request shipping(const QString& customer, const QString& start, const QString& end, const QString& orderType)
{
    Sql q(QStringLiteral("SELECT Orders.Customer, Orders.OrderNumber, Shipment.ShipDate, OrderItems.ItemName, "
                         "OrderItems.ItemDescription, OrderItems.Quantity, ShipmentItems.Qty AS Shipped, Shipment.TrackNumber, "
                         "Orders.OrderType, Invoice.ID AS InvoiceID FROM Shipment LEFT JOIN ShipmentItems ON Shipment.ID = "
                         "ShipmentItems.ShipmentID LEFT JOIN Orders ON Shipment.OrderID = Orders.ID LEFT JOIN OrderItems ON "
                         "ShipmentItems.OrderID = OrderItems.OrderID AND ShipmentItems.OrderLineItem = OrderItems.ItemNumber "
                         "LEFT JOIN Invoice ON Shipment.ID = Invoice.Shipment"));
    // Customer and order type filters are added only when the value is not the matching
    // all-sentinel.
    q.dateFrom(QStringLiteral("Shipment.ShipDate"), start)
        .dateTo(QStringLiteral("Shipment.ShipDate"), end)
        .equalsUnlessAll(QStringLiteral("Orders.Customer"), customer, sentinel::kAllCustomers)
        .equalsUnlessAll(QStringLiteral("Orders.OrderType"), orderType, sentinel::kAllTypes)
        .tail(QStringLiteral("ORDER BY Orders.Customer, Orders.OrderNumber, Shipment.ShipDate, Shipment.ID"));
    // periodTexts fills the report's period text from the same start and end used in the filter.
    return request(layouts::crptShippingReport, q, periodTexts(start, end));
}

Request promiseDate(const QString& item, const QString& customer, const QString& location, QString start, const QString& end,
                    const QString& search)
{
    // start is taken by value, so only this copy may be raised. The raised value both filters the
    // query and appears in the period text.
    report::floorToAccessDate(start);
    // Description and vendor are those of the line's own item, shipped or not.
    Sql q(QStringLiteral("SELECT Orders.Customer, Orders.ID, Orders.OrderDate, Orders.OrderNumber, OrderItems.Item, "
                         "OrderItems.ItemName, Item.Description, Item.Vendor, OrderItems.PromiseDate, OrderItems.Quantity AS "
                         "QtyOrdered, COALESCE(ShipmentItems.Qty, 0) AS QtyShipped, OrderItems.CostEach, OrderItems.CostExt, "
                         "OrderItems.PriceEach, OrderItems.PriceExt FROM OrderItems LEFT JOIN Orders ON OrderItems.OrderID = "
                         "Orders.ID LEFT JOIN ShipmentItems ON OrderItems.OrderID = ShipmentItems.OrderID AND "
                         "OrderItems.ItemNumber = ShipmentItems.OrderLineItem LEFT JOIN Item ON OrderItems.Item = Item.ID"));
    // The search text is always applied as a contains filter on ItemName.
    q.dateFrom(QStringLiteral("OrderItems.PromiseDate"), start)
        .dateTo(QStringLiteral("OrderItems.PromiseDate"), end)
        .contains(QStringLiteral("OrderItems.ItemName"), search);
    // A specific item adds a second contains filter on the same ItemName column, so a line must
    // match both texts.
    if (!report::isAll(item, sentinel::kAllItems))
        q.contains(QStringLiteral("OrderItems.ItemName"), item);
    q.equalsUnlessAll(QStringLiteral("Orders.Customer"), customer, sentinel::kAllCustomers)
        .equalsUnlessAll(QStringLiteral("Orders.Location"), location, sentinel::kAllLocations)
        .tail(QStringLiteral("ORDER BY Orders.Customer, OrderItems.ItemName, Orders.OrderDate, Orders.ID, OrderItems.ItemNumber"));
    return request(layouts::crptPromiseDateReport, q, periodTexts(start, end));
}

Request itemOrderShipDetail(const QString& customer, const QString& location, QString start, const QString& end,
                            bool includeDetails)
{
    // As in promiseDate, the raised start is what both the filter and periodTexts see.
    report::floorToAccessDate(start);
    // The Ships subquery pairs each shipment with its lines. COALESCE turns an unshipped line's
    // missing quantity into 0, so it still prints with 0 shipped.
    Sql q(QStringLiteral("SELECT Orders.Customer, Orders.OrderNumber, Orders.ID AS OrderID, Orders.RequestedShipDate, "
                         "Orders.OrderType, Ships.ShipDate, Ships.ID AS ShipmentID, OrderItems.ItemNumber, OrderItems.Item, "
                         "OrderItems.ItemName, COALESCE(OrderItems.Quantity, 0) AS QuantityOrdered, COALESCE(Ships.Qty, 0) AS "
                         "QuantityShipped, Orders.OrderDate, Orders.Location FROM Orders LEFT JOIN OrderItems ON Orders.ID = "
                         "OrderItems.OrderID LEFT JOIN (SELECT Shipment.OrderID, Shipment.ID, Shipment.ShipDate, "
                         "ShipmentItems.OrderLineItem, ShipmentItems.Qty, Shipment.Location FROM Shipment LEFT JOIN ShipmentItems "
                         "ON Shipment.ID = ShipmentItems.ShipmentID) Ships ON OrderItems.OrderID = Ships.OrderID AND "
                         "OrderItems.ItemNumber = Ships.OrderLineItem LEFT JOIN Item ON OrderItems.Item = Item.ID"));
    // Orders that shipped at least once, or have not shipped and are still open.
    q.where(QStringLiteral("(COALESCE(Orders.ShipDate, '') <> '' OR (COALESCE(Orders.ShipDate, '') = '' AND Orders.Status = 'Open'))"))
        .where(QStringLiteral("COALESCE(OrderItems.Quantity, 0) <> 0"))
        .dateFrom(QStringLiteral("Orders.OrderDate"), start)
        .dateTo(QStringLiteral("Orders.OrderDate"), end)
        .where(QStringLiteral("Item.NonInventory = 0"))
        .equalsUnlessAll(QStringLiteral("Orders.Customer"), customer, sentinel::kAllCustomers)
        .equalsUnlessAll(QStringLiteral("Orders.Location"), location, sentinel::kAllLocations)
        .tail(QStringLiteral("ORDER BY Orders.Customer, Orders.OrderDate, Orders.OrderNumber, Orders.ID, OrderItems.ItemNumber, Ships.ID"));
    // periodTexts takes an extra callback that also sets the customer and location texts. When
    // includeDetails is false, the Detail and OrderHeader sections are suppressed.
    return request(layouts::crptItemOrderShipDetailReport, q,
                   periodTexts(start, end, [customer, location, includeDetails](report::Report& r) {
                       r.setText(QStringLiteral("txtCustomer"), customer);
                       r.setText(QStringLiteral("txtLocation"), location);
                       if (!includeDetails) {
                           r.setSuppressed(QStringLiteral("Detail"));
                           r.setSuppressed(QStringLiteral("OrderHeader"));
                       }
                   }));
}

// The start arrives as a QDate, so it is turned into short-date text to pass through
// floorToAccessDate.
Request shipmentDetail(const QString& location, QDate start, const QDate& end, double pricePerYard, const QString& customerType)
{
    QString startText = ShortDate(start);
    // The date is parsed back only when floorToAccessDate returns true; otherwise start keeps the
    // caller's value.
    if (report::floorToAccessDate(startText))
        start = ParseShortDate(startText);
    // The Customer join is appended only when filtering by type, so all-type runs do without it.
    const bool byType = !report::isAll(customerType, sentinel::kAllTypes);
    // The price per yard is bound as a typed decimal parameter at the %1 placeholder in the select
    // list, so it returns as a column on every row. Because that placeholder precedes the WHERE
    // clause, {pricePerYard} must be the first bound value.
    Sql q(QStringLiteral("SELECT Orders.Customer, Orders.OrderNumber, Shipment.ID AS ShipmentID, Shipment.ShipDate, "
                         "Shipment.Location, Orders.ID, Shipment.ShipTo, Shipment.ShipToAddress1, Shipment.ShipToAddress2, "
                         "Shipment.ShipToCity, Shipment.ShipToState, Shipment.ShipToZip, Shipment.Invoiced, OrderItems.ItemNumber, "
                         "OrderItems.ItemName, OrderItems.ItemDescription, OrderItems.Quantity, ShipmentItems.Qty AS Shipped, "
                         "OrderItems.PriceEach, OrderItems.PriceExt, OrderItems.WeightEach, OrderItems.WeightExt, %1 AS PricePerYard "
                         "FROM Shipment LEFT JOIN ShipmentItems ON Shipment.ID = ShipmentItems.ShipmentID LEFT JOIN Orders ON "
                         "Shipment.OrderID = Orders.ID LEFT JOIN OrderItems ON ShipmentItems.OrderID = OrderItems.OrderID AND "
                         "ShipmentItems.OrderLineItem = OrderItems.ItemNumber")
              .arg(db::dialect().typedParam(schema::Type::Decimal)) +
              (byType ? QStringLiteral(" LEFT JOIN Customer ON Orders.Customer = Customer.Name") : QString()),
          {pricePerYard});
    // The type filter uses the Customer table joined above only in this case.
    if (byType)
        q.equals(QStringLiteral("Customer.CustomerType"), customerType);
    // The dates are bound as QDate values rather than through dateFrom/dateTo. The location filter
    // is always added, with no all-sentinel.
    q.where(QStringLiteral("Shipment.ShipDate >= ?"), {start})
        .where(QStringLiteral("Shipment.ShipDate <= ?"), {end})
        .equals(QStringLiteral("Shipment.Location"), location)
        .tail(QStringLiteral("ORDER BY Shipment.ShipDate, Shipment.ID, OrderItems.ItemNumber"));
    // The range text uses startText, which may have been raised, together with the end as given.
    Request r = request(layouts::crptShipmentDetailReport, q, [location, startText, end](report::Report& rep) {
        rep.setText(QStringLiteral("txtRange"),
                    location + QStringLiteral(": ") + startText + QStringLiteral(" - ") + ShortDate(end));
    });
    // This request overrides the number of company lines with Three.
    r.companyLines = report::CompanyLines::Three;
    return r;
}

} // namespace orderreports

// Each Show function hands runRequest a lambda that builds the request, and returns runRequest's
// result.
bool ShowOrdersEnteredByUserReport(const QString& startDate, const QString& endDate)
{
    return runRequest([&] { return orderreports::ordersEnteredByUser(startDate, endDate); });
}

bool ShowShippingReport(const QString& customer, const QString& startDate, const QString& endDate, const QString& orderType)
{
    return runRequest([&] { return orderreports::shipping(customer, startDate, endDate, orderType); });
}

bool ShowPromiseDateReport(const QString& item, const QString& customer, const QString& location, QString startDate,
                           const QString& endDate, const QString& search)
{
    return runRequest([&] { return orderreports::promiseDate(item, customer, location, startDate, endDate, search); });
}

bool ShowItemOrderShipDetailReport(const QString& customer, const QString& location, QString startDate,
                                   const QString& endDate, bool includeDetails)
{
    return runRequest([&] { return orderreports::itemOrderShipDetail(customer, location, startDate, endDate, includeDetails); });
}

bool ShowShipmentDetailReport(const QString& location, QDate startDate, const QDate& endDate, double pricePerYard,
                              const QString& customerType)
{
    return runRequest([&] { return orderreports::shipmentDetail(location, startDate, endDate, pricePerYard, customerType); });
}
