/*
 * Builds and previews the shipment browser's two list reports, full and short, from one query and
 * one layout builder. Each Show function passes the browser's filters to navreports::shipmentNav.
 * That function assembles the SQL, attaches the matching layout and asks for three company lines,
 * and report::run then previews the request. The layout groups rows by ShipmentID, so the query's
 * sort must keep each shipment's lines together. The same shortForm flag that adds the
 * requested-date columns to the query also adds them to the layout's heading facts.
 */
#include "ShipmentNavReports.h"

#include "Helpers.h"
#include "SqlLike.h"
#include "LayoutParts.h"
#include "MainMod.h"

using report::Request;
using report::Sql;

namespace navreports {

Request shipmentNav(bool shortForm, const QString& customer, const QString& orderNumber, int dateFlag, const QDate& start,
                    const QDate& end)
{
    // The requested ship and delivery dates are selected only for the short form, whose layout is
    // the only one that shows them. The trailing ", " lets this text sit between OrderDate and
    // Shipment.ID; the full form inserts nothing there.
    const QString orderDates = shortForm ? QStringLiteral("Orders.RequestedShipDate, Orders.RequestedDeliveryDate, ")
                                         : QString();
    // Every join starts from Shipment and is a LEFT join. A shipment with no item rows, or whose
    // order is gone, therefore still yields one row, with NULL order and item columns. A
    // ShipmentItems row is matched to its order line by order ID and line number together.
    Sql q(QStringLiteral("SELECT Orders.Customer, Orders.OrderNumber, Orders.OrderDate, ") + orderDates
          + QStringLiteral(
              "Shipment.ID AS ShipmentID, Shipment.ShipDate, Orders.ID, Shipment.ShipTo, Shipment.ShipToAddress1, "
              "Shipment.ShipToAddress2, Shipment.ShipToCity, Shipment.ShipToState, Shipment.ShipToZip, Shipment.Invoiced, "
              "OrderItems.ItemNumber, OrderItems.ItemName, OrderItems.ItemDescription, OrderItems.Quantity, "
              "ShipmentItems.Qty AS Shipped, OrderItems.PriceEach, OrderItems.PriceExt, OrderItems.WeightEach, "
              "OrderItems.WeightExt "
              "FROM (((Shipment LEFT JOIN ShipmentItems ON Shipment.ID = ShipmentItems.ShipmentID) "
              "LEFT JOIN Orders ON Shipment.OrderID = Orders.ID) "
              "LEFT JOIN OrderItems ON ShipmentItems.OrderID = OrderItems.OrderID "
              "AND ShipmentItems.OrderLineItem = OrderItems.ItemNumber)"));
    if (!customer.isEmpty())
        q.equals(QStringLiteral("Orders.Customer"), customer);
    // Only dateFlag 1 asks the shared navigator helper for the start-to-end range.
    report::navigatorPeriod(q, QStringLiteral("Shipment.ShipDate"), dateFlag == 1, start, end);
    if (!orderNumber.isEmpty())
        q.where(QStringLiteral("Orders.OrderNumber LIKE ? ESCAPE '!'"), {LikeContains(orderNumber)});
    // COALESCE sorts shipments that have no order, and so no customer, under the empty string
    // together. Sorting next by Shipment.ID keeps each shipment's lines contiguous, which the
    // ShipmentID group needs. ItemNumber then orders the lines inside each shipment.
    q.tail(QStringLiteral("ORDER BY COALESCE(Orders.Customer, ''), Shipment.ID, OrderItems.ItemNumber"));

    // Both forms use the same query text. Only the layout function chosen here differs.
    Request r = report::request(shortForm ? layouts::crptShipmentNavShortReport : layouts::crptShipmentNavReport, q);
    r.companyLines = report::CompanyLines::Three;
    return r;
}

} // namespace navreports

void ShowShipmentNavReport(const QString& customer, const QString& orderNumber, int dateFlag, const QDate& start,
                           const QDate& end)
{
    report::run(navreports::shipmentNav(false, customer, orderNumber, dateFlag, start, end));
}

void ShowShipmentNavShortReport(const QString& customer, const QString& orderNumber, int dateFlag, const QDate& start,
                                const QDate& end)
{
    report::run(navreports::shipmentNav(true, customer, orderNumber, dateFlag, start, end));
}

