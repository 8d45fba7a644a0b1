/*
 * Saves a shipment draft, whether new, edited or a reversal, together with its invoice in one
 * database transaction. saveShipment checks permission, required fields, typed roll yards and
 * column ranges before the transaction opens. Inside it, it locks the order, checks its status and
 * line version, claims the shipment at its opened version, then writes the shipment, its lines and
 * details, and books the rolls. Order lines and stock move by the difference between storedLines
 * read before and after the writes, so the stored rows, not the grid, decide the amounts. The
 * invoice and any down payment follow, and a Refused thrown anywhere returns its outcome without a
 * commit.
 */
#include "ShipmentSave.h"

#include "Db.h"
#include "Helpers.h"
#include "InvoiceRows.h"
#include "InvoiceTotals.h"
#include "MainMod.h"
#include "Money.h"
#include "OrderLineNumbers.h"
#include "OrderStatus.h"
#include "Permissions.h"
#include "OrderReservation.h"
#include "Row.h"
#include "RowVersion.h"
#include "ShipmentRollLines.h"
#include "ShipmentRows.h"
#include "StockFigures.h"
#include "Values.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <map>

namespace shipping {

namespace {

QVariant numberOf(const QString& text)
{
    return ValueOrZero(text);
}

Money moneyOf(const QString& text)
{
    return MoneyOrZero(text);
}

// The first figure of the shipment its column cannot hold (an amount, or the yards of a line and their cost),
// refused before anything is written; done when every one fits.
Outcome checkAmounts(const ShipmentDraft& d)
{
    const ShipmentHeader& h = d.header;
    const auto tooLarge = [](const QString& text) {
        return Outcome::refused(kAmountTooLarge.arg(text), kSaveFailedTitle, Prompter::Icon::Warning);
    };
    // The header figures are checked as text in this order, and the first that is out of range is
    // named.
    for (const QString* text : {&h.freight, &h.misc, &h.discount, &h.tax, &h.subtotal, &h.total, &h.weight, &h.totalCost})
        if (IsOutOfRange(*text))
            return tooLarge(*text);
    for (const ShipRow& r : d.rows) {
        const double q = r.number(Col::ThisShipment);
        // Both the yards and their extended cost must fit, since writeLines stores Qty and Qty ×
        // CostEach.
        if (!column::kAmount.holds(q) || !column::kAmount.holds(q * r.number(Col::CostEach)))
            return tooLarge(r[Col::ThisShipment]);
    }
    return {};
}

// A draft without an id inserts a new row; otherwise the opened row is updated in place, and a
// count of 0 means it was deleted meanwhile.
qint64 writeShipment(const ShipmentDraft& d)
{
    const ShipmentHeader& h = d.header;
    db::Row row(QStringLiteral("Shipment"));
    // setIf leaves an empty figure out of the write. Revision is the opened revision plus one, or
    // 0 for a new shipment; e.g. a shipment opened at revision 2 is saved as 3.
    row.set(QStringLiteral("Customer"), h.customer)
        .set(QStringLiteral("EnteredBy"), gUserName)
        .set(QStringLiteral("ShipDate"), h.shipDate)
        .keepIfEmpty(QStringLiteral("FOB"), h.fob)
        .set(QStringLiteral("Freight"), moneyOf(h.freight).toVariant())
        .set(QStringLiteral("Miscellaneous"), moneyOf(h.misc).toVariant())
        .set(QStringLiteral("Location"), h.location)
        .keepIfEmpty(QStringLiteral("ShipMethod"), h.shipMethod)
        .keepAddressIfEmpty(QStringLiteral("ShipTo"), {h.shipTo, h.shipAddress1, h.shipAddress2, h.shipCity, h.shipState, h.shipZip})
        .keepAddressIfEmpty(QStringLiteral("BillTo"), {h.billTo, h.billAddress1, h.billAddress2, h.billCity, h.billState, h.billZip})
        .keepIfEmpty(QStringLiteral("TrackNumber"), h.trackNumber)
        .keepIfEmpty(QStringLiteral("Memo"), h.memo)
        .setIf(!h.tax.isEmpty(), QStringLiteral("TaxPercent"), numberOf(h.tax))
        .setIf(!h.discount.isEmpty(), QStringLiteral("DiscountPercent"), numberOf(h.discount))
        .setIf(!h.subtotal.isEmpty(), QStringLiteral("SubTotal"), moneyOf(h.subtotal).toVariant())
        .setIf(!h.total.isEmpty(), QStringLiteral("Total"), moneyOf(h.total).toVariant())
        .setIf(!h.weight.isEmpty(), QStringLiteral("Weight"), numberOf(h.weight))
        .setIf(!h.totalCost.isEmpty(), QStringLiteral("TotalCost"), moneyOf(h.totalCost).toVariant())
        .set(QStringLiteral("Skids"), db::textOrEmpty(h.skids))
        .set(QStringLiteral("Revision"), d.revision.isEmpty() ? 0 : static_cast<int>(LeadingNumber(d.revision)) + 1);
    if (d.id.isEmpty())
        return row.set(QStringLiteral("OrderID"), d.orderId()).insert();
    const qint64 id = static_cast<qint64>(LeadingNumber(d.id));
    if (row.update(id) == 0)
        throw Refused(Outcome::refused(kShipmentGone.arg(id), kSaveFailedTitle, Prompter::Icon::Warning));
    return id;
}

// Both tables are emptied for the shipment and filled again from the grid, so rows that are no
// longer on the grid disappear.
void writeLines(const ShipmentDraft& d, qint64 id)
{
    const qint64 order = d.orderId();
    db::execute(QStringLiteral("DELETE FROM ShipmentItems WHERE ShipmentID = ?"), {id});
    std::vector<ShipmentLineRow> lines;
    for (const ShipRow& r : d.rows) {
        const double q = r.number(Col::ThisShipment);
        // Only main rows with a nonzero This Shipment become ShipmentItems.
        if (!r.isMain() || q == 0)
            continue;
        lines.push_back({r.lineNumber(), q, static_cast<int>(r.number(Col::ItemId)), db::textOrEmpty(r[Col::ItemRoll]),
                         Money::fromDouble(q) * r.number(Col::CostEach)});
    }
    insertShipmentLines(id, order, lines);

    db::execute(QStringLiteral("DELETE FROM ShipmentItemsDetail WHERE ShipmentID = ?"), {id});
    std::vector<QVariantList> detail;
    int line = 0;
    for (const ShipRow& r : d.rows) {
        if (!r[Col::Line].isEmpty())
            line = r.lineNumber();
        const double rolls = r.number(Col::Rolls);
        // Rows without rolls write no detail; a main row with rolls writes one with an empty roll
        // and PO.
        if (rolls == 0)
            continue;
        // Roll number and PO are kept only on roll rows and never for a reversal, whose details
        // carry the yards alone.
        const bool roll = r[Col::Line].isEmpty() && !d.isReversal();
        detail.push_back({id, order, line, rolls, r.number(Col::YardsPerRoll), roll ? db::textOrEmpty(r[Col::ItemRoll]) : QString(""),
                          roll ? db::textOrEmpty(r[Col::PartPo]) : QString("")});
    }
    insertRows(QStringLiteral("ShipmentItemsDetail"),
               {QStringLiteral("ShipmentID"), QStringLiteral("OrderID"), QStringLiteral("OrderLineItem"), QStringLiteral("Rolls"),
                QStringLiteral("YardsPerRoll"), QStringLiteral("RollNumber"), QStringLiteral("PONumber")},
               detail);
}

// The yards each roll row of the draft carries, by roll number: what the roll held when it was loaded.
std::map<qint64, double> loadedYards(const ShipmentDraft& d)
{
    std::map<qint64, double> out;
    for (const ShipRow& r : d.rows) {
        double sn = 0;
        // A later row with the same roll number replaces the earlier row's yards.
        if (!r.isMain() && IsNumber(r[Col::ItemRoll], &sn))
            out[static_cast<qint64>(sn)] = r.number(Col::YardsPerRoll);
    }
    return out;
}

// Changes the roll only while it is booked on the given shipment; a roll on any other shipment is
// left as it is, and the count is not checked.
void unbook(qint64 sn, qint64 shipment)
{
    db::execute(QStringLiteral("UPDATE RollSN SET Shipped = 0, ShipmentID = NULL, ShipDate = NULL, RowVersion = RowVersion + 1 "
                               "WHERE ID = ? AND ShipmentID = ?"),
                {sn, shipment});
}

// Refuses a roll that cannot be booked on the shipment as loaded: shipped on another shipment, deleted, taken
// back from its receipt (it is on hand nowhere, so its yards cannot leave), at another location than the
// shipment ships from (its yards would leave one shelf and be taken off another),
// moved to another item (it would ship under a line of the item it was), or holding other yards than it did
// when it was loaded (split or measured again since).
[[noreturn]] void refuseRoll(qint64 sn, double loaded, qint64 loadedItem, const QString& shipFrom)
{
    // The checks run in this order and the first that applies names the reason; when none applies,
    // the yards are reported as changed.
    db::Query q(QStringLiteral("SELECT Shipped, ShipmentID, Deleted, Yards, Location, ItemID, Received FROM RollSN "
                               "WHERE ID = ?"),
                {sn});
    q.exec();
    if (!q.next())
        throw Refused(Outcome::refused(kRollDeleted.arg(sn), kRollChangedTitle, Prompter::Icon::Warning));
    if (db::flag(q.value(0)))
        throw Refused(Outcome::refused(kRollTaken.arg(sn).arg(db::numberText(q.value(1))), kRollTakenTitle,
                                       Prompter::Icon::Warning));
    if (db::flag(q.value(2)))
        throw Refused(Outcome::refused(kRollDeleted.arg(sn), kRollChangedTitle, Prompter::Icon::Warning));
    if (!db::flag(q.value(6)))
        throw Refused(Outcome::refused(kRollNotReceived.arg(sn), kRollChangedTitle, Prompter::Icon::Warning));
    const QString at = db::text(q.value(4));
    // Compared without case, so "main" and "MAIN" are the same location.
    if (at.compare(shipFrom, Qt::CaseInsensitive) != 0)
        throw Refused(Outcome::refused(kRollElsewhere.arg(sn).arg(at, shipFrom), kRollChangedTitle, Prompter::Icon::Warning));
    // A loadedItem of 0 skips the item check, as the guard in the booking update does.
    if (loadedItem != 0 && db::integer(q.value(5)) != loadedItem)
        throw Refused(Outcome::refused(kRollItemChanged.arg(sn), kRollChangedTitle, Prompter::Icon::Warning));
    throw Refused(Outcome::refused(kRollRemeasured.arg(sn).arg(db::numberText(q.value(3)), numberText(loaded)),
                                   kRollChangedTitle, Prompter::Icon::Warning));
}

// A reversal unbooks the draft's rolls from the reversed shipment and discards their scans.
// Otherwise an edit first unbooks the rolls no longer listed, and then every listed roll is booked
// by one conditional update.
void bookRolls(const ShipmentDraft& d, qint64 id)
{
    const QList<qint64> rolls = rollNumbers(d.rolls);
    if (d.isReversal()) {
        // The reversed shipment's id is the leading number of reversedFrom.
        const qint64 reversed = static_cast<qint64>(LeadingNumber(d.reversedFrom));
        for (qint64 sn : rolls) {
            unbook(sn, reversed);
            db::execute(QStringLiteral("UPDATE BCScanShipment SET Deleted = 1 WHERE SN = ?"), {sn});
        }
        return;
    }
    // Rolls taken off the shipment during an edit are no longer shipped on it.
    if (d.isEdit()) {
        // e.g. booked {5, 6} and now listed {6, 7}: 5 is unbooked here, and below 6 stays and 7 is
        // booked.
        for (qint64 sn : rollNumbers(d.bookedRolls))
            if (!rolls.contains(sn))
                unbook(sn, id);
    }
    const std::map<qint64, double> yards = loadedYards(d);
    for (qint64 sn : rolls) {
        // A roll already on this shipment stays; any other is booked only while it is on the shelf as it was
        // loaded: received, not shipped, not deleted, where the shipment ships from, its yards unchanged.
        const auto it = yards.find(sn);
        // Without a roll row for the roll, the yards flag passed below is 0 and the yards are not
        // compared.
        const double loaded = it != yards.end() ? it->second : 0;
        const auto item = d.rollItems.find(sn);
        const qint64 loadedItem = item != d.rollItems.end() ? item->second : 0;
        // Parameters in order: the shipment, the ship date, the roll, the shipment again for a
        // roll already booked on it, the location, the yards flag and the yards, and the item
        // twice for its guard; yards match within 0.00005.
        const int booked = db::execute(
            QStringLiteral("UPDATE RollSN SET Shipped = 1, ShipmentID = ?, ShipDate = ?, RowVersion = RowVersion + 1 "
                           "WHERE ID = ? AND ((Shipped = 1 AND ShipmentID = ?) OR (Shipped = 0 AND Deleted = 0 AND Received = 1 "
                           "AND Location = ? "
                           "AND (? = 0 OR ABS(COALESCE(Yards, 0) - ?) < 0.00005) AND (? = 0 OR COALESCE(ItemID, 0) = ?)))"),
            {id, d.header.shipDate, sn, id, d.header.location, it != yards.end() ? 1 : 0, loaded, loadedItem, loadedItem});
        // refuseRoll always throws, so the continue is reached only for a roll number absent from
        // RollSN.
        if (booked == 0) {
            if (!db::isNull(db::scalar(QStringLiteral("SELECT ID FROM RollSN WHERE ID = ?"), {sn})))
                refuseRoll(sn, loaded, loadedItem, d.header.location);
            continue; // no such roll, and none was loaded: nothing to book
        }
        // Scans are discarded for every booked roll, including one that was already on this
        // shipment.
        db::execute(QStringLiteral("UPDATE BCScanShipment SET Deleted = 1 WHERE SN = ?"), {sn});
    }
}

// A shipment's lines as stored: yards per order line, and yards per (item, ship-from location).
struct StoredLines {
    // byLine sums Qty per order line; byItem sums it per item and the shipment's location, leaving
    // out lines with item 0.
    std::map<int, double> byLine;
    stock::Reserved byItem;
};

// Reads the lines as stored. For an edit it is called before the writes, and always after them in
// the same transaction, so the difference is what this save changed.
StoredLines storedLines(qint64 shipment)
{
    StoredLines out;
    db::Query q(QStringLiteral("SELECT ShipmentItems.OrderLineItem, ShipmentItems.Item, ShipmentItems.Qty, Shipment.Location "
                               "FROM ShipmentItems INNER JOIN Shipment ON Shipment.ID = ShipmentItems.ShipmentID "
                               "WHERE ShipmentItems.ShipmentID = ?"),
                {shipment});
    q.exec();
    while (q.next()) {
        const double yards = db::number(q.value(2));
        out.byLine[static_cast<int>(db::integer(q.value(0)))] += yards;
        const int item = static_cast<int>(db::integer(q.value(1)));
        if (item != 0)
            out.byItem[{item, db::text(q.value(3))}] += yards;
    }
    return out;
}

double rounded(double yards)
{
    return std::round(yards * 10000.0) / 10000.0;
}

// The order lines' shipped yards move by what the shipment's stored lines shipped before and after the save.
void markOrderLines(const ShipmentDraft& d, const StoredLines& before, const StoredLines& after)
{
    // true marks lines shown on the window; lines found only in the stored rows are added as false
    // by emplace, which never overwrites a true.
    std::map<int, bool> lines;
    for (const ShipRow& r : d.rows)
        if (r.isMain())
            lines[r.lineNumber()] = true;
    for (const auto& [line, yards] : before.byLine)
        lines.emplace(line, false);
    for (const auto& [line, yards] : after.byLine)
        lines.emplace(line, false);
    const auto of = [](const std::map<int, double>& m, int line) {
        const auto it = m.find(line);
        return it != m.end() ? it->second : 0.0;
    };
    for (const auto& [line, onWindow] : lines) {
        // Example: 100 yards stored before and 150 after raises Shipped by 50; a line dropped from
        // the shipment, 100 before and none after, gives -100.
        const double amount = rounded(of(after.byLine, line) - of(before.byLine, line));
        // Window lines always get kLineStatus, even when their yards did not move; other lines are
        // written only when they did.
        if (onWindow)
            db::execute(QStringLiteral("UPDATE OrderItems SET ItemStatus = ?, Shipped = COALESCE(Shipped, 0) + ? "
                                       "WHERE OrderID = ? AND ItemNumber = ?"),
                        {kLineStatus, amount, d.orderId(), line});
        else if (amount != 0)
            db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = COALESCE(Shipped, 0) + ? "
                                       "WHERE OrderID = ? AND ItemNumber = ?"),
                        {amount, d.orderId(), line});
    }
}

