#pragma once
// Small fixtures of the inquiry tests: items, stock rows, rolls, orders, purchase orders, shipments and
// journal rows written straight into their tables.

#include "Rows.h"

#include <QDate>
#include <QString>

namespace fixture {

// Locations "Main", "North" and the inactive "Old"; user "ann" logged in as Admin; access date 1/1/2000.
void addInquiryRows();
int addItem(const QString& name, bool nonInventory = false);
void addRoll(int itemId, double yards, const QString& location, const QVariant& received, const QVariant& shipped,
             const QVariant& deleted);
qint64 addOrder(const QDate& date, const QString& status = QStringLiteral("Open"));
void addOrderLine(qint64 orderId, int line, int itemId, double quantity, double shipped);
qint64 addPurchaseOrder(const QDate& date, const QString& status = QStringLiteral("Open"));
void addPurchaseLine(qint64 po, int line, int itemId, double quantity, double received);
void addReceipt(qint64 po, int line, const QDate& date, double received);
qint64 addShipment(const QDate& date, qint64 orderId = 1);
void addShipmentLine(qint64 shipmentId, int line, int itemId, double qty);
void addJournal(int itemId, const QDate& date, double qty, const QVariant& notes);

} // namespace fixture
