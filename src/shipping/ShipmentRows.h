#pragma once
// Writing a shipment row and its lines from given values: for the saves that ship without the shipment
// window (a direct sale). Callers run these inside their own transaction.

#include "Money.h"

#include <QDate>
#include <QString>

#include <vector>

namespace shipping {

struct ShipmentRow {
    qint64 orderId = 0;
    QString customer;
    QString location;
    QDate shipDate;
    QString fob;         // written only when not empty
    Money freight;
    Money miscellaneous;
    QString shipTo, shipToAddress1, shipToAddress2, shipToCity, shipToState, shipToZip;
    QString billTo, billToAddress1, billToAddress2, billToCity, billToState, billToZip;
    double taxPercent = 0;
    double discountPercent = 0;
    Money subTotal;
    Money total;
    Money totalCost;
    QString memo;
    double weight = 0;
    bool invoiced = false;
    QDate invoiceDate;
};

// Inserts the shipment, stamped with the logged-in user, and returns its identity.
qint64 insertShipment(const ShipmentRow& row);

struct ShipmentLineRow {
    int orderLine = 0;   // OrderItems.ItemNumber
    double qty = 0;
    int item = 0;
    QString itemName;
    Money costExt;
};

void insertShipmentLines(qint64 shipmentId, qint64 orderId, const std::vector<ShipmentLineRow>& lines);

} // namespace shipping
