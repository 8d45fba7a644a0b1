/*
 * Builds an OrderDraft from stored rows. newOrder sets today's dates and the user's default
 * location and sale type. openOrder starts from those defaults and overlays the Orders row, joined
 * to the rep's name and the customer's retain-price flag. It then adds the lines from storedLines
 * and, unless copying, the first down payment, the snapshot of the lines and the locks. Totals are
 * worked out last, from the lines and charges.
 */
#include "OrderOpen.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "OrderLines.h"
#include "OrderText.h"
#include "Values.h"

namespace orders {

OrderDraft newOrder(const QDate& today)
{
    OrderDraft d;
    OrderHeader& h = d.header;
    h.orderDate = today;
    h.requestedShipDate = today;
    // These globals are read at the moment of the call, so a change to the user's defaults shows
    // in the next new order.
    h.location = gDefaultLocation;
    h.salesType = gDefaultSalesType;
    // The entry's dates start at today too, so the first line composed carries today's dates
    // unless the user changes them.
    d.entry.promiseDate = today;
    d.entry.expectedShipDate = today;
    return d;
}

namespace detail {

// The reader is passed in so any row whose columns are named as those of Orders can fill the two
// blocks; openOrder passes its own text lambda over its query.
void readAddresses(OrderHeader& h, const std::function<QString(const char*)>& t)
{
    h.billTo = t("BillTo");
    h.billAddress1 = t("BillToAddress1");
    h.billAddress2 = t("BillToAddress2");
    h.billCity = t("BillToCity");
    h.billState = t("BillToState");
    h.billZip = t("BillToZip");
    h.billContact = t("BillToContact");
    h.billPhone = t("BillToPhone");
    h.billFax = t("BillToFax");
    h.shipTo = t("ShipTo");
    h.shipAddress1 = t("ShipToAddress1");
    h.shipAddress2 = t("ShipToAddress2");
    h.shipCity = t("ShipToCity");
    h.shipState = t("ShipToState");
    h.shipZip = t("ShipToZip");
    h.shipContact = t("ShipToContact");
    h.shipPhone = t("ShipToPhone");
    h.shipFax = t("ShipToFax");
}

} // namespace detail

// Each line's origin is its index here, which becomes its index in d.loaded. The save uses it to
// tie a grid line back to its stored row through lineMoves, shippedNow and writeLines.
std::vector<OrderLine> storedLines(qint64 id)
{
    std::vector<OrderLine> lines;
    db::Query q(QStringLiteral("SELECT ItemNumber, ItemName, VendorPartNumber, ItemDescription, Quantity, Shipped, "
                               "PriceEach, WeightEach, Item, CostEach, CostExt, Category, YardsPerRoll, PromiseDate, "
                               "ItemStatus, ExpectedShipDate FROM OrderItems WHERE OrderID = ? ORDER BY ItemNumber"),
                {id});
    q.exec();
    while (q.next()) {
        OrderLine l;
        l[Col::Line] = db::numberText(q.value(0));
        l[Col::Item] = db::text(q.value(1));
        l[Col::PartNo] = db::text(q.value(2));
        l[Col::Description] = db::text(q.value(3));
        l[Col::Qty] = db::numberText(q.value(4));
        l[Col::Shipped] = db::numberText(q.value(5));
        l[Col::PriceEach] = db::numberText(q.value(6));
        l[Col::WeightEach] = db::numberText(q.value(7));
        l[Col::ItemId] = db::numberText(q.value(8));
        l[Col::CostEach] = db::numberText(q.value(9));
        l[Col::CostExt] = db::numberText(q.value(10));
        l[Col::Category] = db::text(q.value(11));
        l[Col::YardsPerRoll] = db::numberText(q.value(12));
        l[Col::PromiseDate] = db::dateText(q.value(13));
        l[Col::ItemStatus] = db::text(q.value(14));
        l[Col::ExpShip] = db::dateText(q.value(15));
        // The extensions shown are worked out again from quantity and price or weight; the cost as stored.
        const double qty = db::number(q.value(4));
        // For example, Quantity 10 and PriceEach 2.5 give a PriceExt of "25"; the stored PriceExt
        // and WeightExt columns are not read.
        l[Col::PriceExt] = numberText(qty * db::number(q.value(6)));
        l[Col::WeightExt] = numberText(qty * db::number(q.value(7)));
        l.origin = static_cast<int>(lines.size());
        lines.push_back(std::move(l));
    }
    return lines;
}

OrderDraft openOrder(qint64 id, bool copying, const QDate& today, bool* found)
{
    // The draft starts as a new order, so a missing row returns exactly newOrder's values.
    OrderDraft d = newOrder(today);
    if (found)
        *found = false;
    db::Query q(QStringLiteral("SELECT Orders.*, [User].Name AS UserName, Customer.RetainItemPrice AS RetainPrice "
                               "FROM Orders LEFT JOIN [User] ON Orders.SalesRep = [User].ID "
                               "LEFT JOIN Customer ON Orders.Customer = Customer.Name WHERE Orders.ID = ?"),
                {id});
    q.exec();
    if (!q.next())
        return d;
    if (found)
        *found = true;
    // keep replaces a default only with non-empty stored text, so a blank stored terms, sale type
    // or location leaves newOrder's value in place.
    const auto t = [&](const char* column) { return db::text(q.value(QString::fromLatin1(column))); };
    const auto n = [&](const char* column) { return db::numberText(q.value(QString::fromLatin1(column))); };
    const auto keep = [](QString& field, const QString& value) {
        if (!value.isEmpty())
            field = value;
    };
    OrderHeader& h = d.header;
    h.id = QString::number(id);
    // The rep is set only when the stored SalesRep is not null. The name comes from the left join
    // and is empty when no user row matches.
    if (!db::isNull(q.value(QStringLiteral("SalesRep")))) {
        h.salesRepId = n("SalesRep");
        h.salesRep = t("UserName");
    }
    h.priceHistory = db::flag(q.value(QStringLiteral("RetainPrice")));
    h.storedDirectSale = db::flag(q.value(QStringLiteral("DirectSale")));
    // The lock copies the stored flag and is not cleared when copying, which is why a copy of a
    // direct sale still shows the box disabled.
    h.directSaleLocked = h.storedDirectSale;
    keep(h.customer, t("Customer"));
    keep(h.orderNumber, t("OrderNumber"));
    keep(h.terms, t("Terms"));
    keep(h.salesType, t("SalesType"));
    keep(h.fob, t("FOB"));
    // Order type is taken as stored even when empty, unlike the fields read through keep.
    h.orderType = t("OrderType");
    keep(h.location, t("Location"));
    // The raw stored location, empty included, while h.location keeps the default when the stored
    // text is empty.
    d.locationAsLoaded = t("Location");
    const QDate orderDate = db::toDate(q.value(QStringLiteral("OrderDate")));
    if (orderDate.isValid())
        h.orderDate = orderDate;
    keep(h.shipMethod, t("ShipMethod"));
    const QDate requested = db::toDate(q.value(QStringLiteral("RequestedShipDate")));
    if (requested.isValid())
        h.requestedShipDate = requested;
    keep(h.reqDeliveryDate, t("RequestedDeliveryDate"));
    keep(h.shipDate, t("ShipDate"));
    keep(h.eta, t("ETA"));
    // A blank stored status shows as "Open".
    h.status = t("Status").isEmpty() ? kOpen : t("Status");
    h.memo = t("Memo");
    h.invoiceMemo = t("InvoiceMemo");
    h.memo2 = t("Memo2");
    detail::readAddresses(h, t);
    keep(h.freightTerms, t("FreightTerms"));
    h.tpBillTo = t("TPBillTo");
    h.tpBillToA1 = t("TPBillToA1");
    h.tpBillToA2 = t("TPBillToA2");
    h.tpBillToCity = t("TPBillToCity");
    h.tpBillToState = t("TPBillToState");
    h.tpBillToZip = t("TPBillToZip");
    h.tpContact = t("TPContact");
    h.tpPhone = t("TPPhone");
    h.tpFax = t("TPFax");
    h.acctNo = t("TPAcctNo");
    h.freight = n("Freight");
    h.discountPercent = n("DiscountPercent");
    h.taxPercent = n("TaxPercent");
    h.misc = n("Miscellaneous");
    h.productCategory = t("ProductCategory");
    // The ship-from block is read only when a ship-from name is stored; otherwise the draft's own
    // values stay.
    if (!t("ShipFrom").isEmpty()) {
        h.shipFrom = t("ShipFrom");
        h.shipFromAddress = t("ShipFromAddress");
        h.shipFromCity = t("ShipFromCity");
        h.shipFromState = t("ShipFromState");
        h.shipFromZip = t("ShipFromZip");
    }
    // The stored text is kept apart from h.status, so readOnly below is judged on what is stored
    // rather than on the "Open" substitute.
    const QString status = t("Status");
    d.customerTaken = h.customer;
    // A copy has no stored row of its own to claim, so its version is 0.
    d.rowVersion = copying ? 0 : db::integer(q.value(QStringLiteral("RowVersion")));

    d.lines = storedLines(id);
    if (copying) {
        // A new order: nothing of the source's identity, payment, stock or shipments comes along. The copy of
        // a direct sale keeps the direct-sale box disabled, as the source shows it.
        h.id.clear();
        h.orderDate = today;
        h.status = kOpen;
        h.storedDirectSale = false;
        d.locationAsLoaded.clear();
        for (OrderLine& l : d.lines) {
            l[Col::Shipped] = QStringLiteral("0");
            // An origin of -1 marks every copied line as new, so the save finds no stored shipment
            // for it; the source's line numbers stay.
            l.origin = -1;
        }
    } else {
        // Only the lowest-ID down payment of the order is loaded. Its ID is kept so the save
        // updates that same row instead of adding another.
        db::Query p(QStringLiteral("SELECT ID, Amount, PaymentMethod, CheckNo FROM SODownPayment WHERE OrderID = ? "
                                   "ORDER BY ID"),
                    {id});
        p.exec();
        if (p.next()) {
            h.downPaymentId = db::numberText(p.value(0));
            h.payment = db::numberText(p.value(1));
            h.paymentType = db::text(p.value(2));
            h.checkNumber = db::text(p.value(3));
        }
        // The snapshot that lineMoves and shippedNow index by origin.
        d.loaded = d.lines;
        d.readOnly = status == kClosed;
        // The lock is set when shippedWholeYards over the lines is above 0.
        d.shippedLock = shippedWholeYards(d.lines) > 0;
    }
    // Run last, so subtotal and total come from the lines and charges just loaded; the stored
    // SubTotal and Total are not read.
    updateTotals(d);
    return d;
}

} // namespace orders
