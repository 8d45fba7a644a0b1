/*
 * Reads a purchase order line, and its order's vendor and ship-to location, for the roll form;
 * checks the form's entries; and creates the requested rolls. create reads the order's vendor and
 * location again under a lock, so what loadLine and vendorAndLocation showed earlier does not
 * decide where the rolls land.
 */
#include "RollsFromPurchaseOrder.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "RollScan.h"
#include "Row.h"
#include "RowVersion.h"
#include "RollsText.h"
#include "Values.h"

#include <QDateTime>

namespace rolls {

std::optional<PoLineInfo> RollsFromPurchaseOrder::loadLine(const QString& po, const QString& line)
{
    bool poOk = false;
    bool lineOk = false;
    // Both numbers must read as whole numbers after trimming; otherwise no query is made.
    const qint64 poNumber = po.trimmed().toLongLong(&poOk);
    const qint64 lineNumber = line.trimmed().toLongLong(&lineOk);
    if (!poOk || !lineOk)
        return std::nullopt;
    // The item is left-joined, so a line whose item row is gone still loads, with its item fields
    // empty.
    db::Query q(QStringLiteral(
                    "SELECT PurchaseOrderItems.PO, PurchaseOrderItems.ItemNumber, PurchaseOrderItems.Quantity, "
                    "PurchaseOrderItems.Received, Item.ID, Item.Name, Item.Category, Item.Description, "
                    "Item.VendorPartNumber, PurchaseOrderItems.PriceEach, PurchaseOrderItems.WeightEach, "
                    "Item.YardsPerRoll FROM PurchaseOrderItems LEFT JOIN Item ON PurchaseOrderItems.Item = Item.ID "
                    "WHERE PurchaseOrderItems.PO = ? AND PurchaseOrderItems.ItemNumber = ?"),
                {poNumber, lineNumber});
    q.exec();
    if (!q.next())
        return std::nullopt;
    PoLineInfo l;
    l.po = db::numberText(q.value(0));
    l.line = db::numberText(q.value(1));
    l.quantity = db::numberText(q.value(2));
    l.received = db::numberText(q.value(3));
    l.itemId = db::numberText(q.value(4));
    l.itemName = db::text(q.value(5));
    l.category = db::text(q.value(6));
    l.description = db::text(q.value(7));
    l.vendorPartNumber = db::text(q.value(8));
    l.cost = db::numberText(q.value(9));
    l.weight = db::numberText(q.value(10));
    // Read as a number first, so an empty YardsPerRoll shows as a number rather than blank.
    l.yardsPerRoll = db::numberText(db::number(q.value(11)));
    return l;
}

std::pair<QString, QString> RollsFromPurchaseOrder::vendorAndLocation(const QString& po)
{
    bool ok = false;
    const qint64 number = po.trimmed().toLongLong(&ok);
    // Returns an empty pair when the text is no number or no order has that number.
    if (!ok)
        return {};
    db::Query q(QStringLiteral("SELECT Vendor, ShipToLocation FROM PurchaseOrder WHERE PO = ?"), {number});
    q.exec();
    if (!q.next())
        return {};
    return {db::text(q.value(0)), db::text(q.value(1))};
}

Outcome RollsFromPurchaseOrder::check(const QString& qtyThisRoll, const QString& numberOfRolls,
                                      const QString& receiverNumber)
{
    double qty = 0;
    // A blank entry among the three, a quantity that is no number, or one of zero or less all
    // focus the quantity box, even when the missing entry is the receiver number or the count.
    if (qtyThisRoll.trimmed().isEmpty() || numberOfRolls.trimmed().isEmpty() || receiverNumber.trimmed().isEmpty()
        || !IsNumber(qtyThisRoll, &qty) || qty <= 0)
        return Outcome::refused(kInvalidInfo, kInvalidInfoTitle, Prompter::Icon::None, QStringLiteral("txtQtyThisBox"));
    // The count is checked last; a count beyond what rolls can be numbered is refused here.
    return checkRollsAsked(numberOfRolls, kInvalidInfoTitle, QStringLiteral("txtNumberOfRolls"));
}

QList<qint64> RollsFromPurchaseOrder::create(const RollRequest& r, int count)
{
    QList<qint64> made;
    // Fewer than one roll returns before any transaction is opened.
    if (count < 1)
        return made;
    const QDateTime now = QDateTime::currentDateTime();
    // The PO text is read as a number and truncated; the lock below refuses it when no order of
    // that number is stored.
    const qint64 po = static_cast<qint64>(ValueOrZero(r.po));
    db::Transaction t;
    // The order's row first, as its save takes it: the rolls land where the order ships to as stored, and a save
    // moving the order to another location comes before them or after them, never between.
    if (!db::lockRow(db::Document::PurchaseOrder, po))
        throw Refused(Outcome::refused(kPoGone.arg(po), kPoNotSavedTitle, Prompter::Icon::Warning));
    // Read after the lock, so every roll of this run gets the same vendor and location.
    const auto [vendor, location] = vendorAndLocation(QString::number(po));
    for (int i = 0; i < count; ++i) {
        // Each roll starts with an empty ALU, unreceived, unshipped and without a bin, and is
        // marked printed now by the current user.
        const qint64 id = db::Row(QStringLiteral("RollSN"))
                              .set(QStringLiteral("ALU"), QString())
                              .set(QStringLiteral("ItemID"), static_cast<qint64>(ValueOrZero(r.itemId)))
                              .set(QStringLiteral("ItemName"), r.itemName)
                              .set(QStringLiteral("Description"), r.description)
                              .set(QStringLiteral("CategoryName"), r.category)
                              .set(QStringLiteral("Vendor"), vendor)
                              .set(QStringLiteral("VendorPartNumber"), r.vendorPartNumber)
                              .set(QStringLiteral("Weight"), ValueOrZero(r.weight))
                              .set(QStringLiteral("CostPerYard"), ValueOrZero(r.cost))
                              .set(QStringLiteral("Yards"), ValueOrZero(r.qtyThisRoll))
                              .set(QStringLiteral("ReceiverNumber"), r.receiverNumber)
                              .set(QStringLiteral("POID"), po)
                              .set(QStringLiteral("PORow"), static_cast<qint64>(ValueOrZero(r.line)))
                              .set(QStringLiteral("Location"), location)
                              .set(QStringLiteral("PrintedDate"), now)
                              .set(QStringLiteral("PrintedBy"), gUserName)
                              .set(QStringLiteral("Received"), false)
                              .set(QStringLiteral("Shipped"), false)
                              .set(QStringLiteral("WarehouseLocation"), QString())
                              .set(QStringLiteral("Deleted"), false)
                              .insert();
        // The ALU becomes the roll's own number once the insert has given it one.
        db::execute(QStringLiteral("UPDATE RollSN SET ALU = ? WHERE ID = ?"), {QString::number(id), id});
        made << id;
    }
    // The rolls are committed together and returned in the order they were made.
    t.commit();
    return made;
}

} // namespace rolls
