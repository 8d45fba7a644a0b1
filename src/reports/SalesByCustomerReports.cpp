// Sales by customer (per invoice, with line detail, by state, by location), the returns and the previous-year
// comparison.

#include "Helpers.h"
#include "Report.h"
#include "SalesLayouts.h"
#include "SalesReportParts.h"
#include "SalesReports.h"

using namespace salesreports::detail;

namespace {

// The invoice columns shared by the sales-by-customer, detail, location and return reports, each
// of which places them right after "SELECT ". The [Order] alias renames Invoice.OrderID to a
// bracketed name. This text has no placeholders.
const QString kInvoiceColumns = QStringLiteral(
    "Invoice.Customer, Invoice.ID, Invoice.InvoiceDate, Invoice.Subtotal, Invoice.Freight, Invoice.Miscellaneous, "
    "Invoice.Discount, Invoice.Tax, Invoice.Total, Invoice.OrderID AS [Order], Invoice.Shipment");

// The conditions the customer reports share: types, period, location, customer, item search, order type.
void customerFilters(Sql& q, const QString& customer, const QString& location, const QString& start, const QString& end,
                     const QStringList& types, const QString& search, const QString* orderType)
{
    // Each call appends one condition to q, in call order. An empty types list adds no condition.
    // The Shipment.Location condition refers to the Shipment table, so it only works when the
    // caller's FROM text holds that join. shipmentJoin adds the join on the same isAll test
    // against kAllLocations that decides whether this condition applies. The search value goes
    // through like() before it fills the placeholder in shipmentHasItemLike().
    q.in(QStringLiteral("Customer.CustomerType"), types, WhenEmpty::NoFilter)
        .dateFrom(QStringLiteral("Invoice.InvoiceDate"), start)
        .dateTo(QStringLiteral("Invoice.InvoiceDate"), end)
        .equalsUnlessAll(QStringLiteral("Shipment.Location"), location, sentinel::kAllLocations)
        .equalsUnlessAll(QStringLiteral("Invoice.Customer"), customer, sentinel::kAllCustomers)
        .where(shipmentHasItemLike(), {like(search)});
    // A null pointer (the state report) and an empty string both skip the order-type condition.
    // The IN subquery on Orders keeps this condition free of any join in the caller's FROM text.
    if (orderType && !orderType->isEmpty())
        q.where(QStringLiteral("Invoice.OrderID IN (SELECT ID FROM Orders WHERE OrderType = ?)"), {*orderType});
}

// Returns an empty string for the all-locations sentinel and the Shipment join otherwise. Callers
// that filter by location must append it so that customerFilters' Shipment.Location condition has
// a table to refer to.
QString shipmentJoin(const QString& location)
{
    return report::isAll(location, sentinel::kAllLocations)
               ? QString()
               : QStringLiteral(" LEFT JOIN Shipment ON Invoice.Shipment = Shipment.ID");
}

std::function<void(report::Report&)> periodTexts(const QString& start, const QString& end, const QString& location)
{
    // Qualified so that the call reaches the detail version and not this wrapper of the same name.
    // The lambda is the extra step run on the report after the period texts.
    return salesreports::detail::periodTexts(start, end, [location](report::Report& r) {
        // location is captured by value, so the text outlives the caller's argument. A
        // default-constructed (null) QString sets no txtLocation. An empty but non-null string
        // still sets it, to an empty text.
        if (!location.isNull())
            r.setText(QStringLiteral("txtLocation"), location);
    });
}

} // namespace

