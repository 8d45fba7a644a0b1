/*
 * Builds report requests for the item listings and for the item navigator's open sales orders, and
 * runs them. A Request carries the SQL with its bound values, a field definition file and a layout
 * builder, plus a fill step in the navigator's request. The Show functions pass a request to
 * report::run. The layouts place each detail field at the same x and width as its page heading,
 * and each field name must be a column of the request's query. RegisterInquiryReportCalls stores
 * two of the Show functions in reportcalls::calls().
 */
#include "ItemReports.h"

#include "ItemInquiry.h"
#include "LayoutParts.h"
#include "OrderDocuments.h"
#include "Prompter.h"
#include "Report.h"
#include "ReportCalls.h"
#include "ReportQuery.h"

#include <QBuffer>
#include <QImageReader>

namespace inquiry {

using namespace report;

namespace {
// The height of one detail line, in the same units as kPictureHeight; every field row of these
// layouts uses it.
constexpr double kRow = 12;
// With the 4:3 box, a picture is 80 wide (60 * 4 / 3).
constexpr double kPictureHeight = 60;  // points; pictures are drawn in a 4:3 box
}

// Landscape layout for itemNavSalesOrders. Its detail fields read OrderNumber, Customer,
// BillToPhone, OrderDate, RequestedShipDate, ETA, Terms, Username, Status, Total and QtyOpen from
// that query, so renaming any of those columns or aliases breaks this layout.
Layout crptItemNavSOReport()
{
    Layout l;
    l.name = QStringLiteral("crptItemNavSOReport");
    l.orientation = QPageLayout::Landscape;
    const QString date = QStringLiteral("M/d/yyyy");
    const QString money = QStringLiteral("$#,##0.00");
    const QString qty = QStringLiteral("#,##0.00");
    // Each heading repeats the x and width of its detail field below; Order Total, for example,
    // sits at 595 with width 60 over the Total field.
    Section header = parts::pageHeader(l, QStringLiteral("Open Sales Orders by Item"),
                                       {{QStringLiteral("Order"), 0, 55},
                                        {QStringLiteral("Customer"), 59, 100},
                                        {QStringLiteral("Phone"), 163, 64},
                                        {QStringLiteral("Ordered"), 233, 52},
                                        {QStringLiteral("Req. Ship"), 289, 52},
                                        {QStringLiteral("ETA"), 345, 52},
                                        {QStringLiteral("Terms"), 401, 44},
                                        {QStringLiteral("Sales Rep"), 449, 56},
                                        {QStringLiteral("Status"), 509, 82},
                                        {QStringLiteral("Order Total"), 595, 60, Align::Right},
                                        {QStringLiteral("Qty Open"), 660, 60, Align::Right}});
    // An empty, right-aligned text 220 wide at the header's right edge; itemNavSalesOrders' fill
    // writes the item name into it through the name txtItem.
    header.objects.push_back(text({}, {l.bodyWidth() - 220, 58, 220, 12}, styles::right).named(QStringLiteral("txtItem")));
    l.sections.push_back(header);
    // Customer, Terms, Username and Status are marked grow(). The two order dates use M/d/yyyy,
    // Total the money format and QtyOpen two decimals; ETA has no format.
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("OrderNumber"), {0, 0, 55, kRow}),
                                     field(QStringLiteral("Customer"), {59, 0, 100, kRow}).grow(),
                                     field(QStringLiteral("BillToPhone"), {163, 0, 64, kRow}),
                                     field(QStringLiteral("OrderDate"), {233, 0, 52, kRow}, date),
                                     field(QStringLiteral("RequestedShipDate"), {289, 0, 52, kRow}, date),
                                     field(QStringLiteral("ETA"), {345, 0, 52, kRow}),
                                     field(QStringLiteral("Terms"), {401, 0, 44, kRow}).grow(),
                                     field(QStringLiteral("Username"), {449, 0, 56, kRow}).grow(),
                                     field(QStringLiteral("Status"), {509, 0, 82, kRow}).grow(),
                                     field(QStringLiteral("Total"), {595, 0, 60, kRow}, money, styles::right),
                                     field(QStringLiteral("QtyOpen"), {660, 0, 60, kRow}, qty, styles::right),
                                 },
                                 QStringLiteral("Detail")));
    // The yards still to ship over every listed line, and the number of lines.
    l.formulas.push_back({QStringLiteral("LineCount"), {}, [](const Scope& s) -> QVariant {
                              // The formula yields the text "Open lines: N" from the scope's
                              // count, not a number.
                              return QStringLiteral("Open lines: %1").arg(s.count());
                          }});
    // The report footer is 18 high: a rule at y 2 across the body width, then, at y 4, the line
    // count, a label, and the QtyOpen sum under the Qty Open column at 660.
    Section total = section(SectionKind::ReportFooter, 18,
                            {
                                hline(0, 2, l.bodyWidth(), 0.5),
                                formula(QStringLiteral("LineCount"), {0, 4, 200, kRow}, {}, styles::bold),
                                text(QStringLiteral("Total Open:"), {509, 4, 110, kRow}, styles::bold),
                                sum(QStringLiteral("QtyOpen"), {660, 4, 60, kRow}, qty, styles::boldRight),
                            },
                            QStringLiteral("ReportFooter"));
    l.sections.push_back(total);
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

