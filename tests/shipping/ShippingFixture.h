#pragma once
// Small fixtures of the shipping tests: a customer with terms, two locations, a roll item ("Twill") and an item
// kept without rolls ("Canvas"), an order of both, received rolls of Twill and their scans, and drafts built
// the way the entry window builds them.

#include "ShipmentDraft.h"

#include <QString>
#include <QVariant>

namespace shipfix {

inline const QString kCustomer = QStringLiteral("Harbor Upholstery");
inline const QString kMain = QStringLiteral("Main");
inline const QString kNorth = QStringLiteral("North");
inline const QString kTerms = QStringLiteral("Net 30");

// Customer, terms "Net 30" (30 days), ship method, states, locations Main and North, items Twill (rolls,
// $4.00, cost 2, weight 0.5, 100 yards a roll) and Canvas (no rolls, $10.00, cost 6, weight 1, 200 yards on
// hand at Main); user "ann" logged in as Admin.
void addStandardRows();
int itemId(const QString& name);

struct Line {
    QString item;
    double qty;
};
// An "Open" order at `location` (freight 20, discount 10 %, tax 5 %): Twill 300 and Canvas 50 unless lines are given.
qint64 addOrder(const QList<Line>& lines = {}, const QString& location = kMain);
// A received roll of the item at the location.
qint64 addRoll(const QString& item, double yards, const QString& location = kMain);
void addScan(qint64 order, int line, qint64 roll);
void addDownPayment(qint64 order, double amount);
// Makes the stock figures what the rebuild computes from the rows (the starting point of each case).
void settleStock();

struct Figures {
    double quantity = 0;
    double spokenFor = 0;
};
Figures figures(const QString& item, const QString& location = kMain);

// A new shipment of the order as the window starts it: customer and order chosen, order filled in.
shipping::ShipmentDraft startShipment(qint64 order);
// Types rolls x yards into the main row of the line and recomputes the totals.
void typeRolls(shipping::ShipmentDraft& d, int line, double rolls, double yardsPerRoll);
// Saves; fails the test when the save is refused. Returns the shipment's ID.
qint64 save(const shipping::ShipmentDraft& d);
shipping::ShipmentDraft open(qint64 shipment);

QString value(const QString& sql, std::initializer_list<QVariant> params = {});
int count(const QString& sql, std::initializer_list<QVariant> params = {});

} // namespace shipfix
