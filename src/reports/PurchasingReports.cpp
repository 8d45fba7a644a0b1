/*
 * Defines and runs three landscape purchasing reports: receipts of order lines grouped by item,
 * purchase orders grouped by vendor, and the lines of open orders grouped by vendor and order.
 * Each report pairs a layouts:: builder with a purchasingreports:: function. That function writes
 * the SQL, adds date, vendor or location filters and an ORDER BY that follows the layout's groups.
 * For the first two reports it also adds a callback that fills the period texts and suppresses the
 * Detail section when details are not wanted. The Show* functions at the end only build the
 * request and hand it to run.
 */
#include "PurchasingReports.h"

#include "LayoutParts.h"
#include "Report.h"
#include "ReportQuery.h"

using namespace report;
using parts::Heading;

namespace {

using namespace parts::units;

// Bold 9-point text for group captions and totals labels. The totals figures use the same size and
// weight with right alignment, written out in place as {9, true, false, Align::Right}.
const Style kBold{9, true};

// The period and vendor under the title: "From <start> to <end>   Vendor: <vendor>".
Section periodHeader()
{
    // The three value texts start empty and are named so that periodTexts can fill them; the names
    // used there must match these.
    return section(SectionKind::ReportHeader, 16,
                   {text(QStringLiteral("From"), {0, 0, 30, kRow}),
                    text({}, {32, 0, 70, kRow}).named(QStringLiteral("txtStartDate")),
                    text(QStringLiteral("to"), {104, 0, 16, kRow}),
                    text({}, {122, 0, 70, kRow}).named(QStringLiteral("txtEndDate")),
                    text(QStringLiteral("Vendor:"), {210, 0, 40, kRow}),
                    text({}, {252, 0, 250, kRow}).named(QStringLiteral("txtVendor"))},
                   QStringLiteral("ReportHeader"));
}

// Writes the strings exactly as received, so the dates print as the caller formatted them, and the
// vendor text prints even when it is the all-vendors choice.
void periodTexts(Report& r, const QString& start, const QString& end, const QString& vendor)
{
    r.setText(QStringLiteral("txtStartDate"), start);
    r.setText(QStringLiteral("txtEndDate"), end);
    r.setText(QStringLiteral("txtVendor"), vendor);
}


} // namespace

