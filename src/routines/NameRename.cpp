/*
 * Checks and applies a rename described by a Rule. check refuses an empty, apostrophe-holding,
 * already-used or unknown name using lookups on the rule's table. apply writes the record's row
 * and then each holder in one transaction, and commits only when the record's own row took the
 * name.
 */
#include "NameRename.h"

#include "Db.h"

namespace renames {

Check check(const Rule& rule, const QString& oldName, const QString& typedNewName)
{
    const QString name = typedNewName.trimmed();
    if (name.isEmpty())
        return Check::Empty;
    if (rule.refuseApostrophe && name.contains(QLatin1Char('\'')))
        return Check::Apostrophe;
    const QString lookup = QStringLiteral("SELECT ID FROM %1 WHERE Name = ?").arg(rule.table);
    // The new name is looked up before the old one, so renaming a record to its own name gives
    // Exists.
    if (db::exists(lookup, {name}))
        return Check::Exists;
    if (!oldName.isNull() && !db::exists(lookup, {oldName.trimmed()}))
        return Check::NotFound;
    return Check::Ok;
}

int apply(const Rule& rule, const QString& oldName, const QString& typedNewName, const QVariant& id)
{
    const QString to = typedNewName.trimmed();
    const bool byId = id.isValid() && !id.isNull();
    db::Transaction tx;
    QString from = oldName.trimmed();
    int renamed = 0;
    if (byId) {
        // The holders chosen by name need the name the record has now, read in the same transaction.
        const QVariant stored = db::scalar(QStringLiteral("SELECT Name FROM %1 WHERE ID = ?").arg(rule.table), {id});
        if (!stored.isValid())
            return 0;
        from = stored.toString();
        renamed = db::execute(QStringLiteral("UPDATE %1 SET Name = ? WHERE ID = ?").arg(rule.table), {to, id});
    } else {
        renamed = db::execute(QStringLiteral("UPDATE %1 SET Name = ? WHERE Name = ?").arg(rule.table), {to, from});
    }
    if (renamed == 0)
        return 0;
    // By-name holders match on from, which is the name read above when the record is chosen by ID.
    // By-ID holders take the new name whatever they held.
    for (const Holder& h : rule.holders) {
        if (h.byId.isEmpty())
            db::execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(h.table, h.column), {to, from});
        else
            db::execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(h.table, h.column, h.byId), {to, id});
    }
    tx.commit();
    return renamed;
}

} // namespace renames
