#include "OrderLines.h"

#include "Db.h"
#include "Helpers.h"
#include "OrderPricing.h"
#include "OrderText.h"
#include "Prompter.h"
#include "Values.h"

#include <QDateTime>

#include <cmath>

namespace orders {

namespace {

bool isPartner(const QString& customer)
{
    return customer == kPartnerContract || customer == kPartnerResidential;
}

OrderLine lineFromEntry(const LineEntry& e, const QString& number, const QString& shipped)
{
    OrderLine l;
    l[Col::Line] = number;
    doclines::putEntry(l, e);
    l[Col::Description] = e.description;
    l[Col::Shipped] = shipped;
    l[Col::CostEach] = e.costEach;
    l[Col::Category] = e.category;
    l[Col::YardsPerRoll] = e.yardsPerRoll;
    l[Col::PromiseDate] = ShortDate(e.promiseDate);
    l[Col::ItemStatus] = e.itemStatus;
    l[Col::ExpShip] = ShortDate(e.expectedShipDate);
    // The extensions agree with the figures the line is stored with, however the entry was left.
    const double qty = LeadingNumber(e.qty);
    l[Col::PriceExt] = numberText(qty * ValueOrZero(e.priceEach));
    l[Col::WeightExt] = numberText(qty * LeadingNumber(e.weightEach));
    l[Col::CostExt] = numberText(qty * LeadingNumber(e.costEach));
    return l;
}

int indexOfLine(const std::vector<OrderLine>& lines, const QString& number)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i][Col::Line] == number)
            return static_cast<int>(i);
    return -1;
}

// Offers to keep a changed price as the customer's own price of the item.
void saveCustomerPrice(OrderDraft& d)
{
    const LineEntry& e = d.entry;
    if (!d.header.priceHistory || e.itemId.isEmpty() || LeadingNumber(e.priceEach) == d.rememberedPrice)
        return;
    if (!prompter().ask(kSetPrice, kSetPriceTitle))
        return;
    const QString column = isRegular(d.header.salesType) ? QStringLiteral("WarehousePrice") : QStringLiteral("FOBPrice");
    const QVariant price = Money::fromDouble(LeadingNumber(e.priceEach)).toVariant();
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 item = e.itemId.toLongLong();
    db::Transaction t;
    if (db::execute(QStringLiteral("UPDATE CustomerPriceHistory SET %1 = ?, Modified = ? WHERE Customer = ? AND ItemID = ?")
                        .arg(column),
                    {price, now, d.header.customer, item})
        == 0)
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, %1, Modified) VALUES (?, ?, ?, ?)")
                        .arg(column),
                    {d.header.customer, item, price, now});
    t.commit();
}

// After a line was placed: the retained price offered, the entry reset, the totals.
void commonTail(OrderDraft& d)
{
    saveCustomerPrice(d);
    applyPartnerLineDefaults(d);
    updateTotals(d);
}

bool writeBack(OrderDraft& d)
{
    LineEntry& e = d.entry;
    const int index = indexOfLine(d.lines, e.editingLine);
    if (index < 0)
        return false;
    OrderLine& line = d.lines[static_cast<size_t>(index)];
    if (line[Col::Item] == e.item && line[Col::Qty] == e.qty && line[Col::PriceEach] == e.priceEach
        && line[Col::PromiseDate] == ShortDate(e.promiseDate) && line[Col::ExpShip] == ShortDate(e.expectedShipDate)
        && line[Col::ItemStatus] == e.itemStatus) {
        prompter().tell(kNotChanged, kCannotChangeItemTitle);
        return false;
    }
    if (line[Col::Item] != e.item) {
        prompter().tell(kCannotChangeItem, kCannotChangeItemTitle);
        return false;
    }
    if (ValueOrZero(line[Col::Shipped]) > ValueOrZero(e.qty)) {
        prompter().tell(kQtyBelowShipped, kCannotChangeItemTitle);
        return false;
    }
    d.header.status = kOpen;
    const int origin = line.origin;
    // The item of a line is never replaced, so neither is what identifies it.
    LineEntry kept = e;
    kept.itemId = line[Col::ItemId];
    line = lineFromEntry(kept, e.editingLine, e.shipped);
    line.origin = origin;
    commonTail(d);
    return true;
}

