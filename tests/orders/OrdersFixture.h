#pragma once
// Small fixtures of the order entry tests: two customers (one keeping its own prices), terms, two locations,
// items priced for both sale types (one without FOB price, cost or weight), an inactive item, a kit, and
// drafts built the way the entry window builds them (customer, freight terms, location and sale type
// chosen; lines typed and inserted).

#include "OrderDraft.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace ordfix {

inline const QString kCustomer = QStringLiteral("Harbor Upholstery");
inline const QString kKeeper = QStringLiteral("Keeps Prices Inc");
inline const QString kMain = QStringLiteral("Main");
inline const QString kNorth = QStringLiteral("North");
inline const QString kKit = QStringLiteral("Sofa Set");

// Items: Canvas (warehouse 10, landed 6, FOB 8, factory 5, weight 1; 200 yards at Main), Twill (4, 2, 3, 1.5,
// weight 0.5, 100 yards a roll), Denim (warehouse 7, landed 4, no FOB price, no factory cost, no weight, no
// description), Retired (inactive). Kit "Sofa Set": Twill, Canvas, Denim and Retired. Keeps Prices Inc keeps
// 7.25 as its warehouse price of Canvas (no FOB price). User "ann" logged in as Admin.
void addStandardRows();
int itemId(const QString& name);

// A new order for the customer at the location, sale type "Regular", freight terms "Prepay", freight 0.
orders::OrderDraft freshOrder(const QString& customer = kCustomer, const QString& location = kMain,
                            const QString& salesType = QStringLiteral("Regular"));
// Picks the item, types the quantity (and the price, when given) and inserts; false when Insert refused.
bool addLine(orders::OrderDraft& d, const QString& item, const QString& qty, const QString& price = {});
// Loads line `index` (0-based) into the entry, types the quantity and writes it back.
bool changeQty(orders::OrderDraft& d, int index, const QString& qty);
// Saves; fails the test when the save is refused. Returns the order's ID.
qint64 save(const orders::OrderDraft& d);
orders::OrderDraft open(qint64 id);

double spokenFor(const QString& item, const QString& location);
bool stockRowExists(const QString& item, const QString& location);
// The journal rows of reservations, oldest first: "Canvas Main 10 Entry".
QStringList journal();
// Makes the stock figures what the rebuild computes and says whether they already were.
bool agreesWithRebuild();

QString value(const QString& sql, std::initializer_list<QVariant> params = {});
int count(const QString& sql, std::initializer_list<QVariant> params = {});

} // namespace ordfix
