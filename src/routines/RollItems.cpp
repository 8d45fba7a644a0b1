/*
 * Keeps the NonRoll rule as one SQL fragment, used both by the condition other queries embed and
 * by the refusal check. stockedRollItems drops zero and repeated IDs, binds one placeholder per
 * remaining ID and returns the names of the items that are stocked roll items.
 * refuseStockedRollItems sorts those names and builds the refusal, or an empty Outcome when there
 * are none.
 */
#include "RollItems.h"

#include "Db.h"
#include "Values.h"

#include <QStringList>

#include <algorithm>

namespace rollitems {

namespace {

// COALESCE makes an empty mark read as 0, so the item counts as a roll item.
const QString kMarkedNonRoll = QStringLiteral("COALESCE(Item.NonRoll, 0) <> 0");

// The names of the stocked roll items among `items`.
QStringList stockedRollItems(const QList<int>& items)
{
    QStringList out;
    QList<int> ids;
    // Repeats are dropped so that the placeholder count matches the binds below: {5, 5, 0} binds
    // only 5.
    for (int id : items)
        if (id != 0 && !ids.contains(id))
            ids << id;
    if (ids.isEmpty())
        return out;
    QStringList marks;
    for (qsizetype i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    db::Query q(QStringLiteral("SELECT Item.Name FROM Item WHERE Item.ID IN (%1) AND NOT (%2) "
                               "AND COALESCE(Item.NonInventory, 0) = 0")
                    .arg(marks.join(QStringLiteral(", ")), kMarkedNonRoll));
    for (int id : ids)
        q.bind(id);
    q.exec();
    while (q.next())
        out << db::text(q.value(0));
    return out;
}

} // namespace

QString keptWithoutRolls(const char* itemColumn)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM Item WHERE Item.ID = %1 AND %2)")
        .arg(QString::fromLatin1(itemColumn), kMarkedNonRoll);
}

Outcome refuseStockedRollItems(const QList<int>& items, const QString& message, const QString& field)
{
    QStringList names = stockedRollItems(items);
    if (names.isEmpty())
        return {};
    // Compared without case, so "twill" sorts before "Velour" as in the alphabet.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return Outcome::refused(message.arg(names.join(QStringLiteral(", "))), kStockedInRollsTitle,
                            Prompter::Icon::Warning, field);
}

} // namespace rollitems
