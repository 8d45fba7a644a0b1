#include "RowVersion.h"

#include "Db.h"
#include "Values.h"

namespace db {

qint64 rowVersion(const QString& table, const QString& key, qint64 id)
{
    return integer(scalar(QStringLiteral("SELECT RowVersion FROM %1 WHERE %2 = ?").arg(table, key), {id}));
}

Claim claimRow(const QString& table, const QString& key, qint64 id, qint64 opened)
{
    if (execute(QStringLiteral("UPDATE %1 SET RowVersion = RowVersion + 1 WHERE %2 = ? AND RowVersion = ?").arg(table, key),
                {id, opened})
        > 0)
        return Claim::Claimed;
    return isNull(scalar(QStringLiteral("SELECT %2 FROM %1 WHERE %2 = ?").arg(table, key), {id})) ? Claim::Gone
                                                                                                  : Claim::Changed;
}

bool touchRow(const QString& table, const QString& key, qint64 id)
{
    return execute(QStringLiteral("UPDATE %1 SET RowVersion = RowVersion + 1 WHERE %2 = ?").arg(table, key), {id}) > 0;
}

} // namespace db
