/*
 * Builds the shipment browser's search, the rows of its two grids and the bill-of-lading test.
 * check refuses badly typed IDs before a search runs. query turns the filled fields into one
 * statement with positional values, and rows runs it, mapping each record to the cells in
 * ShipmentColumn order. lines reads one shipment's shipped lines with their roll details, and
 * billOfLading compares the chosen grid rows before joining their IDs.
 */
#include "ShipmentBrowser.h"

#include "Db.h"
#include "Helpers.h"
#include "SqlLike.h"
#include "MainMod.h"
#include "Values.h"

#include <limits>
#include <optional>

namespace shipping {

namespace {

// toLongLong fails on empty text and on numbers outside the 64-bit range, but it accepts a sign,
// so the extra test refuses "+5" and "-5" as whole numbers.
std::optional<qint64> wholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok || text.contains(QLatin1Char('+')) || text.contains(QLatin1Char('-')))
        return std::nullopt;
    return n;
}

// The key a typed ID searches for: IDs are 32-bit, so a larger number finds nothing (-1).
qint64 key(const QString& text)
{
    // Text that is not a whole number also becomes -1. For example, "3000000000" parses but is
    // above 2147483647, so it searches for -1.
    const qint64 n = wholeNumber(text).value_or(-1);
    return n > std::numeric_limits<qint32>::max() ? -1 : n;
}

// A product of two stored numbers as its plain decimal text, unrounded.
QString productText(double a, double b)
{
    // The 'g' format with 15 significant digits keeps the product unrounded for display. For
    // example, 150 × 2.5 gives "375" and 12.5 × 3 gives "37.5".
    return QString::number(a * b, 'g', 15);
}


} // namespace

QStringList ShipmentBrowser::headings()
{
    return {QStringLiteral("Customer"),      QStringLiteral("Order Number"), QStringLiteral("Shipment ID"),
            QStringLiteral("Shipment Date"), QStringLiteral("Order ID"),     QStringLiteral("Freight Terms"),
            QStringLiteral("Ship To"),       QStringLiteral("Tracking #"),   QStringLiteral("Invoice #"),
            QStringLiteral("Invoiced")};
}

QStringList ShipmentBrowser::lineHeadings()
{
    return {QStringLiteral("Item Number"), QStringLiteral("Qty Ordered"), QStringLiteral("Qty Shipped"),
            QStringLiteral("Item"),        QStringLiteral("Description"), QStringLiteral("Price Each"),
            QStringLiteral("Price Ext."),  QStringLiteral("Roll"),        QStringLiteral("PO"),
            QStringLiteral("Weight Each"), QStringLiteral("Weight Ext.")};
}

QStringList ShipmentBrowser::customers()
{
    return db::column(QStringLiteral("SELECT Name FROM Customer ORDER BY Name"));
}

// The shipment ID is tested before the order ID, so only the first bad box is reported. The last
// argument names the box it belongs to. Blank boxes pass, and an empty Outcome means both passed.
Outcome ShipmentBrowser::check(const ShipmentSearch& s)
{
    if (!s.shipmentId.isEmpty() && !wholeNumber(s.shipmentId))
        return Outcome::refused(browse::kNotWholeNumber.arg(QStringLiteral("Shipment ID")), browse::kNotWholeNumberTitle,
                                Prompter::Icon::None, QStringLiteral("txtID"));
    if (!s.orderId.isEmpty() && !wholeNumber(s.orderId))
        return Outcome::refused(browse::kNotWholeNumber.arg(QStringLiteral("Order ID")), browse::kNotWholeNumberTitle,
                                Prompter::Icon::None, QStringLiteral("txtOrderID"));
    return {};
}

// When the date box is unchecked, the start date is ignored and only the access date bounds the
// search (no bound if it does not parse). When checked, a start that is invalid or earlier than a
// valid access date gives way to the access date. Otherwise the start stands, even when invalid.
QDate ShipmentBrowser::lowerBound(const ShipmentSearch& s)
{
    const QDate access = ParseShortDate(gAccessDate);
    if (!s.byShipDate)
        return access;
    if (access.isValid() && (!s.start.isValid() || s.start < access))
        return access;
    return s.start;
}

