#include "SalesReportParts.h"

#include "Helpers.h"
#include "Permissions.h"
#include "Prompter.h"
#include "Report.h"
#include "SalesLayouts.h"

namespace salesreports::detail {

QDate day(const QString& text)
{
    const QDate d = ParseShortDate(text);
    if (!d.isValid())
        throw report::ReportError(QStringLiteral("\"%1\" is not a date.").arg(text));
    return d;
}

QString paidSubquery(bool withAlias)
{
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
    return QStringLiteral("%") + part + QStringLiteral("%");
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
        request = make();
    } catch (const report::ReportError& e) {
        prompter().tell(report::reportErrorText(e.message()), report::kErrorTitle, Prompter::Icon::Critical);
        return false;
    }
    return report::run(request);
}

} // namespace salesreports::detail
