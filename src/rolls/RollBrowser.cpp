/*
 * Supplies the roll browser's data: the item, category and location lists, an item's default
 * fields, the filtered roll query and its bound values, and the grid rows as texts. rows() builds
 * its SQL through query(), runs it, and turns each record into texts in RollColumn order. On
 * request it also records each roll's RowVersion by roll number. Stored date-times are formatted
 * by dateTimeCell, which parses the common fixed text form by hand and uses the database layer for
 * anything else.
 */
#include "RollBrowser.h"

#include "Db.h"
#include "Helpers.h"
#include "RollMaintenance.h"
#include "Values.h"

namespace rolls {

namespace {

// Reads count decimal digits starting at from; digits("x0742", 1, 4) gives 742. Any non-digit
// gives -1, which makes the QDate or QTime built from it invalid. The caller must make sure from +
// count lies within the string.
int digits(const QString& s, int from, int count)
{
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// A stored date and time as the grid shows it. The text "yyyy-MM-dd HH:mm:ss" that SQLite and the text
// drivers hand back is read by hand (one per row); anything else through the database layer.
QString dateTimeCell(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        // The length of 19 keeps every digits() call in range. The year, month, day, hour, minute
        // and second are read from fixed offsets between the separators that are checked.
        if (s.size() == 19 && s[4] == u'-' && s[7] == u'-' && s[13] == u':' && s[16] == u':') {
            const QDate d(digits(s, 0, 4), digits(s, 5, 2), digits(s, 8, 2));
            const QTime t(digits(s, 11, 2), digits(s, 14, 2), digits(s, 17, 2));
            if (d.isValid() && t.isValid())
                return dateTimeText(QDateTime(d, t));
        }
    }
    // Values that are not text, and text that does not parse as a valid date and time, go through
    // db::toDateTime.
    return dateTimeText(db::toDateTime(v));
}

} // namespace

QStringList RollBrowser::headings()
{
    return {QStringLiteral("SN"),      QStringLiteral("Item"),          QStringLiteral("Description"),
            QStringLiteral("Category"), QStringLiteral("Yards"),        QStringLiteral("Received"),
            QStringLiteral("Shipped"), QStringLiteral("Whse Location"), QStringLiteral("Reciever Number"),
            QStringLiteral("PO/Line"), QStringLiteral("Printed")};
}

RollLists RollBrowser::lists()
{
    RollLists l;
    // COALESCE counts a NULL InActive as active. Ids and names are appended together, so index i
    // of itemIds belongs to index i of itemNames.
    db::Query items(QStringLiteral("SELECT ID, Name FROM Item WHERE COALESCE(InActive, 0) = 0 ORDER BY Name"));
    items.exec();
    while (items.next()) {
        l.itemIds << static_cast<int>(db::integer(items.value(0)));
        l.itemNames << db::text(items.value(1));
    }
    l.categories = db::column(QStringLiteral("SELECT Name FROM Category ORDER BY Name"));
    l.locations = db::column(QStringLiteral("SELECT Name FROM Location ORDER BY Name"));
    return l;
}

std::optional<ItemDefaults> RollBrowser::itemDefaults(const QString& itemName)
{
    // Only the first row with that name is used.
    db::Query q(QStringLiteral("SELECT Description, Category, YardsPerRoll FROM Item WHERE Name = ?"), {itemName});
    q.exec();
    if (!q.next())
        return std::nullopt;
    return ItemDefaults{db::text(q.value(0)), db::text(q.value(1)), db::numberText(q.value(2))};
}

QString RollBrowser::query(const RollSearch& s, QVariantList* values)
{
    QString sql = QStringLiteral(
        "SELECT ID, ItemName, Description, CategoryName, Yards, Received, Shipped, WarehouseLocation, "
        "ReceiverNumber, POID, PORow, PrintedBy, PrintedDate, RowVersion FROM RollSN WHERE Deleted = 0");
    // Each filter appends its condition and, when it takes a value, appends that value to *values
    // in the same order, so the values line up with the ? placeholders.
    if (s.onlyWithQty)
        sql += QStringLiteral(" AND Yards > 0");
    if (s.itemId != 0) {
        sql += QStringLiteral(" AND ItemID = ?");
        *values << s.itemId;
    }
    if (s.byCategory && !s.category.isEmpty()) {
        sql += QStringLiteral(" AND CategoryName = ?");
        *values << s.category;
    }
    if (!s.location.isEmpty()) {
        sql += QStringLiteral(" AND Location = ?");
        *values << s.location;
    }
    if (!s.receiverNumber.isEmpty()) {
        sql += QStringLiteral(" AND ReceiverNumber = ?");
        *values << s.receiverNumber;
    }
    if (!s.po.isEmpty()) {
        sql += QStringLiteral(" AND POID = ?");
        *values << static_cast<qint64>(ValueOrZero(s.po));
    }
    // A shipment ID forces the search to shipped rolls; without one, unchecked shipped matches 0
    // or NULL.
    if (!s.shipmentId.isEmpty() || s.shipped)
        sql += QStringLiteral(" AND Shipped = 1");
    else
        sql += QStringLiteral(" AND (Shipped = 0 OR Shipped IS NULL)");
    if (!s.warehouseLocation.isEmpty()) {
        // The text is wrapped in % on both sides, so "A1" matches "RACK A1-3".
        sql += QStringLiteral(" AND WarehouseLocation LIKE ?");
        *values << QStringLiteral("%") + s.warehouseLocation + QStringLiteral("%");
    }
    if (!s.shipmentId.isEmpty()) {
        sql += QStringLiteral(" AND ShipmentID = ?");
        *values << static_cast<qint64>(ValueOrZero(s.shipmentId));
    }
    if (!s.rollNumber.isEmpty()) {
        sql += QStringLiteral(" AND ID = ?");
        *values << static_cast<qint64>(ValueOrZero(s.rollNumber));
    }
    // Empty texts sort first on every engine.
    sql += QStringLiteral(" ORDER BY COALESCE(ItemName, ''), COALESCE(WarehouseLocation, ''), ID");
    return sql;
}

std::vector<QStringList> RollBrowser::rows(const RollSearch& s, QHash<qint64, qint64>* versions)
{
    // Cleared first, so it holds only the rolls of this search.
    if (versions)
        versions->clear();
    QVariantList values;
    const QString sql = query(s, &values);
    const QString dash = QStringLiteral("-");
    const QString spacedDash = QStringLiteral(" - ");
    const QString one = QStringLiteral("1");
    const QString zero = QStringLiteral("0");
    return db::textRows(db::Query(sql, values), [&](const db::Query& q) {
        QStringList r;
        r.reserve(RollColumn::Count);
        // The PO/Line cell joins POID and PORow with a dash, so 12 and 3 become "12-3". Printed
        // joins PrintedBy and the formatted PrintedDate with " - ", and the two flags become "1"
        // or "0".
        r << db::numberText(q.value(0)) << db::text(q.value(1)) << db::text(q.value(2)) << db::text(q.value(3))
          << db::numberText(q.value(4)) << (db::flag(q.value(5)) ? one : zero)
          << (db::flag(q.value(6)) ? one : zero) << db::text(q.value(7)) << db::text(q.value(8))
          << db::numberText(q.value(9)) + dash + db::numberText(q.value(10))
          << db::text(q.value(11)) + spacedDash + dateTimeCell(q.value(12));
        if (versions)
            versions->insert(db::integer(q.value(0)), db::integer(q.value(13)));
        return r;
    });
}

} // namespace rolls
