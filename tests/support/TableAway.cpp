/*
 * Renames a table to its name plus "Away" on construction and back on destruction, so statements
 * naming it fail meanwhile and its rows return afterwards. A failed rename aborts the run through
 * qFatal.
 */
#include "TableAway.h"

#include "Db.h"

#include <QSqlError>
#include <QSqlQuery>

namespace fixture {

namespace {
void renameTable(const QString& from, const QString& to)
{
    QSqlQuery q(db::connection());
    if (!q.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to)))
        qFatal("rename of %s failed: %s", qPrintable(from), qPrintable(q.lastError().text()));
}
} // namespace

TableAway::TableAway(const QString& table) : table_(table)
{
    renameTable(table_, table_ + QStringLiteral("Away"));
}

TableAway::~TableAway()
{
    renameTable(table_ + QStringLiteral("Away"), table_);
}

} // namespace fixture
