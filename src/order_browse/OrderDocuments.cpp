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

const QString kSalesOrderTitle = QStringLiteral("SALES ORDER");

// An order key as the database compares it: a key that is not a whole number finds nothing.
qint64 keyOf(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok && n >= 0 && n <= std::numeric_limits<qint32>::max() ? n : -1;
}

// Line numbers from "1,3,4"; text that is not a number is left out.
QList<qint64> lineNumbers(const QString& list)
{
    QList<qint64> out;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = part.trimmed().toLongLong(&ok);
        if (ok)
            out << n;
    }
    return out;
}

const QString kOrderHeader = QStringLiteral(
    "Orders.ID, Orders.OrderNumber, Orders.OrderDate, Orders.ShipDate, Orders.RequestedShipDate, Orders.ETA, "
    "Orders.Customer, Orders.Location, Orders.ShipMethod, Orders.Terms, Orders.FOB, Orders.SalesType, "
    "Orders.ShipTo, Orders.ShipToAddress1, Orders.ShipToAddress2, Orders.ShipToCity, Orders.ShipToState, "
    "Orders.ShipToZip, Orders.ShipToContact, Orders.ShipToPhone, Orders.BillTo, Orders.BillToAddress1, "
    "Orders.BillToAddress2, Orders.BillToCity, Orders.BillToState, Orders.BillToZip, Orders.BillToContact, "
    "Orders.BillToPhone, Orders.SubTotal, Orders.Freight, Orders.Miscellaneous, Orders.Total, Orders.Memo, "
    "[User].Name AS SalesRepName, OrderItems.ItemNumber, OrderItems.ItemName, OrderItems.ItemDescription, "
    "OrderItems.Quantity, OrderItems.Shipped, OrderItems.PriceEach, OrderItems.PriceExt, OrderItems.WeightEach, "
    "OrderItems.WeightExt, OrderItems.PromiseDate");

} // namespace

