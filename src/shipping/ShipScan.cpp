#include "ShipScan.h"

#include "Db.h"
#include "MainMod.h"
#include "NumberReading.h"
#include "RowVersion.h"
#include "Values.h"

namespace shipping {

namespace {

ScanOutcome refused(const QString& text, const QString& title)
{
    return {ScanOutcome::Kind::Refused, text, title, 0};
}

} // namespace

QStringList ScanStation::headings()
{
    return {QStringLiteral("#"),       QStringLiteral("Item"), QStringLiteral("Ordered"), QStringLiteral("Open"),
            QStringLiteral("Item ID"), QStringLiteral("Desc"), QStringLiteral("Desc2")};
}

std::vector<QStringList> ScanStation::orderLines(qint64 orderId)
{
    // A line's scanned yards: the active scans of the order whose roll is of the line's item or carries the
    // item's description, each roll counted once.
    return db::textRows(
        db::Query(QStringLiteral("SELECT OrderItems.ItemNumber, OrderItems.ItemName, "
                                 "COALESCE(OrderItems.Quantity, 0) - COALESCE(OrderItems.Shipped, 0) AS QtyOpen, "
                                 "(SELECT COALESCE(SUM(RollSN.Yards), 0) FROM BCScanShipment "
                                 "JOIN RollSN ON BCScanShipment.SN = RollSN.ID "
                                 "WHERE BCScanShipment.OrderID = ? AND BCScanShipment.Deleted = 0 "
                                 "AND (RollSN.ItemID = OrderItems.Item OR RollSN.Description = Item.Description)) AS QtyScanned, "
                                 "OrderItems.Item, OrderItems.ItemDescription, Item.Description AS Desc2 "
                                 "FROM OrderItems LEFT JOIN Item ON OrderItems.Item = Item.ID "
                                 "WHERE OrderItems.OrderID = ? ORDER BY OrderItems.ItemNumber"),
                  {orderId, orderId}),
        [](const db::Query& q) {
            return QStringList{db::numberText(q.value(0)), db::text(q.value(1)), db::numberText(q.value(2)),
                               db::numberText(q.value(3)), db::numberText(q.value(4)), db::text(q.value(5)),
                               db::text(q.value(6))};
        });
}

std::optional<qint64> ScanStation::codeNumber(const QString& rest)
{
    // Roll numbers and order IDs are 32-bit; a longer number names none of them.
    return ReadScannedNumber(rest, NumberRange{-1.0, column::kId.below, true});
}

void ScanStation::reload()
{
    lines_.clear();
    if (!orderId_.isEmpty())
        lines_ = orderLines(orderId_.toLongLong());
}

ScanOutcome ScanStation::scan(const QString& code)
{
    if (code.isEmpty())
        return {};
    const QString prefix = code.left(2).toUpper();
    const QString rest = code.mid(2);
    if (prefix == QLatin1String("PT"))
        return scanOrder(rest);
    if (prefix == QLatin1String("SN"))
        return scanRoll(rest);
    return {};
}

ScanOutcome ScanStation::scanOrder(const QString& rest)
{
    if (rest.isEmpty()) {
        // "PT" alone: no order.
        orderId_.clear();
        lines_.clear();
        return {ScanOutcome::Kind::Order, {}, {}, 0};
    }
    const std::optional<qint64> order = codeNumber(rest);
    if (!order)
        return refused(scan::kInvalidOrder, scan::kInvalidOrderTitle);
    // The order by its number: PT00123 and PT123 are the same order.
    orderId_ = QString::number(*order);
    reload();
    return {ScanOutcome::Kind::Order, {}, {}, 0};
}

ScanOutcome ScanStation::scanRoll(const QString& rest)
{
    const std::optional<qint64> sn = codeNumber(rest);
    if (!sn)
        return refused(scan::kInvalidRoll, scan::kInvalidRollTitle);
    const qint64 mine = orderId_.isEmpty() ? 0 : orderId_.toLongLong();

    ScanOutcome out;
    {
        // The order's row is locked first, as every save of the order and its shipments takes it: the roll is
        // matched to the order's lines as stored while no save can move them, never as the station listed them
        // when the order was scanned. Then the roll's row, as the shipment save locks it, so that two stations
        // scanning the same roll at once take turns: the second sees the first one's scan and is refused.
        db::Transaction t;
        if (mine != 0) {
            db::lockRow(db::Document::Order, mine);
            lines_ = orderLines(mine);
        }
        db::execute(QStringLiteral("UPDATE RollSN SET Deleted = Deleted WHERE ID = ?"), {*sn});
        const qint64 current = db::integer(db::scalar(
            QStringLiteral("SELECT COALESCE(OrderID, 0) FROM BCScanShipment WHERE SN = ? AND Deleted = 0 ORDER BY OrderID"),
            {*sn}));
        if (current != 0 && current != mine)
            return refused(scan::kOtherOrder + QString::number(current), scan::kInvalidRollTitle);
        if (current != 0) {
            // Scanned again on this order: its active scan is taken off; the scans shipments used stay.
            db::execute(QStringLiteral("DELETE FROM BCScanShipment WHERE SN = ? AND OrderID = ? AND Deleted = 0"), {*sn, mine});
            t.commit();
            out.kind = ScanOutcome::Kind::Unbooked;
        } else {
            db::Query roll(QStringLiteral("SELECT COALESCE(ItemID, 0), COALESCE(Description, ''), Received, Shipped, Deleted "
                                          "FROM RollSN WHERE ID = ?"),
                           {*sn});
            roll.exec();
            if (!roll.next())
                return refused(scan::kInvalidRoll, scan::kInvalidRollTitle);
            // A flag that is not set (Null) passes its test.
            if (!db::isNull(roll.value(2)) && !db::flag(roll.value(2)))
                return refused(scan::kNotReceived, scan::kInvalidRollTitle);
            if (db::flag(roll.value(3)))
                return refused(scan::kShipped, scan::kInvalidRollTitle);
            if (db::flag(roll.value(4)))
                return refused(scan::kDeleted, scan::kInvalidRollTitle);
            const int line = matchLine(db::integer(roll.value(0)), db::text(roll.value(1)));
            if (line == 0)
                return refused(scan::kSkuNotFound, scan::kSkuNotFoundTitle);
            db::execute(QStringLiteral("INSERT INTO BCScanShipment (OrderID, OrderRow, SN, ScannedDate, ScannedBy, Scanner, "
                                       "Deleted) VALUES (?, ?, ?, ")
                            + db::dialect().currentTimestamp() + QStringLiteral(", ?, ?, 0)"),
                        {mine, line, *sn, gUserName, gUserName});
            t.commit();
            out.kind = ScanOutcome::Kind::Booked;
            out.line = line;
        }
    }
    reload();
    return out;
}

bool ScanStation::rollFitsLine(qint64 rollItem, const QString& rollDescription, qint64 lineItem,
                               const QString& lineItemDescription)
{
    return rollItem == lineItem || lineItemDescription.trimmed() == rollDescription;
}

int ScanStation::matchLine(qint64 itemId, const QString& description) const
{
    // The line of the roll's item first; only then one whose item carries the roll's description (rollFitsLine).
    const QString item = QString::number(itemId);
    for (const QStringList& l : lines_)
        if (l[ScanColumn::ItemId] == item)
            return l[ScanColumn::Line].toInt();
    for (const QStringList& l : lines_)
        if (l[ScanColumn::Desc2].trimmed() == description)
            return l[ScanColumn::Line].toInt();
    return 0;
}

} // namespace shipping