void appendLine(OrderDraft& d)
{
    const QString number = d.lines.empty() ? QStringLiteral("1")
                                           : numberText(d.lines.back().number(Col::Line) + 1);
    d.lines.push_back(lineFromEntry(d.entry, number, QStringLiteral("0")));
    commonTail(d);
}

// Places the composed line: zero price confirmed, then written back or added.
bool placeLine(OrderDraft& d)
{
    LineEntry& e = d.entry;
    if (ValueOrZero(e.priceEach) == 0 && !prompter().ask(kZeroPrice, kZeroPriceTitle))
        return false;
    if (!e.editingLine.isEmpty())
        return writeBack(d);
    appendLine(d);
    return true;
}

// One line per active member of the kit, in item-name order, each the kit quantity rounded to a whole
// number (a half to even). A member that is the item of the last line is merged into it. Members are added
// as plain lines: a member that cannot be priced is offered at $0.00, and nothing expands a kit again.
bool expandKit(OrderDraft& d)
{
    LineEntry& e = d.entry;
    // No kit to expand: what was composed is a line short of its item, quantity or price, whatever the sale
    // type. Only a kit that would be expanded needs the sale type its members are priced by.
    if (e.kit.isEmpty() || e.qty.isEmpty() || !IsNumber(e.qty) || LeadingNumber(e.qty) == 0) {
        prompter().tell(kNotEnoughInfo, kNotEnoughInfoTitle);
        return false;
    }
    if (d.header.salesType.isEmpty()) {
        prompter().tell(kNoSaleType, kNoSaleTypeTitle);
        return false;
    }
    const double kitQty = std::nearbyint(ValueOrZero(e.qty));
    QStringList members;
    db::Query q(QStringLiteral("SELECT Item.Name FROM KitItems LEFT JOIN Item ON KitItems.ItemID = Item.ID "
                               "WHERE KitItems.KitName = ? AND Item.Inactive = 0 ORDER BY Item.Name"),
                {e.kit});
    q.exec();
    while (q.next())
        members << db::text(q.value(0));

    e.editingLine.clear(); // kit members are always new lines
    for (const QString& name : members) {
        if (!d.lines.empty() && d.lines.back()[Col::Item] == name) {
            OrderLine& last = d.lines.back();
            const double qty = last.number(Col::Qty) + kitQty;
            last[Col::Qty] = numberText(qty);
            last[Col::PriceExt] = numberText(last.number(Col::PriceEach) * qty);
            last[Col::CostExt] = numberText(last.number(Col::CostEach) * qty);
            last[Col::WeightExt] = numberText(last.number(Col::WeightEach) * qty);
            continue;
        }
        const QString kit = e.kit;
        chooseItem(d, name, true);
        e.kit = kit;
        e.qty = numberText(kitQty);
        if (e.priceEach.isEmpty())
            e.priceEach = QStringLiteral("0");
        quantityChanged(e);
        if (e.itemId.isEmpty())
            continue; // renamed or deleted meanwhile
        placeLine(d);
    }
    e.kit.clear();
    updateTotals(d);
    return true;
}

} // namespace

void quantityChanged(LineEntry& e)
{
    doclines::extendFigures(e);
    e.costExt = numberText(LeadingNumber(e.qty) * LeadingNumber(e.costEach));
}

void priceChanged(LineEntry& e)
{
    double price = 0;
    if (!IsNumber(e.priceEach, &price))
        return;
    e.priceExt = numberText(LeadingNumber(e.qty) * price);
}

