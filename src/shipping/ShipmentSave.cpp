#include "ShipmentSave.h"

#include "Db.h"
#include "Helpers.h"
#include "InvoiceRows.h"
#include "InvoiceTotals.h"
#include "MainMod.h"
#include "Money.h"
#include "OrderStatus.h"
#include "Permissions.h"
#include "Row.h"
#include "ShipmentRows.h"
#include "StockFigures.h"
#include "Values.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace shipping {

namespace {

// A refusal found in the middle of the save: the transaction is rolled back and the outcome told.
struct Refusal {
    Outcome outcome;
};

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
    for (const QString* text : {&h.freight, &h.misc, &h.discount, &h.tax, &h.subtotal, &h.total, &h.weight, &h.totalCost})
        if (IsOutOfRange(*text))
            return tooLarge(*text);
    for (const ShipRow& r : d.rows) {
        const double q = r.number(Col::ThisShipment);
        if (!column::kAmount.holds(q) || !column::kAmount.holds(q * r.number(Col::CostEach)))
            return tooLarge(r[Col::ThisShipment]);
    }
    return {};
}

QString plain(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

qint64 writeShipment(const ShipmentDraft& d)
{
    const ShipmentHeader& h = d.header;
    db::Row row(QStringLiteral("Shipment"));
    row.set(QStringLiteral("Customer"), h.customer)
        .set(QStringLiteral("EnteredBy"), gUserName)
        .set(QStringLiteral("ShipDate"), h.shipDate)
        .keepIfEmpty(QStringLiteral("FOB"), h.fob)
        .set(QStringLiteral("Freight"), moneyOf(h.freight).toVariant())
        .set(QStringLiteral("Miscellaneous"), moneyOf(h.misc).toVariant())
        .set(QStringLiteral("Location"), h.location)
        .keepIfEmpty(QStringLiteral("ShipMethod"), h.shipMethod)
        .keepIfEmpty(QStringLiteral("ShipTo"), h.shipTo)
        .keepIfEmpty(QStringLiteral("ShipToAddress1"), h.shipAddress1)
        .keepIfEmpty(QStringLiteral("ShipToAddress2"), h.shipAddress2)
        .keepIfEmpty(QStringLiteral("ShipToCity"), h.shipCity)
        .keepIfEmpty(QStringLiteral("ShipToState"), h.shipState)
        .keepIfEmpty(QStringLiteral("ShipToZip"), h.shipZip)
        .keepIfEmpty(QStringLiteral("BillTo"), h.billTo)
        .keepIfEmpty(QStringLiteral("BillToAddress1"), h.billAddress1)
        .keepIfEmpty(QStringLiteral("BillToAddress2"), h.billAddress2)
        .keepIfEmpty(QStringLiteral("BillToCity"), h.billCity)
        .keepIfEmpty(QStringLiteral("BillToState"), h.billState)
        .keepIfEmpty(QStringLiteral("BillToZip"), h.billZip)
        .keepIfEmpty(QStringLiteral("TrackNumber"), h.trackNumber)
        .keepIfEmpty(QStringLiteral("Memo"), h.memo)
        .setIf(!h.tax.isEmpty(), QStringLiteral("TaxPercent"), numberOf(h.tax))
        .setIf(!h.discount.isEmpty(), QStringLiteral("DiscountPercent"), numberOf(h.discount))
        .setIf(!h.subtotal.isEmpty(), QStringLiteral("SubTotal"), moneyOf(h.subtotal).toVariant())
        .setIf(!h.total.isEmpty(), QStringLiteral("Total"), moneyOf(h.total).toVariant())
        .setIf(!h.weight.isEmpty(), QStringLiteral("Weight"), numberOf(h.weight))
        .setIf(!h.totalCost.isEmpty(), QStringLiteral("TotalCost"), moneyOf(h.totalCost).toVariant())
        .set(QStringLiteral("Skids"), plain(h.skids))
        .set(QStringLiteral("Revision"), d.revision.isEmpty() ? 0 : static_cast<int>(LeadingNumber(d.revision)) + 1);
    if (d.id.isEmpty())
        return row.set(QStringLiteral("OrderID"), d.orderId()).insert();
    const qint64 id = static_cast<qint64>(LeadingNumber(d.id));
    if (row.update(id) == 0)
        throw Refusal{Outcome::refused(kShipmentGone.arg(id), kSaveFailedTitle, Prompter::Icon::Warning)};
    return id;
}

void writeLines(const ShipmentDraft& d, qint64 id)
{
    const qint64 order = d.orderId();
    db::execute(QStringLiteral("DELETE FROM ShipmentItems WHERE ShipmentID = ?"), {id});
    std::vector<ShipmentLineRow> lines;
    for (const ShipRow& r : d.rows) {
        const double q = r.number(Col::ThisShipment);
        if (!r.isMain() || q == 0)
            continue;
        lines.push_back({r.lineNumber(), q, static_cast<int>(r.number(Col::ItemId)), plain(r[Col::ItemRoll]),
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
        if (rolls == 0)
            continue;
        const bool roll = r[Col::Line].isEmpty() && !d.isReversal();
        detail.push_back({id, order, line, rolls, r.number(Col::YardsPerRoll), roll ? plain(r[Col::ItemRoll]) : QString(""),
                          roll ? plain(r[Col::PartPo]) : QString("")});
    }
    insertRows(QStringLiteral("ShipmentItemsDetail"),
               {QStringLiteral("ShipmentID"), QStringLiteral("OrderID"), QStringLiteral("OrderLineItem"), QStringLiteral("Rolls"),
                QStringLiteral("YardsPerRoll"), QStringLiteral("RollNumber"), QStringLiteral("PONumber")},
               detail);
}

QList<qint64> rollNumbers(const QStringList& rolls)
{
    QList<qint64> out;
    for (const QString& r : rolls) {
        double v = 0;
        if (IsNumber(r, &v) && !out.contains(static_cast<qint64>(v)))
            out << static_cast<qint64>(v);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void bookRolls(const ShipmentDraft& d, qint64 id)
{
    const QList<qint64> rolls = rollNumbers(d.rolls);
    if (d.isReversal()) {
        const qint64 reversed = static_cast<qint64>(LeadingNumber(d.reversedFrom));
        for (qint64 sn : rolls) {
            db::execute(QStringLiteral("UPDATE RollSN SET Shipped = 0, ShipmentID = NULL, ShipDate = NULL "
                                       "WHERE ID = ? AND ShipmentID = ?"),
                        {sn, reversed});
            db::execute(QStringLiteral("UPDATE BCScanShipment SET Deleted = 1 WHERE SN = ?"), {sn});
        }
        return;
    }
    // Rolls taken off the shipment during an edit are no longer shipped on it.
    if (d.isEdit()) {
        for (qint64 sn : rollNumbers(d.bookedRolls)) {
            if (rolls.contains(sn))
                continue;
            db::execute(QStringLiteral("UPDATE RollSN SET Shipped = 0, ShipmentID = NULL, ShipDate = NULL "
                                       "WHERE ID = ? AND ShipmentID = ?"),
                        {sn, id});
        }
    }
    for (qint64 sn : rolls) {
        const int booked = db::execute(QStringLiteral("UPDATE RollSN SET Shipped = 1, ShipmentID = ?, ShipDate = ? "
                                                      "WHERE ID = ? AND (Shipped = 0 OR ShipmentID = ?)"),
                                       {id, d.header.shipDate, sn, id});
        if (booked == 0) {
            db::Query q(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {sn});
            q.exec();
            if (q.next())
                throw Refusal{Outcome::refused(kRollTaken.arg(sn).arg(db::numberText(q.value(0))), kRollTakenTitle,
                                               Prompter::Icon::Warning)};
            continue; // no such roll: nothing to book
        }
        db::execute(QStringLiteral("UPDATE BCScanShipment SET Deleted = 1 WHERE SN = ?"), {sn});
    }
}

// The quantity each order line shipped as the shipment was last saved, by line number.
std::map<int, double> savedQuantities(const ShipmentDraft& d)
{
    std::map<int, double> out;
    for (const ShipRow& r : d.snapshot)
        if (r.isMain())
            out[r.lineNumber()] = r.number(Col::ThisShipment);
    return out;
}

void markOrderLines(const ShipmentDraft& d, const std::map<int, double>& saved)
{
    for (const ShipRow& r : d.rows) {
        if (!r.isMain())
            continue;
        double amount = r.number(Col::ThisShipment);
        if (d.isEdit()) {
            const auto it = saved.find(r.lineNumber());
            amount -= it != saved.end() ? it->second : 0;
        }
        db::execute(QStringLiteral("UPDATE OrderItems SET ItemStatus = ?, Shipped = COALESCE(Shipped, 0) + ? "
                                   "WHERE OrderID = ? AND ItemNumber = ?"),
                    {kLineStatus, amount, d.orderId(), r.lineNumber()});
    }
}

void postStock(const ShipmentDraft& d, qint64 id, const QString& orderLocation, const std::map<int, double>& saved,
               const QDate& today)
{
    const ShipmentHeader& h = d.header;
    const QString note = (d.isEdit() ? kNoteEdit : kNoteEntry).arg(id);
    using Key = std::pair<int, QString>;
    std::map<Key, stock::Delta> moves;
    std::vector<stock::JournalEntry> journal;
    const auto onHand = [&](int item, const QString& loc, double amount) {
        moves[{item, loc}].quantity += amount;
        if (amount != 0)
            journal.push_back({item, loc, amount, 0, 0, note});
    };
    const auto reserved = [&](int item, const QString& loc, double amount) {
        moves[{item, loc}].spokenFor += amount;
        if (amount != 0)
            journal.push_back({item, loc, 0, amount, 0, note});
    };
    // Every line that ships yards moves the stock, whether they come from the main row's own rolls or from
    // roll rows under it: the rolls booked here leave the shelf, and the order no longer reserves them.
    for (const ShipRow& r : d.rows) {
        if (!r.isMain())
            continue;
        const int item = static_cast<int>(r.number(Col::ItemId));
        const double q = r.number(Col::ThisShipment);
        const auto it = saved.find(r.lineNumber());
        const double old = d.isEdit() && it != saved.end() ? it->second : 0;
        if (q == 0 && old == 0)
            continue;
        if (!d.isEdit()) {
            onHand(item, h.location, -q);
            reserved(item, h.startLocation, -q);
            continue;
        }
        if (h.location == h.startLocation) {
            onHand(item, h.location, -(q - old));
            reserved(item, orderLocation, -(q - old));
        } else {
            onHand(item, h.startLocation, old);
            reserved(item, orderLocation, old);
            onHand(item, h.location, -q);
            reserved(item, orderLocation, -q);
        }
    }
    // Each stock row moves once, in ascending (item, location) order; a missing row is added first.
    for (const auto& [key, delta] : moves) {
        if (delta.isZero() || key.first == 0)
            continue;
        if (!stock::move(key.first, key.second, delta)) {
            stock::addRow(key.first, key.second);
            stock::move(key.first, key.second, delta);
        }
    }
    journal.erase(std::remove_if(journal.begin(), journal.end(), [](const stock::JournalEntry& e) { return e.item == 0; }),
                  journal.end());
    stock::journal(journal, today);
}

qint64 writeInvoice(const ShipmentDraft& d, qint64 id, const QDate& today)
{
    const ShipmentHeader& h = d.header;
    QVariant termName, dueDays, discountDays, discount;
    {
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
    const Money subtotal = moneyOf(h.subtotal).rounded(2);
    const Money freight = moneyOf(h.freight);
    const Money misc = moneyOf(h.misc);
    const double tax = ValueOrZero(h.tax);
    const double disc = ValueOrZero(h.discount);
    db::Row row(QStringLiteral("Invoice"));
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
        .set(QStringLiteral("MemoField"), plain(h.memo))
        .set(QStringLiteral("TotalCost"), moneyOf(h.totalCost).toVariant())
        .set(QStringLiteral("Revision"), d.revision.isEmpty() ? 0 : static_cast<int>(LeadingNumber(d.revision)) + 1)
        .set(QStringLiteral("Printed"), 0);
    const QVariant existing = db::scalar(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ? ORDER BY ID"), {id});
    qint64 invoice = 0;
    if (db::isNull(existing)) {
        invoice = row.insert(); // Paid stays empty until money is applied
    } else {
        invoice = existing.toLongLong();
        row.update(invoice);
    }
    db::execute(QStringLiteral("UPDATE Shipment SET Invoiced = 1, InvoiceDate = ? WHERE ID = ?"), {today, id});
    return invoice;
}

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

SaveResult saveShipment(const ShipmentDraft& d, const QDate& today)
{
    SaveResult result;
    if (!HasPermission(kPermission)) {
        result.outcome = Outcome::refused(kNoPermission, kNoPermissionTitle, Prompter::Icon::Warning);
        return result;
    }
    const ShipmentHeader& h = d.header;
    if (h.customer.isEmpty() || h.orderText.isEmpty() || h.location.isEmpty() || d.rows.empty()) {
        result.outcome = Outcome::refused(kRequired, kRequiredTitle);
        return result;
    }
    result.outcome = checkAmounts(d);
    if (!result.outcome)
        return result;
    try {
        db::Transaction t;
        const qint64 order = d.orderId();
        // The order row first: two saves of the same order meet here, one after the other.
        if (db::execute(QStringLiteral("UPDATE Orders SET ShipDate = ? WHERE ID = ?"), {ShortDate(h.shipDate), order}) == 0)
            throw Refusal{Outcome::refused(kOrderGone.arg(order), kSaveFailedTitle, Prompter::Icon::Warning)};
        const QString orderLocation = db::text(db::scalar(QStringLiteral("SELECT Location FROM Orders WHERE ID = ?"), {order}));
        const qint64 id = writeShipment(d);
        writeLines(d, id);
        bookRolls(d, id);
        const std::map<int, double> saved = savedQuantities(d);
        markOrderLines(d, saved);
        postStock(d, id, orderLocation, saved, today);
        const qint64 invoice = writeInvoice(d, id, today);
        moveDownPayment(d, invoice);
        UpdateOrderStatus(static_cast<int>(order));
        t.commit();
        result.shipmentId = id;
        result.invoiceId = invoice;
    } catch (const Refusal& r) {
        result.outcome = r.outcome;
    }
    return result;
}

} // namespace shipping