namespace layouts {

// One line per receipt of a line, grouped by item with the yards and money received per item.
Layout crptPurchasingReport()
{
    Layout l;
    l.name = QStringLiteral("crptPurchasingReport");
    l.orientation = QPageLayout::Landscape;
    // Grouping on ItemName depends on purchasingReport's ORDER BY putting ItemName first, so that
    // each item's rows arrive together under one header and footer.
    l.groups.push_back({QStringLiteral("ItemName")});
    l.sections.push_back(periodHeader());
    // Heading positions match the Detail fields below one for one, from PO at 0/45 to Price Ext.
    // at 658/70, which ends at 728, the length of the footer rule.
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Purchasing Report"),
                                           {{QStringLiteral("PO"), 0, 45}, {QStringLiteral("Vendor"), 48, 150},
                                            {QStringLiteral("PO Date"), 200, 60}, {QStringLiteral("Received On"), 262, 60},
                                            {QStringLiteral("Rcpt"), 324, 30, Align::Right},
                                            {QStringLiteral("Part No."), 360, 100}, {QStringLiteral("Status"), 462, 50},
                                            {QStringLiteral("Yards"), 514, 70, Align::Right},
                                            {QStringLiteral("Price Each"), 586, 70, Align::Right},
                                            {QStringLiteral("Price Ext."), 658, 70, Align::Right}}));
    l.sections.push_back(section(SectionKind::GroupHeader, 14,
                                 {field(QStringLiteral("ItemName"), {0, 0, 250, kRow}, {}, kBold),
                                  field(QStringLiteral("Description"), {254, 0, 300, kRow})}));
    // The section is named Detail so that purchasingReport's callback can suppress it by that name
    // when showDetails is false.
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {field(QStringLiteral("PO"), {0, 0, 45, kRow}),
                                  field(QStringLiteral("Vendor"), {48, 0, 150, kRow}),
                                  field(QStringLiteral("PODate"), {200, 0, 60, kRow}, kDate),
                                  field(QStringLiteral("ReceiptDate"), {262, 0, 60, kRow}, kDate),
                                  field(QStringLiteral("PODateCount"), {324, 0, 30, kRow}, {}, styles::right),
                                  field(QStringLiteral("VendorPartNumber"), {360, 0, 100, kRow}),
                                  field(QStringLiteral("Status"), {462, 0, 50, kRow}),
                                  field(QStringLiteral("Received"), {514, 0, 70, kRow}, kTwo, styles::right),
                                  field(QStringLiteral("PriceEach"), {586, 0, 70, kRow}, kMoney, styles::right),
                                  field(QStringLiteral("PriceExt"), {658, 0, 70, kRow}, kMoney, styles::right)},
                                 QStringLiteral("Detail")));
    // Per-item totals of Received and PriceExt, placed at the same x and width as their detail
    // columns.
    l.sections.push_back(section(SectionKind::GroupFooter, 16,
                                 {text(QStringLiteral("Total"), {360, 2, 100, kRow}, kBold),
                                  sum(QStringLiteral("Received"), {514, 2, 70, kRow}, kTwo, {9, true, false, Align::Right}),
                                  sum(QStringLiteral("PriceExt"), {658, 2, 70, kRow}, kMoney, {9, true, false, Align::Right})}));
    // The same two sums over the whole report, under a rule across the full 728 points.
    l.sections.push_back(section(SectionKind::ReportFooter, 18,
                                 {hline(0, 2, 728), text(QStringLiteral("Grand Total"), {360, 4, 100, kRow}, kBold),
                                  sum(QStringLiteral("Received"), {514, 4, 70, kRow}, kTwo, {9, true, false, Align::Right}),
                                  sum(QStringLiteral("PriceExt"), {658, 4, 70, kRow}, kMoney, {9, true, false, Align::Right})}));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// One line per purchase order, grouped by vendor with the vendor's totals.
Layout crptVendorPurchasesReport()
{
    Layout l;
    l.name = QStringLiteral("crptVendorPurchasesReport");
    l.orientation = QPageLayout::Landscape;
    // Grouping on Vendor follows vendorPurchases' ORDER BY PO.Vendor, PO.PO, so each vendor's
    // orders come together in PO order.
    l.groups.push_back({QStringLiteral("Vendor")});
    l.sections.push_back(periodHeader());
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Purchases By Vendor"),
                                           {{QStringLiteral("PO"), 0, 45}, {QStringLiteral("PO Date"), 48, 60},
                                            {QStringLiteral("Ship Date"), 110, 60}, {QStringLiteral("ETA"), 172, 60},
                                            {QStringLiteral("Ship To"), 234, 90}, {QStringLiteral("Status"), 326, 50},
                                            {QStringLiteral("Subtotal"), 378, 80, Align::Right},
                                            {QStringLiteral("Freight"), 460, 70, Align::Right},
                                            {QStringLiteral("Misc"), 532, 60, Align::Right},
                                            {QStringLiteral("Total"), 594, 80, Align::Right},
                                            {QStringLiteral("Track #"), 680, 48}}));
    l.sections.push_back(section(SectionKind::GroupHeader, 14, {field(QStringLiteral("Vendor"), {0, 0, 300, kRow}, {}, kBold)}));
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {field(QStringLiteral("PO"), {0, 0, 45, kRow}),
                                  field(QStringLiteral("PODate"), {48, 0, 60, kRow}, kDate),
                                  field(QStringLiteral("ShipDate"), {110, 0, 60, kRow}, kDate),
                                  field(QStringLiteral("ETA"), {172, 0, 60, kRow}),
                                  field(QStringLiteral("ShipToLocation"), {234, 0, 90, kRow}),
                                  field(QStringLiteral("Status"), {326, 0, 50, kRow}),
                                  field(QStringLiteral("Subtotal"), {378, 0, 80, kRow}, kMoney, styles::right),
                                  field(QStringLiteral("Freight"), {460, 0, 70, kRow}, kMoney, styles::right),
                                  field(QStringLiteral("Misc"), {532, 0, 60, kRow}, kMoney, styles::right),
                                  field(QStringLiteral("Total"), {594, 0, 80, kRow}, kMoney, styles::right),
                                  field(QStringLiteral("TrackNumber"), {680, 0, 48, kRow})},
                                 QStringLiteral("Detail")));
    // Only Subtotal and Total are summed, per vendor here and overall in the report footer.
    // Freight and Misc show on each line but get no totals.
    l.sections.push_back(section(SectionKind::GroupFooter, 16,
                                 {text(QStringLiteral("Vendor Total"), {234, 2, 140, kRow}, kBold),
                                  sum(QStringLiteral("Subtotal"), {378, 2, 80, kRow}, kMoney, {9, true, false, Align::Right}),
                                  sum(QStringLiteral("Total"), {594, 2, 80, kRow}, kMoney, {9, true, false, Align::Right})}));
    l.sections.push_back(section(SectionKind::ReportFooter, 18,
                                 {hline(0, 2, 728), text(QStringLiteral("Grand Total"), {234, 4, 140, kRow}, kBold),
                                  sum(QStringLiteral("Subtotal"), {378, 4, 80, kRow}, kMoney, {9, true, false, Align::Right}),
                                  sum(QStringLiteral("Total"), {594, 4, 80, kRow}, kMoney, {9, true, false, Align::Right})}));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