// On hand leaves with what the stored lines ship, at the shipment's location; the order's reservation moves
// by what it reserves as stored before and after. Every stock row is moved, added when missing.
void postStock(const ShipmentDraft& d, qint64 id, const StoredLines& before, const StoredLines& after,
               const stock::Reserved& reservedBefore, const QDate& today)
{
    // The journal note names the shipment, with one text for an edit and another for a new entry.
    const QString note = (d.isEdit() ? kNoteEdit : kNoteEntry).arg(id);
    // change is after minus before per item and location; e.g. 200 before and 150 after gives -50,
    // posted as quantity +50 back on hand.
    stock::Reserved change = after.byItem;
    for (const auto& [key, yards] : before.byItem)
        change[key] -= yards;
    std::vector<stock::Posting> postings;
    for (const auto& [key, yards] : change) {
        const double amount = rounded(yards);
        if (amount == 0)
            continue;
        stock::Delta delta;
        delta.quantity = -amount;
        postings.push_back({key.first, key.second, delta, note, stock::Posting::Missing::AddRow});
    }
    // The reservation is read again now, after the writes, and compared with reservedBefore; its
    // moves join the on-hand postings in one post call.
    const auto reserved = stock::reservationMoves(reservedBefore, stock::orderReservation(d.orderId()), note, true);
    postings.insert(postings.end(), reserved.begin(), reserved.end());
    stock::post(postings, today);
}

