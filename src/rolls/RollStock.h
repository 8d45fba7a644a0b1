#pragma once
// How the roll operations move on-hand stock. A roll counts in on hand while it is received, not shipped and
// not deleted; an operation takes its yards off where it counted before and puts them on where it counts
// after. Each move is journalled with its roll number. Internal to the roll rules.

#include <QDate>
#include <QString>

#include <vector>

namespace rolls::detail {

// A roll as stored, with what its stock effect depends on.
struct StoredRoll {
    qint64 id = 0;
    int itemId = 0;
    QString location;
    double yards = 0;
    bool received = false;
    bool shipped = false;
    bool deleted = false;
    qint64 version = 0; // RollSN.RowVersion as it was before this change raised it
    bool countsOnHand() const { return received && !shipped && !deleted; }
};

// Reads a roll for changing it: the row is locked first (its version raised), so that two workstations
// changing the same roll take turns, each sees what the other stored, and a window that listed the roll
// before can tell that it changed. False when there is no such roll.
bool lockAndRead(qint64 id, StoredRoll* roll);

struct RollMove {
    enum class Kind {
        TakeOff, // the yards leave; nothing moves and nothing is journalled where there is no stock row
        Delete,  // the yards leave; journalled even where there is no stock row (which is not added)
        PutOn,   // the yards arrive; a missing stock row is added
    };
    Kind kind;
    int item;
    QString location;
    double yards;  // positive; the sign follows the kind
    QString note;  // journal note, roll number included
};

// Posts the moves of one operation inside its transaction (stock::post): each stock row moves once, in
// ascending (item, location) order; the journal rows follow in the order of the moves. Rolls of no yards
// move nothing.
void post(const std::vector<RollMove>& moves, const QDate& today);

} // namespace rolls::detail
