#pragma once
// The roll browser's operations on every selected roll: moving them to another item, and deleting them.
// Each run is one transaction over all its rolls: the roll rows, the stock postings and the journal rows
// land together or not at all.
//
// A run works on the rolls as the browser listed them. It locks them in ascending roll number (every run
// takes its rolls in the same order, so two runs over the same rolls take turns) and reads each as stored
// now. When any of them has changed since it was listed (shipped, received, split, moved, measured again or
// deleted on another workstation, or no longer on file), the run refuses as a whole, naming every such roll,
// and nothing is written: the user searches again and sees what the rolls are now before changing them.
//
// Stock: only rolls that count in on hand (received, not shipped, not deleted) move stock. A change of item
// always posts: its rolls change item, so their yards leave the former item's on hand and join the new one's,
// whatever "Don't Adjust Inventory" shows; that box suppresses only the postings of the delete. Journal notes "Roll Edit Mass Update:" (a take-off and a put-on per
// roll) and "Roll Deleted Mass: " with the roll number.

#include <QList>
#include <QString>

namespace rolls {

// A roll as the browser listed it: its number and its RollSN.RowVersion then.
struct ListedRoll {
    qint64 id = 0;
    qint64 version = 0;
};

class RollMassUpdate {
public:
    // Moves the rolls to the item: ItemID and ItemName change, description and category stay. Returns the
    // rolls moved, in ascending order, with the versions this run left them at: the list that lets the caller
    // run a further command on the same rolls. Throws Refused with nothing written when a roll changed since
    // it was listed, db::DbError with nothing written when the database fails.
    static QList<ListedRoll> changeItem(const QList<ListedRoll>& rolls, int newItemId, const QString& newItemName);
    // Marks the rolls deleted (a roll listed as deleted already keeps its first deletion). Returns and throws
    // as changeItem does.
    static QList<ListedRoll> remove(const QList<ListedRoll>& rolls, bool dontAdjust);
};

} // namespace rolls
