/*
 * Checks and stores an order draft. checkOrder refuses a missing permission, a missing required
 * field, a figure too large for its column, or a direct sale that fails its rules. saveOrder then,
 * in one transaction, claims the order row, approves any requisition, refuses removing a line
 * still named elsewhere, reads the stock reserved before, and writes the header. It then replaces
 * every line, renumbers dependent rows and posts the reservation difference. Finally it posts the
 * direct-sale invoice or the down payment, updates status and invoices, and commits. Any Refused
 * thrown on the way skips the commit and is returned as the outcome.
 */
#include "OrderSave.h"

#include "Db.h"
#include "DirectSale.h"
#include "Helpers.h"
#include "InvoiceTotals.h"
#include "MainMod.h"
#include "Money.h"
#include "OrderStatus.h"
#include "OrderLineNumbers.h"
#include "OrderText.h"
#include "Permissions.h"
#include "Row.h"
#include "RowVersion.h"
#include "StockReservation.h"
#include "Values.h"

#include <QDateTime>

#include <map>

namespace orders {

namespace {

// Null unless detail::setAfterLinesHook sets it. When set, it runs once per save after the lines
// are written and renumbered, before stock is posted.
void (*afterLinesHook)() = nullptr;

QVariant moneyOf(const QString& text)
{
    return MoneyOrZero(text).toVariant();
}

// The first figure of the order its column cannot hold, refused; done when every one fits. checkOrder runs it
// before anything is written, so a line or total too large is never stored as 0.
Outcome checkAmounts(const OrderDraft& d)
{
    // The message shows the text of the first figure that does not fit.
    const auto tooLarge = [](const QString& text) {
        return Outcome::refused(kAmountTooLarge.arg(text), kSaveFailedTitle, Prompter::Icon::Warning);
    };
    const OrderHeader& h = d.header;
    // Header figures and line money are checked as text through IsOutOfRange; quantities, shipped,
    // weights and yards are checked as parsed numbers against the amount column.
    for (const QString* text : {&h.freight, &h.misc, &h.discountPercent, &h.taxPercent, &h.subTotal, &h.total,
                                &h.totalCost, &h.payment})
        if (IsOutOfRange(*text))
            return tooLarge(*text);
    for (const OrderLine& l : d.lines) {
        for (Col c : {Col::PriceEach, Col::PriceExt, Col::CostEach, Col::CostExt})
            if (IsOutOfRange(l[c]))
                return tooLarge(l[c]);
        for (Col c : {Col::Qty, Col::Shipped, Col::WeightEach, Col::WeightExt, Col::YardsPerRoll})
            if (!column::kAmount.holds(l.number(c)))
                return tooLarge(l[c]);
    }
    return {};
}

QVariant dateOrNull(const QString& text)
{
    const QDate d = ParseShortDate(text);
    // An empty or unreadable date becomes a typed null date, so the column gets NULL instead of a
    // bad value.
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

qint64 writeHeader(const OrderDraft& d, const QString& status, const QDate& today)
{
    const OrderHeader& h = d.header;
    // The single timestamp used for EditedDate and, on a new order, EnteredDate, so both carry the
    // same instant.
    const QDateTime now = QDateTime::currentDateTime();
    // Without a ship-from name, all five ship-from columns are written empty, wiping any address
    // parts left in the draft.
    const bool shipFrom = !h.shipFrom.isEmpty();
    db::Row row(QStringLiteral("Orders"));
    // SalesRep is written only when both the name and the id are present. DateAdded is set to
    // today on every save, not only on insert. SubTotal and Total are rounded to 2 places; the
    // other charges are not.
    row.set(QStringLiteral("Status"), status)
        .set(QStringLiteral("EditedBy"), gUserName)
        .set(QStringLiteral("EditedDate"), now)
        .set(QStringLiteral("Customer"), h.customer)
        .set(QStringLiteral("Location"), h.location)
        .keepIfEmpty(QStringLiteral("FOB"), h.fob)
        .keepIfEmpty(QStringLiteral("OrderNumber"), h.orderNumber)
        .keepIfEmpty(QStringLiteral("Terms"), h.terms)
        .keepIfEmpty(QStringLiteral("SalesType"), h.salesType)
        .setIf(!h.salesRep.isEmpty() && !h.salesRepId.isEmpty(), QStringLiteral("SalesRep"), h.salesRepId.toLongLong())
        .set(QStringLiteral("OrderDate"), h.orderDate)
        .set(QStringLiteral("ShipDate"), db::textOrEmpty(h.shipDate))
        .set(QStringLiteral("RequestedShipDate"), h.requestedShipDate)
        .keepIfEmpty(QStringLiteral("RequestedDeliveryDate"), h.reqDeliveryDate)
        .keepIfEmpty(QStringLiteral("ETA"), h.eta)
        .set(QStringLiteral("OrderType"), db::textOrEmpty(h.orderType))
        .keepAddressIfEmpty(QStringLiteral("ShipTo"), {h.shipTo, h.shipAddress1, h.shipAddress2, h.shipCity, h.shipState, h.shipZip})
        .keepIfEmpty(QStringLiteral("ShipToContact"), h.shipContact)
        .keepIfEmpty(QStringLiteral("ShipToPhone"), h.shipPhone)
        .keepIfEmpty(QStringLiteral("ShipToFax"), h.shipFax)
        .keepAddressIfEmpty(QStringLiteral("BillTo"), {h.billTo, h.billAddress1, h.billAddress2, h.billCity, h.billState, h.billZip})
        .keepIfEmpty(QStringLiteral("BillToContact"), h.billContact)
        .keepIfEmpty(QStringLiteral("BillToPhone"), h.billPhone)
        .keepIfEmpty(QStringLiteral("BillToFax"), h.billFax)
        .set(QStringLiteral("FreightTerms"), h.freightTerms)
        .keepIfEmpty(QStringLiteral("TPBillTo"), h.tpBillTo)
        .keepIfEmpty(QStringLiteral("TPBillToA1"), h.tpBillToA1)
        .keepIfEmpty(QStringLiteral("TPBillToA2"), h.tpBillToA2)
        .keepIfEmpty(QStringLiteral("TPBillToCity"), h.tpBillToCity)
        .keepIfEmpty(QStringLiteral("TPBillToState"), h.tpBillToState)
        .keepIfEmpty(QStringLiteral("TPBillToZip"), h.tpBillToZip)
        .keepIfEmpty(QStringLiteral("TPContact"), h.tpContact)
        .keepIfEmpty(QStringLiteral("TPPhone"), h.tpPhone)
        .keepIfEmpty(QStringLiteral("TPFax"), h.tpFax)
        .keepIfEmpty(QStringLiteral("TPAcctNo"), h.acctNo)
        .set(QStringLiteral("DateAdded"), today)
        .keepIfEmpty(QStringLiteral("ShipMethod"), h.shipMethod)
        .set(QStringLiteral("Freight"), moneyOf(h.freight))
        .set(QStringLiteral("Miscellaneous"), moneyOf(h.misc))
        .set(QStringLiteral("DiscountPercent"), ValueOrZero(h.discountPercent))
        .set(QStringLiteral("TaxPercent"), ValueOrZero(h.taxPercent))
        .set(QStringLiteral("SubTotal"), MoneyOrZero(h.subTotal).rounded(2).toVariant())
        .set(QStringLiteral("Total"), MoneyOrZero(h.total).rounded(2).toVariant())
        .set(QStringLiteral("Memo"), db::textOrEmpty(h.memo))
        .set(QStringLiteral("Memo2"), db::textOrEmpty(h.memo2))
        .set(QStringLiteral("InvoiceMemo"), db::textOrEmpty(h.invoiceMemo))
        .set(QStringLiteral("TotalCost"), moneyOf(h.totalCost))
        .keepIfEmpty(QStringLiteral("ProductCategory"), h.productCategory)
        .set(QStringLiteral("DirectSale"), (h.directSale || h.storedDirectSale) ? 1 : 0)
        .set(QStringLiteral("ShipFrom"), shipFrom ? h.shipFrom : QStringLiteral(""))
        .set(QStringLiteral("ShipFromAddress"), shipFrom ? db::textOrEmpty(h.shipFromAddress) : QStringLiteral(""))
        .set(QStringLiteral("ShipFromCity"), shipFrom ? db::textOrEmpty(h.shipFromCity) : QStringLiteral(""))
        .set(QStringLiteral("ShipFromState"), shipFrom ? db::textOrEmpty(h.shipFromState) : QStringLiteral(""))
        .set(QStringLiteral("ShipFromZip"), shipFrom ? db::textOrEmpty(h.shipFromZip) : QStringLiteral(""));
    // A new order is inserted, with EnteredBy and EnteredDate, and its new id is returned for the
    // lines and payments.
    if (d.isNew()) {
        row.set(QStringLiteral("EnteredBy"), gUserName).set(QStringLiteral("EnteredDate"), now);
        return row.insert();
    }
    const qint64 id = h.id.toLongLong();
    // No row updated means the order was deleted since it was opened, so the save is refused.
    if (row.update(id) == 0)
        throw Refused(Outcome::refused(kOrderGone.arg(id), kSaveFailedTitle, Prompter::Icon::Warning));
    return id;
}

// The yards shipped on each stored line as the database holds them now, by index of d.loaded. The order row
// is claimed first, so a shipment saved meanwhile has either landed already (and the claim refused) or waits.
std::map<int, double> shippedNow(const OrderDraft& d, qint64 id)
{
    std::map<int, double> out;
    if (d.isNew())
        return out;
    std::map<qint64, double> byNumber;
    db::Query q(QStringLiteral("SELECT ItemNumber, Shipped FROM OrderItems WHERE OrderID = ?"), {id});
    q.exec();
    while (q.next())
        byNumber[db::integer(q.value(0))] = db::number(q.value(1));
    for (size_t i = 0; i < d.loaded.size(); ++i) {
        // Stored line i is matched by the number it was opened with. A line no longer stored gets
        // no entry, and writeLines then keeps the draft's figure for it.
        const auto it = byNumber.find(static_cast<qint64>(d.loaded[i].number(Col::Line)));
        if (it != byNumber.end())
            out[static_cast<int>(i)] = it->second;
    }
    return out;
}

// Takes the stored order for this save, as long as it is still the order the window opened.
void claimOrder(const OrderDraft& d)
{
    if (d.isNew())
        return;
    // The draft's rowVersion is checked here; a changed or deleted order is refused with the
    // matching message.
    db::claimForSave(db::Document::Order, d.header.id.toLongLong(), d.rowVersion,
                     {kOrderChanged, kOrderGone, kSaveFailedTitle});
}

// The stored line numbers as opened, and the number each stored line the save keeps is written under.
orderlines::Renumbering lineMoves(const OrderDraft& d)
{
    orderlines::Renumbering out;
    for (const OrderLine& l : d.loaded)
        out.stored.push_back(static_cast<int>(l.number(Col::Line)));
    for (const OrderLine& l : d.lines)
        if (l.origin >= 0 && l.origin < static_cast<int>(d.loaded.size()))
            out.kept[out.stored[static_cast<size_t>(l.origin)]] = static_cast<int>(l.number(Col::Line));
    return out;
}

// A stored line removed while a shipment or a scan still names it is refused: those rows would name another
// line, or none.
void refuseRemovedLineInUse(const OrderDraft& d, const orderlines::Renumbering& moves)
{
    if (d.isNew())
        return;
    const qint64 id = d.header.id.toLongLong();
    // removedLineInUse gives 0 when no removed line is still named.
    if (const int line = orderlines::removedLineInUse(id, moves); line != 0)
        throw Refused(Outcome::refused(kLineInUse.arg(line).arg(id), kSaveFailedTitle, Prompter::Icon::Warning));
}

// The requisition the order is made from is approved once: when it was converted or denied meanwhile on
// another workstation, nothing is saved.
void approveRequisition(const OrderDraft& d)
{
    if (d.requisitionId.isEmpty())
        return;
    // The status test is part of the update. No row changed means the requisition had already left
    // that status, and the save is refused before the header or lines are written.
    if (db::execute(QStringLiteral("UPDATE OrderReqs SET Status = ? WHERE ID = ? AND Status = ?"),
                    {kApproved, d.requisitionId.toLongLong(), kRequisitionStatus})
        == 0)
        throw Refused(Outcome::refused(kRequisitionSettled.arg(d.requisitionId), kSaveFailedTitle, Prompter::Icon::Warning));
}

void writeLines(const OrderDraft& d, qint64 id, const std::map<int, double>& shipped, bool shipsInFull)
{
    // Every stored line of the order is deleted and the draft's lines are inserted in their place.
    db::execute(QStringLiteral("DELETE FROM OrderItems WHERE OrderID = ?"), {id});
    static const QString head = QStringLiteral(
        "INSERT INTO OrderItems (OrderID, ItemNumber, ItemName, VendorPartNumber, ItemDescription, Quantity, Shipped, "
        "PriceEach, PriceExt, WeightEach, WeightExt, Item, CostEach, CostExt, Category, YardsPerRoll, PromiseDate, "
        "ItemStatus, ExpectedShipDate) VALUES ");
    // With 19 values per row, each statement binds at most 475 values. For example, 60 lines go in
    // as statements of 25, 25 and 10 rows.
    constexpr int kRowsPerStatement = 25;
    for (size_t first = 0; first < d.lines.size(); first += kRowsPerStatement) {
        const size_t last = std::min(d.lines.size(), first + kRowsPerStatement);
        QStringList rows;
        QVariantList values;
        for (size_t i = first; i < last; ++i) {
            const OrderLine& l = d.lines[i];
            double s = l.number(Col::Shipped);
            const auto it = shipped.find(l.origin);
            // Except for a direct sale, a stored line takes the yards shipped as the database
            // holds them now, so a shipment posted after the window opened is not overwritten. New
            // and copied lines keep the draft's figure.
            if (!shipsInFull && l.origin >= 0 && it != shipped.end())
                s = it->second;
            const int item = l.itemId();
            rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            values << id << static_cast<qint64>(l.number(Col::Line)) << db::textOrEmpty(l[Col::Item]) << db::textOrEmpty(l[Col::PartNo])
                   << db::textOrEmpty(l[Col::Description]) << l.number(Col::Qty) << s << moneyOf(l[Col::PriceEach])
                   << moneyOf(l[Col::PriceExt]) << l.number(Col::WeightEach) << l.number(Col::WeightExt)
                   << (item != 0 ? QVariant(item) : QVariant(QMetaType(QMetaType::Int))) << moneyOf(l[Col::CostEach])
                   << moneyOf(l[Col::CostExt]) << db::textOrEmpty(l[Col::Category]) << l.number(Col::YardsPerRoll)
                   << dateOrNull(l[Col::PromiseDate]) << db::textOrEmpty(l[Col::ItemStatus]) << dateOrNull(l[Col::ExpShip]);
        }
        db::execute(head + rows.join(QStringLiteral(", ")), values);
    }
}

void writeDownPayment(const OrderDraft& d, qint64 id)
{
    const OrderHeader& h = d.header;
    const QVariant amount = moneyOf(h.payment);
    // An existing down payment row is updated even when the amount is now 0; a new row is added
    // only for a non-zero amount.
    if (!h.downPaymentId.isEmpty()) {
        // Only the order's own row: a down payment belongs to the order it was taken on.
        db::execute(QStringLiteral("UPDATE SODownPayment SET Amount = ?, PaymentMethod = ?, CheckNo = ? "
                                   "WHERE ID = ? AND OrderID = ?"),
                    {amount, db::textOrEmpty(h.paymentType), db::textOrEmpty(h.checkNumber), h.downPaymentId.toLongLong(), id});
        return;
    }
    // The amount the box denotes ("$1,000.00" is a thousand, as the payment box accepts it).
    if (ValueOrZero(h.payment) == 0)
        return;
    db::Row(QStringLiteral("SODownPayment"))
        .set(QStringLiteral("OrderID"), id)
        .set(QStringLiteral("Amount"), amount)
        .set(QStringLiteral("PaymentMethod"), db::textOrEmpty(h.paymentType))
        .set(QStringLiteral("CheckNo"), db::textOrEmpty(h.checkNumber))
        .insert();
}

} // namespace

namespace detail {
void setAfterLinesHook(void (*hook)())
{
    afterLinesHook = hook;
}
} // namespace detail

Outcome checkOrder(const OrderDraft& d, bool shipNow)
{
    const OrderHeader& h = d.header;
    // The order of checks sets which message the user sees first. Each required-field refusal
    // names the control to focus, in the order customer, freight terms, location, lines, freight.
    if (shipNow && h.directSale)
        return Outcome::refused(kNoShipDirect, kNoShipDirectTitle);
    if (!HasPermission(kPermission))
        return Outcome::refused(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
    if (h.customer.isEmpty() || h.customer == kAddNewCustomer)
        return Outcome::refused(kRequired, kRequiredTitle, Prompter::Icon::None, QStringLiteral("cmbCustomer"));
    if (h.freightTerms.isEmpty())
        return Outcome::refused(kRequired, kRequiredTitle, Prompter::Icon::None, QStringLiteral("cmbFreight"));
    if (h.location.isEmpty())
        return Outcome::refused(kRequired, kRequiredTitle, Prompter::Icon::None, QStringLiteral("cmbLocationOE"));
    if (d.lines.empty())
        return Outcome::refused(kRequired, kRequiredTitle, Prompter::Icon::None, QStringLiteral("cmbItem"));
    // The freight box must hold text, even "0", although the totals count an empty charge as 0.
    if (h.freight.isEmpty())
        return Outcome::refused(kRequired, kRequiredTitle, Prompter::Icon::None, QStringLiteral("txtFreight"));
    if (const Outcome amounts = checkAmounts(d); !amounts)
        return amounts;
    // Direct-sale rules run last, only after every general check has passed.
    if (h.directSale)
        return checkDirectSale(d);
    return {};
}

SaveResult saveOrder(const OrderDraft& given, bool shipNow, const QDate& today)
{
    SaveResult result;
    // The checks are repeated here, so a caller need not run checkOrder first.
    result.outcome = checkOrder(given, shipNow);
    if (!result.outcome)
        return result;
    // A copy, so prepareDirectSale's changes never reach the caller's draft.
    OrderDraft d = given;
    const bool directSale = d.header.directSale;
    if (directSale)
        prepareDirectSale(d);
    const bool wasNew = d.isNew();
    // A new order, or one with a blank status, is saved as "Open".
    const QString status = wasNew || d.header.status.isEmpty() ? kOpen : d.header.status;
    try {
        db::Transaction t;
        // The order row first, as every save that touches an order does: two saves of one order, or an
        // order save and a shipment of it, meet here one after the other. What it reserves is read as
        // stored, before and after: the figures move by that difference, whatever the window loaded.
        claimOrder(d);
        // The requisition next: two workstations converting it meet here, and the second is refused.
        approveRequisition(d);
        // Worked out from the snapshot before anything is written, and used both for the in-use
        // check and for the renumbering.
        const orderlines::Renumbering moves = lineMoves(d);
        refuseRemovedLineInUse(d, moves);
        // A new order starts from nothing reserved.
        const Reserved before = wasNew ? Reserved{} : stock::orderReservation(d.header.id.toLongLong());
        const qint64 id = writeHeader(d, status, today);
        // Read after the claim and before writeLines deletes the stored lines, so the current
        // shipped figures are still there.
        const std::map<int, double> shipped = shippedNow(d, id);
        writeLines(d, id, shipped, directSale);
        // Renumbering runs only for a stored order whose moves do not keep every line.
        if (!wasNew && !moves.keepsEveryLine())
            orderlines::renumber(id, moves);
        if (afterLinesHook)
            afterLinesHook();
        // Only the difference between the reservation before and after is posted, with an entry or
        // edit note naming the order.
        stock::post(stock::reservationMoves(before, stock::orderReservation(id), (wasNew ? kNoteEntry : kNoteEdit).arg(id)), today);
        // A direct sale posts its invoice instead of writing a down payment.
        if (directSale)
            result.invoiceId = postDirectSale(d, id, today).invoiceId;
        else
            writeDownPayment(d, id);
        // A void order keeps its status; invoices are recalculated on every save.
        if (status != kVoid)
            UpdateOrderStatus(static_cast<int>(id));
        RecalcOrderInvoices(static_cast<int>(id));
        t.commit();
        // Set only after commit, so a refused save returns no order id.
        result.orderId = id;
    } catch (const Refused& r) {
        result.outcome = r.outcome();
    }
    return result;
}

} // namespace orders
