/*
 * Builds the report requests and page layouts for four order documents: the sales order (or its
 * acknowledgement), the pick ticket, the back order report, and the long and short order navigator
 * reports. Each public Print or Show function calls a builder in orderdocs and hands the resulting
 * report::Request to report::run. The request carries the layout function, an Sql query whose
 * values are all bound, the output, the copies, and optional fill and after callbacks. The layouts
 * below group rows on the order's ID and read fields by the column names the queries select. A
 * column renamed in a query must therefore be renamed in its layout too.
 */
#include "OrderDocuments.h"

#include "Helpers.h"
#include "LayoutParts.h"
#include "MainMod.h"
#include "OrderStatus.h"
#include "Report.h"
#include "SqlLike.h"

#include <limits>

using report::Request;
using report::Sql;

namespace {

// The default title. PrintSalesOrder passes a title equal to this as empty, so the sales order
// prints in its plain form rather than as an acknowledgement.
const QString kSalesOrderTitle = QStringLiteral("SALES ORDER");

// An order key as the database compares it: a key that is not a whole number finds nothing.
qint64 keyOf(const QString& text)
{
    // The text is trimmed before parsing, so " 42 " gives 42, while "abc" or "4.5" fails and gives
    // -1.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    // The value must fit 0 to the 32-bit maximum: "3000000000" gives -1 and "0" gives 0. The -1 is
    // still bound as a value, so a query built with it runs and simply matches no order.
    return ok && n >= 0 && n <= std::numeric_limits<qint32>::max() ? n : -1;
}

// Line numbers from "1,3,4"; text that is not a number is left out.
QList<qint64> lineNumbers(const QString& list)
{
    QList<qint64> out;
    // SkipEmptyParts drops the empty pieces in "1,,3", and each piece is trimmed, so "1, 3" reads
    // as 1 and 3. Duplicates and negative numbers are kept as they are.
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = part.trimmed().toLongLong(&ok);
        if (ok)
            out << n;
    }
    // For "x,y" the list comes back empty, the same as for no text at all.
    return out;
}

// The order, its customer as the customer list holds it (the sold-to block), its sales rep and its lines.
const QString kOrderHeader = QStringLiteral(
    "Orders.ID, Orders.OrderNumber, Orders.OrderDate, Orders.ShipDate, Orders.RequestedShipDate, Orders.ETA, "
    "Orders.Customer, Customer.Name, Customer.Address1, Customer.Address2, Customer.City, Customer.State, "
    "Customer.Zip, Customer.Phone, Orders.Location, Orders.ShipMethod, Orders.Terms, Orders.FOB, Orders.SalesType, "
    "Orders.Status, Orders.FreightTerms, Orders.EnteredBy, Orders.DateAdded, "
    "Orders.ShipTo, Orders.ShipToAddress1, Orders.ShipToAddress2, Orders.ShipToCity, Orders.ShipToState, "
    "Orders.ShipToZip, Orders.ShipToContact, Orders.ShipToPhone, Orders.BillTo, Orders.BillToAddress1, "
    "Orders.BillToAddress2, Orders.BillToCity, Orders.BillToState, Orders.BillToZip, Orders.BillToContact, "
    "Orders.BillToPhone, Orders.SubTotal, Orders.Freight, Orders.Miscellaneous, Orders.DiscountPercent, "
    "Orders.TaxPercent, Orders.Total, Orders.Memo, "
    "[User].Name AS SalesRepName, OrderItems.ItemNumber, OrderItems.ItemName, OrderItems.ItemDescription, "
    "OrderItems.Category, OrderItems.Quantity, OrderItems.PriceEach, OrderItems.PriceExt, OrderItems.WeightEach, "
    "OrderItems.WeightExt, OrderItems.PromiseDate");

// The customer is joined by name, not by an ID. It is a LEFT JOIN, so an order whose customer has
// no row still prints, with an empty sold-to block.
const QString kCustomerJoin = QStringLiteral(" LEFT JOIN Customer ON Orders.Customer = Customer.Name");

// What has shipped of a line, summed over the order's shipments (NULL when nothing has).
const QString kShippedOverShipments = QStringLiteral(
    "(SELECT SUM(ShipmentItems.Qty) FROM ShipmentItems WHERE ShipmentItems.OrderID = OrderItems.OrderID "
    "AND ShipmentItems.OrderLineItem = OrderItems.ItemNumber)");

} // namespace