// Every line of every open purchase order, under its order, with what is still to come.
Layout crptOpenPOReport()
{
    Layout l;
    l.name = QStringLiteral("crptOpenPOReport");
    l.orientation = QPageLayout::Landscape;
    // Two nested groups, vendor and then PO, in the same order as the query's ORDER BY PO.Vendor,
    // PO.PO, POI.ItemNumber. There is no period header because this report takes no dates.
    l.groups.push_back({QStringLiteral("Vendor")});
    l.groups.push_back({QStringLiteral("PO")});
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Open Purchase Orders"),
                                           {{QStringLiteral("#"), 20, 25, Align::Right}, {QStringLiteral("Item"), 50, 180},
                                            {QStringLiteral("Ordered"), 232, 70, Align::Right},
                                            {QStringLiteral("Received"), 304, 70, Align::Right},
                                            {QStringLiteral("Balance"), 376, 70, Align::Right},
                                            {QStringLiteral("Price Each"), 448, 70, Align::Right},
                                            {QStringLiteral("Due"), 534, 60}, {QStringLiteral("ETA"), 596, 60},
                                            {QStringLiteral("Notes"), 658, 70}}));
    l.sections.push_back(section(SectionKind::GroupHeader, 14, {field(QStringLiteral("Vendor"), {0, 0, 300, kRow}, {}, kBold)}));
    auto poHeader = section(SectionKind::GroupHeader, 14,
                            {text(QStringLiteral("PO"), {10, 0, 20, kRow}, kBold), field(QStringLiteral("PO"), {32, 0, 50, kRow}, {}, kBold),
                             text(QStringLiteral("Date"), {90, 0, 30, kRow}), field(QStringLiteral("PODate"), {122, 0, 60, kRow}, kDate),
                             text(QStringLiteral("Ship To"), {190, 0, 40, kRow}), field(QStringLiteral("ShipToLocation"), {232, 0, 110, kRow}),
                             text(QStringLiteral("ETA"), {350, 0, 25, kRow}), field(QStringLiteral("ETA"), {377, 0, 70, kRow}),
                             text(QStringLiteral("Total"), {455, 0, 30, kRow}), field(QStringLiteral("Total"), {487, 0, 80, kRow}, kMoney),
                             field(QStringLiteral("Memo"), {575, 0, 153, kRow})});
    // Index 1 is the second entry of l.groups, the PO group, so this header prints for each order
    // within its vendor; the vendor header above does not set group.
    poHeader.group = 1;
    l.sections.push_back(poHeader);
    // One row per order line. Balance arrives computed by the query.
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {field(QStringLiteral("ItemNumber"), {20, 0, 25, kRow}, {}, styles::right),
                                  field(QStringLiteral("ItemName"), {50, 0, 180, kRow}),
                                  field(QStringLiteral("Quantity"), {232, 0, 70, kRow}, kTwo, styles::right),
                                  field(QStringLiteral("Received"), {304, 0, 70, kRow}, kTwo, styles::right),
                                  field(QStringLiteral("Balance"), {376, 0, 70, kRow}, kTwo, styles::right),
                                  field(QStringLiteral("PriceEach"), {448, 0, 70, kRow}, kMoney, styles::right),
                                  field(QStringLiteral("DueDate"), {534, 0, 60, kRow}),
                                  field(QStringLiteral("DueDate2"), {596, 0, 60, kRow}, kDate),
                                  field(QStringLiteral("Note"), {658, 0, 70, kRow})},
                                 QStringLiteral("Detail")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace layouts

