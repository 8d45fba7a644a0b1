#pragma once
// What the sales report procedures share: the payment sub-query, a date read for a bound value, the cost
// figures hidden from a user without "Item Entry", and running a request that may fail while it is built.

#include "ReportFrame.h"
#include "ReportQuery.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>

namespace report {
class Report;
}

namespace salesreports::detail {

// The report words the sales procedures speak.
using report::Request;
using report::request;
using report::Sql;
using report::WhenEmpty;
namespace sentinel = report::sentinel;

// The date of a date text; throws report::ReportError when the text is no date.
QDate day(const QString& text);

// "(SELECT SUM(Amount) + SUM(Adjustment) FROM Payments WHERE ... EntryDate in the period) AS Paid", with the
// two dates to bind.
QString paidSubquery(bool withAlias = true);
QVariantList period(const QString& start, const QString& end);

// The invoice's shipment has a line whose item name contains the search text (an empty text: any line).
QString shipmentHasItemLike();
QString like(const QString& part);

// The texts of a report over a period (txtStartDate, txtEndDate), then what `more` sets.
std::function<void(report::Report&)> periodTexts(const QString& start, const QString& end,
                                                 std::function<void(report::Report&)> more = {});

// Shipped yards, sales and cost per item (columns ID, QtyShipped, CostExt, PriceExt) over the invoiced shipment
// lines of the period, from the shipments of the location (unless all): shipped yards at the order line's price
// and cost. Read from the invoices of the period, so that their date index serves. With `customerTypes`, only
// the orders of customers of those types (none checked: every customer).
report::Sql soldPerItem(const QString& location, const QString& start, const QString& end,
                        const QStringList* customerTypes = nullptr);

// Hides the layout's cost figures.
void hideCost(report::Report& r);
// Hides them when the user lacks "Item Entry".
void hideCostWithoutItemEntry(report::Report& r);

// Builds the request and runs it; a request that cannot be built (a date that is no date) is told as a
// failed report.
bool runRequest(const std::function<report::Request()>& make);

} // namespace salesreports::detail
