// Sales by rep, by state and by category, and the order summaries.

#include "Report.h"
#include "SalesLayouts.h"
#include "SalesReportParts.h"
#include "SalesReports.h"

using namespace salesreports::detail;

namespace {

// Aliases QtyShipped and [Order] are the names the layouts bind to.
const QString kShippedLineColumns = QStringLiteral(
    "ShipmentItems.Qty AS QtyShipped, OrderItems.CostEach, OrderItems.CostExt, OrderItems.PriceEach, OrderItems.PriceExt, "
    "Invoice.ID, Invoice.InvoiceDate, Invoice.Discount, Invoice.OrderID AS [Order], Invoice.Shipment");

// Header columns of an order with its customer; the rep's name comes out as Rep and SubTotal as
// Subtotal.
const QString kOrderColumns = QStringLiteral(
    "Orders.ID, Orders.OrderNumber, Orders.OrderDate, Orders.ShipDate, Orders.RequestedShipDate, Orders.ETA, "
    "Customer.Name, Customer.Address1, Customer.Address2, Customer.City, Customer.State, Customer.Zip, Customer.Phone, "
    "Orders.ShipTo, Orders.ShipToAddress1, Orders.ShipToAddress2, Orders.ShipToCity, Orders.ShipToState, Orders.ShipToZip, "
    "Orders.ShipToContact, Orders.ShipToPhone, Orders.BillTo, Orders.BillToAddress1, Orders.BillToAddress2, "
    "Orders.BillToCity, Orders.BillToState, Orders.BillToZip, Orders.BillToPhone, Orders.BillToContact, Orders.Terms, "
    "Orders.Status, Orders.Memo, Orders.ShipMethod, Orders.SalesType, [User].Name AS Rep, Orders.TotalCost, "
    "Orders.SubTotal AS Subtotal, Orders.Freight, Orders.Miscellaneous, Orders.DiscountPercent, Orders.TaxPercent, "
    "Orders.Total");

// Begins with a comma so that it can follow kOrderColumns directly when order lines are wanted.
const QString kOrderLineColumns = QStringLiteral(
    ", OrderItems.ItemNumber, OrderItems.Item, OrderItems.ItemName, OrderItems.ItemDescription AS Description, "
    "OrderItems.Quantity, OrderItems.Shipped, OrderItems.Category, OrderItems.PriceEach, OrderItems.PriceExt, "
    "OrderItems.WeightEach, OrderItems.WeightExt");

} // namespace