namespace purchasingreports {

Request purchasingReport(const QString& vendor, const QString& start, const QString& end, bool showDetails,
                         bool byReceiptDate)
{
    // One row per line received, from the receipt history, joined to the order for its header
    // fields and to Item for the description. The joins are LEFT, so a history row with no
    // matching order or item still comes back, with those columns NULL.
    Sql q(QStringLiteral(
        "SELECT PurchaseOrderReceiptHistory.PO, PurchaseOrder.Vendor, PurchaseOrder.PODate, PurchaseOrder.TrackNumber, "
        "PurchaseOrder.ShipDate, PurchaseOrder.ETA, PurchaseOrder.Status, PurchaseOrder.Memo, "
        "PurchaseOrderReceiptHistory.ReceiptDate, PurchaseOrderReceiptHistory.PODateCount, "
        "PurchaseOrderReceiptHistory.ItemNumber, PurchaseOrderReceiptHistory.ItemName, Item.Description, "
        "PurchaseOrderReceiptHistory.VendorPartNumber, PurchaseOrderReceiptHistory.Received, "
        "PurchaseOrderReceiptHistory.PriceEach, PurchaseOrderReceiptHistory.PriceExt "
        "FROM PurchaseOrderReceiptHistory LEFT JOIN PurchaseOrder ON PurchaseOrderReceiptHistory.PO = PurchaseOrder.PO "
        "LEFT JOIN Vendor ON PurchaseOrder.Vendor = Vendor.Name "
        "LEFT JOIN Item ON PurchaseOrderReceiptHistory.Item = Item.ID"));
    // byReceiptDate picks the date the range applies to. An order placed in one month and received
    // in the next counts in the month of receipt when byReceiptDate is true, and in the month of
    // the order otherwise.
    const QString dateColumn = byReceiptDate ? QStringLiteral("PurchaseOrderReceiptHistory.ReceiptDate")
                                             : QStringLiteral("PurchaseOrder.PODate");
    // Start and end bound the same column. vendor is checked against kAllVendors3, while
    // vendorPurchases passes kAllVendors, so a caller's all-vendors value must be the constant its
    // report names. The ORDER BY starts with ItemName to feed the layout's grouping.
    q.dateFrom(dateColumn, start)
        .dateTo(dateColumn, end)
        .equalsUnlessAll(QStringLiteral("PurchaseOrder.Vendor"), vendor, sentinel::kAllVendors3)
        .tail(QStringLiteral("ORDER BY PurchaseOrderReceiptHistory.ItemName, PurchaseOrder.PO"));
    // The [=] lambda copies start, end, vendor and showDetails, so the callback keeps its own
    // values after this function returns.
    Request r = request(layouts::crptPurchasingReport, q, [=](Report& rep) {
        periodTexts(rep, start, end, vendor);
        rep.setSuppressed(QStringLiteral("Detail"), !showDetails);
    });
    r.fieldDefinitionFile = QStringLiteral("PurchasingReport.ttx");
    return r;
}

Request vendorPurchases(const QString& vendor, const QString& start, const QString& end, bool includeDetail)
{
    // SubTotal is aliased to Subtotal because the layout's fields and sums use that spelling;
    // COALESCE turns a NULL memo into an empty string.
    Sql q(QStringLiteral("SELECT PO.Vendor, PO.PO, PO.PODate, PO.ShipDate, PO.ShipToLocation, PO.ETA, PO.SubTotal AS Subtotal, "
                         "PO.Freight, PO.Misc, PO.Total, PO.Status, COALESCE(PO.Memo, '') AS Memo, PO.TrackNumber "
                         "FROM PurchaseOrder PO"));
    // Void orders are excluded; the date range applies to the PO date only.
    q.where(QStringLiteral("PO.Status <> 'Void'"))
        .dateFrom(QStringLiteral("PO.PODate"), start)
        .dateTo(QStringLiteral("PO.PODate"), end)
        .equalsUnlessAll(QStringLiteral("PO.Vendor"), vendor, sentinel::kAllVendors)
        .tail(QStringLiteral("ORDER BY PO.Vendor, PO.PO"));
    Request r = request(layouts::crptVendorPurchasesReport, q, [=](Report& rep) {
        periodTexts(rep, start, end, vendor);
        rep.setSuppressed(QStringLiteral("Detail"), !includeDetail);
    });
    r.fieldDefinitionFile = QStringLiteral("VendorPurchasesReport.ttx");
    return r;
}

Request openPurchaseOrders(const QStringList& vendors, const QString& location)
{
    // The LEFT JOIN keeps an open order with no lines as one row whose line columns are NULL.
    // Quantity and Received are coalesced to 0 before Balance is taken. An order for 100 with 40
    // received gives Balance 60, a line with nothing received gives its full quantity, and an
    // order with no lines gives 0 - 0 = 0.
    Sql q(QStringLiteral("SELECT PO.Vendor, PO.PO, PO.PODate, PO.ShipDate, PO.ShipToLocation, PO.ETA, PO.Total, PO.Status, "
                         "COALESCE(PO.Memo, '') AS Memo, PO.TrackNumber, POI.ItemNumber, POI.ItemName, "
                         "COALESCE(POI.Quantity, 0) AS Quantity, COALESCE(POI.Received, 0) AS Received, "
                         "COALESCE(POI.Quantity, 0) - COALESCE(POI.Received, 0) AS Balance, POI.PriceEach, POI.DueDate, "
                         "POI.Note, POI.DueDate2 FROM PurchaseOrder PO LEFT JOIN PurchaseOrderItems POI ON PO.PO = POI.PO"));
    // Only orders whose Status is exactly 'Open'. The vendor list is passed with
    // WhenEmpty::NoFilter, and the location is checked against kAllLocations. The ORDER BY matches
    // the vendor-then-PO groups, with lines in item number order.
    q.where(QStringLiteral("PO.Status = 'Open'"))
        .in(QStringLiteral("PO.Vendor"), vendors, WhenEmpty::NoFilter)
        .equalsUnlessAll(QStringLiteral("PO.ShipToLocation"), location, sentinel::kAllLocations)
        .tail(QStringLiteral("ORDER BY PO.Vendor, PO.PO, POI.ItemNumber"));
    // No callback: the open-order layout has no named texts to fill and no section to suppress.
    Request r = request(layouts::crptOpenPOReport, q);
    r.fieldDefinitionFile = QStringLiteral("OpenPOReport.ttx");
    return r;
}

} // namespace purchasingreports

// Each Show* function builds its Request and returns run's result unchanged.
bool ShowPurchasingReport(const QString& vendor, const QString& start, const QString& end, bool showDetails,
                          bool byReceiptDate)
{
    return run(purchasingreports::purchasingReport(vendor, start, end, showDetails, byReceiptDate));
}

bool ShowVendorPurchasesReport(const QString& vendor, const QString& start, const QString& end, bool includeDetail)
{
    return run(purchasingreports::vendorPurchases(vendor, start, end, includeDetail));
}

bool ShowOpenPOReport(const QStringList& vendors, const QString& location)
{
    return run(purchasingreports::openPurchaseOrders(vendors, location));
}
