/*
 * Builds the report requests for items and customers entered in a date range, one location's
 * inventory journal, a count's roll scan log and the rolls in stock by vendor, and runs each
 * through report::run. Each builder fills a report::Request with a layout function, an Sql query
 * assembled by chaining filter helpers onto a base SELECT, and, for some reports, a fill lambda
 * that writes header text into the report. The free Show functions only forward their arguments to
 * the matching builder. The builders keep no shared state, so they can be called in any order.
 */
#include "InventoryLogReports.h"

#include "InventoryLogLayouts.h"
#include "MainMod.h"
#include "Report.h"

using report::Request;
using report::Sql;

namespace inventorylog {

namespace {

// The dates are joined exactly as given, with no parsing or checking: start "A" and end "B" give
// "A - B", and two empty strings give " - ".
QString rangeText(const QString& start, const QString& end)
{
    return start + QStringLiteral(" - ") + end;
}

} // namespace

Request itemsEnteredByDate(const QString& start, const QString& end)
{
    Request r;
    r.layout = layouts::crptItemsEnteredByDateReport;
    // The lower and upper bounds on Item.DateEntered are added by the Sql date helpers. Rows are
    // sorted by name and then description, so items that share a name are listed in description
    // order.
    r.query = Sql(QStringLiteral("SELECT Item.ID,Item.Name,Item.Description,Item.Category,Item.Vendor AS VendorName,"
                                 "Item.DateEntered,Item.EnteredBy FROM Item"))
                  .dateFrom(QStringLiteral("Item.DateEntered"), start)
                  .dateTo(QStringLiteral("Item.DateEntered"), end)
                  .tail(QStringLiteral("ORDER BY Item.Name,Item.Description"));
    const QString range = rangeText(start, end);
    // The lambda captures the header text by value, so the returned Request does not depend on the
    // caller's strings once this function returns.
    r.fill = [range](report::Report& rep) { rep.setText(QStringLiteral("txtDateRange"), range); };
    return r;
}

Request customersEnteredByDate(const QString& start, const QString& end)
{
    Request r;
    r.layout = layouts::crptCustomersEnteredByDateReport;
    // The LEFT JOIN keeps customers whose SalesRep matches no user; for them SalesRep comes back
    // NULL. User is bracket-quoted, and CustomerType is selected without a table prefix.
    r.query = Sql(QStringLiteral("SELECT Customer.ID,Customer.Name,Customer.City,Customer.State,[User].Name AS SalesRep,"
                                 "CustomerType,Customer.DateEntered,Customer.EnteredBy,Customer.Email FROM Customer "
                                 "LEFT JOIN [User] ON Customer.SalesRep=[User].ID"))
                  .dateFrom(QStringLiteral("Customer.DateEntered"), start)
                  .dateTo(QStringLiteral("Customer.DateEntered"), end)
                  .tail(QStringLiteral("ORDER BY Customer.Name,Customer.ID"));
    const QString range = rangeText(start, end);
    r.fill = [range](report::Report& rep) { rep.setText(QStringLiteral("txtDateRange"), range); };
    return r;
}

Request itemHistory(int itemId, const QString& itemName, const QString& location, const QString& onHandOnly,
                    const QString& category, const QString& search, const QString& start, const QString& end)
{
    // Item is LEFT JOINed, so a journal row whose item is missing still has a row, with a NULL
    // Item.Name. That row is then dropped by any search or category filter that compares Item
    // columns.
    Sql q(QStringLiteral("SELECT Adjustments.ID,Adjustments.EntryDate,Adjustments.Item,Adjustments.Location,"
                         "Adjustments.AdjQty,Adjustments.AdjAcFor,Adjustments.AdjOrder,Adjustments.Notes,"
                         "Adjustments.AdjBy,Item.Name FROM Adjustments LEFT JOIN Item ON Adjustments.Item=Item.ID"));
    // Journal rows with no quantity are never listed, whatever the other options.
    q.where(QStringLiteral("Adjustments.AdjQty IS NOT NULL"));
    // When the global access date is set, it adds a second lower bound besides `start`, so the
    // later of the two dates is the one that limits the rows.
    if (!gAccessDate.isEmpty())
        q.dateFrom(QStringLiteral("Adjustments.EntryDate"), gAccessDate);
    // The location filter is always applied; unlike item and category, it has no "all" sentinel.
    q.equals(QStringLiteral("Adjustments.Location"), location);
    // The item name only decides whether to filter, while the filter itself matches on `itemId`. A
    // real item name must therefore come with its matching ID.
    if (!report::isAll(itemName, report::sentinel::kAllItems))
        q.equals(QStringLiteral("Adjustments.Item"), itemId);
    if (!search.isEmpty())
        q.contains(QStringLiteral("Item.Name"), search);
    q.equalsUnlessAll(QStringLiteral("Item.Category"), category, report::sentinel::kAllCategories);
    // Only the exact text "1" drops zero changes; "0", an empty string or any other value keeps
    // them.
    if (onHandOnly == QLatin1String("1"))
        q.where(QStringLiteral("Adjustments.AdjQty <> 0"));
    q.dateFrom(QStringLiteral("Adjustments.EntryDate"), start)
        .dateTo(QStringLiteral("Adjustments.EntryDate"), end)
        .tail(QStringLiteral("ORDER BY Adjustments.EntryDate,Adjustments.ID"));
    Request r;
    r.layout = layouts::crptItemHistoryReport;
    r.query = q;
    r.fill = [location](report::Report& rep) { rep.setText(QStringLiteral("txtLocation"), location); };
    return r;
}

Request rollInventoryScanLog(bool differencesOnly)
{
    Request r;
    // Both layouts run the same query. The differences-only variant differs only in which layout
    // function is chosen.
    r.layout = differencesOnly ? layouts::crptRollInventoryScanLogReport2 : layouts::crptRollInventoryScanLogReport;
    // The warehouse name is bound to the `?` in the ItemLocation join, so Quantity is always the
    // main warehouse's on hand, whatever location a roll was scanned at. Both joins are LEFT, so a
    // scan whose SN matches no roll, or a roll with no stock row, still gives a row with NULLs.
    r.query = Sql(QStringLiteral("SELECT InventoryCountRoll.SN,RollSN.ItemName,RollSN.Yards,RollSN.ReceiverNumber,"
                                 "RollSN.POID,RollSN.PORow,RollSN.PrintedDate,InventoryCountRoll.Location,"
                                 "InventoryCountRoll.ScanDate,InventoryCountRoll.ScannedBy,ItemLocation.Quantity "
                                 "FROM InventoryCountRoll LEFT JOIN RollSN ON InventoryCountRoll.SN=RollSN.ID "
                                 "LEFT JOIN ItemLocation ON RollSN.ItemID=ItemLocation.Item AND ItemLocation.Location=?"),
                  {kMainWarehouse})
                  .where(QStringLiteral("InventoryCountRoll.Deleted = 0"))
                  // A scan of a number that is no roll sorts first on every engine.
                  .tail(QStringLiteral("ORDER BY COALESCE(RollSN.ItemName,''),RollSN.ID"));
    return r;
}

Request rollInventoryByVendor()
{
    // A roll's own vendor is used unless it is NULL or empty; then the vendor of its purchase
    // order is used, and '' if that is missing too. For example, RollSN.Vendor NULL and
    // PurchaseOrder.Vendor "V" give "V".
    const QString vendor = QStringLiteral("CASE WHEN COALESCE(RollSN.Vendor,'')='' THEN COALESCE(PurchaseOrder.Vendor,'') "
                                          "ELSE RollSN.Vendor END");
    Request r;
    r.layout = layouts::crptRollInventoryByVendorReport;
    // The same vendor expression is used in the SELECT list and in ORDER BY, so rows sort by the
    // vendor that is shown rather than by the raw RollSN.Vendor. Only undeleted rolls with
    // positive yards whose Shipped flag is 0 or NULL are listed.
    r.query = Sql(QStringLiteral("SELECT ") + vendor
                  + QStringLiteral(" AS Vendor,RollSN.ItemName,RollSN.ID,RollSN.POID,RollSN.PORow,RollSN.Yards,"
                                   "RollSN.ReceiverNumber,RollSN.ReceivedDate,RollSN.ReceivedBy FROM RollSN "
                                   "LEFT JOIN PurchaseOrder ON RollSN.POID=PurchaseOrder.PO"))
                  .where(QStringLiteral("RollSN.Deleted = 0 AND (RollSN.Shipped = 0 OR RollSN.Shipped IS NULL) "
                                        "AND RollSN.Yards > 0"))
                  .tail(QStringLiteral("ORDER BY ") + vendor
                        + QStringLiteral(",RollSN.ItemName,RollSN.POID,RollSN.PORow,RollSN.ID"));
    return r;
}

} // namespace inventorylog

// Each Show function builds its request and hands it straight to report::run, adding no behaviour
// of its own.
void ShowItemsEnteredByDateReport(const QString& start, const QString& end)
{
    report::run(inventorylog::itemsEnteredByDate(start, end));
}

void ShowCustomersEnteredByDateReport(const QString& start, const QString& end)
{
    report::run(inventorylog::customersEnteredByDate(start, end));
}

void ShowItemHistoryReport(int itemId, const QString& itemName, const QString& location, const QString& onHandOnly,
                           const QString& category, const QString& search, const QString& start, const QString& end)
{
    report::run(inventorylog::itemHistory(itemId, itemName, location, onHandOnly, category, search, start, end));
}

void ShowRollInventoryScanLogReport(bool differencesOnly)
{
    report::run(inventorylog::rollInventoryScanLog(differencesOnly));
}

void ShowRollInventoryByVendorReport()
{
    report::run(inventorylog::rollInventoryByVendor());
}