namespace salesreports {

// Returns the request without running it; ShowSalesByRep below runs it.
Request salesByRep(int rep, QString start, const QString& end, bool cashBasis, const QStringList& types, bool summary,
                   const QString& search, const QString& state, const QString& orderType, bool hideCost)
{
    // start is taken by value because it is floored here; the floored date is the one used by the
    // query and by the period texts.
    report::floorToAccessDate(start);
    // The values from period(start, end) are bound together with the select text.
    Sql q(QStringLiteral("SELECT [User].Name, Invoice.Customer, Invoice.ID, Invoice.InvoiceDate, Invoice.Subtotal, "
                         "Invoice.Freight, Invoice.Miscellaneous, Invoice.Discount, Invoice.Tax, Invoice.Total, "
                         "Invoice.OrderID AS [Order], Invoice.Shipment, Invoice.TotalCost, ") +
              paidSubquery() +
              QStringLiteral(", Orders.BillToState, Orders.OrderNumber FROM Invoice LEFT JOIN Orders ON Invoice.OrderID = "
                             "Orders.ID LEFT JOIN [User] ON Orders.SalesRep = [User].ID LEFT JOIN Customer ON "
                             "Invoice.Customer = Customer.Name"),
          period(start, end));
    q.equalsUnlessAll(QStringLiteral("Orders.BillToState"), state, sentinel::kAllStates);
    if (!orderType.isEmpty())
        q.equals(QStringLiteral("Orders.OrderType"), orderType);
    q.in(QStringLiteral("Customer.CustomerType"), types, WhenEmpty::NoFilter);
    // A rep of 0 means every rep, so no condition is added.
    if (rep != 0)
        q.equals(QStringLiteral("Orders.SalesRep"), rep);
    // Cash basis selects invoices with a nonzero paid amount in the period; otherwise the invoice
    // date must lie between start and end.
    if (cashBasis) {
        q.where(paidSubquery(false) + QStringLiteral(" <> 0"), period(start, end));
    } else {
        q.dateFrom(QStringLiteral("Invoice.InvoiceDate"), start).dateTo(QStringLiteral("Invoice.InvoiceDate"), end);
    }
    q.where(shipmentHasItemLike(), {like(search)})
        // Invoices whose order names no rep (or a rep that is gone) come first on every engine.
        .tail(QStringLiteral("ORDER BY COALESCE([User].Name, ''), Invoice.Customer, Invoice.InvoiceDate, Invoice.ID"));
    // hideCost is copied into the fill step, which runs after this function has returned.
    return request(summary ? layouts::crptSalesByRepSummary : layouts::crptSalesByRep, q,
                   periodTexts(start, end, [hide = hideCost](report::Report& r) {
                       if (hide)
                           salesreports::detail::hideCost(r);
                   }));
}

Request salesByState(const QString& location, QString start, const QString& end, const QString& state, const QString& search)
{
    report::floorToAccessDate(start);
    // Shipment is joined only when a single location is chosen, the only case in which a
    // Shipment.Location condition is expected.
    const bool byLocation = !report::isAll(location, sentinel::kAllLocations);
    // The item-name LIKE sits in the join condition, so like(search) is the query's first bound
    // value, ahead of those added below.
    Sql q(QStringLiteral("SELECT Invoice.Customer, Orders.BillToState, ShipmentItems.Item, ShipmentItems.ItemName, "
                         "Item.Description, Item.Vendor, ") +
              kShippedLineColumns +
              QStringLiteral(" FROM Invoice LEFT JOIN Orders ON Invoice.OrderID = Orders.ID "
                             "LEFT JOIN OrderItems ON Orders.ID = OrderItems.OrderID "
                             "LEFT JOIN ShipmentItems ON OrderItems.OrderID = ShipmentItems.OrderID AND "
                             "OrderItems.ItemNumber = ShipmentItems.OrderLineItem AND ShipmentItems.ItemName LIKE ? "
                             "LEFT JOIN Item ON ShipmentItems.Item = Item.ID") +
              (byLocation ? QStringLiteral(" LEFT JOIN Shipment ON Invoice.Shipment = Shipment.ID") : QString()),
          {like(search)});
    // Requiring Invoice.Shipment = ShipmentItems.ShipmentID keeps only lines of the invoice's own
    // shipment and also drops rows where the left join found no shipment item, because a
    // comparison with NULL does not pass.
    q.equals(QStringLiteral("Orders.BillToState"), state)
        .equalsUnlessAll(QStringLiteral("Shipment.Location"), location, sentinel::kAllLocations)
        .where(QStringLiteral("Invoice.Shipment = ShipmentItems.ShipmentID"))
        .dateFrom(QStringLiteral("Invoice.InvoiceDate"), start)
        .dateTo(QStringLiteral("Invoice.InvoiceDate"), end)
        .tail(QStringLiteral("ORDER BY Invoice.Customer, ShipmentItems.ItemName, Invoice.InvoiceDate, Invoice.ID"));
    // For the state "TX" the title reads "Sales By State Report (TX)".
    const QString title = QStringLiteral("Sales By State Report (") + state + QStringLiteral(")");
    return request(layouts::crptSalesByState, q, periodTexts(start, end, [title](report::Report& r) {
                       r.setText(QStringLiteral("txtTitle"), title);
                       hideCostWithoutItemEntry(r);
                   }));
}

Request salesByCategoryAndCustomer(const QStringList& categories, const QString& customer, const QString& location,
                                   QString start, const QString& end, const QStringList& types,
                                   const QString& categorySearch, const QString& orderType)
{
    report::floorToAccessDate(start);
    // Here Shipment is reached through the shipment line rather than through the invoice.
    const bool byLocation = !report::isAll(location, sentinel::kAllLocations);
    Sql q(QStringLiteral("SELECT Invoice.Customer, Orders.BillToState, ShipmentItems.Item, ShipmentItems.ItemName, "
                         "Item.Description, Item.Category, Item.Vendor, ") +
          kShippedLineColumns +
          QStringLiteral(", Orders.OrderNumber FROM Invoice LEFT JOIN Orders ON Invoice.OrderID = Orders.ID "
                         "LEFT JOIN OrderItems ON Orders.ID = OrderItems.OrderID "
                         "LEFT JOIN ShipmentItems ON OrderItems.OrderID = ShipmentItems.OrderID AND "
                         "OrderItems.ItemNumber = ShipmentItems.OrderLineItem "
                         "LEFT JOIN Item ON ShipmentItems.Item = Item.ID") +
          (byLocation ? QStringLiteral(" LEFT JOIN Shipment ON ShipmentItems.ShipmentID = Shipment.ID") : QString()) +
          QStringLiteral(" LEFT JOIN Customer ON Orders.Customer = Customer.Name"));
    // Empty customer types add no filter, while the category list, replaced by the empty text when
    // nothing is checked, is never empty here.
    q.equalsUnlessAll(QStringLiteral("Invoice.Customer"), customer, sentinel::kAllCustomers)
        .in(QStringLiteral("Customer.CustomerType"), types, WhenEmpty::NoFilter)
        // Nothing checked: the items whose category is the empty text.
        .in(QStringLiteral("Item.Category"), categories.isEmpty() ? QStringList{QStringLiteral("")} : categories, WhenEmpty::NoRows)
        .dateFrom(QStringLiteral("Invoice.InvoiceDate"), start)
        .dateTo(QStringLiteral("Invoice.InvoiceDate"), end)
        .equalsUnlessAll(QStringLiteral("Shipment.Location"), location, sentinel::kAllLocations)
        .where(QStringLiteral("Invoice.Shipment = ShipmentItems.ShipmentID"))
        .contains(QStringLiteral("Item.Category"), categorySearch);
    if (!orderType.isEmpty())
        q.equals(QStringLiteral("Orders.OrderType"), orderType);
    // Ordering by category first groups the rows for the layout's category sections.
    q.tail(QStringLiteral("ORDER BY Item.Category, ShipmentItems.ItemName, Invoice.InvoiceDate, Invoice.ID"));
    return request(layouts::crptSalesByCategoryAndCustomer, q,
                   periodTexts(start, end, [](report::Report& r) { hideCostWithoutItemEntry(r); }));
}

Request salesByCategory(const QString& location, QString start, const QString& end, const QString& categorySearch)
{
    report::floorToAccessDate(start);
    // Sales per item in the period; its text is embedded as a subquery and its values are bound
    // first.
    const Sql sold = soldPerItem(location, start, end);
    // Item is the left side of the join, so items with no sales still appear, with 0 in place of
    // the missing sums.
    Sql q(QStringLiteral("SELECT Item.ID, Item.Name, Item.Description, Item.Category, Item.Vendor, "
                         "COALESCE(t.QtyShipped, 0) AS QtyShipped, COALESCE(t.CostExt, 0) AS CostExt, "
                         "COALESCE(t.PriceExt, 0) AS PriceExt FROM Item LEFT JOIN (") +
              sold.text() + QStringLiteral(") t ON Item.ID = t.ID"),
          sold.values());
    q.contains(QStringLiteral("Item.Category"), categorySearch)
        .tail(QStringLiteral("ORDER BY Item.Category, Item.Name, Item.ID"));
    return request(layouts::crptSalesByCategory, q,
                   periodTexts(start, end, [](report::Report& r) { hideCostWithoutItemEntry(r); }));
}

Request salesOrderSummary(bool detail, bool openOnly, QString start, const QString& end, const QStringList& types,
                          const QString& orderType)
{
    report::floorToAccessDate(start);
    // With detail, one row per order line; without it, one row per order.
    Sql q(QStringLiteral("SELECT ") + kOrderColumns + (detail ? kOrderLineColumns : QString()) +
          (detail ? QStringLiteral(" FROM Orders LEFT JOIN OrderItems ON Orders.ID = OrderItems.OrderID")
                  : QStringLiteral(" FROM Orders")) +
          QStringLiteral(" LEFT JOIN Customer ON Orders.Customer = Customer.Name LEFT JOIN [User] ON Orders.SalesRep = [User].ID"));
    q.dateFrom(QStringLiteral("Orders.OrderDate"), start).dateTo(QStringLiteral("Orders.OrderDate"), end);
    // Only the literal status "Open" passes; other statuses are excluded.
    if (openOnly)
        q.equals(QStringLiteral("Orders.Status"), QStringLiteral("Open"));
    if (!orderType.isEmpty())
        q.equals(QStringLiteral("Orders.OrderType"), orderType);
    q.in(QStringLiteral("Customer.CustomerType"), types, WhenEmpty::NoFilter)
        .tail(detail ? QStringLiteral("ORDER BY Orders.Customer, Orders.ID, OrderItems.ItemNumber")
                     : QStringLiteral("ORDER BY Orders.Customer, Orders.ID"));
    // Both variants share the same filters and differ only in columns, ordering and layout.
    return request(detail ? layouts::crptSalesOrderSummaryReportDetail : layouts::crptSalesOrderSummaryReport, q,
                   periodTexts(start, end));
}

Request salesRepSummary(const QString& rep, QString start, const QString& end)
{
    report::floorToAccessDate(start);
    Sql q(QStringLiteral("SELECT ") + kOrderColumns + kOrderLineColumns +
          QStringLiteral(" FROM Orders LEFT JOIN OrderItems ON Orders.ID = OrderItems.OrderID "
                         "LEFT JOIN Customer ON Orders.Customer = Customer.Name "
                         "LEFT JOIN [User] ON Orders.SalesRep = [User].ID"));
    // The rep arrives as text: the all-reps sentinel adds no condition; otherwise it must parse as
    // a number.
    if (!report::isAll(rep, sentinel::kAllSalesReps)) {
        bool ok = false;
        const qint64 id = rep.toLongLong(&ok);
        if (ok)
            q.equals(QStringLiteral("Orders.SalesRep"), id);
        else
            q.where(QStringLiteral("1 = 0"));  // no rep has such a key
    }
    // Orders that are open or partially shipped are included whatever their date, and any other
    // order only when dated in the period; the four values fill the placeholders in that order.
    q.where(QStringLiteral("(Orders.Status = ? OR Orders.Status = ? OR (Orders.OrderDate >= ? AND Orders.OrderDate <= ?))"),
            QVariantList{QStringLiteral("Open"), QStringLiteral("Partially Shipped")} + period(start, end))
        .tail(QStringLiteral("ORDER BY COALESCE([User].Name, ''), Orders.Customer, Orders.OrderDate, Orders.ID, "
                             "OrderItems.ItemNumber"));
    return request(layouts::crptSalesRepSummaryReportDetail, q, periodTexts(start, end));
}

} // namespace salesreports

