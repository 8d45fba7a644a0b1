#pragma once
// The shipping scan station: warehouse staff scan an order's pick ticket ("PT" + order ID), then the labels
// of the rolls they pull for it ("SN" + roll number). Each accepted roll becomes an active scan row of
// BCScanShipment tied to an order line; scanning a roll again on the same order takes it off the order.
// Shipment entry later loads the order's active scans (ShipmentScans.h).
//
// The prefix is compared without regard to case; the rest must be a whole number (leading zeros allowed,
// so SN00001234 and SN1234 name the same roll), else the scan is refused. Other prefixes are ignored.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace shipping {

namespace scan {
inline const QString kTitle = QStringLiteral("Shipment Roll Scan");
inline const QString kInvalidRollTitle = QStringLiteral("Invalid Roll");
inline const QString kOtherOrder = QStringLiteral("This Roll has already been scanned to another order: ");
inline const QString kInvalidRoll = QStringLiteral("This Roll is invalid.");
inline const QString kNotReceived = QStringLiteral("This Roll has not been received.");
inline const QString kShipped = QStringLiteral("This Roll has already been shipped.");
inline const QString kDeleted = QStringLiteral("This Roll has has been deleted.");
inline const QString kSkuNotFound = QStringLiteral("The SKU Cannot be found on this Order.");
inline const QString kSkuNotFoundTitle = QStringLiteral("SKU NOT FOUND");
inline const QString kInvalidOrder = QStringLiteral("This Order is invalid.");
inline const QString kInvalidOrderTitle = QStringLiteral("Invalid Order");
} // namespace scan

// The columns of the station's line grid.
struct ScanColumn {
    enum : int { Line, Item, Ordered, Open, ItemId, Desc, Desc2, Count };
};

struct ScanOutcome {
    enum class Kind {
        Ignored,  // empty, or another prefix: nothing happened
        Order,    // the order was chosen (or emptied by "PT" alone) and its lines read
        Booked,   // the roll was booked to a line of the order
        Unbooked, // the roll, scanned again, was taken off the order
        Refused,  // told to the user with text and title; nothing was written
    };
    Kind kind = Kind::Ignored;
    QString text;
    QString title;
    int line = 0; // Booked: the order line the roll went to
};

class ScanStation {
public:
    static QStringList headings();
    // The lines of the order, one row of texts per line in line order: number, item, open quantity (ordered
    // less shipped), yards scanned for it by the order's active scans, item ID, the line's description, the
    // item's current description.
    static std::vector<QStringList> orderLines(qint64 orderId);
    // The number a scanned code carries after its prefix: digits only, at most 2147483647; nothing when it is
    // not one.
    static std::optional<qint64> codeNumber(const QString& rest);

    // Whether a roll (its item and description) belongs to an order line (its item and the item's current
    // description): the roll is of the line's item, or carries that item's description.
    static bool rollFitsLine(qint64 rollItem, const QString& rollDescription, qint64 lineItem, const QString& lineItemDescription);

    // One scan, as the scanner typed it before its Enter.
    ScanOutcome scan(const QString& code);

    // The order being scanned ("" until a pick ticket was scanned) and its lines as last read.
    QString orderId() const { return orderId_; }
    const std::vector<QStringList>& lines() const { return lines_; }
    void reload();

private:
    ScanOutcome scanOrder(const QString& rest);
    ScanOutcome scanRoll(const QString& rest);
    // The first line the roll belongs to: its item, else its description; 0 when none.
    int matchLine(qint64 itemId, const QString& description) const;

    QString orderId_;
    std::vector<QStringList> lines_;
};

} // namespace shipping