namespace orderdocs {

Request salesOrder(const QString& orderId, int copies, int previewFlag, const QString& title)
{
    const qint64 id = keyOf(orderId);
    Request r;
    r.permission = QStringLiteral("Sales Order Report");
    r.layout = layouts::crptSalesOrderReport;
    r.companyLines = report::CompanyLines::Four;
    // One row per line: the down payments are summed apart, so several of them never repeat a line.
    r.query = Sql(QStringLiteral("SELECT ") + kOrderHeader
                  + QStringLiteral(", (SELECT SUM(SODownPayment.Amount) FROM SODownPayment "
                                   "WHERE SODownPayment.OrderID = Orders.ID) AS Amount "
                                   "FROM ((Orders LEFT JOIN OrderItems ON Orders.ID = OrderItems.OrderID) "
                                   "LEFT JOIN [User] ON Orders.SalesRep = [User].ID)"))
                  .where(QStringLiteral("Orders.ID = ?"), {id})
                  .tail(QStringLiteral("ORDER BY OrderItems.ItemNumber"));
    r.fieldDefinitionFile = QStringLiteral("SalesOrderReport.ttx");
    r.output = report::outputFor(previewFlag);
    r.copies = copies;
    const bool acknowledgement = !title.isEmpty();
    const QString shown = acknowledgement ? title : kSalesOrderTitle;
    r.fill = [shown, acknowledgement](report::Report& rep) {
        rep.setText(QStringLiteral("txtTitle"), shown);
        rep.setText(QStringLiteral("txtFooter"), acknowledgement ? gAcknowledgementFooter : gSalesOrderFooter);
    };
    return r;
}

Request pickTicket(const QString& orderId, int previewFlag, int copies, const QString& lineList)
{
    const qint64 id = keyOf(orderId);
    Request r;
    r.permission = QStringLiteral("Pick Ticket Report");
    r.layout = layouts::crptPickTicketReport;
    r.companyLines = report::CompanyLines::Four;
    Sql q(QStringLiteral("SELECT ") + kOrderHeader
          + QStringLiteral(" FROM (((Orders INNER JOIN OrderItems ON Orders.ID = OrderItems.OrderID) "
                           "INNER JOIN Item ON OrderItems.Item = Item.ID) "
                           "LEFT JOIN [User] ON Orders.SalesRep = [User].ID)"));
    q.where(QStringLiteral("Item.NonInventory = 0"));
    q.where(QStringLiteral("Orders.ID = ?"), {id});
    const QList<qint64> numbers = lineNumbers(lineList);
    if (!numbers.isEmpty())
        q.in(QStringLiteral("OrderItems.ItemNumber"), numbers, report::WhenEmpty::NoRows);
    q.tail(QStringLiteral("ORDER BY OrderItems.ItemNumber"));
    r.query = q;
    r.output = report::outputFor(previewFlag);
    r.copies = copies;
    r.after = [id] {
        if (id > 0)
            MarkPickTicketPrinted(static_cast<int>(id));
    };
    return r;
}

Request backOrder(const QString& orderId)
{
    const qint64 id = keyOf(orderId);
    Request r;
    r.permission = QStringLiteral("Sales Order Report");
    r.layout = layouts::crptSalesOrderBOReport;
    r.companyLines = report::CompanyLines::Four;
    r.query = Sql(QStringLiteral("SELECT ") + kOrderHeader
                  + QStringLiteral(", OrderItems.Quantity - COALESCE(OrderItems.Shipped, 0) AS BackOrdered "
                                   "FROM ((Orders INNER JOIN OrderItems ON Orders.ID = OrderItems.OrderID) "
                                   "LEFT JOIN [User] ON Orders.SalesRep = [User].ID)"))
                  .where(QStringLiteral("Orders.ID = ?"), {id})
                  .tail(QStringLiteral("ORDER BY OrderItems.ItemNumber"));
    r.output = report::Output::Preview;
    return r;
}

Request orderNav(bool shortForm, const QString& customer, const QString& orderNumber, const QString& statusList,
                 const QString& state, const QString& zone, int dateFlag, const QDate& start, const QDate& end,
                 const QString& salesRepId, const QString& location, const QString& orderType)
{
    Sql q(shortForm
              ? QStringLiteral("SELECT Orders.ID, Orders.OrderNumber, Orders.Customer, Orders.OrderDate, "
                               "Orders.Status, Orders.Total, Shipment.ID AS ShipmentID, Shipment.ShipDate AS "
                               "ShipmentDate, Shipment.Location AS ShipmentLocation "
                               "FROM ((Orders LEFT JOIN Customer ON Orders.Customer = Customer.Name) "
                               "LEFT JOIN Shipment ON Orders.ID = Shipment.OrderID)")
              : QStringLiteral("SELECT Orders.ID, Orders.OrderNumber, Orders.Customer, Orders.OrderDate, "
                               "Orders.Status, Orders.Total, OrderItems.ItemNumber, Item.Name AS ItemName, "
                               "OrderItems.Quantity, OrderItems.Shipped, OrderItems.PriceEach, OrderItems.PriceExt "
                               "FROM (((Orders LEFT JOIN Customer ON Orders.Customer = Customer.Name) "
                               "LEFT JOIN OrderItems ON Orders.ID = OrderItems.OrderID) "
                               "LEFT JOIN Item ON OrderItems.Item = Item.ID)"));
    if (!customer.isEmpty())
        q.equals(QStringLiteral("Orders.Customer"), customer);
    if (!statusList.isEmpty()) {
        QStringList words;
        for (const QString& w : statusList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QString t = w.trimmed();
            if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))
                t = t.mid(1, t.size() - 2);
            words << t;
        }
        q.in(QStringLiteral("Orders.Status"), words, report::WhenEmpty::NoRows);
    }
    const QDate access = ParseShortDate(gAccessDate);
    if (dateFlag == 1) {
        const QDate from = access.isValid() && (!start.isValid() || start < access) ? access : start;
        q.where(QStringLiteral("Orders.OrderDate >= ? AND Orders.OrderDate <= ?"), {from, end});
    } else if (access.isValid()) {
        q.where(QStringLiteral("Orders.OrderDate >= ?"), {access});
    }
    if (!orderNumber.isEmpty())
        q.where(QStringLiteral("Orders.OrderNumber LIKE ? ESCAPE '!'"), {LikeContains(orderNumber)});
    if (!zone.isEmpty())
        q.equals(QStringLiteral("Customer.Zone"), zone);
    if (!state.isEmpty())
        q.equals(QStringLiteral("Customer.Shipstate"), state);
    if (!salesRepId.isEmpty())
        q.equals(QStringLiteral("Orders.SalesRep"), keyOf(salesRepId));
    if (!shortForm && !location.isEmpty())
        q.equals(QStringLiteral("Orders.Location"), location);
    if (!shortForm && !orderType.isEmpty())
        q.equals(QStringLiteral("Orders.OrderType"), orderType);
    q.tail(shortForm ? QStringLiteral("ORDER BY Orders.Customer, Orders.OrderNumber, Orders.ID, Shipment.ID")
                     : QStringLiteral("ORDER BY Orders.Customer, Orders.OrderNumber, Orders.ID, OrderItems.ItemNumber"));
    Request r;
    r.layout = shortForm ? layouts::crptSalesOrderNavShortReport : layouts::crptSalesOrderNavReport;
    r.query = q;
    r.companyLines = report::CompanyLines::Three;
    return r;
}

} // namespace orderdocs

