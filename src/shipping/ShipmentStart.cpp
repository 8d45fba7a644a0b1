/*
 * Prepares a shipment draft from an order: it lists a customer's open or partially shipped orders
 * as choices, reads one order's header charges and lines into the draft, and resets the draft
 * between shipments. fillOrder works on a copy. It reads the order row, then subtracts the freight
 * and miscellaneous already on the order's saved shipments. Next refreshGrid reloads the lines and
 * updateTotals recomputes, and only then does the copy replace the shown draft. The detail helpers
 * are shared reads: the address blocks by column position, and the previous charges summed as
 * Money.
 */
#include "ShipmentStart.h"

#include "Db.h"
#include "Helpers.h"
#include "OrderLineNumbers.h"
#include "Values.h"

namespace shipping {

namespace {

// The label shown for an order is its number and short date joined by " - ".
QString orderText(const QVariant& number, const QVariant& date)
{
    return db::text(number) + QStringLiteral(" - ") + ShortDate(db::toDate(date));
}

} // namespace

// An empty customer returns an empty list without querying. Otherwise each matching order, sorted
// by number then ID, is returned as its label and ID.
std::vector<OrderChoice> openOrdersOf(const QString& customer)
{
    std::vector<OrderChoice> out;
    if (customer.isEmpty())
        return out;
    db::Query q(QStringLiteral("SELECT OrderNumber, ID, OrderDate FROM Orders WHERE Customer = ? "
                               "AND (Status = 'Open' OR Status = 'Partially Shipped') ORDER BY OrderNumber, ID"),
                {customer});
    q.exec();
    while (q.next())
        out.push_back({orderText(q.value(0), q.value(2)), q.value(1).toLongLong()});
    return out;
}

// Fills choice and customer only when the order row exists; on false both outputs are left
// untouched. Status is not checked here, so an order of any status yields a choice.
bool orderChoice(qint64 orderId, OrderChoice* choice, QString* customer)
{
    db::Query q(QStringLiteral("SELECT OrderNumber, OrderDate, Customer FROM Orders WHERE ID = ?"), {orderId});
    q.exec();
    if (!q.next())
        return false;
    *choice = {orderText(q.value(0), q.value(1)), orderId};
    *customer = db::text(q.value(2));
    return true;
}

// Of the header only the customer and tracking number survive, and the ship date becomes today.
// The lists, the ID, the revision and reversal link, and the edit and reversed flags are all
// cleared.
void clearShipment(ShipmentDraft& d)
{
    ShipmentHeader& h = d.header;
    const QString customer = h.customer;
    const QString trackNumber = h.trackNumber;
    h = ShipmentHeader{};
    h.customer = customer;
    h.trackNumber = trackNumber; // typed for the shipment being entered, not taken from an order
    h.shipDate = QDate::currentDate();
    d.rows.clear();
    d.snapshot.clear();
    d.rolls.clear();
    d.bookedRolls.clear();
    d.rollItems.clear();
    d.id.clear();
    d.revision.clear();
    d.reversedFrom.clear();
    d.edit = false;
    d.reversed = false;
}

void fillOrder(ShipmentDraft& shown, qint64 orderId)
{
    // A draft marked opened is left as it is and gets no order lines.
    if (shown.opened)
        return;
    // Filled aside and taken over whole at the end: a read that fails on the way leaves the draft as it was,
    // never another order's lines under this order's number.
    ShipmentDraft d = shown;
    // Nothing of another order stays: its rolls are never booked on this one, its memo, FOB and charges are
    // not carried over. The tracking number is the user's, typed for this shipment: it stays.
    {
        const ShipmentHeader kept = d.header;
        d.header = ShipmentHeader{};
        d.header.customer = kept.customer;
        d.header.orderText = kept.orderText;
        d.header.trackNumber = kept.trackNumber;
        // A ship date that is not valid falls back to today.
        d.header.shipDate = kept.shipDate.isValid() ? kept.shipDate : QDate::currentDate();
    }
    ShipmentHeader& h = d.header;
    d.rolls.clear();
    d.bookedRolls.clear();
    d.rollItems.clear();
    d.snapshot.clear();
    {
        db::Query q(QStringLiteral("SELECT Location, FOB, ShipTo, ShipToAddress1, ShipToAddress2, ShipToCity, "
                                   "ShipToState, ShipToZip, BillTo, BillToAddress1, BillToAddress2, BillToCity, "
                                   "BillToState, BillToZip, DiscountPercent, TaxPercent, ShipMethod, Terms, Freight, "
                                   "Miscellaneous, Memo FROM Orders WHERE ID = ?"),
                    {orderId});
        q.exec();
        // When the order row is missing, orderId stays empty from the reset header, so refreshGrid
        // leaves the grid empty.
        if (q.next()) {
            h.orderId = QString::number(orderId);
            const QString location = db::text(q.value(0));
            // An empty location, FOB, ship method or memo keeps the fresh header's default instead
            // of blanking it. Terms and addresses are taken as stored, even when empty.
            if (!location.isEmpty()) {
                h.location = location;
                h.startLocation = location;
            }
            if (!db::text(q.value(1)).isEmpty())
                h.fob = db::text(q.value(1));
            // Columns 2 to 13 are the twelve ship-to and bill-to fields, in the order
            // readAddresses fills them.
            detail::readAddresses(h, q, 2);
            h.discount = detail::zeroIfEmpty(q.value(14));
            h.tax = detail::zeroIfEmpty(q.value(15));
            if (!db::text(q.value(16)).isEmpty())
                h.shipMethod = db::text(q.value(16));
            h.terms = db::text(q.value(17));
            h.orderFreight = detail::zeroIfEmpty(q.value(18));
            h.orderMisc = detail::zeroIfEmpty(q.value(19));
            if (!db::text(q.value(20)).isEmpty())
                h.memo = db::text(q.value(20));
        }
    }
    // With except 0, every saved shipment of the order is summed.
    detail::readPreviousCharges(h, orderId, 0);
    // The remaining charge is the order figure less what was already charged. Order freight 100
    // with 60 charged gives 40. With 120 charged the difference is -20, which shows as 0, never
    // negative.
    const double freight = LeadingNumber(h.orderFreight) - LeadingNumber(h.prevFreight);
    const double misc = LeadingNumber(h.orderMisc) - LeadingNumber(h.prevMisc);
    h.freight = freight > 0 ? numberText(freight) : QStringLiteral("0");
    h.misc = misc > 0 ? numberText(misc) : QStringLiteral("0");
    // The rows come before the totals because updateTotals computes from the rows just read.
    refreshGrid(d);
    updateTotals(d);
    shown = std::move(d);
}

void refreshGrid(ShipmentDraft& d)
{
    // The rows are cleared first, so a draft without an order shows an empty grid.
    d.rows.clear();
    if (d.header.orderId.isEmpty())
        return;
    // The version before the lines: a line moved between the two reads makes the save refuse, never post
    // against a line the grid does not show.
    d.lineVersion = orderlines::lineVersion(d.orderId());
    db::Query q(QStringLiteral("SELECT ItemNumber, ItemName, VendorPartNumber, Category, Quantity, Shipped, "
                               "YardsPerRoll, PriceEach, WeightEach, Item, ItemDescription, CostEach "
                               "FROM OrderItems WHERE OrderID = ? ORDER BY ItemNumber"),
                {d.orderId()});
    q.exec();
    while (q.next()) {
        ShipRow r;
        r[Col::Line] = db::numberText(q.value(0));
        r[Col::ItemRoll] = db::text(q.value(1));
        r[Col::PartPo] = db::text(q.value(2));
        r[Col::Category] = db::text(q.value(3));
        r[Col::Ordered] = db::numberText(q.value(4));
        // Shipped is taken as stored, or 0 when null. Rolls and ThisShipment start at 0, so the
        // new shipment carries no quantity until it is filled.
        r[Col::TotalShipped] = detail::zeroIfEmpty(q.value(5));
        r[Col::Rolls] = QStringLiteral("0");
        r[Col::YardsPerRoll] = db::numberText(q.value(6));
        r[Col::ThisShipment] = QStringLiteral("0");
        r[Col::PriceEach] = db::numberText(q.value(7));
        const double shipped = db::number(q.value(5));
        // The extensions are of the yards already shipped: price 2.5 with 40 shipped gives 100.
        // The cost extension starts at 0.
        r[Col::PriceExt] = numberText(db::number(q.value(7)) * shipped);
        r[Col::WeightEach] = db::numberText(q.value(8));
        r[Col::WeightExt] = numberText(db::number(q.value(8)) * shipped);
        r[Col::ItemId] = db::numberText(q.value(9));
        r[Col::Description] = db::text(q.value(10));
        r[Col::CostEach] = db::numberText(q.value(11));
        r[Col::CostExt] = QStringLiteral("0");
        r[Col::MainRow] = kMainRow;
        d.rows.push_back(r);
    }
}

bool itemOnPurchaseOrder(const QString& po, const QString& itemId)
{
    double number = 0;
    // A purchase order text that is not a whole number, such as "1200.5" or letters, returns false
    // without querying. The item ID is taken by its leading number.
    if (!IsNumber(po, &number) || number != static_cast<double>(static_cast<qint64>(number)))
        return false;
    return db::exists(QStringLiteral("SELECT Item FROM PurchaseOrderItems WHERE PO = ? AND Item = ?"),
                      {static_cast<qint64>(number), static_cast<qint64>(LeadingNumber(itemId))});
}

namespace detail {

QString zeroIfEmpty(const QVariant& v)
{
    // A null or empty value becomes "0", so later LeadingNumber arithmetic and the grid always see
    // a number.
    const QString t = db::numberText(v);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

void readAddresses(ShipmentHeader& h, const db::Query& q, int first)
{
    QString* const blocks[] = {&h.shipTo,       &h.shipAddress1, &h.shipAddress2, &h.shipCity,
                               &h.shipState,    &h.shipZip,      &h.billTo,       &h.billAddress1,
                               &h.billAddress2, &h.billCity,     &h.billState,    &h.billZip};
    // Twelve consecutive columns starting at first go to the ship-to fields, then the bill-to
    // fields. The query must select them in that order.
    for (int i = 0; i < 12; ++i)
        *blocks[i] = db::text(q.value(first + i));
}

void readPreviousCharges(ShipmentHeader& h, qint64 orderId, qint64 except)
{
    Money prevFreight, prevMisc;
    // When except is not 0, it names a shipment left out of the sums.
    db::Query q = except == 0
                      ? db::Query(QStringLiteral("SELECT Freight, Miscellaneous FROM Shipment WHERE OrderID = ?"), {orderId})
                      : db::Query(QStringLiteral("SELECT Freight, Miscellaneous FROM Shipment WHERE OrderID = ? AND ID <> ?"),
                                  {orderId, except});
    q.exec();
    while (q.next()) {
        // The sums are kept in Money and turned into text once, after the last row.
        prevFreight += db::money(q.value(0));
        prevMisc += db::money(q.value(1));
    }
    h.prevFreight = numberText(prevFreight.toDouble());
    h.prevMisc = numberText(prevMisc.toDouble());
}

} // namespace detail

} // namespace shipping
