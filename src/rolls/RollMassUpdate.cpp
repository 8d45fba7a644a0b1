#include "RollMassUpdate.h"

#include "Db.h"
#include "MainMod.h"
#include "Outcome.h"
#include "RollStock.h"
#include "RollsText.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace rolls {

using detail::RollMove;
using detail::StoredRoll;

namespace {

// The rolls in ascending order, each once: every run locks its rolls in the same order.
QList<ListedRoll> ordered(QList<ListedRoll> rolls)
{
    std::stable_sort(rolls.begin(), rolls.end(), [](const ListedRoll& a, const ListedRoll& b) { return a.id < b.id; });
    rolls.erase(std::unique(rolls.begin(), rolls.end(), [](const ListedRoll& a, const ListedRoll& b) { return a.id == b.id; }),
                rolls.end());
    return rolls;
}

// Locks and reads every roll, in ascending order. A roll no longer as it was listed makes the whole run
// refuse; the refusal names every such roll, so that one search again shows them all.
std::vector<StoredRoll> lockAsListed(const QList<ListedRoll>& rolls)
{
    std::vector<StoredRoll> stored;
    QList<qint64> changed;
    for (const ListedRoll& listed : ordered(rolls)) {
        StoredRoll r;
        if (!detail::lockAndRead(listed.id, &r) || r.version != listed.version)
            changed << listed.id;
        else
            stored.push_back(r);
    }
    if (changed.size() == 1)
        throw Refused(Outcome::refused(kRollChanged.arg(changed.front()), kRollChangedTitle, Prompter::Icon::Warning));
    if (!changed.isEmpty()) {
        QStringList numbers;
        for (const qint64 id : changed)
            numbers << QString::number(id);
        throw Refused(Outcome::refused(kRollsChanged.arg(numbers.join(QStringLiteral(", "))), kRollChangedTitle,
                                       Prompter::Icon::Warning));
    }
    return stored;
}

// The rolls as this run leaves them: lockAndRead raised each version by one.
QList<ListedRoll> asLeft(const std::vector<StoredRoll>& stored)
{
    QList<ListedRoll> out;
    out.reserve(static_cast<qsizetype>(stored.size()));
    for (const StoredRoll& r : stored)
        out << ListedRoll{r.id, r.version + 1};
    return out;
}

} // namespace

QList<ListedRoll> RollMassUpdate::changeItem(const QList<ListedRoll>& rolls, int newItemId,
                                             const QString& newItemName)
{
    const QDate today = QDate::currentDate();
    std::vector<RollMove> moves;
    db::Transaction t;
    const std::vector<StoredRoll> stored = lockAsListed(rolls);
    for (const StoredRoll& r : stored) {
        db::execute(QStringLiteral("UPDATE RollSN SET ItemID = ?, ItemName = ? WHERE ID = ?"),
                    {newItemId, newItemName, r.id});
        if (!r.countsOnHand())
            continue;
        const QString note = kNoteEditMass + QString::number(r.id);
        moves.push_back({RollMove::Kind::TakeOff, r.itemId, r.location, r.yards, note});
        moves.push_back({RollMove::Kind::PutOn, newItemId, r.location, r.yards, note});
    }
    detail::post(moves, today);
    t.commit();
    return asLeft(stored);
}

QList<ListedRoll> RollMassUpdate::remove(const QList<ListedRoll>& rolls, bool dontAdjust)
{
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<RollMove> moves;
    db::Transaction t;
    const std::vector<StoredRoll> stored = lockAsListed(rolls);
    for (const StoredRoll& r : stored) {
        if (r.deleted)
            continue; // listed as deleted already: it keeps its first deletion
        db::execute(QStringLiteral("UPDATE RollSN SET Deleted = 1, DeletedBy = ?, DeletedDate = ? WHERE ID = ?"),
                    {gUserName, now, r.id});
        if (!dontAdjust && r.countsOnHand())
            moves.push_back({RollMove::Kind::Delete, r.itemId, r.location, r.yards, kNoteDeletedMass + QString::number(r.id)});
    }
    detail::post(moves, now.date());
    t.commit();
    return asLeft(stored);
}

} // namespace rolls