// Each condition's placeholder and value are added together, so values follow the placeholders'
// order. Values are appended to the caller's list, so it should arrive empty.
QString ShipmentBrowser::query(const ShipmentSearch& s, QVariantList* values)
{
    QString sql = QStringLiteral(
        "SELECT Shipment.ID AS ShipmentID, Shipment.ShipDate, Shipment.TrackNumber, Invoice.ID AS InvoiceID, "
        "Orders.ID AS OrdersID, Orders.Customer, Orders.OrderNumber, Orders.FreightTerms, Shipment.ShipTo, "
        "Shipment.ShipToAddress1, Shipment.ShipToAddress2, Shipment.ShipToCity, Shipment.ShipToState, "
        "Shipment.ShipToZip, Shipment.Invoiced "
        "FROM ((Shipment LEFT JOIN Orders ON Shipment.OrderID = Orders.ID) "
        "LEFT JOIN Invoice ON Shipment.ID = Invoice.Shipment)");
    QStringList where;
    // Keeping the condition and its value in one call is what keeps the positional binding
    // aligned.
    auto add = [&](const QString& condition, const QVariant& value) {
        where << condition;
        *values << value;
    };
    if (!s.customer.isEmpty())
        add(QStringLiteral("Orders.Customer = ?"), s.customer);
    const QDate from = lowerBound(s);
    if (from.isValid())
        add(QStringLiteral("Shipment.ShipDate >= ?"), from);
    if (s.byShipDate)
        add(QStringLiteral("Shipment.ShipDate <= ?"), s.end);
    if (!s.orderNumber.isEmpty())
        add(QStringLiteral("Orders.OrderNumber LIKE ? ESCAPE '!'"), LikeContains(s.orderNumber));
    if (!s.trackingNo.isEmpty())
        add(QStringLiteral("Shipment.TrackNumber LIKE ? ESCAPE '!'"), LikeContains(s.trackingNo));
    // The PO and item-name tests use IN subqueries, so a shipment with several matching detail or
    // item rows is not repeated by the match.
    if (!s.vendorPo.isEmpty())
        add(QStringLiteral("Shipment.ID IN (SELECT ShipmentID FROM ShipmentItemsDetail WHERE PONumber LIKE ? ESCAPE '!')"),
            LikeContains(s.vendorPo));
    if (!s.pattern.isEmpty())
        add(QStringLiteral("Shipment.ID IN (SELECT ShipmentID FROM ShipmentItems WHERE ItemName LIKE ? ESCAPE '!')"),
            LikeContains(s.pattern));
    // check has already refused text that is not a whole number, so key only narrows out-of-range
    // IDs to -1 here.
    if (!s.shipmentId.isEmpty())
        add(QStringLiteral("Shipment.ID = ?"), key(s.shipmentId));
    if (!s.orderId.isEmpty())
        add(QStringLiteral("Orders.ID = ?"), key(s.orderId));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // A shipment without its order sorts first on every engine.
    sql += QStringLiteral(" ORDER BY COALESCE(Orders.Customer, ''), COALESCE(Orders.OrderNumber, ''), Shipment.ID, Invoice.ID");
    return sql;
}

// The cell order follows ShipmentColumn, not the SELECT list, so each value is picked by its
// SELECT position. Ship To joins name, both address lines and city with ", ", then state and zip
// with two spaces, e.g. "Name, Addr1, , City, ST  Zip". A null date or Invoiced flag shows as an
// empty cell.
std::vector<QStringList> ShipmentBrowser::rows(const ShipmentSearch& s)
{
    QVariantList values;
    const QString sql = query(s, &values);
    const QString comma = QStringLiteral(", ");
    const QString twoBlanks = QStringLiteral("  ");
    const QString yes = QStringLiteral("True");
    const QString no = QStringLiteral("False");
    return db::textRows(db::Query(sql, values), [&](const db::Query& q) {
        QStringList r;
        r.reserve(ShipmentColumn::Count);
        const QVariant date = q.value(1);
        const QVariant invoiced = q.value(14);
        r << db::text(q.value(5)) << db::text(q.value(6)) << db::numberText(q.value(0))
          << (db::isNull(date) ? QString() : ShortDate(db::toDate(date))) << db::numberText(q.value(4))
          << db::text(q.value(7))
          << db::text(q.value(8)) + comma + db::text(q.value(9)) + comma + db::text(q.value(10)) + comma
                 + db::text(q.value(11)) + comma + db::text(q.value(12)) + twoBlanks + db::text(q.value(13))
          << db::text(q.value(2)) << db::numberText(q.value(3))
          << (db::isNull(invoiced) ? QString() : db::flag(invoiced) ? yes : no);
        return r;
    });
}

