// Sales by item: grouped by item or by customer, the two-period customer summary, twelve months per item,
// and every item's totals of a period.

#include "Helpers.h"
#include "Report.h"
#include "SalesLayouts.h"
#include "SalesReportParts.h"
#include "SalesReports.h"

using namespace salesreports::detail;

namespace {

// From the invoice to its order's lines, the shipment lines of each line (kept to the invoice's own shipment
// by a condition) and their items.
const QString kInvoicedLines = QStringLiteral(
    " FROM Invoice LEFT JOIN Orders ON Invoice.OrderID = Orders.ID "
    "LEFT JOIN OrderItems ON Orders.ID = OrderItems.OrderID "
    "LEFT JOIN ShipmentItems ON OrderItems.OrderID = ShipmentItems.OrderID AND "
    "OrderItems.ItemNumber = ShipmentItems.OrderLineItem");

} // namespace

namespace salesreports {

// grouping 1: by item; 2: by customer.
Request salesByItem(int grouping, const QString& item, const QString& customer, const QString& location, QString start,
                    const QString& end, const QStringList& types, const QString& search, const QString& orderType)
{
    // Flooring start first means the adjusted value reaches the date condition and the printed
    // period.
    report::floorToAccessDate(start);
    // The Shipment join is added only when a location is chosen. The Shipment.Location condition
    // below is added on the same sentinel test, so the two stay in step.
    const bool byLocation = !report::isAll(location, sentinel::kAllLocations);
    // Built without values, since this select text has no placeholders. Customer is reached
    // through Orders.Customer, not Invoice.Customer. Item is reached through the shipped line's
    // Item.
    Sql q(QStringLiteral("SELECT Invoice.Customer, Orders.BillToState, ShipmentItems.Item, ShipmentItems.ItemName, "
                         "Item.Description, Item.Vendor, ShipmentItems.Qty AS QtyShipped, OrderItems.CostEach, "
                         "OrderItems.CostExt, OrderItems.PriceEach, OrderItems.PriceExt, Invoice.ID, Invoice.InvoiceDate, "
                         "Invoice.Discount, Invoice.OrderID AS [Order], Invoice.Shipment, OrderItems.Quantity AS OrderQty, "
                         "Orders.OrderNumber") +
          kInvoicedLines + QStringLiteral(" LEFT JOIN Item ON ShipmentItems.Item = Item.ID") +
          (byLocation ? QStringLiteral(" LEFT JOIN Shipment ON ShipmentItems.ShipmentID = Shipment.ID") : QString()) +
          QStringLiteral(" LEFT JOIN Customer ON Orders.Customer = Customer.Name"));
    // The equality between Invoice.Shipment and ShipmentItems.ShipmentID keeps each order line's
    // shipments to the invoice's own one. It also drops invoices with no shipped lines, because
    // the LEFT JOINed column is NULL for them.
    q.equalsUnlessAll(QStringLiteral("Invoice.Customer"), customer, sentinel::kAllCustomers)
        .in(QStringLiteral("Customer.CustomerType"), types, WhenEmpty::NoFilter)
        .equalsUnlessAll(QStringLiteral("ShipmentItems.ItemName"), item, sentinel::kAllItems)
        .dateFrom(QStringLiteral("Invoice.InvoiceDate"), start)
        .dateTo(QStringLiteral("Invoice.InvoiceDate"), end)
        .equalsUnlessAll(QStringLiteral("Shipment.Location"), location, sentinel::kAllLocations)
        .where(QStringLiteral("Invoice.Shipment = ShipmentItems.ShipmentID"))
        .contains(QStringLiteral("ShipmentItems.ItemName"), search);
    // Orders is already joined through kInvoicedLines, so the order type is compared directly.
    if (!orderType.isEmpty())
        q.equals(QStringLiteral("Orders.OrderType"), orderType);
    // Grouping 2 sorts by customer first and uses the second layout. Any other value gives item
    // order and the item layout.
    q.tail(grouping == 2 ? QStringLiteral("ORDER BY Invoice.Customer, ShipmentItems.ItemName, Invoice.InvoiceDate, Invoice.ID")
                         : QStringLiteral("ORDER BY ShipmentItems.ItemName, Invoice.InvoiceDate, Invoice.ID"));
    // hideCostWithoutItemEntry runs after the period texts, as in salesByItemOnly.
    return request(grouping == 2 ? layouts::crptSalesByItem2 : layouts::crptSalesByItem, q,
                   periodTexts(start, end, [](report::Report& r) { hideCostWithoutItemEntry(r); }));
}

// One row per customer, bill-to state, rep and ship-to; an order line's ordered yards count once in a period
// in which any of its shipments was invoiced.
Request salesByItem3(const QString& item, const QString& customer, const QString& location, QString start,
                     const QString& end, const QStringList& types, const QString& search, const QString& orderType,
                     QString start2, const QString& end2)
{
    // Both period starts are floored before their value lists are built.
    report::floorToAccessDate(start);
    report::floorToAccessDate(start2);
    const QVariantList p1 = period(start, end);
    const QVariantList p2 = period(start2, end2);
    // QString::arg replaces every %1 in the string, so the six CASE tests all receive this same
    // text with two placeholders each. Binding p1 three times and then p2 three times gives the
    // first three columns period 1 and the last three period 2.
    const QString in1 = QStringLiteral("Invoice.InvoiceDate BETWEEN ? AND ?");
    const QString ship = QStringLiteral("Orders.ShipTo, Orders.ShipToAddress1, Orders.ShipToAddress2, Orders.ShipToCity, "
                                        "Orders.ShipToState, Orders.ShipToZip");
    // Gives one row per order line (see the GROUP BY below). In1 is 1 when any shipment line of
    // that order line was invoiced in period 1. For example, a line ordered at 100 and shipped as
    // 40 and 60, both invoiced in period 1, gives In1 = 1, QtyShipped1 = 100 and LineQty = 100, so
    // its ordered quantity counts once. The rep comes from Customer.SalesRep.
    Sql lines(QStringLiteral("SELECT Invoice.Customer AS Customer, Orders.BillToState AS BillToState, [User].Name AS Rep, ") + ship +
                  QStringLiteral(", OrderItems.Quantity AS LineQty, "
                                 "MAX(CASE WHEN %1 THEN 1 ELSE 0 END) AS In1, "
                                 "SUM(CASE WHEN %1 THEN ShipmentItems.Qty ELSE 0 END) AS QtyShipped1, "
                                 "SUM(CASE WHEN %1 THEN ShipmentItems.Qty * OrderItems.PriceEach ELSE 0 END) AS PriceExt1, "
                                 "MAX(CASE WHEN %1 THEN 1 ELSE 0 END) AS In2, "
                                 "SUM(CASE WHEN %1 THEN ShipmentItems.Qty ELSE 0 END) AS QtyShipped2, "
                                 "SUM(CASE WHEN %1 THEN ShipmentItems.Qty * OrderItems.PriceEach ELSE 0 END) AS PriceExt2")
                      .arg(in1) +
                  kInvoicedLines +
                  QStringLiteral(" LEFT JOIN Shipment ON ShipmentItems.ShipmentID = Shipment.ID "
                                 "LEFT JOIN Customer ON Orders.Customer = Customer.Name "
                                 "LEFT JOIN [User] ON Customer.SalesRep = [User].ID"),
              p1 + p1 + p1 + p2 + p2 + p2);
    // These values follow the select values, matching the placeholders' order in the text.
    lines.where(QStringLiteral("(Invoice.InvoiceDate BETWEEN ? AND ? OR Invoice.InvoiceDate BETWEEN ? AND ?)"), p1 + p2)
        .where(QStringLiteral("Invoice.Shipment = ShipmentItems.ShipmentID"))
        .equalsUnlessAll(QStringLiteral("ShipmentItems.ItemName"), item, sentinel::kAllItems)
        .equalsUnlessAll(QStringLiteral("Invoice.Customer"), customer, sentinel::kAllCustomers)
        .equalsUnlessAll(QStringLiteral("Shipment.Location"), location, sentinel::kAllLocations)
        .in(QStringLiteral("Customer.CustomerType"), types, WhenEmpty::NoFilter);
    if (!orderType.isEmpty())
        lines.equals(QStringLiteral("Orders.OrderType"), orderType);
    // Item names containing "Cutting Charge" are left out. The GROUP BY includes OrderID,
    // ItemNumber and Quantity so that each order line stays a single row for the outer query.
    lines.where(QStringLiteral("(NOT ShipmentItems.ItemName LIKE ?)"), {QStringLiteral("%Cutting Charge%")})
        .contains(QStringLiteral("ShipmentItems.ItemName"), search)
        .tail(QStringLiteral("GROUP BY Invoice.Customer, Orders.BillToState, [User].Name, ") + ship +
              QStringLiteral(", OrderItems.OrderID, OrderItems.ItemNumber, OrderItems.Quantity"));
    const QString keys = QStringLiteral("t.ShipTo, t.ShipToAddress1, t.ShipToAddress2, t.ShipToCity, t.ShipToState, t.ShipToZip");
    // Wraps lines.text() as the derived table t and reuses lines.values() unchanged, because the
    // outer text adds no placeholders. COALESCE turns an empty sum into 0.
    Sql q(QStringLiteral("SELECT t.Customer, t.BillToState, t.Rep, "
                         "COALESCE(SUM(t.In1 * t.LineQty), 0) AS OrderQty1, SUM(t.QtyShipped1) AS QtyShipped1, "
                         "SUM(t.PriceExt1) AS PriceExt1, COALESCE(SUM(t.In2 * t.LineQty), 0) AS OrderQty2, "
                         "SUM(t.QtyShipped2) AS QtyShipped2, SUM(t.PriceExt2) AS PriceExt2, ") +
              keys + QStringLiteral(" FROM (") + lines.text() + QStringLiteral(") t GROUP BY t.Customer, t.BillToState, t.Rep, ") +
              keys + QStringLiteral(" ORDER BY t.Customer, t.BillToState"),
          lines.values());
    // The printed periods show each start after flooring.
    const QString first = start + QStringLiteral(" - ") + end;
    const QString second = start2 + QStringLiteral(" - ") + end2;
    return request(layouts::crptSalesByItem3, q, [first, second](report::Report& r) {
        r.setText(QStringLiteral("txtPeriod1"), first);
        r.setText(QStringLiteral("txtPeriod2"), second);
    });
}

// Returns the first days of twelve months, oldest first, ending with endDate's month. An end date
// in March gives April of the year before through March.
QList<QDate> monthWindow(const QDate& endDate)
{
    const QDate first(endDate.year(), endDate.month(), 1);
    QList<QDate> months;
    for (int k = 11; k >= 0; --k)
        months << first.addMonths(-k);
    return months;
}

Request salesByItemByMonth(const QString& item, const QString& customer, const QString& location, const QString& end,
                           const QStringList& types, const QString& search, const QString& orderType, bool hideZero,
                           const QString& vendor)
{
    // The report's start is the first day of the oldest month in the window, then floored.
    const QList<QDate> months = monthWindow(day(end));
    QString start = ShortDate(months.first());
    report::floorToAccessDate(start);
    QStringList sums;
    QVariantList values;
    // Column Qty1 to Qty12 each cover one month, from its first day up to but not including the
    // next month's first day. No day falls in two columns. The values are appended in the same
    // order as the sums.
    for (int n = 0; n < 12; ++n) {
        sums << QStringLiteral("COALESCE(SUM(CASE WHEN Invoice.InvoiceDate >= ? AND Invoice.InvoiceDate < ? THEN "
                               "ShipmentItems.Qty ELSE 0 END), 0) AS Qty%1")
                    .arg(n + 1);
        values << months[n] << months[n].addMonths(1);
    }
    // The month bounds are the only placeholders in the select text, so they go to the constructor
    // ahead of every condition.
    Sql q(QStringLiteral("SELECT ShipmentItems.Item, ShipmentItems.ItemName, Item.Description, ") + sums.join(QStringLiteral(", ")) +
              kInvoicedLines +
              QStringLiteral(" LEFT JOIN Shipment ON ShipmentItems.ShipmentID = Shipment.ID "
                             "LEFT JOIN Item ON ShipmentItems.Item = Item.ID "
                             "LEFT JOIN Customer ON Orders.Customer = Customer.Name"),
          values);
    // The outer range runs from the window's start to end itself. If end falls mid-month, the last
    // column only counts invoices up to end.
    q.dateFrom(QStringLiteral("Invoice.InvoiceDate"), start)
        .dateTo(QStringLiteral("Invoice.InvoiceDate"), end)
        .where(QStringLiteral("Invoice.Shipment = ShipmentItems.ShipmentID"))
        .in(QStringLiteral("Customer.CustomerType"), types, WhenEmpty::NoFilter);
    if (!search.isEmpty())
        q.contains(QStringLiteral("ShipmentItems.ItemName"), search);
    if (!orderType.isEmpty())
        q.equals(QStringLiteral("Orders.OrderType"), orderType);
    q.equalsUnlessAll(QStringLiteral("Shipment.Location"), location, sentinel::kAllLocations)
        .equalsUnlessAll(QStringLiteral("Invoice.Customer"), customer, sentinel::kAllCustomers)
        .equalsUnlessAll(QStringLiteral("ShipmentItems.ItemName"), item, sentinel::kAllItems)
        .equalsUnlessAll(QStringLiteral("Item.Vendor"), vendor, sentinel::kAllVendors3)
        .tail(QStringLiteral("GROUP BY ShipmentItems.Item, ShipmentItems.ItemName, Item.Description ORDER BY ShipmentItems.ItemName"));
    // months and hideZero are captured by value for when the report is prepared.
    return request(layouts::crptSalesByItemByMonthReport, q, [months, hideZero](report::Report& r) {
        QStringList zero;
        for (int n = 1; n <= 12; ++n)
            zero << QStringLiteral("{ItemDetail_ttx.Qty%1}=0").arg(n);
        // With hideZero, formula 1 reads "if {ItemDetail_ttx.Qty1}=0 and … and
        // {ItemDetail_ttx.Qty12}=0 then true else false", which is true only when all twelve
        // months are zero. Without hideZero it is "false".
        r.setFormulaText(1, hideZero ? QStringLiteral("if ") + zero.join(QStringLiteral(" and ")) + QStringLiteral("  then true else false")
                                     : QStringLiteral("false"));
        // Headers print month and year without zero padding: month 3 shows as "3-" followed by the
        // year.
        for (int n = 0; n < 12; ++n)
            r.setText(QStringLiteral("txtMonth%1").arg(n + 1),
                      QStringLiteral("%1-%2").arg(months[n].month()).arg(months[n].year()));
    });
}

// Item is the left table, so every item matching the name filters is listed, with zero totals when
// it had no sales or orders in the period.
Request salesByItemOnly(const QString& item, const QString& location, QString start, const QString& end,
                        const QString& search, const QStringList& types, bool hideZero)
{
    report::floorToAccessDate(start);
    // soldPerItem's text and values are spliced below, so its values must stay first.
    const Sql sold = soldPerItem(location, start, end, &types);
    // Yards ordered per item on the orders of the period that are not void (at the order's location).
    Sql ordered(QStringLiteral("SELECT OrderItems.Item AS ID, SUM(OrderItems.Quantity) AS QtyOrdered FROM Orders "
                               "JOIN OrderItems ON OrderItems.OrderID = Orders.ID"));
    // Orders are counted by order date, not invoice date. Void orders are excluded, and the
    // location is matched on Orders.Location.
    ordered.dateFrom(QStringLiteral("Orders.OrderDate"), start)
        .dateTo(QStringLiteral("Orders.OrderDate"), end)
        .where(QStringLiteral("Orders.Status <> ?"), {QStringLiteral("Void")})
        .equalsUnlessAll(QStringLiteral("Orders.Location"), location, sentinel::kAllLocations)
        .tail(QStringLiteral("GROUP BY OrderItems.Item"));
    // Values are concatenated as sold, then ordered, matching the order in which the two
    // subqueries appear in the text. q's own conditions append after them.
    Sql q(QStringLiteral("SELECT Item.ID, Item.Name, Item.Description, Item.Vendor, COALESCE(t.QtyShipped, 0) AS QtyShipped, "
                         "COALESCE(t.CostExt, 0) AS CostExt, COALESCE(t.PriceExt, 0) AS PriceExt, "
                         "COALESCE(o.QtyOrdered, 0) AS QtyOrdered FROM Item LEFT JOIN (") +
              sold.text() + QStringLiteral(") t ON Item.ID = t.ID LEFT JOIN (") + ordered.text() +
              QStringLiteral(") o ON Item.ID = o.ID"),
          sold.values() + ordered.values());
    // Both the item and the search condition test Item.Name rather than the shipped line's name.
    q.equalsUnlessAll(QStringLiteral("Item.Name"), item, sentinel::kAllItems)
        .contains(QStringLiteral("Item.Name"), search)
        .tail(QStringLiteral("ORDER BY Item.Name, Item.ID"));
    return request(layouts::crptSalesByItemOnly, q, periodTexts(start, end, [hideZero](report::Report& r) {
                       // With hideZero, the formula is true only when both the ordered and the
                       // shipped quantities are zero.
                       r.setFormulaText(1, hideZero ? QStringLiteral("if {ItemDetail_ttx.QtyOrdered}=0 and "
                                                                     "{ItemDetail_ttx.QtyShipped}=0 then true else false")
                                                    : QStringLiteral("false"));
                       hideCostWithoutItemEntry(r);
                   }));
}

} // namespace salesreports