namespace orderdocs {

// An empty title prints the plain sales order; any other title prints an acknowledgement under
// that title. The LEFT JOIN to OrderItems keeps an order with no lines as one row. The down
// payment total is repeated on every line row of the order. Shipped here is the line's own
// OrderItems.Shipped column, whereas the pick ticket and back order sum the shipments.
Request salesOrder(const QString& orderId, int copies, int previewFlag, const QString& title)
{
    // A bad ID becomes -1 here, so the report finds no rows instead of failing to build.
    const qint64 id = keyOf(orderId);
    Request r;
    r.layout = layouts::crptSalesOrderReport;
    // The order documents print no company lines; addOrderHeading puts the title where those lines
    // would stand.
    r.companyLines = report::CompanyLines::None;
    // One row per line: the down payments are summed apart, so several of them never repeat a line.
    r.query = Sql(QStringLiteral("SELECT ") + kOrderHeader
                  + QStringLiteral(", OrderItems.Shipped, (SELECT SUM(SODownPayment.Amount) FROM SODownPayment "
                                   "WHERE SODownPayment.OrderID = Orders.ID) AS Amount "
                                   "FROM (((Orders LEFT JOIN OrderItems ON Orders.ID = OrderItems.OrderID) "
                                   "LEFT JOIN [User] ON Orders.SalesRep = [User].ID)")
                  + kCustomerJoin + QStringLiteral(")"))
                  .where(QStringLiteral("Orders.ID = ?"), {id})
                  .tail(QStringLiteral("ORDER BY OrderItems.ItemNumber"));
    r.fieldDefinitionFile = QStringLiteral("SalesOrderReport.ttx");
    r.output = report::outputFor(previewFlag);
    r.copies = copies;
    r.printerSetup = true;
    // The acknowledgement is chosen by the title alone: any non-empty title, whatever its words,
    // takes the customer footer and hides the memo.
    const bool acknowledgement = !title.isEmpty();
    const QString shown = acknowledgement ? title : kSalesOrderTitle;
    // The lambda captures the title and the flag by value, because it runs on the report after
    // salesOrder has returned.
    r.fill = [shown, acknowledgement](report::Report& rep) {
        // The acknowledgement goes to the customer: the order's office memo stays off it.
        if (acknowledgement) {
            // fldMemo and txtMemoCaption are the object names that crptSalesOrderReport gives the
            // memo field and its caption. Renaming either one there would leave the memo showing
            // on acknowledgements.
            rep.setText(QStringLiteral("txtFooter"), gAcknowledgementFooter);
            rep.setSuppressed(QStringLiteral("fldMemo"));
            rep.setSuppressed(QStringLiteral("txtMemoCaption"));
        } else {
            rep.setText(QStringLiteral("txtFooter"), gSalesOrderFooter);
        }
        // txtTitle is set on both paths, so the plain form shows "SALES ORDER" as well.
        rep.setText(QStringLiteral("txtTitle"), shown);
    };
    return r;
}

// The INNER JOINs keep only lines that have an Item row. Item.NonInventory = 0 then drops the
// non-inventory lines, so only lines that can be picked from a bin print. Shipped is summed over
// the shipments and is NULL for a line that has not shipped.
Request pickTicket(const QString& orderId, int previewFlag, int copies, const QString& lineList)
{
    const qint64 id = keyOf(orderId);
    Request r;
    r.layout = layouts::crptPickTicketReport;
    r.companyLines = report::CompanyLines::None;
    Sql q(QStringLiteral("SELECT ") + kOrderHeader + QStringLiteral(", ") + kShippedOverShipments
          + QStringLiteral(" AS Shipped, Item.BinLocation "
                           "FROM ((((Orders INNER JOIN OrderItems ON Orders.ID = OrderItems.OrderID) "
                           "INNER JOIN Item ON OrderItems.Item = Item.ID) "
                           "LEFT JOIN [User] ON Orders.SalesRep = [User].ID)")
          + kCustomerJoin + QStringLiteral(")"));
    q.where(QStringLiteral("Item.NonInventory = 0"));
    q.where(QStringLiteral("Orders.ID = ?"), {id});
    const QList<qint64> numbers = lineNumbers(lineList);
    if (!numbers.isEmpty())
        q.in(QStringLiteral("OrderItems.ItemNumber"), numbers, report::WhenEmpty::NoRows);
    q.tail(QStringLiteral("ORDER BY OrderItems.ItemNumber"));
    r.query = q;
    r.output = report::outputFor(previewFlag);
    r.copies = copies;
    r.printerSetup = true;
    // Only a positive ID is marked as printed, so the -1 from a bad key and an ID of 0 mark
    // nothing. The cast to int keeps every digit, because keyOf allows nothing above the 32-bit
    // maximum.
    r.after = [id] {
        if (id > 0)
            MarkPickTicketPrinted(static_cast<int>(id));
    };
    return r;
}

// Each line's back order is its quantity less what its shipments sum to. For example, a line of 10
// with shipments of 3 and 4 shows Shipped 7 and BackOrdered 3. With no shipments, Shipped is NULL
// and COALESCE makes BackOrdered the full 10. Lines that shipped more than ordered come out
// negative.
Request backOrder(const QString& orderId)
{
    const qint64 id = keyOf(orderId);
    Request r;
    r.layout = layouts::crptSalesOrderBOReport;
    r.companyLines = report::CompanyLines::None;
    r.query = Sql(QStringLiteral("SELECT ") + kOrderHeader + QStringLiteral(", ") + kShippedOverShipments
                  + QStringLiteral(" AS Shipped, OrderItems.Quantity - COALESCE(") + kShippedOverShipments
                  + QStringLiteral(", 0) AS BackOrdered "
                                   "FROM (((Orders INNER JOIN OrderItems ON Orders.ID = OrderItems.OrderID) "
                                   "LEFT JOIN [User] ON Orders.SalesRep = [User].ID)")
                  + kCustomerJoin + QStringLiteral(")"))
                  .where(QStringLiteral("Orders.ID = ?"), {id})
                  .tail(QStringLiteral("ORDER BY OrderItems.ItemNumber"));
    // The back order report is always previewed; no copies or printer setup are set.
    r.output = report::Output::Preview;
    return r;
}

// Each non-empty filter adds one bound condition, and an empty text adds none. Location and order
// type apply only to the long form; the short form's wrapper passes them empty.
Request orderNav(bool shortForm, const QString& customer, const QString& orderNumber, const QString& statusList,
                 const QString& state, const QString& zone, int dateFlag, const QDate& start, const QDate& end,
                 const QString& salesRepId, const QString& location, const QString& orderType)
{
    // The long form lists each order's lines with the order's ship-to; the short one each order's shipments,
    // with the shipment's own ship-to and tracking number.
    Sql q(shortForm
              ? QStringLiteral("SELECT Orders.ID, Orders.OrderNumber, Orders.Customer, Orders.ProductCategory, "
                               "Orders.RequestedShipDate, Orders.RequestedDeliveryDate, Orders.ETA, Orders.OrderDate, "
                               "Orders.Status, Orders.Total, Customer.Zone, Shipment.ShipTo, Shipment.ShipToAddress1, "
                               "Shipment.ShipToAddress2, Shipment.ShipToCity, Shipment.ShipToState, Shipment.ShipToZip, "
                               "Shipment.ID AS ShipmentID, Shipment.ShipDate AS ShipmentDate, Shipment.TrackNumber, "
                               "Shipment.Location AS ShipmentLocation "
                               "FROM ((Orders LEFT JOIN Customer ON Orders.Customer = Customer.Name) "
                               "LEFT JOIN Shipment ON Orders.ID = Shipment.OrderID)")
              : QStringLiteral("SELECT Orders.OrderNumber, Orders.Customer, Orders.OrderDate, Orders.ShipDate, "
                               "Orders.Status, Orders.Total, Customer.Zone, Orders.ShipTo, Orders.ShipToAddress1, "
                               "Orders.ShipToAddress2, Orders.ShipToCity, Orders.ShipToState, Orders.ShipToZip, "
                               "Orders.ShipToPhone, Orders.ShipToFax, Orders.ID, OrderItems.ItemNumber, "
                               "Item.Name AS ItemName, Item.VendorPartNumber AS VendorNo, OrderItems.ItemDescription, "
                               "OrderItems.Category, OrderItems.Quantity, OrderItems.Shipped, OrderItems.PriceEach, "
                               "OrderItems.PriceExt, OrderItems.WeightEach, OrderItems.WeightExt "
                               "FROM (((Orders LEFT JOIN Customer ON Orders.Customer = Customer.Name) "
                               "LEFT JOIN OrderItems ON Orders.ID = OrderItems.OrderID) "
                               "LEFT JOIN Item ON OrderItems.Item = Item.ID)"));
    if (!customer.isEmpty())
        q.equals(QStringLiteral("Orders.Customer"), customer);
    // The status list is split on commas. Each word is trimmed and loses one pair of surrounding
    // single quotes, so "'Open', 'Back Order'" gives the words Open and Back Order, each bound as
    // a value. A word of just '' becomes an empty word.
    if (!statusList.isEmpty()) {
        QStringList words;
        for (const QString& w : statusList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QString t = w.trimmed();
            if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))
                t = t.mid(1, t.size() - 2);
            words << t;
        }
        // The NoRows option covers a list like "," that yields no words once empty parts are
        // skipped.
        q.in(QStringLiteral("Orders.Status"), words, report::WhenEmpty::NoRows);
    }
    // Only a dateFlag of exactly 1 is passed on as true; any other value is passed as false.
    report::navigatorPeriod(q, QStringLiteral("Orders.OrderDate"), dateFlag == 1, start, end);
    // The order number is bound as a contains pattern, and the query names ! as its escape
    // character. This matches the header's rule that a typed order number is found as text, % and
    // _ included.
    if (!orderNumber.isEmpty())
        q.where(QStringLiteral("Orders.OrderNumber LIKE ? ESCAPE '!'"), {LikeContains(orderNumber)});
    if (!zone.isEmpty())
        q.equals(QStringLiteral("Customer.Zone"), zone);
    // This compares the customer's Shipstate column, not the order's ship-to state.
    if (!state.isEmpty())
        q.equals(QStringLiteral("Customer.Shipstate"), state);
    // A sales rep ID that is not a whole number goes through keyOf as -1 and matches no order.
    if (!salesRepId.isEmpty())
        q.equals(QStringLiteral("Orders.SalesRep"), keyOf(salesRepId));
    if (!shortForm && !location.isEmpty())
        q.equals(QStringLiteral("Orders.Location"), location);
    if (!shortForm && !orderType.isEmpty())
        q.equals(QStringLiteral("Orders.OrderType"), orderType);
    // Ordering by customer, then order number, then ID keeps each order's rows together for the
    // layouts' grouping on ID. This holds even when two orders share an order number.
    q.tail(shortForm ? QStringLiteral("ORDER BY Orders.Customer, Orders.OrderNumber, Orders.ID, Shipment.ID")
                     : QStringLiteral("ORDER BY Orders.Customer, Orders.OrderNumber, Orders.ID, OrderItems.ItemNumber"));
    Request r = report::request(shortForm ? layouts::crptSalesOrderNavShortReport : layouts::crptSalesOrderNavReport, q);
    // Unlike the single-order documents, the navigator reports print three company lines.
    r.companyLines = report::CompanyLines::Three;
    return r;
}

} // namespace orderdocs