namespace salesreports {

Request salesByCustomer(const QString& customer, const QString& location, QString start, const QString& end,
                        const QStringList& types, const QString& search, const QString& orderType)
{
    // report::floorToAccessDate works on start in place, which is why start is taken by value. The
    // adjusted start is the one that reaches period(), the date filters and the printed period.
    report::floorToAccessDate(start);
    // The column list and joins shown here hold no "?" of their own, so the period(start, end)
    // values given to the constructor are the ones paidSubquery()'s text needs. They come first
    // because the select text precedes every WHERE condition. The Customer join is needed for the
    // CustomerType filter, and the Orders join supplies OrderNumber.
    Sql q(QStringLiteral("SELECT ") + kInvoiceColumns + QStringLiteral(", Invoice.TotalCost, ") + paidSubquery() +
              QStringLiteral(", Orders.OrderNumber FROM Invoice LEFT JOIN Customer ON Invoice.Customer = Customer.Name "
                             "LEFT JOIN Orders ON Invoice.OrderID = Orders.ID") +
              shipmentJoin(location),
          period(start, end));
    // Runs after the constructor so that its values follow the select values, in the same order as
    // their placeholders in the text. Passing &orderType turns on the order-type condition.
    customerFilters(q, customer, location, start, end, types, search, &orderType);
    // Invoice.ID breaks ties between invoices of one customer on the same date.
    q.tail(QStringLiteral("ORDER BY Invoice.Customer, Invoice.InvoiceDate, Invoice.ID"));
    return request(layouts::crptSalesByCustomer, q, periodTexts(start, end, location));
}

// Gives one row per shipped order line of each invoice, with extended price and cost computed as
// shipped quantity times the line's unit price or cost.
Request salesByCustomerDetail(const QString& customer, const QString& location, QString start, const QString& end,
                              const QStringList& types, const QString& search, const QString& orderType)
{
    report::floorToAccessDate(start);
    Sql q(QStringLiteral("SELECT ") + kInvoiceColumns + QStringLiteral(", Invoice.TotalCost, ") + paidSubquery() +
              QStringLiteral(", OrderItems.ItemNumber, OrderItems.ItemName, Item.Description, ShipmentItems.Qty, "
                             "OrderItems.PriceEach, OrderItems.CostEach, ShipmentItems.Qty * OrderItems.PriceEach AS PriceExt, "
                             "ShipmentItems.Qty * OrderItems.CostEach AS CostExt, Orders.OrderNumber "
                             "FROM Invoice LEFT JOIN OrderItems ON Invoice.OrderID = OrderItems.OrderID "
                             "LEFT JOIN ShipmentItems ON OrderItems.OrderID = ShipmentItems.OrderID AND "
                             "OrderItems.ItemNumber = ShipmentItems.OrderLineItem "
                             "LEFT JOIN Item ON OrderItems.Item = Item.ID") +
              shipmentJoin(location) +
              QStringLiteral(" LEFT JOIN Customer ON Invoice.Customer = Customer.Name "
                             "LEFT JOIN Orders ON Invoice.OrderID = Orders.ID"),
          period(start, end));
    // This compares a column of a LEFT JOINed table in WHERE, so invoices with no matching
    // shipment line (NULL ShipmentID) drop out entirely. The condition carries no values, so its
    // position before customerFilters does not change the binding order.
    q.where(QStringLiteral("Invoice.Shipment = ShipmentItems.ShipmentID"));
    customerFilters(q, customer, location, start, end, types, search, &orderType);
    // OrderItems.ItemNumber orders the lines within each invoice.
    q.tail(QStringLiteral("ORDER BY Invoice.Customer, Invoice.InvoiceDate, Invoice.ID, OrderItems.ItemNumber"));
    return request(layouts::crptSalesByCustomerDetail, q, periodTexts(start, end, location));
}

Request salesByCustomerState(const QString& customer, const QString& location, QString start, const QString& end,
                             const QStringList& types, const QString& search)
{
    report::floorToAccessDate(start);
    // The columns are spelled out instead of using kInvoiceColumns so that Customer.State can sit
    // after Invoice.Customer. This report has no Orders join and no OrderNumber. paidSubquery()
    // again takes the period values passed to the constructor.
    Sql q(QStringLiteral("SELECT Invoice.Customer, Customer.State, Invoice.ID, Invoice.InvoiceDate, Invoice.Subtotal, "
                         "Invoice.Freight, Invoice.Miscellaneous, Invoice.Discount, Invoice.Tax, Invoice.Total, "
                         "Invoice.OrderID AS [Order], Invoice.Shipment, Invoice.TotalCost, ") +
              paidSubquery() + QStringLiteral(" FROM Invoice LEFT JOIN Customer ON Invoice.Customer = Customer.Name") +
              shipmentJoin(location),
          period(start, end));
    // nullptr: this report has no order-type parameter, so no order-type condition is added.
    customerFilters(q, customer, location, start, end, types, search, nullptr);
    // Invoices of customers without a state (or without a Customer row) come first on every engine.
    q.tail(QStringLiteral("ORDER BY COALESCE(Customer.State, ''), Invoice.Customer, Invoice.InvoiceDate, Invoice.ID"));
    // The location is printed when it is non-null, as in the other customer reports.
    return request(layouts::crptSalesByCustomerState, q, periodTexts(start, end, location));
}

// Groups by location within each customer across all locations, so it takes no location parameter.
Request salesByCustomerLocation(const QString& customer, QString start, const QString& end, const QStringList& types,
                                const QString& search, const QString& orderType, bool summary)
{
    report::floorToAccessDate(start);
    // Shipment is joined unconditionally here, because Shipment.Location is selected and sorted
    // on, not just filtered.
    Sql q(QStringLiteral("SELECT ") + kInvoiceColumns + QStringLiteral(", Shipment.Location, Invoice.TotalCost, ") +
              paidSubquery() +
              QStringLiteral(" FROM Invoice LEFT JOIN Customer ON Invoice.Customer = Customer.Name "
                             "LEFT JOIN Shipment ON Invoice.Shipment = Shipment.ID"),
          period(start, end));
    // Passing the all-locations sentinel makes customerFilters add no location condition, so every
    // location appears.
    customerFilters(q, customer, sentinel::kAllLocations, start, end, types, search, &orderType);
    q.tail(QStringLiteral("ORDER BY Invoice.Customer, Shipment.Location, Invoice.InvoiceDate, Invoice.ID"));
    // Two arguments, so no location text is printed.
    auto texts = periodTexts(start, end);
    // texts and summary are captured by value because the lambda runs on the report after this
    // function returns.
    return request(layouts::crptSalesByCustomerLocation, q, [texts, summary](report::Report& r) {
        texts(r);
        // The summary form suppresses Section1, Section2 and Section4. The full form suppresses
        // Section5 instead.
        if (summary) {
            r.setSuppressed(QStringLiteral("Section1"));
            r.setSuppressed(QStringLiteral("Section2"));
            r.setSuppressed(QStringLiteral("Section4"));
        } else {
            r.setSuppressed(QStringLiteral("Section5"));
        }
    });
}

// Lists shipped lines with negative quantity for one customer and vendor (or all of either), with
// the same line columns as the detail report.
Request salesReturnDetail(const QString& customer, const QString& vendor, QString start, const QString& end)
{
    report::floorToAccessDate(start);
    // Here Orders is joined through OrderItems rather than Invoice. Item is joined so that the
    // vendor condition can test Item.Vendor. paidSubquery() follows OrderNumber in this column
    // list.
    Sql q(QStringLiteral("SELECT ") + kInvoiceColumns + QStringLiteral(", Invoice.TotalCost, Orders.OrderNumber, ") +
              paidSubquery() +
              QStringLiteral(", OrderItems.ItemNumber, OrderItems.ItemName, Item.Description, ShipmentItems.Qty, "
                             "OrderItems.PriceEach, OrderItems.CostEach, ShipmentItems.Qty * OrderItems.PriceEach AS PriceExt, "
                             "ShipmentItems.Qty * OrderItems.CostEach AS CostExt "
                             "FROM Invoice LEFT JOIN OrderItems ON Invoice.OrderID = OrderItems.OrderID "
                             "LEFT JOIN ShipmentItems ON OrderItems.OrderID = ShipmentItems.OrderID AND "
                             "OrderItems.ItemNumber = ShipmentItems.OrderLineItem "
                             "LEFT JOIN Item ON OrderItems.Item = Item.ID "
                             "LEFT JOIN Orders ON OrderItems.OrderID = Orders.ID"),
          period(start, end));
    // "ShipmentItems.Qty < 0" keeps only negative quantities. A NULL Qty from an unmatched join
    // fails the test, so invoices without shipment lines drop out. The dates are filtered on the
    // invoice date, and the values bind in this call order after the constructor's.
    q.where(QStringLiteral("ShipmentItems.Qty < 0"))
        .equalsUnlessAll(QStringLiteral("Invoice.Customer"), customer, sentinel::kAllCustomers)
        .equalsUnlessAll(QStringLiteral("Item.Vendor"), vendor, sentinel::kAllVendors)
        .where(QStringLiteral("Invoice.Shipment = ShipmentItems.ShipmentID"))
        .dateFrom(QStringLiteral("Invoice.InvoiceDate"), start)
        .dateTo(QStringLiteral("Invoice.InvoiceDate"), end)
        .tail(QStringLiteral("ORDER BY Invoice.Customer, Invoice.InvoiceDate, Invoice.ID, OrderItems.ItemNumber"));
    // Prints the two parameters as given, sentinels included. For example, customer C1 and vendor
    // V2 print as "C1 / V2".
    const QString shown = customer + QStringLiteral(" / ") + vendor;
    auto texts = periodTexts(start, end);
    return request(layouts::crptSalesReturnDetail, q, [texts, shown](report::Report& r) {
        texts(r);
        r.setText(QStringLiteral("txtCustomerVendor"), shown);
    });
}

// Returns text unchanged when it parses as a date. Otherwise it derives a date from fromDate: the
// year minus one and the day number minus one, so 29 February becomes 28 February of the year
// before. An empty or unparsable text is therefore replaced.
QString previousYearDate(const QString& text, const QString& fromDate)
{
    if (ParseShortDate(text).isValid())
        return text;
    // 29 February a year back: the day before it.
    const QDate from = ParseShortDate(fromDate);
    // When fromDate cannot be parsed either, nothing can be derived, and text comes back as it
    // was.
    if (!from.isValid())
        return text;
    return ShortDate(QDate(from.year() - 1, from.month(), from.day() - 1));
}

Request prevYearSalesComparison(const QString& customer, const QString& location, const QStringList& types,
                                const QString& search, const QString& orderType, QString start, const QString& end,
                                QString previousStart, QString previousEnd, bool details)
{
    // The previous bounds are derived from the caller's start and end before start is floored, so
    // flooring start does not shift previousStart. previousStart is floored separately afterwards.
    previousStart = previousYearDate(previousStart, start);
    previousEnd = previousYearDate(previousEnd, end);
    report::floorToAccessDate(start);
    report::floorToAccessDate(previousStart);
    // Each list holds the two bounds of one period, matching one "BETWEEN ? AND ?".
    const QVariantList current = period(start, end);
    const QVariantList previous = period(previousStart, previousEnd);
    // sumOf leaves the period as placeholders, so every column it builds needs its own pair of
    // bounds in the value list.
    auto sumOf = [](const QString& expression, const QString& name) {
        return QStringLiteral("SUM(CASE WHEN Invoice.InvoiceDate BETWEEN ? AND ? THEN %1 ELSE 0 END) AS %2").arg(expression, name);
    };
    const QString qty = QStringLiteral("ShipmentItems.Qty");
    const QString dollars = QStringLiteral("ShipmentItems.Qty * OrderItems.PriceEach");
    const QString cost = QStringLiteral("ShipmentItems.Qty * OrderItems.CostEach");
    // The six sums are current qty, current dollars, previous qty, previous dollars, current cost
    // and previous cost. The value list current + current + previous + previous + current +
    // previous follows exactly that order. Reordering the sums without the values swaps periods
    // between columns.
    Sql q(QStringLiteral("SELECT [User].Name AS SalesRep, Invoice.Customer, Customer.CustomerType, Orders.ShipToState, "
                         "Orders.SalesType, ShipmentItems.ItemName, ") +
              QStringList{sumOf(qty, QStringLiteral("CurrentYearQty")), sumOf(dollars, QStringLiteral("CurrentYearDollars")),
                          sumOf(qty, QStringLiteral("PreviousYearQty")), sumOf(dollars, QStringLiteral("PreviousYearDollars")),
                          sumOf(cost, QStringLiteral("CurrentYearDollarsCost")),
                          sumOf(cost, QStringLiteral("PreviousYearDollarsCost"))}
                  .join(QStringLiteral(", ")) +
              QStringLiteral(" FROM Invoice LEFT JOIN Orders ON Invoice.OrderID = Orders.ID "
                             "LEFT JOIN [User] ON Orders.SalesRep = [User].ID "
                             "LEFT JOIN Customer ON Invoice.Customer = Customer.Name "
                             "LEFT JOIN Shipment ON Invoice.Shipment = Shipment.ID "
                             "LEFT JOIN ShipmentItems ON Shipment.ID = ShipmentItems.ShipmentID "
                             "LEFT JOIN OrderItems ON Shipment.OrderID = OrderItems.OrderID AND "
                             "ShipmentItems.OrderLineItem = OrderItems.ItemNumber"),
          current + current + previous + previous + current + previous);
    // Keeps only invoices dated in either period, and the CASE sums then split them. An invoice
    // falling in both periods, when the periods overlap, counts in both columns.
    q.where(QStringLiteral("(Invoice.InvoiceDate BETWEEN ? AND ? OR Invoice.InvoiceDate BETWEEN ? AND ?)"), current + previous)
        .in(QStringLiteral("Customer.CustomerType"), types, WhenEmpty::NoFilter)
        .equalsUnlessAll(QStringLiteral("Shipment.Location"), location, sentinel::kAllLocations)
        .equalsUnlessAll(QStringLiteral("Invoice.Customer"), customer, sentinel::kAllCustomers);
    // The search keeps whole shipments that contain any matching item name. The other items of
    // those shipments are still summed into their own groups.
    if (!search.isEmpty())
        q.where(QStringLiteral("Shipment.ID IN (SELECT ShipmentID FROM ShipmentItems WHERE ItemName LIKE ?)"), {like(search)});
    if (!orderType.isEmpty())
        q.where(QStringLiteral("Invoice.OrderID IN (SELECT ID FROM Orders WHERE OrderType = ?)"), {orderType});
    // Every non-aggregated column is listed, as GROUP BY requires. Reusing the same text in ORDER
    // BY sorts within each rep by the same keys.
    const QString groups = QStringLiteral("[User].Name, Invoice.Customer, Customer.CustomerType, Orders.ShipToState, "
                                          "Orders.SalesType, ShipmentItems.ItemName");
    // Orders without a rep come first on every engine.
    q.tail(QStringLiteral("GROUP BY ") + groups + QStringLiteral(" ORDER BY COALESCE([User].Name, ''), ") + groups);
    // The printed period shows start after flooring, next to end as given.
    const QString shown = start + QStringLiteral(" to ") + end;
    return request(layouts::crptPrevYearSalesComparisonReport, q, [shown, details](report::Report& r) {
        r.setText(QStringLiteral("txtPeriod"), shown);
        // details shows Section10 and both headings, and hides Section1. Without details it is the
        // reverse.
        r.setSuppressed(QStringLiteral("Section10"), !details);
        r.setSuppressed(QStringLiteral("Section1"), details);
        r.setSuppressed(QStringLiteral("txtItemHeading"), !details);
        r.setSuppressed(QStringLiteral("txtSalesTypeHeading"), !details);
    });
}

} // namespace salesreports