namespace {

// Shared by the item listings. Five base columns run to x 550, followed by either yards, weight
// and reorder point, or the four prices. The query must supply every field named here, and
// ImageBlob as well when withPicture is set.
Layout itemDetailLayout(const QString& name, const QString& title, bool yardsAndWeight, bool withPicture = false)
{
    Layout l;
    l.name = name;
    l.orientation = QPageLayout::Landscape;
    std::vector<parts::Heading> headings{{QStringLiteral("Item"), 0, 120},
                                         {QStringLiteral("Category"), 125, 70},
                                         {QStringLiteral("Description"), 200, 170},
                                         {QStringLiteral("Vendor"), 375, 90},
                                         {QStringLiteral("Vendor Part"), 470, 80}};
    std::vector<Object> row{field(QStringLiteral("Name"), {0, 0, 120, kRow}),
                            field(QStringLiteral("Category"), {125, 0, 70, kRow}),
                            field(QStringLiteral("Description"), {200, 0, 170, kRow}),
                            field(QStringLiteral("Vendor"), {375, 0, 90, kRow}),
                            field(QStringLiteral("VendorPartNumber"), {470, 0, 80, kRow})};
    const QString money = QStringLiteral("$#,##0.00");
    if (yardsAndWeight) {
        // The three extra columns at 555, 615 and 665 end at 720, the same right edge as the
        // navigator report's Qty Open column.
        headings.insert(headings.end(), {{QStringLiteral("Yards/Roll"), 555, 55, Align::Right},
                                         {QStringLiteral("Weight"), 615, 45, Align::Right},
                                         {QStringLiteral("Reorder"), 665, 55, Align::Right}});
        row.push_back(field(QStringLiteral("YardsPerRoll"), {555, 0, 55, kRow}, QStringLiteral("#,##0.00"), styles::right));
        row.push_back(field(QStringLiteral("Weight"), {615, 0, 45, kRow}, QStringLiteral("#,##0.00"), styles::right));
        row.push_back(field(QStringLiteral("ReorderPoint"), {665, 0, 55, kRow}, QStringLiteral("#,##0"), styles::right));
    } else {
        headings.insert(headings.end(), {{QStringLiteral("Factory"), 555, 40, Align::Right},
                                         {QStringLiteral("Landed"), 597, 40, Align::Right},
                                         {QStringLiteral("FOB"), 639, 40, Align::Right},
                                         {QStringLiteral("Whse"), 681, 40, Align::Right}});
        // The price fields sit 42 apart with width 40, so i = 0..3 gives x 555, 597, 639 and 681,
        // matching the headings above.
        const char* columns[] = {"FactoryCost", "LandedCost", "FOBPrice", "WarehousePrice"};
        for (int i = 0; i < 4; ++i)
            row.push_back(field(QString::fromLatin1(columns[i]), {555.0 + 42 * i, 0, 40, kRow}, money, styles::right));
    }
    l.sections.push_back(parts::pageHeader(l, title, headings));
    l.sections.push_back(section(SectionKind::Detail, kRow, row, QStringLiteral("Detail")));
    if (withPicture) {
        // The item's picture under its name; an item without one (or whose stored bytes are no picture, as
        // far as their header tells) takes no more room than its line.
        l.formulas.push_back({QStringLiteral("NoPicture"), {}, [](const Scope& s) -> QVariant {
                                  // Returns true, which suppresses the picture section, when the
                                  // blob is empty, QImageReader cannot read it, or it reports no
                                  // valid size.
                                  QByteArray bytes = s.value(QStringLiteral("ImageBlob")).toByteArray();
                                  if (bytes.isEmpty())
                                      return true;
                                  // QBuffer wraps the local copy of the bytes, which outlives both
                                  // the buffer and the reader.
                                  QBuffer buffer(&bytes);
                                  QImageReader reader(&buffer);
                                  return !reader.canRead() || !reader.size().isValid();
                              }});
        // A second detail section, 66 high (60 plus 6), with the picture at y 2 in an 80 by 60
        // box.
        Section pictureRow = section(SectionKind::Detail, kPictureHeight + 6,
                                     {picture(QStringLiteral("ImageBlob"), {0, 2, kPictureHeight * 4 / 3, kPictureHeight})},
                                     QStringLiteral("DetailPicture"));
        pictureRow.suppressIf = QStringLiteral("NoPicture");
        l.sections.push_back(pictureRow);
    }
    // The count footer, labelled "Items:", comes before the page footer.
    parts::addCountFooter(l, QStringLiteral("Items:"));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace

Request itemDetailListing(ItemDetailKind kind)
{
    Request r;
    // All three kinds select the same columns and sort by name. Discontinued filters on
    // Discontinued = 1 and the others on Inactive = 0. Every kind's layout shows pictures.
    r.query = Sql(QStringLiteral("SELECT ID, Name, Category, Description, Image, Vendor, VendorPartNumber, FactoryCost, "
                                 "LandedCost, FOBPrice, WarehousePrice, Weight, YardsPerRoll, ReorderPoint, Inactive, "
                                 "DateEntered, EnteredBy, ImageBlob FROM Item"))
                  .where(kind == ItemDetailKind::Discontinued ? QStringLiteral("Discontinued = 1")
                                                              : QStringLiteral("Inactive = 0"))
                  .tail(QStringLiteral("ORDER BY Name"));
    r.fieldDefinitionFile = QStringLiteral("ItemDetail.ttx");
    switch (kind) {
    case ItemDetailKind::Detail:
        r.layout = [] { return itemDetailLayout(QStringLiteral("crptItemDetailReport"), QStringLiteral("Item Listing Detail"), false, true); };
        break;
    case ItemDetailKind::YardsAndWeight:
        r.layout = [] {
            return itemDetailLayout(QStringLiteral("crptItemDetailReport2"),
                                    QStringLiteral("Item Listing Detail - Yards & Weight"), true, true);
        };
        break;
    case ItemDetailKind::Discontinued:
        r.layout = [] {
            return itemDetailLayout(QStringLiteral("crptDiscontinuedItemDetailReport"),
                                    QStringLiteral("Discontinued Item Detail Report"), false, true);
        };
        break;
    }
    return r;
}

Request itemPriceListing(const QString& itemIds)
{
    QList<qint64> ids;
    // Parses comma-separated IDs, trimming each part and skipping empty or non-numeric ones, so "
    // 3, x,,7" gives 3 and 7.
    for (const QString& part : itemIds.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids << id;
    }
    Request r;
    // The ID list goes through in() with WhenEmpty::NoRows, which decides what a list with no
    // valid ID produces.
    r.query = Sql(QStringLiteral("SELECT ID, Name, Category, Description, Image, Vendor, VendorPartNumber, FactoryCost, "
                                 "LandedCost, FOBPrice, WarehousePrice, Weight, YardsPerRoll, ReorderPoint, Inactive, "
                                 "DateEntered, EnteredBy, ImageBlob FROM Item"))
                  .in(QStringLiteral("ID"), ids, WhenEmpty::NoRows)
                  .tail(QStringLiteral("ORDER BY Name"));
    r.fieldDefinitionFile = QStringLiteral("ItemPriceListing.ttx");
    r.companyLines = CompanyLines::None;
    // Price columns without a picture, although the query selects ImageBlob.
    r.layout = [] { return itemDetailLayout(QStringLiteral("crptItemListing"), QStringLiteral("Item Price Listing"), false); };
    return r;
}

Request itemVendorListing(const QString& vendor, bool activeOnly, bool sortByVendor)
{
    Sql q(QStringLiteral("SELECT ID, Name, Category, Description, Vendor, VendorPartNumber, FactoryCost, LandedCost, "
                         "FOBPrice, WarehousePrice, Weight, YardsPerRoll, ReorderPoint, Inactive, Notes FROM Item"));
    // Vendor equal to report::sentinel::kAllVendors3 skips the vendor filter; any other text must
    // match exactly. This query selects no ImageBlob, and its layout is built without a picture.
    if (vendor != report::sentinel::kAllVendors3)
        q.equals(QStringLiteral("Vendor"), vendor);
    if (activeOnly)
        q.where(QStringLiteral("Inactive = 0"));
    q.tail(sortByVendor ? QStringLiteral("ORDER BY Vendor, Name") : QStringLiteral("ORDER BY Name, Vendor"));
    Request r;
    r.query = q;
    r.fieldDefinitionFile = QStringLiteral("ItemVendorReport.ttx");
    r.layout = [] { return itemDetailLayout(QStringLiteral("crptItemVendorReport"), QStringLiteral("Item Vendor Report"), false); };
    return r;
}

Request itemNavSalesOrders(qint64 itemId, const QString& itemName)
{
    // The lines the navigator's "Sales Orders" tab lists, with the order's figures and its rep's name.
    QVariantList values;
    // Called only for its bound values, the access date then the item ID. Its SQL is discarded,
    // and the where clause below repeats the same filter with its placeholders in the same order.
    ItemInquiry::salesLineQuery(&values, itemId);
    Request r;
    r.layout = crptItemNavSOReport;
    // The sales rep's user name comes through a LEFT JOIN as Username, so an order whose SalesRep
    // matches no user is still listed, with an empty name.
    r.query = Sql(QStringLiteral("SELECT Orders.ID, Orders.OrderNumber, Orders.Customer, Orders.BillToPhone, "
                                 "OrderItems.Quantity - OrderItems.Shipped AS QtyOpen, Orders.OrderDate, Orders.ShipDate, "
                                 "Orders.ETA, Orders.Terms, Orders.Status, Orders.Total, Orders.SalesType, Orders.SalesRep, "
                                 "Orders.SubTotal, Orders.Freight, Orders.Miscellaneous, Orders.Memo, [User].Name AS Username, "
                                 "OrderItems.Item, Orders.Location, Orders.RequestedShipDate "
                                 "FROM ((Orders LEFT JOIN [User] ON Orders.SalesRep = [User].ID) "
                                 "INNER JOIN OrderItems ON Orders.ID = OrderItems.OrderID)"))
                  .where(QStringLiteral("Orders.OrderDate >= ? AND NOT ((OrderItems.Quantity - OrderItems.Shipped) < 0.001 "
                                        "AND (OrderItems.Quantity - OrderItems.Shipped) > -0.001) AND OrderItems.Item = ? "
                                        "AND COALESCE(Orders.Status, '') <> 'Void'"),
                         values)
                  .tail(QStringLiteral("ORDER BY Orders.OrderDate, Orders.ID, OrderItems.ItemNumber"));
    // fill runs on the built report and writes the item name into the header's txtItem; the lambda
    // holds its own copy of itemName.
    r.fill = [itemName](Report& rep) { rep.setText(QStringLiteral("txtItem"), itemName); };
    return r;
}

} // namespace inquiry

// These global entry points wrap the inquiry requests in report::run; the two that return bool
// pass its result on.
void ShowItemNavSOReport(qint64 itemId, const QString& itemName)
{
    report::run(inquiry::itemNavSalesOrders(itemId, itemName));
}

void ShowItemDetailReport()
{
    report::run(inquiry::itemDetailListing(inquiry::ItemDetailKind::Detail));
}

void ShowItemDetailReport2()
{
    report::run(inquiry::itemDetailListing(inquiry::ItemDetailKind::YardsAndWeight));
}

void ShowDiscontinuedItemDetailReport()
{
    report::run(inquiry::itemDetailListing(inquiry::ItemDetailKind::Discontinued));
}

bool ShowItemPriceListing(const QString& itemIds)
{
    return report::run(inquiry::itemPriceListing(itemIds));
}

bool ShowItemVendorReport(const QString& vendor, bool activeOnly, bool sortByVendor)
{
    return report::run(inquiry::itemVendorListing(vendor, activeOnly, sortByVendor));
}

void RegisterInquiryReportCalls()
{
    // Stores the price-listing and vendor-report functions in reportcalls::calls(), where callers
    // reach them through those two entries.
    reportcalls::calls().ShowItemPriceListing = ShowItemPriceListing;
    reportcalls::calls().ShowItemVendorReport = ShowItemVendorReport;
}

void PrintPickTicketFromNavigator(const QString& orderId)
{
    // Passes the order ID to PrintPickTicket with the fixed arguments 0 and 1.
    PrintPickTicket(orderId, 0, 1);
}