// The title is an in/out argument. An empty title is filled in with "SALES ORDER" for the caller,
// and that default is then passed on as empty so the plain form prints. Any other title prints an
// acknowledgement. The result is the one report::run returns.
bool PrintSalesOrder(const QString& orderId, int copies, int previewFlag, QString& title)
{
    if (title.isEmpty())
        title = kSalesOrderTitle;
    const QString passed = title == kSalesOrderTitle ? QString() : title;
    return report::run(orderdocs::salesOrder(orderId, copies, previewFlag, passed));
}

bool PrintPickTicket(const QString& orderId, int previewFlag, int copies)
{
    // An empty line list prints every inventory line of the order.
    return report::run(orderdocs::pickTicket(orderId, previewFlag, copies, {}));
}

bool PrintPickTicketForOrder(const QString& orderId, int previewFlag, int copies, const QString& lineList)
{
    return report::run(orderdocs::pickTicket(orderId, previewFlag, copies, lineList));
}

void ShowSalesOrderBOReport(const QString& orderId)
{
    // The result of report::run is dropped here.
    report::run(orderdocs::backOrder(orderId));
}

void ShowSalesOrderNavReport(const QString& customer, const QString& orderNumber, const QString& statusList,
                             const QString& state, const QString& zone, int dateFlag, const QDate& start,
                             const QDate& end, const QString& salesRepId, const QString& location,
                             const QString& orderType)
{
    report::run(orderdocs::orderNav(false, customer, orderNumber, statusList, state, zone, dateFlag, start, end,
                                    salesRepId, location, orderType));
}

