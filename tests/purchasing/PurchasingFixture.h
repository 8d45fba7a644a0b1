#pragma once
// Small fixtures of the purchasing tests: a vendor with items, two locations, rolls labelled from lines, and
// drafts built the way the entry window builds them (vendor and location chosen, lines typed and inserted).

#include "PurchaseOrderDraft.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace fixture {

inline const QString kVendor = QStringLiteral("Acme Mills");
inline const QString kMain = QStringLiteral("Main");
inline const QString kNorth = QStringLiteral("North");

// The shared rows: vendor "Acme Mills"; items "Canvas" and "Denim" kept without rolls, "Twill" kept in rolls;
// locations Main and North (with an address); user "ann" logged in as Admin.
void addStandardRows();
int itemId(const QString& name);
int addItem(const QString& name, const QString& vendor = kVendor, bool nonRoll = true, bool inactive = false,
            const QVariant& factoryCost = 2.5, const QVariant& weight = 0.5);
qint64 addRoll(qint64 po, int line, const QString& item, double yards, const QString& receiver,
               bool received = false, bool deleted = false, const QString& location = kMain);

// A new order of the vendor shipping to `location`, as the window has it after both were chosen.
purchasing::PurchaseOrderDraft newOrder(const QString& location = kMain);
// Types a line into the entry fields and inserts it; false when Insert refused.
bool addLine(purchasing::PurchaseOrderDraft& d, const QString& item, const QString& qty,
             const QString& price = QStringLiteral("2"));
// Types a received quantity into line `index` (0-based), as the grid does.
void typeReceived(purchasing::PurchaseOrderDraft& d, int index, const QString& received);
// Saves; fails the test when the save is refused.
qint64 save(const purchasing::PurchaseOrderDraft& d);
purchasing::PurchaseOrderDraft open(qint64 po);

struct Figures {
    bool exists = false;
    double quantity = 0;
    double onOrder = 0;
};
Figures figures(const QString& item, const QString& location);
QString value(const QString& sql, std::initializer_list<QVariant> params = {});

// A roll changed as the roll commands change one (the roll browser, shipping): one of its columns Shipped,
// Deleted, Yards, Location or ItemID set to `value`, the version raised, and the yards taken off where the roll
// counted on hand and put on where it counts now.
void changeRoll(qint64 roll, const QString& column, const QVariant& value);
// What "Rebuild Inventory Numbers" must never have to put right: each roll item's on hand at each location is
// the yards of its received, unshipped, undeleted rolls there, and each line's received yards are the sum of its
// receipt rows; the rebuild then changes no figure. Empty when so, else what differs.
QString stockAgainstRolls();
int count(const QString& sql, std::initializer_list<QVariant> params = {});

} // namespace fixture
