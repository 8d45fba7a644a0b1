// The stock reports: inventory and order status, available inventory now and as of a date, reorder, item
// continuity and item sales summary.

#include "InventoryReports.h"

#include "Db.h"
#include "Helpers.h"
#include "Permissions.h"
#include "Report.h"
#include "SalesReportParts.h"
#include "SqlRound.h"
#include "StockLayouts.h"

using report::ReportError;
using report::Request;
using report::RowSet;
using report::Sql;
namespace sentinel = report::sentinel;
using salesreports::detail::day;
using salesreports::detail::runRequest;

namespace {

// A piece of query text with the values of its `?` marks, in order.
struct Frag {
    // The SQL text, which may hold `?` marks.
    QString text;
    // One bound value for each `?` in `text`, in textual order. Concatenation keeps the two in
    // step only because both are appended together.
    QVariantList values;

    // Appends text and values together, so a fragment built from pieces binds its values in the
    // same order as its marks appear.
    Frag& operator+=(const Frag& o)
    {
        text += o.text;
        values << o.values;
        return *this;
    }
    // Works on a copy, so both operands stay unchanged. This lets shared pieces such as `stock`
    // and `common` be reused in several queries.
    Frag operator+(const Frag& o) const
    {
        Frag f = *this;
        f += o;
        return f;
    }
};

// For text that has no `?` marks; a mark placed here would leave a value missing and shift every
// later binding.
Frag plain(const QString& text)
{
    return {text, {}};
}

// Wraps each string as a QVariant so a list can be bound to the placeholders of an IN clause.
QVariantList values(const QStringList& list)
{
    QVariantList v;
    for (const QString& s : list)
        v << s;
    return v;
}

// The list of chosen locations as the header shows it: 'A','B'.
QString quotedList(const QStringList& list)
{
    // Example: {"A","B"} gives 'A','B', and an empty list gives an empty string.
    QStringList q;
    for (const QString& s : list)
        q << QStringLiteral("'") + s + QStringLiteral("'");
    return q.join(',');
}

// The rows of `rows` for which `keep` holds, in their order.
RowSet keepRows(RowSet rows, const std::function<bool(const RowSet&, int)>& keep)
{
    // The output copies every column name and type from the input, so it keeps the same shape even
    // when no row passes `keep`.
    std::vector<QMetaType> types;
    for (int c = 0; c < rows.columnCount(); ++c)
        types.push_back(rows.columnType(c));
    RowSet out(rows.columns(), types);
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (!keep(rows, r))
            continue;
        QVariantList v;
        for (int c = 0; c < rows.columnCount(); ++c)
            v << rows.value(r, c);
        out.addRow(v);
    }
    return out;
}

// Whether a continuity period's end text, read as the screens read dates, is on or after a day.
bool runsAt(const QVariant& endText, const QDate& at)
{
    // Empty or unparsable end text gives an invalid date, and such a period counts as not running.
    // A period ending on `at` itself still counts as running.
    const QDate end = ParseShortDate(endText.toString());
    return end.isValid() && end >= at;
}

void hideCostWithoutItemEntry(report::Report& r)
{
    // Users without the "Item Entry" permission get every stock cost object suppressed. With the
    // permission, the layout is left unchanged.
    if (!HasPermission(QStringLiteral("Item Entry")))
        for (const QString& name : layouts::stockCostObjects())
            r.setSuppressed(name);
}

int weeks(int count, const char* what)
{
    // Zero or a negative count throws a ReportError that names the field, for example "The first
    // average must be a whole number of weeks from 1." A valid count is returned as is, and 8
    // becomes 56 days back at the call sites.
    if (count < 1)
        throw ReportError(QStringLiteral("The %1 must be a whole number of weeks from 1.").arg(QLatin1String(what)));
    return count;
}

} // namespace