void ShowSalesOrderNavShortReport(const QString& customer, const QString& orderNumber, const QString& statusList,
                                  const QString& state, const QString& zone, int dateFlag, const QDate& start,
                                  const QDate& end, const QString& salesRepId)
{
    // The short form takes no location or order type; both are passed empty, which adds no
    // condition.
    report::run(orderdocs::orderNav(true, customer, orderNumber, statusList, state, zone, dateFlag, start, end,
                                    salesRepId, {}, {}));
}

namespace layouts {

using namespace report;

namespace {

using namespace parts::units;

// The heading block of an order document: the order's facts at the left (those every order document shows,
// then the document's own), then the sold-to, bill-to and ship-to blocks.
void addOrderHeading(Layout& l, const std::vector<parts::Heading>& headings,
                     const std::vector<parts::Labelled>& ownFacts = {})
{
    // Each city line is pushed before the block that names it with "@". The sold-to block reads
    // the customer's own columns, while the bill-to and ship-to blocks read the order's copies.
    l.formulas.push_back(formulas::cityLine(QStringLiteral("SoldCityLine"), QStringLiteral("City"),
                                            QStringLiteral("State"), QStringLiteral("Zip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("SoldToBlock"),
                                         {QStringLiteral("Name"), QStringLiteral("Address1"), QStringLiteral("Address2"),
                                          QStringLiteral("@SoldCityLine"), QStringLiteral("Phone")}));
    l.formulas.push_back(formulas::cityLine(QStringLiteral("ShipCityLine"), QStringLiteral("ShipToCity"),
                                            QStringLiteral("ShipToState"), QStringLiteral("ShipToZip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("ShipToBlock"),
                                         {QStringLiteral("ShipTo"), QStringLiteral("ShipToAddress1"),
                                          QStringLiteral("ShipToAddress2"), QStringLiteral("@ShipCityLine"),
                                          QStringLiteral("ShipToContact"), QStringLiteral("ShipToPhone")}));
    l.formulas.push_back(formulas::cityLine(QStringLiteral("BillCityLine"), QStringLiteral("BillToCity"),
                                            QStringLiteral("BillToState"), QStringLiteral("BillToZip")));
    l.formulas.push_back(formulas::lines(QStringLiteral("BillToBlock"),
                                         {QStringLiteral("BillTo"), QStringLiteral("BillToAddress1"),
                                          QStringLiteral("BillToAddress2"), QStringLiteral("@BillCityLine"),
                                          QStringLiteral("BillToContact"), QStringLiteral("BillToPhone")}));
    // These facts come first on every order document; ownFacts, such as the pick ticket's, follow
    // them in the order given.
    std::vector<parts::Labelled> facts{{QStringLiteral("Order #"), QStringLiteral("OrderNumber")},
                                       {QStringLiteral("Order ID"), QStringLiteral("ID")},
                                       {QStringLiteral("Order Date"), QStringLiteral("OrderDate"), kDate},
                                       {QStringLiteral("Req. Ship Date"), QStringLiteral("RequestedShipDate"), kDate},
                                       {QStringLiteral("Ship Date"), QStringLiteral("ShipDate"), kDate},
                                       {QStringLiteral("ETA"), QStringLiteral("ETA")},
                                       {QStringLiteral("Customer"), QStringLiteral("Customer")},
                                       {QStringLiteral("Sales Rep"), QStringLiteral("SalesRepName")},
                                       {QStringLiteral("Sales Type"), QStringLiteral("SalesType")},
                                       {QStringLiteral("Ship Via"), QStringLiteral("ShipMethod")},
                                       {QStringLiteral("Terms"), QStringLiteral("Terms")},
                                       {QStringLiteral("FOB"), QStringLiteral("FOB")},
                                       {QStringLiteral("Ship From"), QStringLiteral("Location")}};
    facts.insert(facts.end(), ownFacts.begin(), ownFacts.end());
    l.formulas.push_back(parts::labelledLines(QStringLiteral("OrderFacts"), facts));
    // The page header carries the title under the company lines' place, which the order documents leave
    // empty; the column headings stand right above the lines, under the order's own block, and again at the
    // top of each further page of the order.
    Section page = parts::pageHeader(l, QString(), {});
    // The lines are removed because the column headings here stand in their own group header, with
    // their own rule below them.
    page.height = parts::kTitleBlockHeight + 4;
    page.objects.erase(std::remove_if(page.objects.begin(), page.objects.end(),
                                      [](const Object& o) { return o.kind == ObjectKind::Line; }),
                       page.objects.end());
    l.sections.push_back(page);
    // The facts take x 0 to 180. The three party blocks start at 185, 305 and 425, each 115 wide
    // with a step of 120, so the ship-to block ends at 425 + 115 = 540, the width the totals rules
    // use.
    std::vector<Object> blocks{formula(QStringLiteral("OrderFacts"), {0, 4, 180, kRow}).grow()};
    const std::pair<const char*, const char*> parties[] = {
        {"Sold To", "SoldToBlock"}, {"Bill To", "BillToBlock"}, {"Ship To", "ShipToBlock"}};
    double x = 185;
    for (const auto& [caption, block] : parties) {
        blocks.push_back(text(QString::fromLatin1(caption), {x, 4, 115, kRow}, styles::bold));
        blocks.push_back(formula(QString::fromLatin1(block), {x, 16, 115, kRow}).grow());
        x += 120;
    }
    Section heading = section(SectionKind::GroupHeader, 40, std::move(blocks), QStringLiteral("GroupHeaderOrder"));
    // Grouping on ID gives one heading and one footer per order. The single-order queries find
    // only one ID, so each document prints a single group.
    l.groups.push_back({QStringLiteral("ID")});
    l.sections.push_back(heading);
    std::vector<Object> columns;
    for (const parts::Heading& h : headings)
        columns.push_back(text(h.text, {h.x, 4, h.width, 11}, Style{8.5, true, false, h.align}));
    columns.push_back(hline(0, 17, l.bodyWidth(), 0.8));
    Section columnHeadings = section(SectionKind::GroupHeader, 21, std::move(columns), QStringLiteral("GroupHeaderColumns"));
    // Repeating this header lets a long order that runs onto further pages keep its column
    // headings, while the order's own block prints only once.
    columnHeadings.repeatOnNewPage = true;
    l.sections.push_back(columnHeadings);
}

} // namespace

Layout crptSalesOrderReport()
{
    Layout l;
    l.name = QStringLiteral("crptSalesOrderReport");
    // The table name matches the SalesOrderReport.ttx field definition file that salesOrder sets
    // on its request.
    l.table = QStringLiteral("SalesOrderReport_ttx");
    addOrderHeading(l, {{QStringLiteral("Line"), 0, 28, Align::Right}, {QStringLiteral("Item"), 34, 110},
                        {QStringLiteral("Description"), 148, 190}, {QStringLiteral("Quantity"), 342, 60, Align::Right},
                        {QStringLiteral("Price Each"), 406, 60, Align::Right},
                        {QStringLiteral("Price Ext."), 470, 70, Align::Right}});
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("ItemNumber"), {0, 0, 28, kRow}, {}, styles::right),
                                     field(QStringLiteral("ItemName"), {34, 0, 110, kRow}),
                                     field(QStringLiteral("ItemDescription"), {148, 0, 190, kRow}).grow(),
                                     field(QStringLiteral("Quantity"), {342, 0, 60, kRow}, kTwo, styles::right),
                                     field(QStringLiteral("PriceEach"), {406, 0, 60, kRow}, kMoney, styles::right),
                                     field(QStringLiteral("PriceExt"), {470, 0, 70, kRow}, kMoney, styles::right),
                                 },
                                 QStringLiteral("Detail")));
    // The order's charges, line by line as the total is made of them: the subtotal less the discount, plus
    // freight and miscellaneous, plus the tax; the down payment below the total.
    parts::addChargeFormulas(l, {QStringLiteral("SubTotal"), QStringLiteral("DiscountPercent"), QStringLiteral("TaxPercent")});
    const Style caption{8.5, true, false, Align::Right};
    std::vector<Object> totals{
        hline(0, 2, 540),
        text(QStringLiteral("Memo"), {0, 6, 60, kRow}, styles::bold).named(QStringLiteral("txtMemoCaption")),
        field(QStringLiteral("Memo"), {0, 18, 330, kRow}).grow().named(QStringLiteral("fldMemo")),
    };
    // A name that starts with "@" is a formula and is placed without the "@"; any other label is
    // plain text, and any other value is a field.
    const std::pair<QString, QString> lines[] = {
        {QStringLiteral("Sub Total"), QStringLiteral("SubTotal")},   {QStringLiteral("@DiscountCaption"), QStringLiteral("@DiscountAmount")},
        {QStringLiteral("Freight"), QStringLiteral("Freight")},      {QStringLiteral("Misc."), QStringLiteral("Miscellaneous")},
        {QStringLiteral("@TaxCaption"), QStringLiteral("@TaxAmount")}, {QStringLiteral("Total"), QStringLiteral("Total")},
        {QStringLiteral("Down Payment"), QStringLiteral("Amount")}};
    // The rows step 12 apart and the Total row takes 14. So Sub Total sits at 6, Total at 66 and
    // Down Payment at 80, and y ends at 92. The footer text then goes at 98 and the section is 114
    // high.
    double y = 6;
    for (const auto& [label, value] : lines) {
        const bool total = value == QLatin1String("Total");
        const QRectF labelRect{340, y, 125, kRow};
        totals.push_back(label.startsWith(QLatin1Char('@')) ? formula(label.mid(1), labelRect, {}, caption)
                                                            : text(label, labelRect, caption));
        const QRectF valueRect{470, y, 70, kRow};
        const Style style = total ? styles::boldRight : styles::right;
        // The discount comes formatted, in parentheses.
        totals.push_back(value.startsWith(QLatin1Char('@'))
                             ? formula(value.mid(1), valueRect, value == QLatin1String("@TaxAmount") ? kMoney : QString(), style)
                             : field(value, valueRect, kMoney, style));
        y += total ? 14 : 12;
    }
    // txtFooter starts empty and is filled by the request's fill with the sales order or
    // acknowledgement footer; it grows to fit.
    totals.push_back(text(QString(), {0, y + 6, 540, kRow}).named(QStringLiteral("txtFooter")).grow());
    l.sections.push_back(section(SectionKind::GroupFooter, y + 22, std::move(totals), QStringLiteral("GroupFooterOrder")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

Layout crptPickTicketReport()
{
    Layout l;
    l.name = QStringLiteral("crptPickTicketReport");
    // Where to pick from and who entered the order, beside the order's own facts.
    addOrderHeading(l,
                    {{QStringLiteral("Line"), 0, 24, Align::Right}, {QStringLiteral("Item"), 30, 110},
                     {QStringLiteral("Description"), 144, 160}, {QStringLiteral("Bin"), 308, 60},
                     {QStringLiteral("Ordered"), 372, 52, Align::Right}, {QStringLiteral("Shipped"), 428, 52, Align::Right},
                     {QStringLiteral("Picked"), 490, 50}},
                    {{QStringLiteral("Freight Terms"), QStringLiteral("FreightTerms")},
                     {QStringLiteral("Entered By"), QStringLiteral("EnteredBy")},
                     {QStringLiteral("Date Added"), QStringLiteral("DateAdded"), kDate}});
    // The detail is 4 taller than a row, and the short rule at x 494 under the "Picked" heading
    // gives a line to write each picked quantity on.
    l.sections.push_back(section(SectionKind::Detail, kRow + 4,
                                 {
                                     field(QStringLiteral("ItemNumber"), {0, 0, 24, kRow}, {}, styles::right),
                                     field(QStringLiteral("ItemName"), {30, 0, 110, kRow}).grow(),
                                     field(QStringLiteral("ItemDescription"), {144, 0, 160, kRow}).grow(),
                                     field(QStringLiteral("BinLocation"), {308, 0, 60, kRow}, {}, styles::bold).grow(),
                                     field(QStringLiteral("Quantity"), {372, 0, 52, kRow}, kTwo, styles::right),
                                     field(QStringLiteral("Shipped"), {428, 0, 52, kRow}, kTwo, styles::right),
                                     hline(494, kRow, 46, 0.25),
                                 },
                                 QStringLiteral("Detail")));
    l.sections.push_back(section(SectionKind::GroupFooter, 40,
                                 {hline(0, 2, 540), text(QStringLiteral("Memo"), {0, 6, 60, kRow}, styles::bold),
                                  field(QStringLiteral("Memo"), {0, 18, 540, kRow}).grow()},
                                 QStringLiteral("GroupFooterOrder")));
    l.sections.push_back(parts::pageFooter(l));
    // The heading leaves its title empty, so the pick ticket's title is written into every
    // txtTitle object the sections hold. The sales order instead sets its title at fill time.
    for (Section& s : l.sections)
        for (Object& o : s.objects)
            if (o.name == QLatin1String("txtTitle"))
                o.text = QStringLiteral("PICK TICKET");
    return l;
}

Layout crptSalesOrderBOReport()
{
    Layout l;
    l.name = QStringLiteral("crptSalesOrderBOReport");
    addOrderHeading(l, {{QStringLiteral("Line"), 0, 28, Align::Right}, {QStringLiteral("Item"), 34, 120},
                        {QStringLiteral("Description"), 158, 200}, {QStringLiteral("Ordered"), 362, 55, Align::Right},
                        {QStringLiteral("Shipped"), 421, 55, Align::Right},
                        {QStringLiteral("Back Order"), 480, 60, Align::Right}});
    // Quantity, Shipped and BackOrdered are the names the back order query selects.
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("ItemNumber"), {0, 0, 28, kRow}, {}, styles::right),
                                     field(QStringLiteral("ItemName"), {34, 0, 120, kRow}),
                                     field(QStringLiteral("ItemDescription"), {158, 0, 200, kRow}).grow(),
                                     field(QStringLiteral("Quantity"), {362, 0, 55, kRow}, kTwo, styles::right),
                                     field(QStringLiteral("Shipped"), {421, 0, 55, kRow}, kTwo, styles::right),
                                     field(QStringLiteral("BackOrdered"), {480, 0, 60, kRow}, kTwo, styles::right),
                                 },
                                 QStringLiteral("Detail")));
    // What the order comes to: ordered, shipped and still to ship over its lines.
    l.sections.push_back(section(SectionKind::GroupFooter, 18,
                                 {hline(0, 2, 540), text(QStringLiteral("Totals"), {158, 5, 200, kRow}, styles::bold),
                                  sum(QStringLiteral("Quantity"), {362, 5, 55, kRow}, kTwo, styles::boldRight),
                                  sum(QStringLiteral("Shipped"), {421, 5, 55, kRow}, kTwo, styles::boldRight),
                                  sum(QStringLiteral("BackOrdered"), {480, 5, 60, kRow}, kTwo, styles::boldRight)},
                                 QStringLiteral("GroupFooterOrder")));
    l.sections.push_back(parts::pageFooter(l));
    for (Section& s : l.sections)
        for (Object& o : s.objects)
            if (o.name == QLatin1String("txtTitle"))
                o.text = QStringLiteral("SALES ORDER BACK ORDER REPORT");
    return l;
}

