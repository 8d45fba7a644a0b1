#include "RollMassUpdate.h"

#include "Db.h"
#include "MainMod.h"
#include "RollStock.h"
#include "RollsText.h"

#include <QDateTime>

#include <algorithm>

namespace rolls {

using detail::RollMove;
using detail::StoredRoll;

namespace {

// The rolls in ascending order, each once: every run locks its rolls in the same order.
QList<qint64> ordered(QList<qint64> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace

int RollMassUpdate::changeItem(const QList<qint64>& rollNumbers, int newItemId, const QString& newItemName,
                               bool dontAdjust)
{
    const QDate today = QDate::currentDate();
    std::vector<RollMove> moves;
    int moved = 0;
    db::Transaction t;
    for (const qint64 id : ordered(rollNumbers)) {
        StoredRoll r;
        if (!detail::lockAndRead(id, &r))
            continue;
        db::execute(QStringLiteral("UPDATE RollSN SET ItemID = ?, ItemName = ? WHERE ID = ?"),
                    {newItemId, newItemName, id});
        ++moved;
        if (dontAdjust || !r.countsOnHand())
            continue;
        const QString note = kNoteEditMass + QString::number(id);
        moves.push_back({RollMove::Kind::TakeOff, r.itemId, r.location, r.yards, note});
        moves.push_back({RollMove::Kind::PutOn, newItemId, r.location, r.yards, note});
    }
    detail::post(moves, today);
    t.commit();
    return moved;
}

int RollMassUpdate::remove(const QList<qint64>& rollNumbers, bool dontAdjust)
{
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<RollMove> moves;
    int found = 0;
    db::Transaction t;
    for (const qint64 id : ordered(rollNumbers)) {
        StoredRoll r;
        if (!detail::lockAndRead(id, &r))
            continue;
        ++found;
        if (r.deleted)
            continue;
        db::execute(QStringLiteral("UPDATE RollSN SET Deleted = 1, DeletedBy = ?, DeletedDate = ? WHERE ID = ?"),
                    {gUserName, now, id});
        if (!dontAdjust && r.countsOnHand())
            moves.push_back({RollMove::Kind::Delete, r.itemId, r.location, r.yards, kNoteDeletedMass + QString::number(id)});
    }
    detail::post(moves, now.date());
    t.commit();
    return found;
}

} // namespace rolls
