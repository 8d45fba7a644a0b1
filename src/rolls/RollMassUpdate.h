#pragma once
// The roll browser's operations on every selected roll: moving them to another item, and deleting them.
// Each run is one transaction over all its rolls: the roll rows, the stock postings and the journal rows
// land together or not at all. Each roll is read afresh (and locked) at its step, so a roll changed
// elsewhere since the search moves or leaves stock with its stored item, location and yards.
//
// Stock: only rolls that count in on hand (received, not shipped, not deleted) move stock; "Don't Adjust
// Inventory" suppresses every posting. Journal notes "Roll Edit Mass Update:" (a take-off and a put-on per
// roll) and "Roll Deleted Mass: " with the roll number.

#include <QList>
#include <QString>

namespace rolls {

class RollMassUpdate {
public:
    // Moves the rolls to the item: ItemID and ItemName change, description and category stay. Numbers
    // that match no roll are passed over. Returns the number of rolls moved.
    static int changeItem(const QList<qint64>& rollNumbers, int newItemId, const QString& newItemName,
                          bool dontAdjust);
    // Marks the rolls deleted (a roll deleted already keeps its first deletion). Returns the number of
    // rolls found.
    static int remove(const QList<qint64>& rollNumbers, bool dontAdjust);
};

} // namespace rolls