bool PrintSalesOrder(const QString& orderId, int copies, int previewFlag, QString& title)
{
    if (title.isEmpty())
        title = kSalesOrderTitle;
    const QString passed = title == kSalesOrderTitle ? QString() : title;
    return report::run(orderdocs::salesOrder(orderId, copies, previewFlag, passed));
}

bool PrintPickTicket(const QString& orderId, int previewFlag, int copies)
{
    return report::run(orderdocs::pickTicket(orderId, previewFlag, copies, {}));
}

bool PrintPickTicketForOrder(const QString& orderId, int previewFlag, int copies, const QString& lineList)
{
    return report::run(orderdocs::pickTicket(orderId, previewFlag, copies, lineList));
}

void ShowSalesOrderBOReport(const QString& orderId)
{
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
    report::run(orderdocs::orderNav(true, customer, orderNumber, statusList, state, zone, dateFlag, start, end,
                                    salesRepId, {}, {}));
}

namespace layouts {

using namespace report;

namespace {

constexpr double kRow = 12;
const QString kDate = QStringLiteral("M/d/yyyy");
const QString kQty = QStringLiteral("#,##0.00");
const QString kMoney = QStringLiteral("$#,##0.00");

// The heading block of an order document: order facts at the left, bill-to and ship-to at the right.
void addOrderHeading(Layout& l, const std::vector<parts::Heading>& headings)
{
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
    l.formulas.push_back(parts::labelledLines(
        QStringLiteral("OrderFacts"),
        {{QStringLiteral("Order #"), QStringLiteral("OrderNumber")},
         {QStringLiteral("Order ID"), QStringLiteral("ID")},
         {QStringLiteral("Order Date"), QStringLiteral("OrderDate"), kDate},
         {QStringLiteral("Req. Ship Date"), QStringLiteral("RequestedShipDate"), kDate},
         {QStringLiteral("Customer"), QStringLiteral("Customer")},
         {QStringLiteral("Sales Rep"), QStringLiteral("SalesRepName")},
         {QStringLiteral("Ship Via"), QStringLiteral("ShipMethod")},
         {QStringLiteral("Terms"), QStringLiteral("Terms")},
         {QStringLiteral("Ship From"), QStringLiteral("Location")}}));
    // The page header carries the company and the title; the column headings stand right above the lines,
    // under the order's own block, and again at the top of each further page of the order.
    Section page = parts::pageHeader(l, QString(), {});
    page.height = parts::kTitleBlockHeight + 4;
    page.objects.erase(std::remove_if(page.objects.begin(), page.objects.end(),
                                      [](const Object& o) { return o.kind == ObjectKind::Line; }),
                       page.objects.end());
    l.sections.push_back(page);
    Section heading = section(SectionKind::GroupHeader, 40,
                              {
                                  formula(QStringLiteral("OrderFacts"), {0, 4, 200, kRow}).grow(),
                                  text(QStringLiteral("Bill To"), {210, 4, 160, kRow}, styles::bold),
                                  formula(QStringLiteral("BillToBlock"), {210, 16, 160, kRow}).grow(),
                                  text(QStringLiteral("Ship To"), {380, 4, 160, kRow}, styles::bold),
                                  formula(QStringLiteral("ShipToBlock"), {380, 16, 160, kRow}).grow(),
                              },
                              QStringLiteral("GroupHeaderOrder"));
    l.groups.push_back({QStringLiteral("ID")});
    l.sections.push_back(heading);
    std::vector<Object> columns;
    for (const parts::Heading& h : headings)
        columns.push_back(text(h.text, {h.x, 4, h.width, 11}, Style{8.5, true, false, h.align}));
    columns.push_back(hline(0, 17, l.bodyWidth(), 0.8));
    Section columnHeadings = section(SectionKind::GroupHeader, 21, std::move(columns), QStringLiteral("GroupHeaderColumns"));
    columnHeadings.repeatOnNewPage = true;
    l.sections.push_back(columnHeadings);
}

} // namespace

Layout crptSalesOrderReport()
{
    Layout l;
    l.name = QStringLiteral("crptSalesOrderReport");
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
                                     field(QStringLiteral("Quantity"), {342, 0, 60, kRow}, kQty, styles::right),
                                     field(QStringLiteral("PriceEach"), {406, 0, 60, kRow}, kMoney, styles::right),
                                     field(QStringLiteral("PriceExt"), {470, 0, 70, kRow}, kMoney, styles::right),
                                 },
                                 QStringLiteral("Detail")));
    l.sections.push_back(section(
        SectionKind::GroupFooter, 100,
        {
            hline(0, 2, 540),
            text(QStringLiteral("Sub Total"), {380, 6, 80, kRow}, styles::bold),
            field(QStringLiteral("SubTotal"), {470, 6, 70, kRow}, kMoney, styles::right),
            text(QStringLiteral("Freight"), {380, 18, 80, kRow}, styles::bold),
            field(QStringLiteral("Freight"), {470, 18, 70, kRow}, kMoney, styles::right),
            text(QStringLiteral("Misc."), {380, 30, 80, kRow}, styles::bold),
            field(QStringLiteral("Miscellaneous"), {470, 30, 70, kRow}, kMoney, styles::right),
            text(QStringLiteral("Total"), {380, 42, 80, kRow}, styles::bold),
            field(QStringLiteral("Total"), {470, 42, 70, kRow}, kMoney, styles::boldRight),
            text(QStringLiteral("Down Payment"), {380, 54, 80, kRow}, styles::bold),
            field(QStringLiteral("Amount"), {470, 54, 70, kRow}, kMoney, styles::right),
            text(QStringLiteral("Memo"), {0, 6, 60, kRow}, styles::bold),
            field(QStringLiteral("Memo"), {0, 18, 360, kRow}).grow(),
            text(QString(), {0, 72, 540, kRow}).named(QStringLiteral("txtFooter")).grow(),
        },
        QStringLiteral("GroupFooterOrder")));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