// Terms come from the header when given, otherwise from the order; without a matching term the due
// date and the term columns are written as nulls.
qint64 writeInvoice(const ShipmentDraft& d, qint64 id, const QDate& today)
{
    const ShipmentHeader& h = d.header;
    QVariant termName, dueDays, discountDays, discount;
    {
        // Through the LEFT JOIN the order's row still returns when its terms match no Term,
        // leaving the name null and haveTerm false.
        db::Query q = h.terms.isEmpty()
                          ? db::Query(QStringLiteral("SELECT Term.Name, Term.DueDays, Term.DiscountDays, Term.Discount "
                                                     "FROM Orders LEFT JOIN Term ON Orders.Terms = Term.Name WHERE Orders.ID = ?"),
                                      {d.orderId()})
                          : db::Query(QStringLiteral("SELECT Name, DueDays, DiscountDays, Discount FROM Term WHERE Name = ?"),
                                      {h.terms});
        q.exec();
        if (q.next()) {
            termName = q.value(0);
            dueDays = q.value(1);
            discountDays = q.value(2);
            discount = q.value(3);
        }
    }
    const bool haveTerm = !db::isNull(termName);
    // The subtotal is rounded to cents, and the total is computed from that same figure.
    const Money subtotal = moneyOf(h.subtotal).rounded(2);
    const Money freight = moneyOf(h.freight);
    const Money misc = moneyOf(h.misc);
    const double tax = ValueOrZero(h.tax);
    const double disc = ValueOrZero(h.discount);
    db::Row row(QStringLiteral("Invoice"));
    // DueDate is the ship date plus the term's due days, e.g. 30 days after the ship date.
    row.set(QStringLiteral("InvoiceDate"), h.shipDate)
        .set(QStringLiteral("DueDate"), haveTerm ? QVariant(h.shipDate.addDays(db::integer(dueDays)))
                                                 : QVariant(QMetaType(QMetaType::QDate)))
        .set(QStringLiteral("Freight"), freight.toVariant())
        .set(QStringLiteral("Miscellaneous"), misc.toVariant())
        .set(QStringLiteral("Tax"), tax)
        .set(QStringLiteral("Discount"), disc)
        .set(QStringLiteral("Subtotal"), subtotal.toVariant())
        .set(QStringLiteral("Total"), InvoiceTotal(subtotal, freight, misc, disc, tax).toVariant())
        .set(QStringLiteral("Shipment"), id)
        .set(QStringLiteral("Customer"), h.customer)
        .set(QStringLiteral("TermName"), haveTerm ? QVariant(db::text(termName)) : QVariant(QMetaType(QMetaType::QString)))
        .set(QStringLiteral("TermDueDays"), haveTerm ? QVariant(db::integer(dueDays)) : QVariant(QMetaType(QMetaType::Int)))
        .set(QStringLiteral("TermDiscountDays"),
             haveTerm ? QVariant(db::integer(discountDays)) : QVariant(QMetaType(QMetaType::Int)))
        .set(QStringLiteral("TermDiscount"), haveTerm ? QVariant(db::number(discount)) : QVariant(QMetaType(QMetaType::Double)))
        .set(QStringLiteral("OrderID"), d.orderId())
        .set(QStringLiteral("MemoField"), db::textOrEmpty(h.memo))
        .set(QStringLiteral("TotalCost"), moneyOf(h.totalCost).toVariant())
        .set(QStringLiteral("Revision"), d.revision.isEmpty() ? 0 : static_cast<int>(LeadingNumber(d.revision)) + 1)
        .set(QStringLiteral("Printed"), 0);
    // Only the lowest invoice id of the shipment is rewritten; a first save inserts the invoice.
    const QVariant existing = db::scalar(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ? ORDER BY ID"), {id});
    qint64 invoice = 0;
    if (db::isNull(existing)) {
        invoice = row.insert(); // Paid stays empty until money is applied
    } else {
        invoice = existing.toLongLong();
        row.update(invoice);
    }
    // Set on every save, dated today rather than the ship date.
    db::execute(QStringLiteral("UPDATE Shipment SET Invoiced = 1, InvoiceDate = ? WHERE ID = ?"), {today, id});
    return invoice;
}

// Moves the order's oldest unmoved down payment, if there is one, into a payment receipt applied
// to the invoice; at most one is moved per save.
void moveDownPayment(const ShipmentDraft& d, qint64 invoice)
{
    qint64 downPayment = 0;
    Money amount;
    QString method, checkNo;
    {
        db::Query q(QStringLiteral("SELECT ID, Amount, PaymentMethod, CheckNo FROM SODownPayment "
                                   "WHERE OrderID = ? AND MovedToPayment = 0 ORDER BY ID"),
                    {d.orderId()});
        q.exec();
        if (!q.next())
            return;
        downPayment = q.value(0).toLongLong();
        amount = db::money(q.value(1));
        method = db::text(q.value(2));
        checkNo = db::text(q.value(3));
    }
    // Moved once: another workstation shipping the same order at the same moment finds it moved.
    if (db::execute(QStringLiteral("UPDATE SODownPayment SET MovedToPayment = 1 WHERE ID = ? AND MovedToPayment = 0"),
                    {downPayment})
        == 0)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // The receipt is dated the ship date, entered now, and carries the down payment's amount,
    // method and check number.
    const qint64 receipt = db::Row(QStringLiteral("ReceivePayment"))
                               .set(QStringLiteral("EnteredBy"), gUserName)
                               .set(QStringLiteral("EnteredDate"), now)
                               .set(QStringLiteral("EditedBy"), gUserName)
                               .set(QStringLiteral("EditedDate"), now)
                               .set(QStringLiteral("Customer"), d.header.customer)
                               .set(QStringLiteral("PaymentDate"), d.header.shipDate)
                               .set(QStringLiteral("Amount"), amount.toVariant())
                               .set(QStringLiteral("PaymentMethod"), method)
                               .set(QStringLiteral("ReferenceNumber"), checkNo)
                               .set(QStringLiteral("Note"), kDownPaymentNote)
                               .insert();
    // The invoice's row is this transaction's already (written above): raising its Paid here takes no new lock.
    billing::PaymentRow payment;
    // The payment ties the invoice to the new receipt.
    payment.invoice = invoice;
    payment.receivePaymentId = receipt;
    payment.entryDate = d.header.shipDate;
    payment.amount = amount;
    payment.method = method;
    payment.checkNumber = checkNo;
    payment.customer = d.header.customer;
    billing::insertPayment(payment);
}

} // namespace