namespace inventoryreports {

Request inventoryAndOrderStatus(const InventoryStatusOptions& o, const QDate& today)
{
    // Checked before any dates are worked out, so an empty location fails with this message rather
    // than producing a query.
    if (o.location.isEmpty())
        throw ReportError(QStringLiteral("No location was chosen."));
    // Each period starts 7 × weeks days before today. For example, average1 = 4 makes start1 today
    // − 28. Sold1 then covers [start1, today), so today's orders are not counted.
    const QDate start1 = today.addDays(-7 * weeks(o.average1, "first average"));
    const QDate start2 = today.addDays(-7 * weeks(o.average2, "second average"));
    const QDate start3 = today.addDays(-7 * weeks(o.average3, "third average"));
    const QDate startR = today.addDays(-7 * weeks(o.reorderWeeks, "reorder period"));
    // The requested ship periods run as follows: past due is before today, period 2 is today up to
    // today + 28, period 3 is +28 up to +84, and period 4 is from +84 on.
    const QDate plus4 = today.addDays(28);
    const QDate plus12 = today.addDays(84);
    const QDate from = day(o.startDate);
    const QDate to = day(o.endDate);
    const QString& loc = o.location;

    // One pass over the order lines of the location's orders that are not void gives, per item, the yards
    // ordered in each sales period (from its start up to yesterday), since start3 with no end, still to ship
    // by requested ship period, and ordered between the two dates (both included).
    const Frag sales{
        QStringLiteral(
            " LEFT JOIN (SELECT OrderItems.Item AS SalesItem, "
            "SUM(CASE WHEN Orders.OrderDate >= ? AND Orders.OrderDate < ? THEN OrderItems.Quantity END) AS Sold1, "
            "SUM(CASE WHEN Orders.OrderDate >= ? AND Orders.OrderDate < ? THEN OrderItems.Quantity END) AS Sold2, "
            "SUM(CASE WHEN Orders.OrderDate >= ? AND Orders.OrderDate < ? THEN OrderItems.Quantity END) AS Sold3, "
            "SUM(CASE WHEN Orders.OrderDate >= ? AND Orders.OrderDate < ? THEN OrderItems.Quantity END) AS SoldR, "
            "SUM(CASE WHEN Orders.OrderDate >= ? THEN OrderItems.Quantity END) AS SoldSince3, "
            "SUM(CASE WHEN Orders.RequestedShipDate < ? THEN OrderItems.Quantity - OrderItems.Shipped END) AS OpenPastDue, "
            "SUM(CASE WHEN Orders.RequestedShipDate >= ? AND Orders.RequestedShipDate < ? THEN OrderItems.Quantity - "
            "OrderItems.Shipped END) AS OpenPeriod2, "
            "SUM(CASE WHEN Orders.RequestedShipDate >= ? AND Orders.RequestedShipDate < ? THEN OrderItems.Quantity - "
            "OrderItems.Shipped END) AS OpenPeriod3, "
            "SUM(CASE WHEN Orders.RequestedShipDate >= ? THEN OrderItems.Quantity - OrderItems.Shipped END) AS OpenPeriod4, "
            "SUM(CASE WHEN Orders.OrderDate >= ? AND Orders.OrderDate <= ? THEN OrderItems.Quantity END) AS OrderedInRange "
            "FROM Orders JOIN OrderItems ON Orders.ID = OrderItems.OrderID WHERE Orders.Location = ? AND "
            "Orders.Status <> 'Void' GROUP BY OrderItems.Item) Sales ON Sales.SalesItem = Item.ID"),
        {start1, today, start2, today, start3, today, startR, today, start3, today, today, plus4, plus4, plus12, plus12, from, to,
         loc}};
    // `stock` binds `loc` for the ItemLocation join first and then the 18 values of `sales`, in
    // the same order as their marks. Any fragment that refers to ItemLocation or Sales must come
    // after it.
    const Frag stock =
        Frag{QStringLiteral(" FROM Item LEFT JOIN ItemLocation ON Item.ID = ItemLocation.Item AND ItemLocation.Location = ?"), {loc}} +
        sales;
    // Coalesced so that an item with no orders counts as zero sales in the rules, rather than NULL
    // making a comparison unknown.
    const QString sold1 = QStringLiteral("COALESCE(Sales.Sold1, 0)");
    const QString soldR = QStringLiteral("COALESCE(Sales.SoldR, 0)");

    // The attention rules, each on the item's stock row at the location (an item without one meets none).
    const Frag rules = plain(
        QStringLiteral("((ItemLocation.Quantity - ItemLocation.SpokenFor + ItemLocation.OnOrder < 0)"
                       " OR (ItemLocation.SpokenFor <> 0 AND ItemLocation.Quantity <= 90)"
                       " OR (ItemLocation.Quantity - ItemLocation.SpokenFor + ItemLocation.OnOrder - %1 < 0)"
                       // (d): covered for 26 or less, the cover in decimals; no sales in the first period: no
                       // cover, the rule holds.
                       " OR (ItemLocation.SpokenFor <> 0 AND COALESCE((COALESCE(ItemLocation.OnOrder, 0) + "
                       "COALESCE(ItemLocation.Quantity, 0) - COALESCE(ItemLocation.SpokenFor, 0)) / NULLIF(%2 / 4.0, 0), 0) <= 26)"
                       " OR (ItemLocation.Quantity <= 60 AND %2 > 0))")
            .arg(soldR, sold1));

    // `common` holds the inactive and vendor filters. It is appended both inside the description
    // subquery and to the outer WHERE, so both use the same item set.
    Frag common;  // both the selection and the main rows
    if (!o.includeInactives)
        common += plain(QStringLiteral(" AND Item.InActive = 0"));
    if (!report::isAll(o.vendor, sentinel::kAllVendors3))
        common += Frag{QStringLiteral(" AND Item.Vendor = ?"), {o.vendor}};

    Frag select;
    // With showAll, the attention rules are skipped and only the inactive and vendor filters
    // apply.
    if (o.showAll) {
        select = common;
    } else if (o.zeroQuantity) {
        // zeroQuantity replaces the rules with one test: 60 or fewer on hand and some sales since
        // start3. An item with no stock row at the location has a NULL Quantity and so fails this
        // test.
        select = plain(QStringLiteral(" AND ItemLocation.Quantity <= 60 AND COALESCE(Sales.SoldSince3, 0) > 0")) + common;
    } else {
        // The items that meet a rule, and the items sharing a non-empty description with one of them. The
        // selection keeps non-roll items, so that one brings in the items that share its description.
        const Frag selection = plain(QStringLiteral("SELECT LTRIM(RTRIM(Item.Description))")) + stock +
                               plain(QStringLiteral(" WHERE ")) + rules + common;
        // The values come out in textual order: `rules` binds none, then `selection` binds stock's
        // values and common's, and then the outer `common` binds its own. An item with an empty
        // description is never pulled in through the description match.
        select = plain(QStringLiteral(" AND (")) + rules +
                 plain(QStringLiteral(" OR (LTRIM(RTRIM(Item.Description)) <> '' AND LTRIM(RTRIM(Item.Description)) IN (")) +
                 selection + plain(QStringLiteral(")))")) + common;
    }
    // Applied after any of the three branches and only at the outer level, so non-roll items can
    // still bring in others through the description subquery.
    if (o.omitNonRoll)
        select += plain(QStringLiteral(" AND COALESCE(Item.NonRoll, 0) = 0"));

    // EightWeekSales holds SoldR, the sales over the reorder period, whatever number of weeks
    // reorderWeeks gives.
    Frag main = plain(QStringLiteral("SELECT Item.ID AS ItemID, Item.Name AS ItemName, COALESCE(Item.Notes, '') AS ItemNotes, "
                                     "Item.ReorderPoint AS ReOrderPoint, LTRIM(RTRIM(Item.Description)) AS Description, "
                                     "COALESCE(ItemLocation.Quantity, 0) AS OnHand, COALESCE(ItemLocation.OnOrder, 0) AS TotalOnOrder, "
                                     "COALESCE(ItemLocation.SpokenFor, 0) AS TotalSpokenFor, COALESCE(Sales.SoldR, 0) AS EightWeekSales, "
                                     "COALESCE(Sales.OpenPastDue, 0) AS QTYPastDue, COALESCE(Sales.OpenPeriod2, 0) AS QTYPeriod2, "
                                     "COALESCE(Sales.OpenPeriod3, 0) AS QTYPeriod3, COALESCE(Sales.OpenPeriod4, 0) AS QTYPeriod4, "
                                     "COALESCE(Sales.OrderedInRange, 0) AS QTYOrderedForDateRange"));
    // "WHERE 1 = 1" lets `select` start with " AND" in every branch, including a showAll with no
    // filters, which leaves it empty.
    main += stock + plain(QStringLiteral(" WHERE 1 = 1")) + select + plain(QStringLiteral(" ORDER BY Item.Name, Item.ID"));

    // The three average week counts are bound as typed Int parameters, in the form the database
    // dialect needs. The subreport receives them as columns.
    const QString count = db::dialect().typedParam(schema::Type::Int);
    Frag periods{QStringLiteral("SELECT %1 AS Average1, %1 AS Average2, %1 AS Average3, Item.ID AS ItemID, Item.Name AS ItemName, "
                                "COALESCE(ItemLocation.OnOrder, 0) AS TotalOnOrder, COALESCE(ItemLocation.Quantity, 0) AS OnHand, "
                                "COALESCE(ItemLocation.SpokenFor, 0) AS SpokenFor, COALESCE(Sales.Sold1, 0) AS SoldPeriod1, "
                                "COALESCE(Sales.Sold2, 0) AS SoldPeriod2, COALESCE(Sales.Sold3, 0) AS SoldPeriod3")
                     .arg(count),
                 {o.average1, o.average2, o.average3}};
    periods += stock;
    // The Sales subreport is filtered only by vendor, so it ignores the inactive, selection and
    // non-roll options. With no vendor filter it starts its WHERE here, because nothing came
    // before.
    if (!report::isAll(o.vendor, sentinel::kAllVendors3))
        periods += Frag{QStringLiteral(" WHERE Item.Vendor = ?"), {o.vendor}};
    periods += plain(QStringLiteral(" ORDER BY Item.Name, Item.ID"));

    // Every item, with each open line of the location's purchase orders that are not void (an item without
    // one: one row of NULLs).
    const Frag openPO{QStringLiteral(
                          "SELECT Item.ID AS ItemID, Item.Name AS ItemName, PurchaseOrder.PO, PurchaseOrder.PODate, "
                          "PurchaseOrder.ShipDate AS POShipDate, PurchaseOrder.ETA AS POEta, PurchaseOrderItems.DueDate AS "
                          "POItemDueDate, PurchaseOrderItems.Note AS POItemNote, COALESCE(PurchaseOrderItems.Quantity - "
                          "PurchaseOrderItems.Received, 0) AS POItemQtyOpen FROM Item LEFT JOIN PurchaseOrderItems ON "
                          "PurchaseOrderItems.Item = Item.ID AND PurchaseOrderItems.Quantity - PurchaseOrderItems.Received <> 0 "
                          "AND PurchaseOrderItems.PO IN (SELECT PurchaseOrder.PO FROM PurchaseOrder WHERE "
                          "PurchaseOrder.ShipToLocation = ? AND PurchaseOrder.Status <> 'Void') LEFT JOIN PurchaseOrder ON "
                          "PurchaseOrder.PO = PurchaseOrderItems.PO ORDER BY Item.Name, Item.ID, PurchaseOrder.PO"),
                      {loc}};

    Request r;
    r.layout = layouts::crptInventoryAndOrderStatusReport;
    r.query = Sql(main.text, main.values);
    // The names "Sales" and "OpenPO" tie each subreport query to its subreport in the layout.
    r.subreports = {{QStringLiteral("Sales"), Sql(periods.text, periods.values)},
                    {QStringLiteral("OpenPO"), Sql(openPO.text, openPO.values)}};
    r.companyLines = report::CompanyLines::Three;
    return r;
}

Request availableInventory(const QStringList& locations, bool showZero, bool orderByName, bool activeOnly)
{
    if (locations.isEmpty())
        throw ReportError(QStringLiteral("No location was chosen."));
    // The same IN list is used four times in the text: for SpokenFor, for Quantity, for OnOrder
    // and for the roll subquery. That is why the location values are repeated four times, so two
    // locations bind 8 values.
    const QString in = QStringLiteral(" IN (") + db::placeholders(locations.size()) + QStringLiteral(")");
    const QVariantList locs = values(locations);
    QVariantList v;
    v << locs << locs << locs << locs;
    // Each stock figure is summed over the chosen locations. An item with no ItemLocation row
    // there gets NULL. RollYards counts only rolls that are received, unshipped and not deleted at
    // those locations.
    Sql q(QStringLiteral("SELECT Item.ID, Item.Name, Item.Category, Item.Description, Item.Image, Item.Vendor, "
                         "Item.VendorPartNumber, Item.FactoryCost, Item.LandedCost, Item.FOBPrice, Item.WarehousePrice, "
                         "Item.Weight, Item.ReorderPoint, "
                         "(SELECT SUM(ItemLocation.SpokenFor) FROM ItemLocation WHERE ItemLocation.Item = Item.ID AND "
                         "ItemLocation.Location%1) AS SpokenFor, Item.Inactive, Item.DateEntered, Item.EnteredBy, "
                         "(SELECT SUM(ItemLocation.Quantity) FROM ItemLocation WHERE ItemLocation.Item = Item.ID AND "
                         "ItemLocation.Location%1) AS Quantity, "
                         "(SELECT SUM(ItemLocation.OnOrder) FROM ItemLocation WHERE ItemLocation.Item = Item.ID AND "
                         "ItemLocation.Location%1) AS OnOrder, COALESCE(Roll.TotalYards, 0) AS RollYards "
                         "FROM Item LEFT JOIN (SELECT ItemID, SUM(Yards) AS TotalYards FROM RollSN WHERE COALESCE(Received, 0) = 1 "
                         "AND COALESCE(Shipped, 0) = 0 AND COALESCE(Deleted, 0) = 0 AND Location%1 GROUP BY ItemID) Roll "
                         "ON Item.ID = Roll.ItemID")
              .arg(in),
          v);
    if (activeOnly)
        q.where(QStringLiteral("Item.Inactive = 0"));
    // Inactive DESC puts items with a non-zero Inactive first, ahead of the name or category
    // order.
    q.tail(orderByName ? QStringLiteral("ORDER BY Item.Inactive DESC, Item.Name")
                       : QStringLiteral("ORDER BY Item.Inactive DESC, Item.Category, Item.Name"));
    Request r;
    r.layout = layouts::crptAvailableInventoryReport;
    r.query = q;
    const QString text = quotedList(locations);
    // When showZero is false, formula 7 of the layout gets a condition that is true when Available
    // is 0.
    r.fill = [text, showZero](report::Report& rep) {
        rep.setText(QStringLiteral("txtLocations"), text);
        hideCostWithoutItemEntry(rep);
        if (!showZero)
            rep.setFormulaText(7, QStringLiteral("if {@Available}=0 then true"));
    };
    return r;
}

Request availableInventoryAsOf(const QStringList& locations, bool showZero, bool orderByName, bool activeOnly,
                               const QString& asOfDate)
{
    if (locations.isEmpty())
        throw ReportError(QStringLiteral("No location was chosen."));
    const QDate asOf = day(asOfDate);
    const QString in = QStringLiteral(" IN (") + db::placeholders(locations.size()) + QStringLiteral(")");
    const QVariantList locs = values(locations);
    QVariantList v;
    // Each of the three subqueries binds the as-of date first and then the location list: journal
    // changes, receipts and shipments, in that order. The outer `in` filter then adds its own
    // values after these.
    v << asOf << locs << asOf << locs << asOf << locs;
    // Today's on-hand yards less the journal changes, less the receipts, plus the shipments after the as-of
    // day. Shipments and receipts are taken from their own tables, so the journal rows they wrote are left
    // out; each shipment line counts once, through its own order.
    const QString notesStart = db::dialect().substring(QStringLiteral("Notes"), 1, 4);
    // Example: on hand 100, journal changes after the day +10, receipts after the day 30, and
    // shipments after the day 20 give 100 − 10 − 30 + 20 = 80. Journal rows whose Notes start with
    // "Ship", "Purc" or "Orde" are skipped, so they are not counted a second time.
    Sql q(QStringLiteral(
              "SELECT ItemLocation.Location, Item.ID, Item.Name, Item.Category, Item.Description, Item.FactoryCost, "
              "Item.LandedCost, Item.FOBPrice, Item.WarehousePrice, Item.Inactive, COALESCE(ItemLocation.Quantity, 0) - "
              "COALESCE(ItemLocationAdj.QtyAdj, 0) - COALESCE(ItemLocationRec.QtyRec, 0) + "
              "COALESCE(ItemLocationShipped.QtyShipped, 0) AS Qty "
              "FROM ItemLocation LEFT JOIN Item ON ItemLocation.Item = Item.ID "
              "LEFT JOIN (SELECT Location, Item, SUM(COALESCE(AdjQty, 0)) AS QtyAdj FROM Adjustments WHERE EntryDate > ? "
              "AND %2 <> 'Ship' AND %2 <> 'Purc' AND %2 <> 'Orde' "
              "AND Location%1 GROUP BY Location, Item) ItemLocationAdj ON ItemLocation.Location = ItemLocationAdj.Location "
              "AND ItemLocation.Item = ItemLocationAdj.Item "
              "LEFT JOIN (SELECT PurchaseOrder.ShipToLocation AS Location, PurchaseOrderReceiptHistory.Item, "
              "SUM(COALESCE(PurchaseOrderReceiptHistory.Received, 0)) AS QtyRec FROM PurchaseOrderReceiptHistory "
              "JOIN PurchaseOrder ON PurchaseOrderReceiptHistory.PO = PurchaseOrder.PO WHERE "
              "PurchaseOrderReceiptHistory.ReceiptDate > ? AND PurchaseOrder.Status <> 'Void' AND "
              "PurchaseOrder.ShipToLocation%1 GROUP BY PurchaseOrder.ShipToLocation, PurchaseOrderReceiptHistory.Item) "
              "ItemLocationRec ON ItemLocation.Location = ItemLocationRec.Location AND ItemLocation.Item = ItemLocationRec.Item "
              "LEFT JOIN (SELECT Shipment.Location, ShipmentItems.Item, SUM(COALESCE(ShipmentItems.Qty, 0)) AS QtyShipped "
              "FROM ShipmentItems JOIN Shipment ON ShipmentItems.ShipmentID = Shipment.ID JOIN Orders ON "
              "ShipmentItems.OrderID = Orders.ID WHERE Orders.Status <> 'Void' AND Shipment.ShipDate > ? AND "
              "Shipment.Location%1 GROUP BY Shipment.Location, ShipmentItems.Item) ItemLocationShipped ON "
              "ItemLocation.Location = ItemLocationShipped.Location AND ItemLocation.Item = ItemLocationShipped.Item")
              .arg(in, notesStart),
          v);
    // This restricts the outer ItemLocation rows to the chosen locations. The subqueries already
    // filter by location, but without this other locations would still appear with their plain on
    // hand.
    q.in(QStringLiteral("ItemLocation.Location"), locations, report::WhenEmpty::NoRows);
    if (activeOnly)
        q.where(QStringLiteral("Item.Inactive = 0"));
    // The layout groups the rows by location.
    q.tail(orderByName ? QStringLiteral("ORDER BY ItemLocation.Location, Item.Inactive DESC, Item.Name")
                       : QStringLiteral("ORDER BY ItemLocation.Location, Item.Inactive DESC, Item.Category, Item.Name"));
    Request r;
    r.layout = layouts::crptAvailableInventoryAsOfReport;
    r.query = q;
    // The header reads as the as-of text, " - ", and the quoted locations, for example "D -
    // 'A','B'".
    const QString text = asOfDate + QStringLiteral(" - ") + quotedList(locations);
    r.fill = [text, showZero](report::Report& rep) {
        rep.setText(QStringLiteral("txtAsOf"), text);
        hideCostWithoutItemEntry(rep);
        if (!showZero)
            rep.setFormulaText(5, QStringLiteral("if {@Quantity}=0 then true"));
    };
    return r;
}

Request reorder(const QString& location)
{
    if (location.isEmpty())
        throw ReportError(QStringLiteral("No location was chosen."));
    Request r;
    r.layout = layouts::crptReorderReport;
    // Three scalar subqueries each bind the location, which is why it is passed three times. Every
    // item is listed, and an item with no row at the location gets NULL stock figures.
    r.query = Sql(QStringLiteral("SELECT Item.ID, Item.Name, Item.Category, Item.Description, Item.Image, Item.Vendor, "
                                 "Item.VendorPartNumber, Item.FactoryCost, Item.LandedCost, Item.FOBPrice, Item.WarehousePrice, "
                                 "Item.Weight, Item.ReorderPoint, (SELECT ItemLocation.SpokenFor FROM ItemLocation WHERE "
                                 "ItemLocation.Item = Item.ID AND ItemLocation.Location = ?) AS SpokenFor, Item.Inactive, "
                                 "Item.DateEntered, Item.EnteredBy, (SELECT ItemLocation.Quantity FROM ItemLocation WHERE "
                                 "ItemLocation.Item = Item.ID AND ItemLocation.Location = ?) AS Quantity, (SELECT "
                                 "ItemLocation.OnOrder FROM ItemLocation WHERE ItemLocation.Item = Item.ID AND "
                                 "ItemLocation.Location = ?) AS OnOrder FROM Item"),
                  {location, location, location})
                  .tail(QStringLiteral("ORDER BY Item.Name"));
    r.fill = [location](report::Report& rep) { rep.setText(QStringLiteral("txtLocation"), location); };
    return r;
}

Request itemContinuity(bool byItem, const QString& item, const QString& category, const QString& customer,
                       bool includeInactive, const QString& runningAt)
{
    // Parsed once and captured by value for the reshape step, which runs on the fetched rows.
    const QDate at = day(runningAt);
    Sql q(QStringLiteral("SELECT Item.ID, Item.Name, Item.Category, ItemContinuity.Customer, ItemContinuity.StartDate, "
                         "ItemContinuity.EndDate, ItemContinuity.Notes, ItemContinuity.EnteredBy, ItemContinuity.EnteredDate, "
                         "ItemContinuity.EditedBy, ItemContinuity.EditedDate FROM ItemContinuity LEFT JOIN Item ON "
                         "ItemContinuity.ItemID = Item.ID"));
    if (!includeInactive)
        q.where(QStringLiteral("Item.Inactive = 0"));
    // The item filter matches on Item.Name, not ID, so items that share the chosen name are all
    // kept.
    q.equalsUnlessAll(QStringLiteral("Item.Name"), item, sentinel::kAllItems)
        .equalsUnlessAll(QStringLiteral("Item.Category"), category, sentinel::kAllCategories)
        .equalsUnlessAll(QStringLiteral("ItemContinuity.Customer"), customer, sentinel::kAllCustomers)
        .tail(byItem ? QStringLiteral("ORDER BY Item.Name, Item.ID, ItemContinuity.Customer, ItemContinuity.ID")
                     : QStringLiteral("ORDER BY ItemContinuity.Customer, Item.Name, ItemContinuity.ID"));
    Request r;
    r.layout = byItem ? layouts::crptItemContinuityByItemReport : layouts::crptItemContinuityByCustomerReport;
    r.query = q;
    // Filtering happens after the fetch, because EndDate is read as text and parsed the way the
    // screens read it. Rows whose end is unparsable or before `at` are dropped.
    r.reshape = [at](RowSet rows) {
        const int end = rows.indexOf(QStringLiteral("EndDate"));
        return keepRows(std::move(rows), [at, end](const RowSet& rs, int i) { return runsAt(rs.value(i, end), at); });
    };
    return r;
}

Request itemContinuitySummary()
{
    Request r;
    r.layout = layouts::crptItemContinuitySummaryReport;
    r.query = Sql(QStringLiteral("SELECT Item.ID, Item.Name, Item.Description, ItemContinuity.EndDate FROM Item JOIN ItemContinuity "
                                 "ON Item.ID = ItemContinuity.ItemID"))
                  .where(QStringLiteral("Item.Inactive = 0"))
                  .tail(QStringLiteral("ORDER BY Item.Name, Item.ID"));
    // One row per item with the number of its periods running at the cut-off; items with none are left out.
    r.reshape = [](RowSet rows) {
        // The first three output columns keep the source types, and the count column is an int.
        RowSet out({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("ContinuityCount")},
                   {rows.columnType(0), rows.columnType(1), rows.columnType(2), QMetaType::fromType<int>()});
        // Grouping relies on the ORDER BY Item.Name, Item.ID putting each item's rows next to each
        // other. For example, an item with three periods whose ends are after the cut-off, before
        // it and unparsable gives one row with count 1.
        int i = 0;
        while (i < rows.rowCount()) {
            const QVariant id = rows.value(i, 0);
            int count = 0;
            int j = i;
            for (; j < rows.rowCount() && rows.value(j, 0) == id; ++j)
                if (runsAt(rows.value(j, 3), kContinuitySummaryCutOff))
                    ++count;
            if (count > 0)
                out.addRow({id, rows.value(i, 1), rows.value(i, 2), count});
            i = j;
        }
        return out;
    };
    return r;
}

Request itemSalesSummary(const QList<qint64>& items, const QStringList& customers, const QString& location,
                         const QString& startDate, const QString& endDate)
{
    // All three inputs are required, so an empty list never reaches the IN clauses.
    if (items.isEmpty() || customers.isEmpty() || location.isEmpty())
        throw ReportError(QStringLiteral("Choose a location, at least one item and at least one customer."));
    // The bindings run in this order: location for the stock subquery, the start and end days,
    // location for the shipments, and then one value per customer for the IN list. The item IDs
    // are bound later by `in`.
    QVariantList v{location, day(startDate), day(endDate), location};
    v << values(customers);
    using sqlround::rounded;
    // Shipped and on hand are rounded to 2 places with ties away from zero. The ship-date range
    // includes both ends, through >= and <=.
    Sql q(QStringLiteral("SELECT Item.ID, Item.Name, %1 AS Shipped, %2 AS Quantity, COALESCE(ItemLocation.OnOrder, 0) AS OnOrder, "
                         "COALESCE(ItemLocation.SpokenFor, 0) AS SpokenFor FROM Item LEFT JOIN (SELECT Item, OnOrder, SpokenFor, "
                         "Quantity FROM ItemLocation WHERE Location = ?) ItemLocation ON Item.ID = ItemLocation.Item LEFT JOIN "
                         "(SELECT ShipmentItems.Item, SUM(ShipmentItems.Qty) AS Shipped FROM ShipmentItems JOIN Shipment ON "
                         "ShipmentItems.ShipmentID = Shipment.ID WHERE Shipment.ShipDate >= ? AND Shipment.ShipDate <= ? AND "
                         "Shipment.Location = ? AND Shipment.Customer IN (%3) GROUP BY ShipmentItems.Item) Shipment ON "
                         "Item.ID = Shipment.Item")
              .arg(rounded(QStringLiteral("COALESCE(Shipment.Shipped, 0)"), 2, sqlround::Ties::AwayFromZero),
                   rounded(QStringLiteral("COALESCE(ItemLocation.Quantity, 0)"), 2, sqlround::Ties::AwayFromZero),
                   db::placeholders(customers.size())),
          v);
    q.in(QStringLiteral("Item.ID"), items, report::WhenEmpty::NoRows).tail(QStringLiteral("ORDER BY Item.Name"));
    Request r;
    r.layout = layouts::crptItemSalesSummaryReport;
    r.query = q;
    r.fill = [startDate, endDate](report::Report& rep) {
        rep.setText(QStringLiteral("txtStartDate"), startDate);
        rep.setText(QStringLiteral("txtEndDate"), endDate);
    };
    return r;
}

} // namespace inventoryreports

