#pragma once
// The rolls of a purchase order and the save that moves its stock. A roll item's on hand at a location is the
// yards of its received, unshipped, undeleted rolls there, while the order's lines put their received yards on
// hand at its ship-to location; the two stay equal only while the order moves those yards with its rolls. So:
//  - a void, which takes the received yards off, is refused while rolls of a roll item are received on the
//    order (they are taken back first with "UNRECEIVE Rolls");
//  - another ship-to location, which carries the received yards there, is refused while such rolls are
//    received; rolls labelled and not yet received take the new location in the same save;
//  - the rolls counted by "Receive Rolls" and "UNRECEIVE Rolls" are flagged only while each is still as it was
//    counted (its RollSN.RowVersion unchanged).
// Items kept without rolls (NonRoll) keep their figures by the order's postings alone.

#include "Outcome.h"
#include "PurchaseOrderDraft.h"

#include <QStringList>

namespace purchasing {

// The order as stored, read inside the save's transaction once its row is claimed.
struct StoredOrder {
    QString status;
    QString location;
};
StoredOrder storedOrder(qint64 po);

// The receiver numbers under which rolls of roll items are received on order `po`, shipped and deleted ones
// included (their yards are in the lines' received yards too), in order. With `lock`, inside a save, every roll
// of the order is locked first, so that none is received or taken back until the save ends.
QStringList receiversOfReceivedRolls(qint64 po, bool lock = false);

// Another ship-to location than `stored` for the stored order `po`: refused (kLocationReceivedRolls, focusing
// cmbLocation) while rolls of roll items are received on it. The window asks this when the location is chosen;
// the save asks again under lock.
Outcome checkLocationChange(qint64 po, const QString& stored, bool lock = false);

// The save's roll checks, inside its transaction after the order row was claimed and before anything is
// written: a void or another location while rolls are received on the order throws Refused.
void checkRollsFollowOrder(const PurchaseOrderDraft& d, const StoredOrder& stored);

// The save's roll writes, after the lines and the receipt: the counted rolls are flagged received (or taken
// back) when the save wrote a receipt, each only at the version it was counted with, else Refused
// (kCountedRollsChanged) is thrown; then, when the order moved to another location, its rolls not received
// before this save take that location.
void moveRollsWithOrder(const PurchaseOrderDraft& d, qint64 po, const StoredOrder& stored, bool receipt);

} // namespace purchasing
