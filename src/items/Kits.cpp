/*
 * Reads and writes kits. A kit is a Kit row keyed by KitName with a status text, plus KitItems
 * rows that pair that name with item IDs. load left-joins Kit, KitItems and Item, so one query
 * gives both the kit and its members. save rewrites the Kit row and replaces every KitItems row in
 * one transaction. The item list and the kit members are both formatted by entryText, so they read
 * alike.
 */
#include "Kits.h"

#include "Db.h"
#include "Values.h"
#include "Permissions.h"

namespace items {

using db::text;

namespace {

// Example: name "Bolt" and description "Steel" give "Bolt -- Steel".
QString entryText(const QVariant& name, const QVariant& description)
{
    return text(name) + QStringLiteral(" -- ") + text(description);
}

} // namespace

std::vector<KitEntry> Kits::activeItems()
{
    db::Query q(QStringLiteral("SELECT ID, Name, Description FROM Item WHERE Inactive = 0 ORDER BY Name"));
    q.exec();
    std::vector<KitEntry> out;
    while (q.next())
        out.push_back({q.value(0).toInt(), entryText(q.value(1), q.value(2))});
    return out;
}

QStringList Kits::names()
{
    db::Query q(QStringLiteral("SELECT KitName FROM Kit ORDER BY KitName"));
    q.exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<Kit> Kits::load(const QString& name)
{
    const QString key = name.trimmed();
    // A blank name returns nullopt without querying.
    if (key.isEmpty())
        return std::nullopt;
    db::Query q(QStringLiteral("SELECT Kit.KitName, Kit.Status, KitItems.ItemID, Item.Name, Item.Description "
                               "FROM Kit LEFT JOIN KitItems ON Kit.KitName = KitItems.KitName "
                               "LEFT JOIN Item ON KitItems.ItemID = Item.ID WHERE Kit.KitName = ? ORDER BY Item.Name"),
                {key});
    q.exec();
    // Left joins give a memberless kit one row with null member columns, so it comes back with an
    // empty list; no row at all means no such kit and nullopt.
    std::optional<Kit> kit;
    while (q.next()) {
        if (!kit) {
            kit = Kit{};
            kit->name = text(q.value(0));
            // Only a status matching kKitInactive in any case counts as inactive; any other text
            // is treated as active.
            kit->inactive = text(q.value(1)).compare(kKitInactive, Qt::CaseInsensitive) == 0;
        }
        if (db::isNull(q.value(2)))
            continue; // a kit without members: the joined row carries none
        kit->members.push_back({q.value(2).toInt(), entryText(q.value(3), q.value(4))});
    }
    return kit;
}

Outcome Kits::save(const QString& name, bool inactive, const std::vector<int>& memberIds)
{
    if (!HasPermission(QStringLiteral("Item Entry")))
        return Outcome::refused(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
    const QString key = name.trimmed();
    // Checks run in order: permission first, then the name and the member list.
    if (key.isEmpty() || memberIds.empty())
        return Outcome::refused(kKitRequired, kKitRequiredTitle);
    const QString status = inactive ? kKitInactive : kKitActive;
    db::Transaction tx;
    // Looked up inside the transaction, so the choice between insert and update and the member
    // rewrite act on the same state.
    const QVariant stored = db::scalar(QStringLiteral("SELECT KitName FROM Kit WHERE KitName = ?"), {key});
    // A kit typed in other case is the same kit; it keeps the name it was first stored under.
    const QString kitName = stored.isValid() ? stored.toString() : key;
    if (stored.isValid())
        db::execute(QStringLiteral("UPDATE Kit SET DateAdded = ?, Status = ? WHERE KitName = ?"),
                    {QDate::currentDate(), status, kitName});
    else
        db::execute(QStringLiteral("INSERT INTO Kit (KitName, DateAdded, Status) VALUES (?, ?, ?)"),
                    {kitName, QDate::currentDate(), status});
    // Members are replaced whole: every old row is deleted, then each given ID is inserted as
    // given, duplicates included.
    db::execute(QStringLiteral("DELETE FROM KitItems WHERE KitName = ?"), {kitName});
    for (int id : memberIds)
        db::execute(QStringLiteral("INSERT INTO KitItems (KitName, ItemID) VALUES (?, ?)"), {kitName, id});
    tx.commit();
    return Outcome::done();
}

void Kits::remove(const QString& name)
{
    const QString key = name.trimmed();
    if (key.isEmpty())
        return;
    db::Transaction tx;
    // The Kit row and its member rows are committed together.
    db::execute(QStringLiteral("DELETE FROM Kit WHERE KitName = ?"), {key});
    db::execute(QStringLiteral("DELETE FROM KitItems WHERE KitName = ?"), {key});
    tx.commit();
}

} // namespace items
