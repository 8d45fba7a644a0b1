/*
 * Validates and posts a direct sale from one draft. checkDirectSale runs before anything is
 * written, and prepareDirectSale fills in the dates and shipped yards that the save stores.
 * postDirectSale then writes the shipment, invoice, payment and stock postings, reading each
 * line's Shipped column, so it relies on prepareDirectSale having copied Qty into it.
 */
#include "DirectSale.h"

#include "Helpers.h"
#include "InvoiceRows.h"
#include "Money.h"
#include "OrderText.h"
#include "RollItems.h"
#include "ShipmentRows.h"
#include "StockFigures.h"

namespace orders {

Outcome checkDirectSaleItems(const OrderDraft& d)
{
    QList<int> items;
    // Only lines with a nonzero quantity are handed on, so a zero-quantity line never blocks the
    // sale.
    for (const OrderLine& l : d.lines)
        if (l.number(Col::Qty) != 0)
            items << l.itemId();
    return rollitems::refuseStockedRollItems(items, kDirectSaleRollItems, QStringLiteral("chkDirectSale"));
}

Outcome checkDirectSale(const OrderDraft& d)
{
    // The item test runs first, so a refused roll item is reported before any payment problem.
    if (Outcome items = checkDirectSaleItems(d); !items)
        return items;
    const OrderHeader& h = d.header;
    if (h.payment.isEmpty() || h.paymentType.isEmpty())
        return Outcome::refused(kDirectRequired, kRequiredTitle, Prompter::Icon::None, QStringLiteral("txtPayment"));
    double payment = 0;
    if (!IsNumber(h.payment, &payment))
        return Outcome::refused(kPaymentNotNumeric, kInvalidEntry, Prompter::Icon::None, QStringLiteral("txtPayment"));
    // Half a cent of slack absorbs rounding: with a total of 100, a payment of 100.004 passes and
    // 100.01 is refused.
    if (payment > ValueOrZero(h.total) + 0.005)
        return Outcome::refused(kPaymentTooLarge, kInvalidEntry, Prompter::Icon::None, QStringLiteral("txtPayment"));
    if (!h.downPaymentId.isEmpty())
        return Outcome::refused(kDirectSaleDownPayment, kNoShipDirectTitle);
    return {};
}

void prepareDirectSale(OrderDraft& d)
{
    OrderHeader& h = d.header;
    h.requestedShipDate = h.orderDate;
    h.shipDate = ShortDate(h.orderDate);
    h.eta = ShortDate(h.orderDate);
    // Every line takes its ordered quantity, which postDirectSale later reads back as the yards
    // shipped and taken from stock.
    for (OrderLine& l : d.lines)
        l[Col::Shipped] = l[Col::Qty];
}

DirectSalePosting postDirectSale(const OrderDraft& d, qint64 id, const QDate& today)
{
    const OrderHeader& h = d.header;
    DirectSalePosting out;

    shipping::ShipmentRow s;
    s.orderId = id;
    s.customer = h.customer;
    s.location = h.location;
    s.shipDate = h.orderDate;
    s.fob = h.fob;
    s.freight = Money(); // the order's freight is billed on the invoice
    s.miscellaneous = MoneyOrZero(h.misc);
    s.shipTo = h.shipTo;
    s.shipToAddress1 = h.shipAddress1;
    s.shipToAddress2 = h.shipAddress2;
    s.shipToCity = h.shipCity;
    s.shipToState = h.shipState;
    s.shipToZip = h.shipZip;
    s.billTo = h.billTo;
    s.billToAddress1 = h.billAddress1;
    s.billToAddress2 = h.billAddress2;
    s.billToCity = h.billCity;
    s.billToState = h.billState;
    s.billToZip = h.billZip;
    s.taxPercent = ValueOrZero(h.taxPercent);
    s.discountPercent = ValueOrZero(h.discountPercent);
    // Subtotal and total are rounded to cents here, and the invoice copies these rounded values
    // instead of rereading the header.
    s.subTotal = MoneyOrZero(h.subTotal).rounded(2);
    s.total = MoneyOrZero(h.total).rounded(2);
    s.totalCost = MoneyOrZero(h.totalCost);
    s.memo = h.memo;
    s.weight = ValueOrZero(h.totalWeight);
    s.invoiced = true;
    s.invoiceDate = h.orderDate;
    // The shipment is written first because its ID keys the shipment lines, the invoice and the
    // stock note.
    out.shipmentId = shipping::insertShipment(s);

    std::vector<shipping::ShipmentLineRow> lines;
    for (const OrderLine& l : d.lines)
        lines.push_back({static_cast<int>(l.number(Col::Line)), l.number(Col::Shipped), l.itemId(), l[Col::Item],
                         MoneyOrZero(l[Col::CostExt])});
    shipping::insertShipmentLines(out.shipmentId, id, lines);

    billing::InvoiceRow inv;
    inv.shipment = out.shipmentId;
    inv.orderId = id;
    inv.customer = h.customer;
    inv.invoiceDate = h.orderDate;
    inv.dueDate = h.orderDate;
    inv.subTotal = s.subTotal;
    inv.freight = MoneyOrZero(h.freight);
    inv.miscellaneous = s.miscellaneous;
    inv.discountPercent = s.discountPercent;
    inv.taxPercent = s.taxPercent;
    inv.total = s.total;
    inv.termName = kDirectSaleTerms;
    inv.memo = h.memo;
    inv.totalCost = s.totalCost;
    // The payment row below needs this invoice ID, so the invoice is written before it.
    out.invoiceId = billing::insertInvoice(inv);

    billing::PaymentRow p;
    p.invoice = out.invoiceId;
    p.entryDate = h.orderDate;
    p.amount = MoneyOrZero(h.payment);
    p.method = h.paymentType;
    p.checkNumber = h.checkNumber;
    p.customer = h.customer;
    billing::insertPayment(p);

    // What left the shelf; the lines reserve nothing once shipped in full, so the reservation moved with
    // the lines in the save.
    std::vector<stock::Posting> postings;
    const QString note = kNoteDirectSale.arg(out.shipmentId);
    for (const OrderLine& l : d.lines) {
        const double q = l.number(Col::Shipped);
        // Lines with no item ID or nothing shipped post nothing; each other line takes its shipped
        // yards off the order's location as a negative delta.
        if (l.itemId() == 0 || q == 0)
            continue;
        stock::Delta delta;
        delta.quantity = -q;
        postings.push_back({l.itemId(), h.location, delta, note, stock::Posting::Missing::AddRow});
    }
    // The postings are dated with the caller's today, while the shipment, invoice and payment
    // carry the order date.
    stock::post(postings, today);
    return out;
}

} // namespace orders