void updateTotals(OrderDraft& d)
{
    OrderHeader& h = d.header;
    const double sub = doclines::columnTotal(d.lines, Col::PriceExt);
    h.totalWeight = numberText(doclines::columnTotal(d.lines, Col::WeightExt));
    h.subTotal = numberText(sub);
    h.totalCost = numberText(doclines::columnTotal(d.lines, Col::CostExt));
    const double total = (sub + ValueOrZero(h.freight) + ValueOrZero(h.misc) - ValueOrZero(h.discountPercent) / 100 * sub)
                         * (1 + ValueOrZero(h.taxPercent) / 100);
    h.total = numberText(total);
    // The balance follows the total as it changes, not only when the payment box is left.
    applyPayment(h);
}

PaymentCheck applyPayment(OrderHeader& h)
{
    double payment = 0;
    if (!h.payment.isEmpty() && !IsNumber(h.payment, &payment))
        return PaymentCheck::NotNumeric;
    const double total = LeadingNumber(h.total);
    if (payment != 0 && total < payment)
        return PaymentCheck::TooLarge;
    h.orderBalance = numberText(total - payment);
    return PaymentCheck::Accepted;
}

bool insertLine(OrderDraft& d)
{
    LineEntry& e = d.entry;
    if (e.item == kAddNewItem) {
        prompter().tell(kSelectItem, kSelectItemTitle);
        return false;
    }
    if (!d.header.status.isEmpty() && d.header.status != kOpen)
        reopenOrder(d);
    if (!d.header.status.isEmpty() && d.header.status != kOpen)
        return false;
    // A new line needs the item it names; a line written back keeps its own.
    if (doclines::isComplete(e) && (!e.editingLine.isEmpty() || !e.itemId.isEmpty()))
        return placeLine(d);
    return expandKit(d);
}

