/*
 * Builds the SQL and bound values for the item look-ups, then turns their result rows into grid
 * cells or display texts. Each detail list pairs a query function with a column table. The query
 * function appends its bound values, the access date then the item ID, in placeholder order. The
 * column table's order must match the SELECT list, and listRows runs both through run and
 * shownText. The stock grid is built in two steps: stockRows reads one row per item and location,
 * then withSummaries puts a summary row above each run of one item's rows and fills Qty Avail.
 * Computed numbers go through plainCell, which rounds to 8 decimals.
 */
#include "ItemInquiry.h"

#include "Db.h"
#include "NumberText.h"
#include "Helpers.h"
#include "MainMod.h"
#include "SqlRound.h"
#include "Values.h"

#include <QDate>

#include <charconv>
#include <cmath>

namespace inquiry {

namespace {

// The earliest date the user may see, as a bound value.
QDate accessDate()
{
    // An access date that does not parse falls back to 1 January 2000, so the date filters always
    // bind a valid date.
    const QDate d = ParseShortDate(gAccessDate);
    return d.isValid() ? d : QDate(2000, 1, 1);
}

// A null cell gives an empty text. A value that converts to a valid date shows as the short date.
// Anything else shows its stored text unchanged.
QString dateCell(const QVariant& v)
{
    if (db::isNull(v))
        return {};
    const QDate d = db::toDate(v);
    return d.isValid() ? ShortDate(d) : db::text(v);
}

// The number a cell shows, by the leading-number rule (an empty text is 0). The cells of the stock grid hold
// plain decimals, read here without building a text of their digits; anything else takes the general rule.
double cellNumber(const QString& text)
{
    const qsizetype n = text.size();
    // An optional leading sign is skipped. The loop then accepts digits and at most one point and
    // stops at the first other character, so i == n afterwards only when the whole text has that
    // shape.
    qsizetype i = n > 0 && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    // The fast path needs at least one digit and fewer than 64 characters, so the copy fits the
    // buffer. Texts such as "", "-" or "." go to LeadingNumber instead.
    if (i == n && digit && n < 64) {
        char latin[64];
        // std::from_chars does not accept a leading '+', so it is dropped from the copy: "+3.5" is
        // copied as "3.5", of length n - 1. A leading '-' is kept and parsed.
        qsizetype from = text[0] == u'+' ? 1 : 0;
        for (qsizetype k = from; k < n; ++k)
            latin[k - from] = static_cast<char>(text[k].unicode());
        double v = 0;
        const auto [end, error] = std::from_chars(latin, latin + (n - from), v);
        // Only a parse that consumes every copied character returns here; any partial parse falls
        // through to the general rule.
        if (error == std::errc() && end == latin + (n - from))
            return v;
    }
    return LeadingNumber(text);
}

// A number as a plain decimal cell without the noise of binary fractions (10.1 - 3.2 shows "6.9").
GridCell plainCell(double v)
{
    // NaN or infinity shows as the integer 0.
    if (!std::isfinite(v))
        return GridCell::integer(0);
    // Rounding to 8 decimals removes the binary noise: 10.1 - 3.2 is 6.8999999999999995, which
    // times 1e8 rounds to 690000000, and dividing back gives 6.9.
    double r = std::round(v * 1e8) / 1e8;
    if (r == 0)
        r = 0; // no "-0"
    return GridCell::decimal(r, 8);
}

QString plainNumber(double v)
{
    return plainCell(v).text();
}

// Binds values in order to the query's ? placeholders, executes the query and maps each result row
// through row, in result order. The caller's values must match the SQL it built.
std::vector<QStringList> run(const QString& sql, const QVariantList& values,
                             const std::function<QStringList(const db::Query&)>& row)
{
    db::Query q(sql);
    for (const QVariant& v : values)
        q.bind(v);
    q.exec();
    std::vector<QStringList> rows;
    while (q.next())
        rows.push_back(row(q));
    return rows;
}

// How a detail list shows the value of one of its columns.
enum class Shown {
    Text,         // as stored
    Date,         // the short date; empty when null
    Plain,        // a plain decimal without the noise of binary fractions
    Number,       // the stored number's text
    NumberOrNone, // the stored number's text; empty when null
};

// A column of a detail list: its heading and how its value shows. The query reads the columns in this order.
struct ListColumn {
    const char* heading;
    Shown shown;
};

using ListQuery = QString (*)(QVariantList*, qint64);

// Maps one cell to its text by the column's Shown rule. Text leaves the switch and takes db::text.
QString shownText(const QVariant& v, Shown shown)
{
    switch (shown) {
    case Shown::Date:
        return dateCell(v);
    case Shown::Plain:
        return plainNumber(db::number(v));
    case Shown::Number:
        return db::numberText(v);
    case Shown::NumberOrNone:
        return db::isNull(v) ? QString() : db::numberText(v);
    case Shown::Text:
        break;
    }
    return db::text(v);
}

// The headings come from the same table, in table order, as the cells that listRows builds, so
// headings and cells always line up.
QStringList headingsOf(const std::vector<ListColumn>& columns)
{
    QStringList h;
    for (const ListColumn& c : columns)
        h << QString::fromLatin1(c.heading);
    return h;
}

// The item's rows of a detail list, each value shown as its column says.
std::vector<QStringList> listRows(ListQuery query, qint64 itemId, const std::vector<ListColumn>& columns)
{
    QVariantList values;
    // The query function fills values and returns the SQL. Cell c of each row reads result column
    // c, so the table must list the SELECT's columns in order.
    const QString sql = query(&values, itemId);
    return run(sql, values, [&columns](const db::Query& q) {
        QStringList r;
        for (size_t c = 0; c < columns.size(); ++c)
            r << shownText(q.value(int(c)), columns[c].shown);
        return r;
    });
}

// Eighteen entries, one per column of salesLineQuery's SELECT. The last, with an empty heading,
// holds Orders.ID (SalesLineColumn::OrderId).
const std::vector<ListColumn> kSalesLineColumns{
    {"Location", Shown::Text},      {"Order", Shown::Text},         {"Customer", Shown::Text},
    {"Phone", Shown::Text},         {"Order Date", Shown::Date},    {"Req. Ship Date", Shown::Date},
    {"ETA", Shown::Date},           {"Qty Open", Shown::Plain},     {"Status", Shown::Text},
    {"Sales Type", Shown::Text},    {"Sales Rep", Shown::Text},     {"Term", Shown::Text},
    {"Subtotal", Shown::Plain},     {"Freight", Shown::Plain},      {"Misc", Shown::Plain},
    {"Total", Shown::Plain},        {"Memo", Shown::Text},          {"", Shown::Plain}};

// Fifteen entries in the order of purchaseLineQuery's SELECT. PO goes through the plain-decimal
// rule, and DueDate is shown as its stored text.
const std::vector<ListColumn> kPurchaseLineColumns{
    {"PO", Shown::Plain},            {"Vendor", Shown::Text},         {"Order Date", Shown::Date},
    {"Ship Date", Shown::Date},      {"ETA", Shown::Date},            {"Status", Shown::Text},
    {"Ship Location", Shown::Text},  {"Subtotal", Shown::Plain},      {"Freight", Shown::Plain},
    {"Miscellaneous", Shown::Plain}, {"Total", Shown::Plain},         {"Memo", Shown::Text},
    {"Qty Open", Shown::Plain},      {"Due Date", Shown::Text},       {"Notes", Shown::Text}};

// Matches shipmentQuery's eight columns. The IDs, line item and quantity show the stored number's
// text.
const std::vector<ListColumn> kShipmentColumns{
    {"Location", Shown::Text},  {"Customer", Shown::Text},   {"Shipment", Shown::Number},
    {"OrderID", Shown::Number}, {"Ship Date", Shown::Date},  {"Line Item", Shown::Number},
    {"Qty", Shown::Number},     {"Memo", Shown::Text}};

// Matches receiptQuery's seven columns. The last two come from a LEFT JOIN, so a line with no
// receipt history gets an empty receipt date and, through NumberOrNone, an empty quantity.
const std::vector<ListColumn> kReceiptColumns{
    {"Ship Location", Shown::Text}, {"PO", Shown::Number},       {"Vendor", Shown::Text},
    {"Order Date", Shown::Date},    {"Ship Date", Shown::Date},  {"Receipt Date Date", Shown::Date},
    {"Qty", Shown::NumberOrNone}};

// Matches adjustmentQuery's six columns in order.
const std::vector<ListColumn> kAdjustmentColumns{
    {"Location", Shown::Text}, {"ID", Shown::Number},  {"Date", Shown::Date},
    {"Qty", Shown::Number},    {"Notes", Shown::Text}, {"Adj. By", Shown::Text}};

} // namespace

// Both kinds get thirteen headings. The last is "ID" for the navigator and empty for history. The
// navigator then adds Roll Qty, giving one heading for each StockColumn below Count.
QStringList ItemInquiry::stockHeadings(StockKind kind)
{
    QStringList h{QStringLiteral("Item"),        QStringLiteral("Description"),   QStringLiteral("Factory Cost"),
                  QStringLiteral("Landed Cost"), QStringLiteral("FOB Price"),     QStringLiteral("Warehouse Price"),
                  QStringLiteral("Location"),    QStringLiteral("Qty On Hand"),   QStringLiteral("Qty Committed"),
                  QStringLiteral("Qty On Order"), QStringLiteral("Qty Avail"),    QStringLiteral("Weight"),
                  kind == StockKind::Navigator ? QStringLiteral("ID") : QString()};
    if (kind == StockKind::Navigator)
        h << QStringLiteral("Roll Qty");
    return h;
}

QString ItemInquiry::stockQuery(const StockFilter& f, StockKind kind, QVariantList* values)
{
    // The query columns are ID, Name, Description, the four prices, Location, Quantity, SpokenFor,
    // OnOrder and Weight, plus TotalYards at index 12 for the navigator only. stockRows reads them
    // by these positions.
    const bool nav = kind == StockKind::Navigator;
    QString sql = QStringLiteral("SELECT Item.ID, Item.Name, Item.Description, Item.FactoryCost, Item.LandedCost, "
                                 "Item.FOBPrice, Item.WarehousePrice, ItemLocation.Location, ");
    // Only the navigator's quantity is rounded inside the SQL, to 2 decimals with ties away from
    // zero.
    sql += nav ? sqlround::rounded(QStringLiteral("ItemLocation.Quantity"), 2, sqlround::Ties::AwayFromZero)
               : QStringLiteral("ItemLocation.Quantity");
    sql += QStringLiteral(" AS Quantity, ItemLocation.SpokenFor, ItemLocation.OnOrder, Item.Weight");
    // The yards in stock of each stock row's rolls, summed per row: the roll flags are never null, so the
    // sum reads only the rolls in stock, straight from the index on item, location and flags (rather than
    // grouping every roll of the database first).
    if (nav)
        sql += QStringLiteral(
            ", COALESCE((SELECT SUM(RollSN.Yards) FROM RollSN WHERE RollSN.ItemID = Item.ID"
            " AND RollSN.Location = ItemLocation.Location AND RollSN.Received = 1 AND RollSN.Shipped = 0"
            " AND RollSN.Deleted = 0), 0) AS TotalYards");
    // The LEFT JOIN keeps an item that has no ItemLocation row, with a null location and null
    // quantities. A location filter drops such items, because a null location never equals the
    // bound value.
    sql += QStringLiteral(" FROM Item LEFT JOIN ItemLocation ON Item.ID = ItemLocation.Item");
    sql += QStringLiteral(" WHERE Item.NonInventory = 0");
    // Each filter appends its value right after adding its placeholder, which keeps values in
    // placeholder order.
    if (!f.location.isEmpty()) {
        sql += QStringLiteral(" AND ItemLocation.Location = ?");
        *values << f.location;
    }
    if (!f.partNumber.isEmpty()) {
        sql += QStringLiteral(" AND Item.Name = ?");
        *values << f.partNumber;
    }
    if (!f.search.isEmpty()) {
        // The search text is wrapped in % so it matches anywhere in the item name.
        sql += QStringLiteral(" AND Item.Name LIKE ?");
        *values << QStringLiteral("%") + f.search + QStringLiteral("%");
    }
    // Ordering by name keeps one item's rows together, which stockRows and withSummaries rely on.
    // COALESCE sorts a null-location row before the named locations.
    sql += QStringLiteral(" ORDER BY Item.Name, COALESCE(ItemLocation.Location, '')");
    return sql;
}

// Builds one GridRow per result row, with 14 cells for the navigator and 13 for history. Avail is
// left empty.
std::vector<GridRow> ItemInquiry::stockRows(const StockFilter& f, StockKind kind)
{
    QVariantList values;
    const QString sql = stockQuery(f, kind, &values);
    const bool nav = kind == StockKind::Navigator;
    db::Query q(sql);
    for (const QVariant& v : values)
        q.bind(v);
    q.exec();
    // An item's stock rows follow one another and repeat the item's own columns: those cells are taken from
    // the row before rather than read again. Numbers stay numbers until the grid shows them.
    std::vector<GridRow> rows;
    qint64 lastId = 0;
    while (q.next()) {
        GridRow r(nav ? StockColumn::Count : StockColumn::Count - 1);
        const qint64 id = db::integer(q.value(0));
        // lastId starts at 0, but it is only compared once a row exists, so the first row always
        // reads its own columns.
        if (!rows.empty() && id == lastId) {
            const GridRow& last = rows.back();
            // Copies Item through WarehousePrice, the cells before Location.
            std::copy(last.begin(), last.begin() + StockColumn::Location, r.begin());
            r[StockColumn::Weight] = last[StockColumn::Weight];
            r[StockColumn::ID] = last[StockColumn::ID];
        } else {
            r[StockColumn::Item] = db::text(q.value(1));
            r[StockColumn::Description] = db::text(q.value(2));
            // Grid columns FactoryCost..WarehousePrice (2..5) sit one place before the query's
            // (3..6), hence c + 1.
            for (int c = StockColumn::FactoryCost; c <= StockColumn::WarehousePrice; ++c)
                r[static_cast<size_t>(c)] = db::numberCell(q.value(c + 1));
            // Query column 11 is Weight, and column 0 is the item's ID.
            r[StockColumn::Weight] = db::numberCell(q.value(11));
            r[StockColumn::ID] = db::numberCell(q.value(0));
        }
        // The per-location cells are read on every row: query columns 7 to 10 go to Location,
        // OnHand, Committed and OnOrder.
        r[StockColumn::Location] = db::text(q.value(7));
        r[StockColumn::OnHand] = db::numberCell(q.value(8));
        r[StockColumn::Committed] = db::numberCell(q.value(9));
        r[StockColumn::OnOrder] = db::numberCell(q.value(10));
        // TotalYards exists only in the navigator's query and row.
        if (nav)
            r[StockColumn::RollQty] = db::numberCell(q.value(12));
        lastId = id;
        rows.push_back(std::move(r));
    }
    return rows;
}

QString ItemInquiry::available(const QString& onHand, const QString& committed)
{
    // Each side is read by cellNumber, so "10.1" and "3.2" give "6.9".
    return plainNumber(cellNumber(onHand) - cellNumber(committed));
}

std::vector<StockRow> ItemInquiry::withSummaries(std::vector<GridRow> rows, StockKind kind)
{
    // Rows must arrive grouped by item name, as stockRows returns them. Each run of equal Item
    // texts becomes one summary row, followed by its location rows, which are moved in unchanged
    // except for Avail.
    const bool nav = kind == StockKind::Navigator;
    std::vector<StockRow> out;
    // Reserves room for the rows plus half again for summary rows, so 10 rows reserve 15. Any
    // further rows grow the vector as usual.
    out.reserve(rows.size() + rows.size() / 2);
    const auto money2 = [](double v) { return GridCell::fixed(v, 2); };
    // A cell's number as the grid shows it; a text cell by the leading-number rule (an empty one is 0).
    const auto number = [](const GridRow& r, int c) {
        // History rows have no RollQty cell, so reading past the row's end gives 0.
        if (static_cast<size_t>(c) >= r.size())
            return 0.0;
        const GridCell& cell = r[static_cast<size_t>(c)];
        return cell.isNumber() ? *cell.number() : cellNumber(cell.text());
    };
    std::vector<double> avail; // each row's on hand less committed, read once
    for (size_t i = 0; i < rows.size();) {
        const QString item = rows[i][StockColumn::Item].text();
        size_t end = i;
        double onHand = 0, committed = 0, onOrder = 0, rollQty = 0, ids = 0;
        // avail is reused for each item; it is cleared so that index i - first maps each row of
        // this item to its own value.
        avail.clear();
        // The run ends at the first row with another item name, or at the end of rows. Its sums
        // start at 0 for each item.
        for (; end < rows.size() && rows[end][StockColumn::Item].text() == item; ++end) {
            const GridRow& r = rows[end];
            const double rowOnHand = number(r, StockColumn::OnHand);
            const double rowCommitted = number(r, StockColumn::Committed);
            avail.push_back(rowOnHand - rowCommitted);
            onHand += rowOnHand;
            committed += rowCommitted;
            onOrder += number(r, StockColumn::OnOrder);
            rollQty += number(r, StockColumn::RollQty);
            ids += number(r, StockColumn::ID);
        }
        // The summary has as many cells as the item's first row and leaves the prices, location
        // and weight empty.
        GridRow s(rows[i].size());
        s[StockColumn::Item] = item;
        if (nav)
            s[StockColumn::Description] = rows[i][StockColumn::Description];
        s[StockColumn::OnHand] = money2(onHand);
        s[StockColumn::Committed] = money2(committed);
        s[StockColumn::OnOrder] = money2(onOrder);
        // This is the mean of the run's IDs. When every row carries the same ID, as stockRows'
        // copied cells do, the mean returns that ID: three rows of 42 give 126 / 3 = 42.
        s[StockColumn::ID] = plainCell(ids / double(end - i));
        if (nav)
            s[StockColumn::RollQty] = money2(rollQty);
        // Avail is computed from the summary's own OnHand and Committed cells, read back through
        // number, rather than from the raw sums.
        s[StockColumn::Avail] = plainCell(number(s, StockColumn::OnHand) - number(s, StockColumn::Committed));
        out.push_back({std::move(s), true});
        // Moves each location row into the output after its summary and leaves i at end, the start
        // of the next item.
        for (const size_t first = i; i < end; ++i) {
            GridRow& r = rows[i];
            r[StockColumn::Avail] = plainCell(avail[i - first]); // as available() of the row's two cells
            out.push_back({std::move(r), false});
        }
    }
    return out;
}

QStringList ItemInquiry::salesLineHeadings()
{
    return headingsOf(kSalesLineColumns);
}

QString ItemInquiry::salesLineQuery(QVariantList* values, qint64 itemId)
{
    *values << accessDate() << itemId;
    // The NOT (... < 0.001 AND ... > -0.001) test drops lines whose open quantity lies strictly
    // between -0.001 and 0.001: 0.0005 is dropped, while -2 and 0.001 are kept. A null status
    // counts as not void.
    return QStringLiteral(
        "SELECT Orders.Location, Orders.OrderNumber, Orders.Customer, Orders.BillToPhone, Orders.OrderDate, "
        "Orders.RequestedShipDate, Orders.ETA, OrderItems.Quantity - OrderItems.Shipped AS QtyOpen, Orders.Status, "
        "Orders.SalesType, Orders.SalesRep, Orders.Terms, Orders.SubTotal, Orders.Freight, Orders.Miscellaneous, "
        "Orders.Total, Orders.Memo, Orders.ID FROM Orders INNER JOIN OrderItems ON Orders.ID = OrderItems.OrderID "
        "WHERE Orders.OrderDate >= ? AND NOT ((OrderItems.Quantity - OrderItems.Shipped) < 0.001 AND "
        "(OrderItems.Quantity - OrderItems.Shipped) > -0.001) AND OrderItems.Item = ? AND "
        "COALESCE(Orders.Status, '') <> 'Void' ORDER BY Orders.OrderDate, Orders.ID, OrderItems.ItemNumber");
}

std::vector<QStringList> ItemInquiry::salesLines(qint64 itemId)
{
    return listRows(&ItemInquiry::salesLineQuery, itemId, kSalesLineColumns);
}

QStringList ItemInquiry::purchaseLineHeadings()
{
    return headingsOf(kPurchaseLineColumns);
}

QString ItemInquiry::purchaseLineQuery(QVariantList* values, qint64 itemId)
{
    *values << accessDate() << itemId;
    // A line is listed when ordered minus received is anything but exactly 0, so over-received
    // lines with a negative quantity show as well. Rows come by PO, then by line number.
    return QStringLiteral(
        "SELECT PurchaseOrder.PO, PurchaseOrder.Vendor, PurchaseOrder.PODate, PurchaseOrder.ShipDate, "
        "PurchaseOrder.ETA, PurchaseOrder.Status, PurchaseOrder.ShipToLocation, PurchaseOrder.SubTotal, "
        "PurchaseOrder.Freight, PurchaseOrder.Misc, PurchaseOrder.Total, PurchaseOrder.Memo, "
        "PurchaseOrderItems.Quantity - PurchaseOrderItems.Received AS QtyOnOrder, PurchaseOrderItems.DueDate, "
        "PurchaseOrderItems.Note FROM PurchaseOrder INNER JOIN PurchaseOrderItems "
        "ON PurchaseOrder.PO = PurchaseOrderItems.PO WHERE PurchaseOrder.PODate >= ? AND "
        "COALESCE(PurchaseOrder.Status, '') <> 'Void' AND PurchaseOrderItems.Quantity - PurchaseOrderItems.Received "
        "<> 0 AND PurchaseOrderItems.Item = ? ORDER BY PurchaseOrder.PO, PurchaseOrderItems.ItemNumber");
}

std::vector<QStringList> ItemInquiry::purchaseLines(qint64 itemId)
{
    return listRows(&ItemInquiry::purchaseLineQuery, itemId, kPurchaseLineColumns);
}

QStringList ItemInquiry::rollHeadings()
{
    return {QStringLiteral("SN"),        QStringLiteral("ALU"),           QStringLiteral("Receiver Number"),
            QStringLiteral("PO/Line"),   QStringLiteral("Yards"),         QStringLiteral("Received Date"),
            QStringLiteral("Location"),  QStringLiteral("Warehouse Location"), QStringLiteral("Printed")};
}

QString ItemInquiry::rollQuery(QVariantList* values, qint64 itemId)
{
    *values << itemId;
    return QStringLiteral(
        "SELECT ID, ALU, ReceiverNumber, POID, PORow, Yards, ReceivedDate, Location, WarehouseLocation, PrintedBy, "
        "PrintedDate FROM RollSN WHERE ItemID = ? AND Shipped = 0 AND Received = 1 AND Deleted = 0 AND "
        "COALESCE(Yards, 0) <> 0 ORDER BY Location, Yards, WarehouseLocation, ID");
}

std::vector<QStringList> ItemInquiry::rolls(qint64 itemId)
{
    QVariantList values;
    const QString sql = rollQuery(&values, itemId);
    // Builds the nine cells of rollHeadings from eleven query columns. POID and PORow join as
    // "PO/Line", each side empty when null, so two nulls give "/". PrintedBy joins PrintedDate
    // with " - ".
    return run(sql, values, [](const db::Query& q) {
        const auto num = [&](int c) { return db::isNull(q.value(c)) ? QString() : db::numberText(q.value(c)); };
        return QStringList{num(0),
                           db::text(q.value(1)),
                           db::text(q.value(2)),
                           num(3) + QStringLiteral("/") + num(4),
                           num(5),
                           dateCell(q.value(6)),
                           db::text(q.value(7)),
                           db::text(q.value(8)),
                           db::text(q.value(9)) + QStringLiteral(" - ") + dateCell(q.value(10))};
    });
}

QStringList ItemInquiry::shipmentHeadings()
{
    return headingsOf(kShipmentColumns);
}

QStringList ItemInquiry::receiptHeadings()
{
    return headingsOf(kReceiptColumns);
}

QStringList ItemInquiry::adjustmentHeadings()
{
    return headingsOf(kAdjustmentColumns);
}

QString ItemInquiry::shipmentQuery(QVariantList* values, qint64 itemId)
{
    *values << accessDate() << itemId;
    // Lists shipped lines of the item since the access date with a nonzero quantity, ordered by
    // ship date, shipment and order line.
    return QStringLiteral(
        "SELECT Shipment.Location, Shipment.Customer, Shipment.ID, Shipment.OrderID, Shipment.ShipDate, "
        "ShipmentItems.OrderLineItem, ShipmentItems.Qty, Shipment.Memo FROM ShipmentItems INNER JOIN Shipment "
        "ON ShipmentItems.ShipmentID = Shipment.ID WHERE Shipment.ShipDate >= ? AND ShipmentItems.Qty <> 0 AND "
        "ShipmentItems.Item = ? ORDER BY Shipment.ShipDate, Shipment.ID, ShipmentItems.OrderLineItem");
}

std::vector<QStringList> ItemInquiry::shipments(qint64 itemId)
{
    return listRows(&ItemInquiry::shipmentQuery, itemId, kShipmentColumns);
}

QString ItemInquiry::receiptQuery(QVariantList* values, qint64 itemId)
{
    *values << accessDate() << itemId;
    // The LEFT JOIN to the receipt history yields one row per receipt of a line, or one row with
    // empty receipt columns when the line has none. No open-quantity or void test applies here.
    return QStringLiteral(
        "SELECT PurchaseOrder.ShipToLocation, PurchaseOrder.PO, PurchaseOrder.Vendor, PurchaseOrder.PODate, "
        "PurchaseOrder.ShipDate, POH.ReceiptDate, POH.Received FROM PurchaseOrderItems INNER JOIN PurchaseOrder "
        "ON PurchaseOrderItems.PO = PurchaseOrder.PO LEFT JOIN PurchaseOrderReceiptHistory POH "
        "ON PurchaseOrderItems.PO = POH.PO AND PurchaseOrderItems.ItemNumber = POH.ItemNumber "
        "WHERE PurchaseOrder.PODate >= ? AND PurchaseOrderItems.Item = ? "
        "ORDER BY PurchaseOrder.ShipDate, PurchaseOrder.PO, PurchaseOrderItems.ItemNumber, POH.ReceiptDate");
}

std::vector<QStringList> ItemInquiry::receipts(qint64 itemId)
{
    return listRows(&ItemInquiry::receiptQuery, itemId, kReceiptColumns);
}

QString ItemInquiry::adjustmentQuery(QVariantList* values, qint64 itemId)
{
    *values << accessDate() << itemId;
    // COALESCE turns null notes into '', which matches none of the three LIKE patterns.
    return QStringLiteral(
        "SELECT Location, ID, EntryDate, AdjQty, Notes, AdjBy FROM Adjustments WHERE EntryDate >= ? AND Item = ? "
        "AND NOT (COALESCE(Notes, '') LIKE 'Ship%' OR COALESCE(Notes, '') LIKE 'Purc%' OR "
        "COALESCE(Notes, '') LIKE 'Orde%') ORDER BY EntryDate, ID");
}

std::vector<QStringList> ItemInquiry::adjustments(qint64 itemId)
{
    return listRows(&ItemInquiry::adjustmentQuery, itemId, kAdjustmentColumns);
}

QStringList ItemInquiry::locationNames()
{
    return db::column(QStringLiteral("SELECT Name FROM Location WHERE InActive = 0 ORDER BY Name"));
}

QStringList ItemInquiry::stockedItemNames()
{
    return db::column(QStringLiteral("SELECT Name FROM Item WHERE NonInventory = 0 ORDER BY Name"));
}

} // namespace inquiry