// startDate is copied again into salesByCustomer's own by-value start, so the flooring there never
// touches this wrapper's string. The lambda captures everything by reference and hands runRequest
// a builder for the request.
bool ShowSalesByCustomer(const QString& customer, const QString& location, QString startDate, const QString& endDate,
                         const QStringList& customerTypes, const QString& search, const QString& orderType)
{
    return runRequest([&] {
        return salesreports::salesByCustomer(customer, location, startDate, endDate, customerTypes, search, orderType);
    });
}

bool ShowSalesByCustomerDetail(const QString& customer, const QString& location, QString startDate, const QString& endDate,
                               const QStringList& customerTypes, const QString& search, const QString& orderType)
{
    return runRequest([&] {
        return salesreports::salesByCustomerDetail(customer, location, startDate, endDate, customerTypes, search, orderType);
    });
}

bool ShowSalesByCustomerState(const QString& customer, const QString& location, QString startDate, const QString& endDate,
                              const QStringList& customerTypes, const QString& search)
{
    return runRequest([&] {
        return salesreports::salesByCustomerState(customer, location, startDate, endDate, customerTypes, search);
    });
}

bool ShowSalesByCustomerLocation(const QString& customer, QString startDate, const QString& endDate,
                                 const QStringList& customerTypes, const QString& search, const QString& orderType,
                                 bool summary)
{
    return runRequest([&] {
        return salesreports::salesByCustomerLocation(customer, startDate, endDate, customerTypes, search, orderType, summary);
    });
}

// The same pattern as the other wrappers: runRequest receives a lambda that builds the
// return-detail request.
bool ShowSalesReturnDetail(const QString& customer, const QString& vendor, QString startDate, const QString& endDate)
{
    return runRequest([&] { return salesreports::salesReturnDetail(customer, vendor, startDate, endDate); });
}

// previousStart and previousEnd are passed on as they are; any empty or invalid one is derived
// inside prevYearSalesComparison.
bool ShowPrevYearSalesComparisonReport(const QString& customer, const QString& location, const QStringList& customerTypes,
                                       const QString& search, const QString& orderType, QString startDate,
                                       const QString& endDate, QString previousStart, QString previousEnd, bool details)
{
    return runRequest([&] {
        return salesreports::prevYearSalesComparison(customer, location, customerTypes, search, orderType, startDate, endDate,
                                                     previousStart, previousEnd, details);
    });
}