// Each Show function passes runRequest a lambda that builds its request from the arguments of this
// call, captured by reference, and returns runRequest's result.
bool ShowSalesByRep(int rep, QString startDate, const QString& endDate, bool cashBasis, const QStringList& customerTypes,
                    bool summary, const QString& search, const QString& state, const QString& orderType, bool hideCost)
{
    return runRequest([&] {
        return salesreports::salesByRep(rep, startDate, endDate, cashBasis, customerTypes, summary, search, state, orderType,
                                        hideCost);
    });
}

bool ShowSalesByState(const QString& location, QString startDate, const QString& endDate, const QString& state,
                      const QString& search)
{
    return runRequest([&] { return salesreports::salesByState(location, startDate, endDate, state, search); });
}

bool ShowSalesByCategoryAndCustomer(const QStringList& categories, const QString& customer, const QString& location,
                                    QString startDate, const QString& endDate, const QStringList& customerTypes,
                                    const QString& categorySearch, const QString& orderType)
{
    return runRequest([&] {
        return salesreports::salesByCategoryAndCustomer(categories, customer, location, startDate, endDate, customerTypes,
                                                        categorySearch, orderType);
    });
}

bool ShowSalesByCategory(const QString& location, QString startDate, const QString& endDate, const QString& categorySearch)
{
    return runRequest([&] { return salesreports::salesByCategory(location, startDate, endDate, categorySearch); });
}

// The summary and detail procedures both call salesOrderSummary and differ only in its first
// argument.
bool ShowSalesOrderSummaryReport(bool openOnly, QString startDate, const QString& endDate, const QStringList& customerTypes,
                                 const QString& orderType)
{
    return runRequest([&] {
        return salesreports::salesOrderSummary(false, openOnly, startDate, endDate, customerTypes, orderType);
    });
}

bool ShowSalesOrderSummaryReportDetail(bool openOnly, QString startDate, const QString& endDate,
                                       const QStringList& customerTypes, const QString& orderType)
{
    return runRequest([&] {
        return salesreports::salesOrderSummary(true, openOnly, startDate, endDate, customerTypes, orderType);
    });
}

// The rep is passed on as text; salesRepSummary decides whether it names one rep or all of them.
bool ShowSalesRepSummaryReportDetail(const QString& rep, QString startDate, const QString& endDate)
{
    return runRequest([&] { return salesreports::salesRepSummary(rep, startDate, endDate); });
}
