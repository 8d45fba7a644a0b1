/*
 * Helpers shared by the sales report procedures. They parse screen dates, throwing on bad text,
 * and build SQL fragments with the values to bind for them. They also build a per-item sales
 * query, hide cost figures and run a request whose construction may throw. The ReportError that
 * day() throws during a request's construction is caught by runRequest, which turns it into a
 * message to the user.
 */
#include "SalesReportParts.h"

#include "Helpers.h"
#include "Permissions.h"
#include "Prompter.h"
#include "Report.h"
#include "SalesLayouts.h"

namespace salesreports::detail {

QDate day(const QString& text)
{
    // ParseShortDate gives an invalid date for unreadable text; the error quotes that text so the
    // user sees which entry failed.
    const QDate d = ParseShortDate(text);
    if (!d.isValid())
        throw report::ReportError(QStringLiteral("\"%1\" is not a date.").arg(text));
    return d;
}

QString paidSubquery(bool withAlias)
{
    // The two placeholders bind start then end, which is the order period() returns them in.
    return QStringLiteral("(SELECT SUM(Payments.Amount) + SUM(Payments.Adjustment) FROM Payments WHERE Payments.Invoice = "
                          "Invoice.ID AND Payments.EntryDate >= ? AND Payments.EntryDate <= ?)") +
           (withAlias ? QStringLiteral(" AS Paid") : QString());
}

QVariantList period(const QString& start, const QString& end)
{
    return {day(start), day(end)};
}

QString shipmentHasItemLike()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM ShipmentItems s WHERE s.ShipmentID = Invoice.Shipment AND s.ItemName LIKE ?)");
}

QString like(const QString& part)
{
    // Wraps the text in wildcards on both sides for LIKE; an empty part gives "%%", which matches
    // any item name.
    return QStringLiteral("%") + part + QStringLiteral("%");
}

std::function<void(report::Report&)> periodTexts(const QString& start, const QString& end,
                                                 std::function<void(report::Report&)> more)
{
    // Start, end and the optional follow-up are captured by value, so the callback stays valid
    // after the caller's strings are gone.
    return [start, end, more](report::Report& r) {
        r.setText(QStringLiteral("txtStartDate"), start);
        r.setText(QStringLiteral("txtEndDate"), end);
        if (more)
            more(r);
    };
}

report::Sql soldPerItem(const QString& location, const QString& start, const QString& end,
                        const QStringList* customerTypes)
{
    // The Shipment join is added only when a location is chosen, because only that case filters on
    // Shipment.Location; equalsUnlessAll adds no condition for the all entry.
    const bool byLocation = !report::isAll(location, report::sentinel::kAllLocations);
    report::Sql sold(
        QStringLiteral("SELECT ShipmentItems.Item AS ID, SUM(ShipmentItems.Qty) AS QtyShipped, "
                       "SUM(ShipmentItems.Qty * OrderItems.CostEach) AS CostExt, "
                       "SUM(ShipmentItems.Qty * OrderItems.PriceEach) AS PriceExt "
                       "FROM Invoice JOIN ShipmentItems ON ShipmentItems.ShipmentID = Invoice.Shipment "
                       "JOIN OrderItems ON OrderItems.OrderID = ShipmentItems.OrderID AND "
                       "OrderItems.ItemNumber = ShipmentItems.OrderLineItem "
                       "JOIN Orders ON Orders.ID = OrderItems.OrderID AND Invoice.OrderID = Orders.ID") +
        (byLocation ? QStringLiteral(" LEFT JOIN Shipment ON ShipmentItems.ShipmentID = Shipment.ID") : QString()) +
        (customerTypes ? QStringLiteral(" LEFT JOIN Customer ON Orders.Customer = Customer.Name") : QString()));
    if (customerTypes)
        sold.in(QStringLiteral("Customer.CustomerType"), *customerTypes, report::WhenEmpty::NoFilter);
    sold.dateFrom(QStringLiteral("Invoice.InvoiceDate"), start)
        .dateTo(QStringLiteral("Invoice.InvoiceDate"), end)
        .equalsUnlessAll(QStringLiteral("Shipment.Location"), location, report::sentinel::kAllLocations)
        .tail(QStringLiteral("GROUP BY ShipmentItems.Item"));
    return sold;
}

void hideCost(report::Report& r)
{
    for (const QString& name : layouts::costObjects(r.name()))
        r.setSuppressed(name);
}

void hideCostWithoutItemEntry(report::Report& r)
{
    if (!HasPermission(QStringLiteral("Item Entry")))
        hideCost(r);
}

bool runRequest(const std::function<report::Request()>& make)
{
    report::Request request;
    try {
        // Only ReportError is caught here; any other exception thrown while building passes
        // through to the caller.
        request = make();
    } catch (const report::ReportError& e) {
        prompter().tell(report::reportErrorText(e.message()), report::kErrorTitle, Prompter::Icon::Critical);
        // A request that could not be built is reported as failed, and nothing is run.
        return false;
    }
    return report::run(request);
}

} // namespace salesreports::detail