// Returns one row per roll detail row. The LEFT JOIN on ShipmentItemsDetail keeps a shipped line
// with no detail, with a null detail quantity. The WHERE condition pairs each shipped line with
// its own order line. The shipped cell shows the detail's yards (Rolls × YardsPerRoll), not
// ShipmentItems.Qty.
std::vector<QStringList> ShipmentBrowser::lines(qint64 shipmentId)
{
    db::Query q(QStringLiteral(
                    "SELECT OrderItems.ItemNumber, OrderItems.ItemDescription, OrderItems.Quantity, ShipmentItems.Qty, "
                    "OrderItems.ItemName, OrderItems.PriceEach, OrderItems.PriceExt, OrderItems.WeightEach, "
                    "OrderItems.WeightExt, ShipmentItemsDetail.Rolls * ShipmentItemsDetail.YardsPerRoll AS DetailQty, "
                    "ShipmentItemsDetail.RollNumber, ShipmentItemsDetail.PONumber "
                    "FROM Shipment LEFT JOIN ShipmentItems ON Shipment.ID = ShipmentItems.ShipmentID "
                    "LEFT JOIN OrderItems ON Shipment.OrderID = OrderItems.OrderID "
                    "LEFT JOIN ShipmentItemsDetail ON ShipmentItems.ShipmentID = ShipmentItemsDetail.ShipmentID "
                    "AND ShipmentItems.OrderLineItem = ShipmentItemsDetail.OrderLineItem "
                    "WHERE ShipmentItems.OrderLineItem = OrderItems.ItemNumber AND Shipment.ID = ? "
                    "ORDER BY ShipmentItems.OrderLineItem, ShipmentItemsDetail.ID"),
                {shipmentId});
    q.exec();
    std::vector<QStringList> rows;
    const QString zero = QStringLiteral("0.00");
    while (q.next()) {
        const QVariant detail = q.value(9);
        // Extensions are only computed when both the shipped quantity and the detail's yards are
        // present; otherwise they show "0.00". For example, 3 rolls × 50 yards = 150 at price 2.5
        // gives "375".
        const bool both = !db::isNull(q.value(3)) && !db::isNull(detail);
        const QString price = db::numberText(q.value(5));
        const QString weight = db::numberText(q.value(7));
        rows.push_back({db::numberText(q.value(0)), db::numberText(q.value(2)), db::numberText(detail),
                        db::text(q.value(4)), db::text(q.value(1)), price,
                        both ? productText(db::number(detail), db::number(q.value(5))) : zero, db::text(q.value(10)),
                        db::text(q.value(11)), weight,
                        both ? productText(db::number(detail), db::number(q.value(7))) : zero});
    }
    return rows;
}

// Every chosen row is compared before any refusal. An empty choice is refused first, then
// mismatches in the order customer, freight terms, ship to. keys is written only when all tests
// pass.
Outcome ShipmentBrowser::billOfLading(const std::vector<BolShipment>& chosen, QString* keys)
{
    QString customer, freight, shipTo;
    bool sameCustomer = true, sameFreight = true, sameShipTo = true;
    QStringList ids;
    // The reference for a field is taken from the first row whose cell is not empty. A later
    // differing cell marks the field as mixed.
    auto compare = [](const QString& cell, QString& reference, bool& same) {
        if (reference.isEmpty())
            reference = cell;
        else if (cell != reference)
            same = false;
    };
    for (const BolShipment& s : chosen) {
        compare(s.customer, customer, sameCustomer);
        compare(s.freightTerms, freight, sameFreight);
        compare(s.shipTo, shipTo, sameShipTo);
        ids << s.shipmentId;
    }
    if (ids.isEmpty())
        return Outcome::refused(browse::kNoSelection, browse::kNoSelectionTitle);
    if (!sameCustomer)
        return Outcome::refused(browse::kCustomerMismatch, browse::kCustomerMismatchTitle);
    if (!sameFreight)
        return Outcome::refused(browse::kFreightMismatch, browse::kFreightMismatchTitle);
    if (!sameShipTo)
        return Outcome::refused(browse::kShipToMismatch, browse::kShipToMismatchTitle);
    *keys = ids.join(QLatin1Char(','));
    return {};
}

} // namespace shipping