// Each builder runs inside the lambda given to runRequest, so a ReportError it throws is raised
// there. The function returns runRequest's bool result. Today's date is read at call time.
bool ShowInventoryAndOrderStatusReport(const InventoryStatusOptions& options)
{
    return runRequest([&] { return inventoryreports::inventoryAndOrderStatus(options, QDate::currentDate()); });
}

bool ShowAvailableInventoryReport(const QStringList& locations, bool showZero, bool orderByName, bool activeOnly)
{
    return runRequest([&] { return inventoryreports::availableInventory(locations, showZero, orderByName, activeOnly); });
}

bool ShowAvailableInventoryAsOfReport(const QStringList& locations, bool showZero, bool orderByName, bool activeOnly,
                                      const QString& asOfDate)
{
    return runRequest(
        [&] { return inventoryreports::availableInventoryAsOf(locations, showZero, orderByName, activeOnly, asOfDate); });
}

bool ShowReorderReport(const QString& location)
{
    return runRequest([&] { return inventoryreports::reorder(location); });
}

// The location argument is accepted but not used; the continuity query has no location filter.
bool ShowItemContinuityByCustomerReport(const QString& item, const QString& category, const QString& customer,
                                        const QString& /*location*/, bool includeInactive, const QString& runningAt)
{
    return runRequest([&] { return inventoryreports::itemContinuity(false, item, category, customer, includeInactive, runningAt); });
}

bool ShowItemContinuityByItemReport(const QString& item, const QString& category, const QString& customer,
                                    const QString& /*location*/, bool includeInactive, const QString& runningAt)
{
    return runRequest([&] { return inventoryreports::itemContinuity(true, item, category, customer, includeInactive, runningAt); });
}

bool ShowItemContinuitySummaryReport()
{
    return runRequest([] { return inventoryreports::itemContinuitySummary(); });
}

bool ShowItemSalesSummaryReport(const QList<qint64>& items, const QStringList& customers, const QString& location,
                                const QString& startDate, const QString& endDate)
{
    return runRequest([&] { return inventoryreports::itemSalesSummary(items, customers, location, startDate, endDate); });
}