// Refusals before the transaction write nothing; shipmentId and invoiceId are set only after the
// commit, so a refused save leaves them unset.
SaveResult saveShipment(const ShipmentDraft& d, const QDate& today)
{
    SaveResult result;
    if (!HasPermission(kPermission)) {
        result.outcome = Outcome::refused(kNoPermission, kNoPermissionTitle, Prompter::Icon::Warning);
        return result;
    }
    const ShipmentHeader& h = d.header;
    // A draft with no rows is refused as missing required fields.
    if (h.customer.isEmpty() || h.orderText.isEmpty() || h.location.isEmpty() || d.rows.empty()) {
        result.outcome = Outcome::refused(kRequired, kRequiredTitle);
        return result;
    }
    // The checks run in order and the first refusal is returned; a refused Outcome tests false.
    result.outcome = checkRollLines(d);
    if (!result.outcome)
        return result;
    result.outcome = checkAmounts(d);
    if (!result.outcome)
        return result;
    try {
        db::Transaction t;
        const qint64 order = d.orderId();
        // The order row first: two saves of the same order meet here, one after the other. The order is
        // shipped as it is stored now: not once it is void, its reservation where it is now.
        if (!db::touchRow(db::Document::Order, order))
            throw Refused(Outcome::refused(kOrderGone.arg(order), kSaveFailedTitle, Prompter::Icon::Warning));
        // Read after the order row is locked, so a void committed by another workstation first is
        // seen.
        if (db::text(db::scalar(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {order})) == orderstatus::kVoid)
            throw Refused(Outcome::refused(kOrderVoided.arg(order), kSaveFailedTitle, Prompter::Icon::Warning));
        // The lines are named by number: once one moved, the grid's numbers name other lines.
        if (orderlines::lineVersion(order) != d.lineVersion)
            throw Refused(Outcome::refused(kOrderLinesMoved.arg(order), kSaveFailedTitle, Prompter::Icon::Warning));
        // The order's ShipDate is stored as short date text.
        db::execute(QStringLiteral("UPDATE Orders SET ShipDate = ? WHERE ID = ?"), {ShortDate(h.shipDate), order});
        StoredLines before;
        if (!d.id.isEmpty()) {
            const qint64 opened = static_cast<qint64>(LeadingNumber(d.id));
            // Refuses with the given messages when the shipment was changed or deleted since it
            // was opened.
            db::claimForSave(db::Document::Shipment, opened, d.rowVersion, {kShipmentChanged, kShipmentGone, kSaveFailedTitle});
            // Only an edit reads the stored lines; a new shipment starts from none.
            before = storedLines(opened);
        }
        // Read before any write, so postStock moves the reservation by what this save changed.
        const stock::Reserved reservedBefore = stock::orderReservation(order);
        const qint64 id = writeShipment(d);
        // Lines and rolls are written before storedLines is read again, so after reflects this
        // save.
        writeLines(d, id);
        bookRolls(d, id);
        const StoredLines after = storedLines(id);
        markOrderLines(d, before, after);
        postStock(d, id, before, after, reservedBefore, today);
        const qint64 invoice = writeInvoice(d, id, today);
        moveDownPayment(d, invoice);
        // Recomputed last, after the lines, stock and invoice have been written.
        UpdateOrderStatus(static_cast<int>(order));
        t.commit();
        result.shipmentId = id;
        result.invoiceId = invoice;
    } catch (const Refused& r) {
        // A refusal found in the middle of the save: the transaction is rolled back and the outcome told.
        result.outcome = r.outcome();
    }
    return result;
}

} // namespace shipping
