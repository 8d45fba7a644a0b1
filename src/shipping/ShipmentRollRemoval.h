#pragma once
// "Remove These Rolls" on shipment entry: rolls taken back off a saved shipment, and with them everything the
// shipment's save posted for their yards, all of it or nothing, in one transaction:
//   - each roll is no longer shipped and belongs to no shipment; every scan of it is discarded; its detail
//     row leaves the shipment;
//   - the shipment's line of each roll's order line ships that many yards fewer (a line left with none is
//     taken away), and the shipment's subtotal, total, weight and cost follow;
//   - the order line's shipped yards go down by as much, and the order's status is recomputed;
//   - the yards are back on hand at the shipment's ship-from location and reserved again for the order at the
//     order's location, journalled as "Shipment <id> Rolls Removed" (the reverse of the shipment's posting);
//   - the shipment's invoice carries the new subtotal, total and cost.
// A roll the shipment does not carry (never saved on it, or taken off or shipped elsewhere by another
// workstation meanwhile) refuses the whole removal with a plain message; nothing is written.
//
// Locks as the shipment's save does: the order row first, then the shipment, the rolls (ascending), the
// shipment and order lines, the stock rows (ascending item, location) and the invoice.

#include "Outcome.h"

#include <QDate>
#include <QStringList>

namespace shipping {

inline const QString kNoteRollsRemoved = QStringLiteral("Shipment %1 Rolls Removed");
inline const QString kRemoveNotSaved = QStringLiteral("Rolls can only be removed from a saved shipment.");
inline const QString kRollNotOnShipment =
    QStringLiteral("Roll %1 is not on shipment %2. No rolls were removed.");
inline const QString kRemoveRollsTitle = QStringLiteral("Remove Rolls");

// Removes the rolls (roll numbers as text; entries that are no number are passed over). An empty list
// writes nothing. Refused without "Shipment Entry", and when the shipment is no longer at the version the
// window opened (`openedVersion`, Shipment.RowVersion; -1 compares nothing). A database failure throws
// db::DbError and nothing stays.
Outcome removeShipmentRolls(qint64 shipmentId, const QStringList& rolls, const QDate& today = QDate::currentDate(),
                            qint64 openedVersion = -1);

} // namespace shipping
