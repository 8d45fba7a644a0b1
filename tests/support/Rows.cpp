/*
 * Shared database fixtures: small readers over db::scalar, builders of location and stock rows,
 * and a check that the inventory rebuild leaves stock figures as they were. All of them work on
 * the connection testdb opened. grant adds to the logged-in user's gUserID.
 */
#include "Rows.h"

#include "Db.h"
#include "InventoryRebuild.h"
#include "Values.h"
#include "MainMod.h"


namespace fixture {

QString value(const QString& sql, std::initializer_list<QVariant> params)
{
    const QVariant v = db::scalar(sql, params);
    // A null result becomes an empty QString rather than the text of a null.
    return db::isNull(v) ? QString() : v.toString();
}

int count(const QString& sql, std::initializer_list<QVariant> params)
{
    // toInt turns a null or non-numeric result into 0.
    return db::scalar(sql, params).toInt();
}

void grant(const QString& permission)
{
    // The insert selects from Permission, so an unknown permission name inserts no row and raises
    // no error.
    db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) SELECT ?, ID FROM Permission "
                               "WHERE Name = ?"),
                {gUserID, permission});
}

QStringList stockFigures()
{
    QStringList out;
    db::Query q(QStringLiteral("SELECT Item, Location, Quantity, SpokenFor, OnOrder FROM ItemLocation "
                               "ORDER BY Item, Location"));
    q.exec();
    // The query's ORDER BY makes two snapshots comparable entry by entry.
    while (q.next())
        out << QStringLiteral("%1@%2 %3/%4/%5")
                   .arg(db::text(q.value(0)), db::text(q.value(1)), db::numberText(db::number(q.value(2))),
                        db::numberText(db::number(q.value(3))), db::numberText(db::number(q.value(4))));
    return out;
}

bool rebuildKeepsStock()
{
    const QStringList before = stockFigures();
    RecomputeInventoryNumbers();
    const QStringList after = stockFigures();
    // The warning only helps diagnosis; the returned comparison is what the test asserts.
    if (before != after)
        qWarning("stock before the rebuild: %s\nafter it: %s", qPrintable(before.join(QStringLiteral(", "))),
                 qPrintable(after.join(QStringLiteral(", "))));
    return before == after;
}

int addLocation(const QString& name)
{
    // The new location is active (InActive 0). db::insert's result is narrowed to int.
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES (?, 0)"), {name}));
}

void addStock(int itemId, const QString& location, const QVariant& quantity, const QVariant& spokenFor,
              const QVariant& onOrder)
{
    db::execute(QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity, SpokenFor, OnOrder) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {itemId, location, quantity, spokenFor, onOrder});
}

} // namespace fixture
