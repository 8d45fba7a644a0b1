#pragma once
// Starting a shipment: the open orders of a customer, copying an order's header into the draft with the
// freight and miscellaneous charges still to bill, and laying out the order's lines as main rows. Every value
// reaches the database as a bound parameter.

#include "ShipmentDraft.h"

#include <utility>
#include <vector>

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
// customer, the loaded rolls, the memo and the modes included, so that nothing of it reaches the next order.
void clearShipment(ShipmentDraft& d);
// Copies the order into the draft (FillOrder): header, charges to bill, the lines, the totals. What another
// order left (rolls, memo, FOB, tracking number) is forgotten; the ship date stays as chosen.
void fillOrder(ShipmentDraft& d, qint64 orderId);
// Lays out the order's lines as main rows (RefreshGrid); roll rows and typed values are lost.
void refreshGrid(ShipmentDraft& d);
// Whether purchase order `po` has a line for the item (CheckIfItemOnPO).
bool itemOnPurchaseOrder(const QString& po, const QString& itemId);

} // namespace shipping