namespace {

// Each order under a heading of its own (customer, the order's facts, its ship-to), its lines or its
// shipments below it.
Layout orderNavLayout(const QString& name, bool shortForm)
{
    Layout l;
    l.name = name;
    // Landscape gives the 720-wide rows used below: the last column ends at 672 + 48 = 720.
    l.orientation = QPageLayout::Landscape;
    l.groups.push_back({QStringLiteral("ID")});
    l.formulas.push_back(formulas::cityLine(QStringLiteral("ShipCityLine"), QStringLiteral("ShipToCity"),
                                            QStringLiteral("ShipToState"), QStringLiteral("ShipToZip")));
    std::vector<parts::Labelled> facts{{QStringLiteral("Order"), QStringLiteral("OrderNumber")},
                                       {QStringLiteral("Order ID"), QStringLiteral("ID")},
                                       {QStringLiteral("Ordered"), QStringLiteral("OrderDate"), kDate}};
    std::vector<parts::Heading> headings;
    std::vector<Object> detail;
    std::vector<Object> heading{field(QStringLiteral("Customer"), {0, 4, 300, kRow}, {}, Style{9, true}),
                                formula(QStringLiteral("OrderFacts"), {0, 17, 430, kRow}).grow()};
    // Each short-form row is one shipment with its own ship-to, so the ship-to goes in the detail.
    // A long-form order's lines share the order's ship-to, so it goes once in the order's heading
    // instead.
    if (shortForm) {
        facts.insert(facts.end(), {{QStringLiteral("Req. Ship"), QStringLiteral("RequestedShipDate"), kDate},
                                   {QStringLiteral("Req. Delivery"), QStringLiteral("RequestedDeliveryDate")},
                                   {QStringLiteral("ETA"), QStringLiteral("ETA")},
                                   {QStringLiteral("Category"), QStringLiteral("ProductCategory")}});
        // Each shipment's own ship-to, on one line beside it.
        l.formulas.push_back(formulas::lines(QStringLiteral("ShipToBlock"),
                                             {QStringLiteral("ShipTo"), QStringLiteral("ShipToAddress1"),
                                              QStringLiteral("ShipToAddress2"), QStringLiteral("@ShipCityLine")}));
        headings = {{QStringLiteral("Shipment"), 0, 55, Align::Right}, {QStringLiteral("Ship Date"), 65, 60},
                    {QStringLiteral("Tracking #"), 130, 130}, {QStringLiteral("Ship To"), 265, 330},
                    {QStringLiteral("Location"), 600, 120}};
        detail = {field(QStringLiteral("ShipmentID"), {0, 0, 55, kRow}, {}, styles::right),
                  field(QStringLiteral("ShipmentDate"), {65, 0, 60, kRow}, kDate),
                  field(QStringLiteral("TrackNumber"), {130, 0, 130, kRow}).grow(),
                  formula(QStringLiteral("ShipToBlock"), {265, 0, 330, kRow}).grow(),
                  field(QStringLiteral("ShipmentLocation"), {600, 0, 120, kRow})};
    } else {
        facts.push_back({QStringLiteral("Shipped"), QStringLiteral("ShipDate"), kDate});
        l.formulas.push_back(parts::labelledLines(QStringLiteral("ShipToPhones"),
                                                  {{QStringLiteral("Phone"), QStringLiteral("ShipToPhone")},
                                                   {QStringLiteral("Fax"), QStringLiteral("ShipToFax")}},
                                                  QStringLiteral("    ")));
        l.formulas.push_back(formulas::lines(QStringLiteral("ShipToBlock"),
                                             {QStringLiteral("ShipTo"), QStringLiteral("ShipToAddress1"),
                                              QStringLiteral("ShipToAddress2"), QStringLiteral("@ShipCityLine"),
                                              QStringLiteral("@ShipToPhones")}));
        heading.push_back(formula(QStringLiteral("ShipToBlock"), {440, 4, 280, 11}).grow());
        headings = {{QStringLiteral("Line"), 0, 24, Align::Right},         {QStringLiteral("Item"), 28, 95},
                    {QStringLiteral("Vendor #"), 127, 60},                 {QStringLiteral("Description"), 191, 140},
                    {QStringLiteral("Category"), 335, 60},                 {QStringLiteral("Ordered"), 399, 48, Align::Right},
                    {QStringLiteral("Shipped"), 451, 48, Align::Right},    {QStringLiteral("Price Each"), 503, 54, Align::Right},
                    {QStringLiteral("Price Ext."), 561, 58, Align::Right}, {QStringLiteral("Wt. Each"), 623, 45, Align::Right},
                    {QStringLiteral("Wt. Ext."), 672, 48, Align::Right}};
        detail = {field(QStringLiteral("ItemNumber"), {0, 0, 24, kRow}, {}, styles::right),
                  field(QStringLiteral("ItemName"), {28, 0, 95, kRow}).grow(),
                  field(QStringLiteral("VendorNo"), {127, 0, 60, kRow}),
                  field(QStringLiteral("ItemDescription"), {191, 0, 140, kRow}).grow(),
                  field(QStringLiteral("Category"), {335, 0, 60, kRow}),
                  field(QStringLiteral("Quantity"), {399, 0, 48, kRow}, kTwo, styles::right),
                  field(QStringLiteral("Shipped"), {451, 0, 48, kRow}, kTwo, styles::right),
                  field(QStringLiteral("PriceEach"), {503, 0, 54, kRow}, kMoney, styles::right),
                  field(QStringLiteral("PriceExt"), {561, 0, 58, kRow}, kMoney, styles::right),
                  field(QStringLiteral("WeightEach"), {623, 0, 45, kRow}, kTwo, styles::right),
                  field(QStringLiteral("WeightExt"), {672, 0, 48, kRow}, kTwo, styles::right)};
    }
    // Status, Zone and Total close the facts in both forms, after the form's own facts.
    facts.insert(facts.end(), {{QStringLiteral("Status"), QStringLiteral("Status")},
                               {QStringLiteral("Zone"), QStringLiteral("Zone")},
                               {QStringLiteral("Total"), QStringLiteral("Total"), kMoney}});
    l.formulas.push_back(parts::labelledLines(QStringLiteral("OrderFacts"), facts, QStringLiteral("    ")));
    // Unlike the single-order documents, the column headings here sit in the page header, under
    // the title "Sales Orders".
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Sales Orders"), headings));
    Section group = section(SectionKind::GroupHeader, 30, std::move(heading), QStringLiteral("GroupHeaderOrder"));
    // The order's heading repeats at the top of a new page, so lines carried over still show whose
    // order they belong to.
    group.repeatOnNewPage = true;
    l.sections.push_back(group);
    l.sections.push_back(section(SectionKind::Detail, kRow, std::move(detail), QStringLiteral("Detail")));
    // Under each order's lines, their extensions and weights added up.
    std::vector<Object> footer{hline(0, 2, l.bodyWidth(), 0.25)};
    // Only the long form has extensions and weights to add up; the short form's footer is just a
    // 6-high rule.
    if (!shortForm)
        footer.insert(footer.end(), {text(QStringLiteral("Lines total"), {335, 4, 110, kRow}, styles::bold),
                                     sum(QStringLiteral("PriceExt"), {561, 4, 58, kRow}, kMoney, styles::boldRight),
                                     sum(QStringLiteral("WeightExt"), {672, 4, 48, kRow}, kTwo, styles::boldRight)});
    l.sections.push_back(section(SectionKind::GroupFooter, shortForm ? 6 : 18, std::move(footer),
                                 QStringLiteral("GroupFooterOrder")));
    // The query's LEFT JOINs give an order with no lines or no shipments one row of its own, so
    // that row is counted too.
    parts::addCountFooter(l, shortForm ? QStringLiteral("Rows:") : QStringLiteral("Order lines:"));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace

// The layout name matches the function that orderNav passes to report::request for the long form.
Layout crptSalesOrderNavReport()
{
    return orderNavLayout(QStringLiteral("crptSalesOrderNavReport"), false);
}

Layout crptSalesOrderNavShortReport()
{
    // The short form's name matches the layout orderNav chooses when shortForm is true.
    return orderNavLayout(QStringLiteral("crptSalesOrderNavShortReport"), true);
}

} // namespace layouts
