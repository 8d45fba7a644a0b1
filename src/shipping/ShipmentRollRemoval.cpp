/*
 * Takes rolls back off a saved shipment inside one transaction and undoes what the shipment's save
 * posted for their yards. removeShipmentRolls checks permission and input, locks the order and
 * then the shipment, and reads the stored shipment with readShipment. It then calls takeRollsOff,
 * which unbooks each roll and returns the yards removed per order line. Those yards shrink the
 * shipment lines and order lines, update the shipment and invoice totals, and become stock
 * postings. A Refused thrown at any point leaves the transaction without commit, and its outcome
 * is returned.
 */
#include "ShipmentRollRemoval.h"

#include "Db.h"
#include "Helpers.h"
#include "InvoiceTotals.h"
#include "Money.h"
#include "OrderStatus.h"
#include "Permissions.h"
#include "RowVersion.h"
#include "ShipmentDraft.h"
#include "ShipmentText.h"
#include "StockFigures.h"
#include "Values.h"

#include <algorithm>
#include <map>

namespace shipping {

namespace {

// The stored shipment, as far as the removal needs it.
struct Shipment {
    qint64 order = 0;
    QString location;
    // subtotal, totalCost and weight are changed in place by removeShipmentRolls and then written
    // back to the shipment.
    Money freight, misc, subtotal, totalCost;
    double discount = 0, tax = 0, weight = 0;
};

// A missing shipment row throws Refused, which ends the removal before the lines are touched.
Shipment readShipment(qint64 id)
{
    db::Query q(QStringLiteral("SELECT OrderID, Location, Freight, Miscellaneous, DiscountPercent, TaxPercent, SubTotal, "
                               "Weight, TotalCost FROM Shipment WHERE ID = ?"),
                {id});
    q.exec();
    if (!q.next())
        throw Refused(Outcome::refused(kShipmentGone.arg(id), kRemoveRollsTitle, Prompter::Icon::Warning));
    Shipment s;
    s.order = q.value(0).toLongLong();
    s.location = db::text(q.value(1));
    s.freight = db::money(q.value(2));
    s.misc = db::money(q.value(3));
    s.discount = db::number(q.value(4));
    s.tax = db::number(q.value(5));
    s.subtotal = db::money(q.value(6));
    s.weight = db::number(q.value(7));
    s.totalCost = db::money(q.value(8));
    return s;
}

// Takes each roll off the shipment; returns the yards taken off each order line (by line number).
std::map<int, double> takeRollsOff(qint64 id, const QList<qint64>& rolls)
{
    // Yards are summed per order line, so two rolls of the same line add up into one entry.
    std::map<int, double> yards;
    for (qint64 sn : rolls) {
        // Built once per roll so that both failure points below throw the same message.
        const Refused notOnShipment(
            Outcome::refused(kRollNotOnShipment.arg(sn).arg(id), kRemoveRollsTitle, Prompter::Icon::Warning));
        // Matches only a roll shipped on this shipment: zero rows changed means it is not on it,
        // e.g. another workstation took it off meanwhile, and the throw abandons the whole
        // removal.
        if (db::execute(QStringLiteral("UPDATE RollSN SET Shipped = 0, ShipmentID = NULL, ShipDate = NULL, "
                                       "RowVersion = RowVersion + 1 WHERE ID = ? AND ShipmentID = ? AND Shipped <> 0"),
                        {sn, id})
            == 0)
            throw notOnShipment;
        db::Query q(QStringLiteral("SELECT OrderLineItem, Rolls, YardsPerRoll FROM ShipmentItemsDetail "
                                   "WHERE ShipmentID = ? AND RollNumber = ?"),
                    {id, QString::number(sn)});
        q.exec();
        bool found = false;
        while (q.next()) {
            found = true;
            yards[db::integer(q.value(0))] += db::number(q.value(1)) * db::number(q.value(2));
        }
        // A roll booked on the shipment but with no detail row there is refused as well.
        if (!found)
            throw notOnShipment;
        db::execute(QStringLiteral("DELETE FROM ShipmentItemsDetail WHERE ShipmentID = ? AND RollNumber = ?"),
                    {id, QString::number(sn)});
        // Every scan of the roll is marked deleted, whatever shipment it was scanned for.
        db::execute(QStringLiteral("UPDATE BCScanShipment SET Deleted = 1 WHERE SN = ?"), {sn});
    }
    return yards;
}

} // namespace

// Returns an empty Outcome on success and when no roll number is given. The empty-list check comes
// before the saved-shipment check, so an unsaved shipment with no rolls is not refused.
Outcome removeShipmentRolls(qint64 shipmentId, const QStringList& given, const QDate& today, qint64 openedVersion)
{
    if (!HasPermission(kPermission))
        return Outcome::refused(kNoPermission, kNoPermissionTitle, Prompter::Icon::Warning);
    const QList<qint64> rolls = rollNumbers(given);
    if (rolls.isEmpty())
        return {};
    // An id of 0 or less is a shipment that was never saved.
    if (shipmentId <= 0)
        return Outcome::refused(kRemoveNotSaved, kRemoveRollsTitle);
    try {
        db::Transaction t;
        // The order row first, as the shipment's save takes it: a save and a removal meet here.
        const QVariant order = db::scalar(QStringLiteral("SELECT OrderID FROM Shipment WHERE ID = ?"), {shipmentId});
        if (db::isNull(order))
            throw Refused(Outcome::refused(kShipmentGone.arg(shipmentId), kRemoveRollsTitle, Prompter::Icon::Warning));
        // Both rows' versions are raised: a window that opened the order or the shipment before cannot save
        // over the removal; one that opened the shipment at another version is refused here.
        if (!db::touchRow(db::Document::Order, order.toLongLong()))
            throw Refused(Outcome::refused(kOrderGone.arg(order.toLongLong()), kRemoveRollsTitle, Prompter::Icon::Warning));
        // With -1 the shipment's version is only raised; otherwise claimRow must find it at
        // openedVersion.
        if (openedVersion < 0)
            db::touchRow(db::Document::Shipment, shipmentId);
        else if (db::claimRow(db::Document::Shipment, shipmentId, openedVersion)
                 != db::Claim::Claimed)
            throw Refused(Outcome::refused(kShipmentChanged.arg(shipmentId), kRemoveRollsTitle, Prompter::Icon::Warning));
        Shipment s = readShipment(shipmentId);
        // The order's location is where the yards are reserved again; it can differ from the
        // shipment's ship-from location.
        const QString orderLocation =
            db::text(db::scalar(QStringLiteral("SELECT Location FROM Orders WHERE ID = ?"), {s.order}));

        // Every roll is unbooked before any line changes, so a roll that is not on the shipment
        // refuses before any totals move.
        const std::map<int, double> yards = takeRollsOff(shipmentId, rolls);
        const QString note = kNoteRollsRemoved.arg(shipmentId);
        std::vector<stock::Posting> postings;
        for (const auto& [line, taken] : yards) {
            db::Query shipped(QStringLiteral("SELECT Qty, CostExt FROM ShipmentItems WHERE ShipmentID = ? AND OrderLineItem = ?"),
                              {shipmentId, line});
            shipped.exec();
            // The message names the first roll given, whichever roll's line is missing.
            if (!shipped.next())
                throw Refused(Outcome::refused(kRollNotOnShipment.arg(rolls.first()).arg(shipmentId), kRemoveRollsTitle,
                                               Prompter::Icon::Warning));
            const double qty = db::number(shipped.value(0));
            const Money costExt = db::money(shipped.value(1));
            db::Query ordered(QStringLiteral("SELECT Item, PriceEach, WeightEach, CostEach FROM OrderItems "
                                             "WHERE OrderID = ? AND ItemNumber = ?"),
                              {s.order, line});
            ordered.exec();
            int item = 0;
            double price = 0, weightEach = 0, costEach = 0;
            // With no order line, item stays 0 and price, weight and cost stay 0: no stock is
            // posted, the weight does not move, and the line's stored cost is written off from
            // totalCost.
            if (ordered.next()) {
                item = db::integer(ordered.value(0));
                price = db::number(ordered.value(1));
                weightEach = db::number(ordered.value(2));
                costEach = db::number(ordered.value(3));
            }
            // Example: a line shipping 300 yards that loses a 120-yard roll keeps 180, and its
            // CostExt becomes 180 × CostEach; exactly 0 deletes the line.
            const double left = qty - taken;
            const Money newCostExt = Money::fromDouble(left) * costEach;
            if (left == 0)
                db::execute(QStringLiteral("DELETE FROM ShipmentItems WHERE ShipmentID = ? AND OrderLineItem = ?"),
                            {shipmentId, line});
            else
                db::execute(QStringLiteral("UPDATE ShipmentItems SET Qty = ?, CostExt = ? WHERE ShipmentID = ? AND OrderLineItem = ?"),
                            {left, newCostExt.toVariant(), shipmentId, line});
            db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = COALESCE(Shipped, 0) - ? WHERE OrderID = ? AND ItemNumber = ?"),
                        {taken, s.order, line});
            // The subtotal moves by the price extension after less the one before, and totalCost
            // by the new cost less the stored one.
            s.subtotal += Money::fromDouble(priceExtension(left, price) - priceExtension(qty, price));
            s.weight -= weightEach * taken;
            s.totalCost += newCostExt - costExt;
            if (item != 0) {
                // The first posting puts the yards back on hand at the ship-from location, the
                // second reserves them again at the order's location; missing stock rows are
                // added.
                postings.push_back({item, s.location, {taken, 0, 0}, note, stock::Posting::Missing::AddRow});
                postings.push_back({item, orderLocation, {0, taken, 0}, note, stock::Posting::Missing::AddRow});
            }
        }
        // Rounded to cents once, after every line, and used for the shipment and for each invoice.
        const Money subtotal = s.subtotal.rounded(2);
        db::execute(QStringLiteral("UPDATE Shipment SET SubTotal = ?, Total = ?, Weight = ?, TotalCost = ? WHERE ID = ?"),
                    {subtotal.toVariant(), InvoiceTotal(subtotal, s.freight, s.misc, s.discount, s.tax).toVariant(),
                     s.weight, s.totalCost.toVariant(), shipmentId});
        // All postings go in one call, after every line is done.
        stock::post(postings, today);
        db::Query invoices(QStringLiteral("SELECT ID, Freight, Miscellaneous, Discount, Tax FROM Invoice WHERE Shipment = ?"),
                           {shipmentId});
        invoices.exec();
        // The updates are collected and run only after the invoice query has been read to its end.
        std::vector<QVariantList> invoiceTotals;
        // Each invoice keeps its own freight, miscellaneous, discount and tax; only the subtotal
        // and cost come from the shipment.
        while (invoices.next())
            invoiceTotals.push_back({subtotal.toVariant(),
                                     InvoiceTotal(subtotal, db::money(invoices.value(1)), db::money(invoices.value(2)),
                                                  db::number(invoices.value(3)), db::number(invoices.value(4)))
                                         .toVariant(),
                                     s.totalCost.toVariant(), invoices.value(0)});
        for (const QVariantList& v : invoiceTotals)
            db::execute(QStringLiteral("UPDATE Invoice SET Subtotal = ?, Total = ?, TotalCost = ? WHERE ID = ?"), v);
        // Recomputed inside the transaction, after the order lines' shipped yards went down.
        UpdateOrderStatus(static_cast<int>(s.order));
        t.commit();
    } catch (const Refused& r) {
        // The transaction is left without commit; exceptions other than Refused, such as
        // db::DbError, pass to the caller.
        return r.outcome();
    }
    return {};
}

} // namespace shipping
