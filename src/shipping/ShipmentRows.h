#pragma once
// Writing a shipment row and its lines from given values. The shipment header here is the one of the saves
// that ship without the shipment window (a direct sale); the lines are written this way by every save that
// ships. Callers run these inside their own transaction.

#include "Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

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

// Inserts the lines (`ShipmentItems`), several rows per statement.
void insertShipmentLines(qint64 shipmentId, qint64 orderId, const std::vector<ShipmentLineRow>& lines);

// Inserts rows of one table, several per statement; each row's values in the order of `columns`.
void insertRows(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows);

} // namespace shipping
