#pragma once
// Starting a shipment: the open orders of a customer, copying an order's header into the draft with the
// freight and miscellaneous charges still to bill, and laying out the order's lines as main rows. Every value
// reaches the database as a bound parameter.

#include "ShipmentDraft.h"

#include <QVariant>

#include <utility>
#include <vector>

namespace db {
class Query;
}

namespace shipping {

struct OrderChoice {
    QString text; // OrderNumber + " - " + OrderDate
    qint64 id = 0;
};

// The customer's orders in status "Open" or "Partially Shipped", by order number.
std::vector<OrderChoice> openOrdersOf(const QString& customer);
// The order's entry as the order list shows it, with its customer; false when there is no such order.
bool orderChoice(qint64 orderId, OrderChoice* choice, QString* customer);

// Empties the shipment before another customer's orders are listed (ClearShipmentForm): everything but the
// customer and the typed tracking number, the loaded rolls, the memo and the modes included, so that nothing
// of it reaches the next order.
void clearShipment(ShipmentDraft& d);
// Copies the order into the draft (FillOrder): header, charges to bill, the lines, the totals. What another
// order left (rolls, memo, FOB) is forgotten; the ship date and the tracking number stay as the user gave
// them. All or nothing: when a read fails (it throws), the draft is as it was.
void fillOrder(ShipmentDraft& d, qint64 orderId);
// Lays out the order's lines as main rows (RefreshGrid); roll rows and typed values are lost.
void refreshGrid(ShipmentDraft& d);
// Whether purchase order `po` has a line for the item (CheckIfItemOnPO).
bool itemOnPurchaseOrder(const QString& po, const QString& itemId);

// What starting a shipment and opening a stored one read alike.
namespace detail {
// A stored number as a box's text; "0" for null.
QString zeroIfEmpty(const QVariant& v);
// The ship-to and bill-to blocks, from twelve columns of the row from `first` on (name, two lines, city,
// state, zip of each).
void readAddresses(ShipmentHeader& h, const db::Query& q, int first);
// The freight and miscellaneous charges the order's shipments carry, but `except`'s (0: every shipment).
void readPreviousCharges(ShipmentHeader& h, qint64 orderId, qint64 except);
} // namespace detail

} // namespace shipping