bool removeLine(OrderDraft& d, int index)
{
    if (d.entry.editingLine.isEmpty() || index < 0 || index >= static_cast<int>(d.lines.size()))
        return false;
    if (!d.isNew()) {
        db::Query q(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ?"), {d.header.id.toLongLong()});
        q.exec();
        while (q.next())
            if (db::number(q.value(0)) != 0) {
                prompter().tell(kCannotDelete, kCannotDeleteTitle);
                return false;
            }
    }
    if (!prompter().ask(kDeleteLine.arg(d.entry.editingLine), kDeleteLineTitle))
        return false;
    const OrderLine gone = d.lines[static_cast<size_t>(index)];
    if (!d.isNew() && gone.origin >= 0)
        d.removed.push_back(gone.origin);
    // The lines below move up and take the numbers of the rows they move into.
    QStringList numbers;
    for (const OrderLine& l : d.lines)
        numbers << l[Col::Line];
    d.lines.erase(d.lines.begin() + index);
    for (size_t i = 0; i < d.lines.size(); ++i)
        d.lines[i][Col::Line] = numbers[static_cast<qsizetype>(i)];
    applyPartnerLineDefaults(d);
    updateTotals(d);
    return true;
}

void selectLine(OrderDraft& d, int index)
{
    if (index < 0 || index >= static_cast<int>(d.lines.size()))
        return;
    const OrderLine& l = d.lines[static_cast<size_t>(index)];
    LineEntry& e = d.entry;
    doclines::takeLine(e, l);
    e.qtyAvail = availability(e.itemId, d.header.location);
    e.description = l[Col::Description];
    e.shipped = l[Col::Shipped];
    d.rememberedPrice = ValueOrZero(e.priceEach);
    e.costEach = l[Col::CostEach];
    e.costExt = l[Col::CostExt];
    e.category = l[Col::Category];
    e.yardsPerRoll = l[Col::YardsPerRoll];
    const QDate promise = ParseShortDate(l[Col::PromiseDate]);
    e.promiseDate = promise.isValid() ? promise : QDate::currentDate();
    e.itemStatus = l[Col::ItemStatus];
    const QDate exp = ParseShortDate(l[Col::ExpShip]);
    e.expectedShipDate = exp.isValid() ? exp : QDate::currentDate();
}

void clearLineEntry(OrderDraft& d)
{
    LineEntry& e = d.entry;
    e.editingLine.clear();
    e.qty = QStringLiteral("0");
    e.priceEach.clear();
    e.priceExt.clear();
    e.qtyAvail.clear();
    e.item.clear();
    e.description.clear();
    e.kit.clear();
    e.promiseDate = QDate::currentDate();
    e.expectedShipDate = QDate::currentDate();
    e.itemStatus.clear();
}

void applyPartnerLineDefaults(OrderDraft& d)
{
    LineEntry& e = d.entry;
    e.editingLine.clear();
    e.itemId.clear();
    e.item.clear();
    e.qty = QStringLiteral("0");
    quantityChanged(e);
    doclines::clearFigures(e);
    e.shipped.clear();
    e.qtyAvail.clear();
    e.category.clear();
    e.description.clear();
    e.yardsPerRoll.clear();
    e.promiseDate = d.header.requestedShipDate;
    if (isPartner(d.header.customer))
        e.itemStatus = kPartnerItemStatus;
    e.expectedShipDate = e.promiseDate;
}

bool reopenOrder(OrderDraft& d)
{
    if (!prompter().ask(kOpenQuestion, kOpenTitle))
        return false;
    d.reopenedVoid = d.header.status == kVoid;
    d.header.status = kOpen;
    d.directSaleBarred = true;
    d.readOnly = false;
    d.shippedLock = shippedWholeYards(d.lines) > 0;
    return true;
}

void resetOrderHeader(OrderDraft& d, const QDate& today)
{
    OrderHeader& h = d.header;
    d.ship = false;
    h.fob.clear();
    h.orderNumber.clear();
    h.terms.clear();
    h.salesRep.clear();
    h.salesRepId.clear();
    h.orderDate = today;
    h.shipMethod.clear();
    h.requestedShipDate = today;
    h.reqDeliveryDate.clear();
    h.shipDate.clear();
    h.eta.clear();
    const QString zero = QStringLiteral("0");
    h.totalWeight = zero;
    h.subTotal = zero;
    h.discountPercent = zero;
    h.misc = zero;
    h.taxPercent = zero;
    h.total = zero;
    h.orderType = kRegularOrderType;
    h.orderBalance = zero;
    for (QString* s : {&h.billTo, &h.billAddress1, &h.billAddress2, &h.billCity, &h.billState, &h.billZip, &h.billContact,
                       &h.billPhone, &h.billFax, &h.shipTo, &h.shipAddress1, &h.shipAddress2, &h.shipCity, &h.shipState,
                       &h.shipZip, &h.shipContact, &h.shipPhone, &h.shipFax, &h.memo, &h.invoiceMemo, &h.totalCost,
                       &h.productCategory, &h.freightTerms, &h.tpBillTo, &h.tpBillToA1, &h.tpBillToA2, &h.tpBillToCity,
                       &h.tpBillToState, &h.tpBillToZip, &h.tpContact, &h.tpPhone, &h.tpFax, &h.acctNo, &h.shipFrom,
                       &h.shipFromAddress, &h.shipFromCity, &h.shipFromState, &h.shipFromZip})
        s->clear();
    // A down payment the order holds records money received, not a default of the customer: its amount, type
    // and check number stay as they are (and so does its ID), so the next save and the shipment after it book
    // what was paid. A payment only typed on an order that holds none is emptied with the rest.
    if (h.downPaymentId.isEmpty()) {
        h.payment.clear();
        h.paymentType.clear();
        h.checkNumber.clear();
    }
    h.directSale = false;
    h.priceHistory = false;
    LineEntry& e = d.entry;
    e.description.clear();
    e.costExt.clear();
    e.costEach.clear();
    e.yardsPerRoll.clear();
}

void copyBilling(OrderHeader& h)
{
    h.shipFrom = h.billTo;
    h.shipFromAddress = h.billAddress1;
    h.shipFromCity = h.billCity;
    if (!h.billState.isEmpty())
        h.shipFromState = h.billState;
    h.shipFromZip = h.billZip;
}

} // namespace orders