namespace layouts {

using namespace report;

namespace {

using namespace parts::units;

// Each shipment under a heading of its own (customer, order, dates, ship-to), its lines below it.
Layout shipmentNav(const QString& name, const QString& title, bool shortForm)
{
    Layout l;
    l.name = name;
    l.orientation = QPageLayout::Landscape;
    // Grouping on ShipmentID gives each shipment its own heading and footer. This depends on the
    // query's ORDER BY, which never splits a shipment's rows.
    l.groups.push_back({QStringLiteral("ShipmentID")});
    // ShipCityLine builds the city, state and zip line. ShipToBlock then names it as
    // "@ShipCityLine", where the @ marks a formula rather than a column, as its last line under
    // the ship-to name and two address lines.
    l.formulas.push_back(formulas::cityLine(QStringLiteral("ShipCityLine"), QStringLiteral("ShipToCity"),
                                            QStringLiteral("ShipToState"), QStringLiteral("ShipToZip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("ShipToBlock"),
                                         {QStringLiteral("ShipTo"), QStringLiteral("ShipToAddress1"),
                                          QStringLiteral("ShipToAddress2"), QStringLiteral("@ShipCityLine")}));
    l.formulas.push_back(formulas::flagText(QStringLiteral("InvoicedText"), QStringLiteral("Invoiced"),
                                            QStringLiteral("Invoiced")));
    // The labelled facts become one formula, ShipmentFacts, built from each label with its column
    // and joined with the four-space text passed below. The two date facts use kDate.
    std::vector<parts::Labelled> facts{{QStringLiteral("Order"), QStringLiteral("OrderNumber")},
                                       {QStringLiteral("Order ID"), QStringLiteral("ID")},
                                       {QStringLiteral("Ordered"), QStringLiteral("OrderDate"), kDate},
                                       {QStringLiteral("Shipped"), QStringLiteral("ShipDate"), kDate}};
    // These two facts read RequestedShipDate and RequestedDeliveryDate, which only the short
    // form's query selects.
    if (shortForm) {
        facts.push_back({QStringLiteral("Req. Ship"), QStringLiteral("RequestedShipDate"), kDate});
        facts.push_back({QStringLiteral("Req. Delivery"), QStringLiteral("RequestedDeliveryDate"), kDate});
    }
    l.formulas.push_back(parts::labelledLines(QStringLiteral("ShipmentFacts"), facts, QStringLiteral("    ")));

    // The heading columns use the same x and width as the Detail fields below; for example, Price
    // Each is at 490 with width 55. A column moved in one place must be moved in the other.
    l.sections.push_back(parts::pageHeader(
        l, title,
        {{QStringLiteral("Line"), 0, 30, Align::Right}, {QStringLiteral("Item"), 40, 110},
         {QStringLiteral("Description"), 155, 210}, {QStringLiteral("Ordered"), 370, 55, Align::Right},
         {QStringLiteral("Shipped"), 430, 55, Align::Right}, {QStringLiteral("Price Each"), 490, 55, Align::Right},
         {QStringLiteral("Price Ext."), 550, 60, Align::Right}, {QStringLiteral("Wt. Each"), 615, 50, Align::Right},
         {QStringLiteral("Wt. Ext."), 670, 50, Align::Right}}));
    // The heading is 30 points high. ShipmentFacts and ShipToBlock are set to grow, and the
    // ship-to block starts at 11 points high even though it can hold up to four lines.
    Section heading = section(
        SectionKind::GroupHeader, 30,
        {
            field(QStringLiteral("Customer"), {0, 4, 250, kRow}, {}, Style{9, true}),
            text(QStringLiteral("Shipment"), {255, 4, 60, kRow}, styles::bold),
            field(QStringLiteral("ShipmentID"), {315, 4, 60, kRow}, {}, styles::bold),
            formula(QStringLiteral("InvoicedText"), {375, 4, 55, kRow}),
            formula(QStringLiteral("ShipmentFacts"), {0, 17, 430, kRow}).grow(),
            formula(QStringLiteral("ShipToBlock"), {440, 4, 280, 11}).grow(),
        },
        QStringLiteral("GroupHeaderShipment"));
    // The heading is repeated when a shipment's lines run past a page break, so the continued
    // lines keep their customer and shipment number.
    heading.repeatOnNewPage = true;
    l.sections.push_back(heading);
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("ItemNumber"), {0, 0, 30, kRow}, {}, styles::right),
                                     field(QStringLiteral("ItemName"), {40, 0, 110, kRow}),
                                     field(QStringLiteral("ItemDescription"), {155, 0, 210, kRow}),
                                     field(QStringLiteral("Quantity"), {370, 0, 55, kRow}, kTwo, styles::right),
                                     field(QStringLiteral("Shipped"), {430, 0, 55, kRow}, kTwo, styles::right),
                                     field(QStringLiteral("PriceEach"), {490, 0, 55, kRow}, kMoney, styles::right),
                                     field(QStringLiteral("PriceExt"), {550, 0, 60, kRow}, kMoney, styles::right),
                                     field(QStringLiteral("WeightEach"), {615, 0, 50, kRow}, kTwo, styles::right),
                                     field(QStringLiteral("WeightExt"), {670, 0, 50, kRow}, kTwo, styles::right),
                                 },
                                 QStringLiteral("Detail")));
    // A 6-point footer draws a 0.25 rule across the full body width under each shipment.
    l.sections.push_back(section(SectionKind::GroupFooter, 6, {hline(0, 2, l.bodyWidth(), 0.25)},
                                 QStringLiteral("GroupFooterShipment")));
    parts::addCountFooter(l, QStringLiteral("Shipment lines:"));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace

Layout crptShipmentNavReport()
{
    return shipmentNav(QStringLiteral("crptShipmentNavReport"), QStringLiteral("Shipments"), false);
}

Layout crptShipmentNavShortReport()
{
    return shipmentNav(QStringLiteral("crptShipmentNavShortReport"), QStringLiteral("Shipments"), true);
}

} // namespace layouts