Layout crptPickTicketReport()
{
    Layout l;
    l.name = QStringLiteral("crptPickTicketReport");
    addOrderHeading(l, {{QStringLiteral("Line"), 0, 28, Align::Right}, {QStringLiteral("Item"), 34, 130},
                        {QStringLiteral("Description"), 168, 210}, {QStringLiteral("Ordered"), 382, 50, Align::Right},
                        {QStringLiteral("Shipped"), 436, 50, Align::Right}, {QStringLiteral("Picked"), 490, 50}});
    l.sections.push_back(section(SectionKind::Detail, kRow + 4,
                                 {
                                     field(QStringLiteral("ItemNumber"), {0, 0, 28, kRow}, {}, styles::right),
                                     field(QStringLiteral("ItemName"), {34, 0, 130, kRow}),
                                     field(QStringLiteral("ItemDescription"), {168, 0, 210, kRow}).grow(),
                                     field(QStringLiteral("Quantity"), {382, 0, 50, kRow}, kQty, styles::right),
                                     field(QStringLiteral("Shipped"), {436, 0, 50, kRow}, kQty, styles::right),
                                     hline(494, kRow, 46, 0.25),
                                 },
                                 QStringLiteral("Detail")));
    l.sections.push_back(section(SectionKind::GroupFooter, 40,
                                 {hline(0, 2, 540), text(QStringLiteral("Memo"), {0, 6, 60, kRow}, styles::bold),
                                  field(QStringLiteral("Memo"), {0, 18, 540, kRow}).grow()},
                                 QStringLiteral("GroupFooterOrder")));
    l.sections.push_back(parts::pageFooter(l));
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
    l.sections.push_back(section(SectionKind::Detail, kRow,
                                 {
                                     field(QStringLiteral("ItemNumber"), {0, 0, 28, kRow}, {}, styles::right),
                                     field(QStringLiteral("ItemName"), {34, 0, 120, kRow}),
                                     field(QStringLiteral("ItemDescription"), {158, 0, 200, kRow}).grow(),
                                     field(QStringLiteral("Quantity"), {362, 0, 55, kRow}, kQty, styles::right),
                                     field(QStringLiteral("Shipped"), {421, 0, 55, kRow}, kQty, styles::right),
                                     field(QStringLiteral("BackOrdered"), {480, 0, 60, kRow}, kQty, styles::right),
                                 },
                                 QStringLiteral("Detail")));
    l.sections.push_back(parts::pageFooter(l));
    for (Section& s : l.sections)
        for (Object& o : s.objects)
            if (o.name == QLatin1String("txtTitle"))
                o.text = QStringLiteral("SALES ORDER BACK ORDER REPORT");
    return l;
}