// Grouping 1 selects item order and the item layout.
bool ShowSalesByItem(const QString& item, const QString& customer, const QString& location, QString startDate,
                     const QString& endDate, const QStringList& customerTypes, const QString& search, const QString& orderType)
{
    return runRequest([&] {
        return salesreports::salesByItem(1, item, customer, location, startDate, endDate, customerTypes, search, orderType);
    });
}

// Grouping 2 selects customer order and the second layout.
bool ShowSalesByItem2(const QString& item, const QString& customer, const QString& location, QString startDate,
                      const QString& endDate, const QStringList& customerTypes, const QString& search, const QString& orderType)
{
    return runRequest([&] {
        return salesreports::salesByItem(2, item, customer, location, startDate, endDate, customerTypes, search, orderType);
    });
}

// Each start is copied again into salesByItem3, which floors its own copies.
bool ShowSalesByItem3(const QString& item, const QString& customer, const QString& location, QString startDate,
                      const QString& endDate, const QStringList& customerTypes, const QString& search,
                      const QString& orderType, QString startDate2, const QString& endDate2)
{
    return runRequest([&] {
        return salesreports::salesByItem3(item, customer, location, startDate, endDate, customerTypes, search, orderType,
                                          startDate2, endDate2);
    });
}

bool ShowSalesByItemByMonth(const QString& item, const QString& customer, const QString& location, const QString& endDate,
                            const QStringList& customerTypes, const QString& search, const QString& orderType, bool hideZero,
                            bool /*hideNonRoll: the dialog always sets it and nothing reads it*/, const QString& vendor)
{
    // The unused hideNonRoll is not passed on.
    return runRequest([&] {
        return salesreports::salesByItemByMonth(item, customer, location, endDate, customerTypes, search, orderType, hideZero,
                                                vendor);
    });
}

// Note the parameter order: search comes before customerTypes, matching salesByItemOnly's own
// order.
bool ShowSalesByItemOnly(const QString& item, const QString& location, QString startDate, const QString& endDate,
                         const QString& search, const QStringList& customerTypes, bool hideZero)
{
    return runRequest([&] {
        return salesreports::salesByItemOnly(item, location, startDate, endDate, search, customerTypes, hideZero);
    });
}
