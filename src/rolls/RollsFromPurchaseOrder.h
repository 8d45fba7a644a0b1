#pragma once
// Making the rolls of a purchase order line: one RollSN row per roll, not yet received (purchase order
// entry receives them later by their receiver number), with the line's item, price and weight and the
// purchase order's vendor and ship-to location. Nothing else is written: no stock, no journal, no receipt.

#include "Outcome.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace rolls {

// What roll creation needs of the purchase order window that opened it: its line grid (found by line
// number), whose received and ordered cells it keeps up to date in memory. (The rolls take the vendor and
// location of the stored purchase order, never a location chosen in that window and not saved yet.) Purchase order entry gives one, owned by its window, so that roll creation stops
// using it when that window closes.
class PurchaseOrderLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The "Received" cell of the first grid row whose "#" cell is `line`; nothing when no row has it.
    virtual std::optional<QString> receivedCell(const QString& line) const = 0;
    virtual void setReceivedCell(const QString& line, const QString& text) = 0;
    virtual void setQtyCell(const QString& line, const QString& text) = 0;
    // Reloads the line grid from the stored purchase order.
    virtual void refreshGrid() = 0;
};

// One purchase order line as the form shows it.
struct PoLineInfo {
    QString po;
    QString line;
    QString itemName;
    QString description;
    QString vendorPartNumber;
    QString quantity;     // ordered
    QString received;     // as stored
    QString itemId;
    QString category;
    QString weight;       // weight each
    QString cost;         // price each
    QString yardsPerRoll; // the item's, a number ("0" when empty)
};

// What "Print Roll Label" takes from the form.
struct RollRequest {
    QString po;
    QString line;
    QString itemId;
    QString itemName;
    QString description;
    QString category;
    QString vendorPartNumber;
    QString weight;
    QString cost;
    QString receiverNumber;
    QString qtyThisRoll;
};

class RollsFromPurchaseOrder {
public:
    // The line, or nothing when the purchase order has no such line (or the numbers are not numbers).
    static std::optional<PoLineInfo> loadLine(const QString& po, const QString& line);
    // The stored purchase order's vendor and ship-to location.
    static std::pair<QString, QString> vendorAndLocation(const QString& po);
    // Refuses a request without a receiver number, a number of rolls, or a roll quantity that is a
    // number above zero.
    static Outcome check(const QString& qtyThisRoll, const QString& numberOfRolls, const QString& receiverNumber);
    // Creates `count` rolls of the request in one transaction; returns their numbers in order. The rolls take
    // the vendor and ship-to location of the purchase order as stored, read with its row locked, so that a save
    // moving the order to another location never crosses them. Throws Refused when the purchase order is not
    // stored.
    static QList<qint64> create(const RollRequest& request, int count);
};

} // namespace rolls