namespace {

Layout orderNavLayout(const QString& name, bool shortForm)
{
    Layout l;
    l.name = name;
    l.orientation = QPageLayout::Landscape;
    l.groups.push_back({QStringLiteral("ID")});
    std::vector<parts::Heading> headings;
    std::vector<Object> detail;
    if (shortForm) {
        headings = {{QStringLiteral("Shipment"), 40, 60, Align::Right}, {QStringLiteral("Ship Date"), 110, 70},
                    {QStringLiteral("Location"), 190, 120}};
        detail = {field(QStringLiteral("ShipmentID"), {40, 0, 60, kRow}, {}, styles::right),
                  field(QStringLiteral("ShipmentDate"), {110, 0, 70, kRow}, kDate),
                  field(QStringLiteral("ShipmentLocation"), {190, 0, 120, kRow})};
    } else {
        headings = {{QStringLiteral("Line"), 40, 30, Align::Right}, {QStringLiteral("Item"), 80, 150},
                    {QStringLiteral("Quantity"), 240, 60, Align::Right}, {QStringLiteral("Shipped"), 310, 60, Align::Right},
                    {QStringLiteral("Price Each"), 380, 60, Align::Right},
                    {QStringLiteral("Price Ext."), 450, 70, Align::Right}};
        detail = {field(QStringLiteral("ItemNumber"), {40, 0, 30, kRow}, {}, styles::right),
                  field(QStringLiteral("ItemName"), {80, 0, 150, kRow}),
                  field(QStringLiteral("Quantity"), {240, 0, 60, kRow}, kQty, styles::right),
                  field(QStringLiteral("Shipped"), {310, 0, 60, kRow}, kQty, styles::right),
                  field(QStringLiteral("PriceEach"), {380, 0, 60, kRow}, kMoney, styles::right),
                  field(QStringLiteral("PriceExt"), {450, 0, 70, kRow}, kMoney, styles::right)};
    }
    l.sections.push_back(parts::pageHeader(l, QStringLiteral("Sales Orders"), headings));
    Section heading = section(SectionKind::GroupHeader, 18,
                              {
                                  field(QStringLiteral("Customer"), {0, 4, 220, kRow}, {}, Style{9, true}),
                                  field(QStringLiteral("OrderNumber"), {225, 4, 100, kRow}, {}, styles::bold),
                                  field(QStringLiteral("ID"), {330, 4, 50, kRow}),
                                  field(QStringLiteral("OrderDate"), {385, 4, 70, kRow}, kDate),
                                  field(QStringLiteral("Status"), {460, 4, 90, kRow}),
                                  field(QStringLiteral("Total"), {555, 4, 80, kRow}, kMoney, styles::right),
                              },
                              QStringLiteral("GroupHeaderOrder"));
    heading.repeatOnNewPage = true;
    l.sections.push_back(heading);
    l.sections.push_back(section(SectionKind::Detail, kRow, std::move(detail), QStringLiteral("Detail")));
    parts::addCountFooter(l, shortForm ? QStringLiteral("Rows:") : QStringLiteral("Order lines:"));
    l.sections.push_back(parts::pageFooter(l));
    return l;
}

} // namespace

Layout crptSalesOrderNavReport()
{
    return orderNavLayout(QStringLiteral("crptSalesOrderNavReport"), false);
}

Layout crptSalesOrderNavShortReport()
{
    return orderNavLayout(QStringLiteral("crptSalesOrderNavShortReport"), true);
}

} // namespace layouts
