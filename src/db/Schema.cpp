#include "Schema.h"

#include "Db.h"

#include <QSqlError>
#include <QSqlQuery>

namespace schema {

const std::vector<Table>& tables()
{
    static const std::vector<Table> all = [] {
        std::vector<Table> t;
        appendCoreAndItemTables(t);
        appendPartyTables(t);
        appendOrderShippingBillingTables(t);
        appendPurchasingRollTables(t);
        appendWorkTables(t);
        return t;
    }();
    return all;
}

const Table* find(const char* name)
{
    for (const auto& t : tables())
        if (qstricmp(t.name, name) == 0)
            return &t;
    return nullptr;
}

void seed()
{
    for (const SeedRows& s : seedRows()) {
        QStringList cols, marks;
        for (const char* c : s.columns) {
            cols << db::dialect().quote(QString::fromUtf8(c));
            marks << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(db::dialect().quote(QString::fromUtf8(s.table)), cols.join(','), marks.join(','));
        // A row that gives its own identity (the house user) needs leave on SQL Server.
        bool givesIdentity = false;
        if (const Table* t = find(s.table))
            for (const auto& c : t->columns)
                for (const char* given : s.columns)
                    givesIdentity = givesIdentity || (c.type == Type::Id && qstricmp(c.name, given) == 0);
        const QString allow = givesIdentity ? db::dialect().explicitIdentities(QString::fromUtf8(s.table), true) : QString();
        if (!allow.isEmpty())
            db::execute(allow);
        for (const auto& row : s.rows) {
            QVariantList values;
            for (const char* v : row)
                values << (v ? QVariant(QString::fromUtf8(v)) : QVariant());
            db::execute(sql, values);
        }
        if (!allow.isEmpty())
            db::execute(db::dialect().explicitIdentities(QString::fromUtf8(s.table), false));
    }
    // A row inserted with an explicit identity (the house user) must not be handed out again.
    if (db::engine() == db::Engine::PostgreSQL) {
        for (const auto& t : tables())
            for (const auto& c : t.columns)
                if (c.type == Type::Id) {
                    const QString table = db::dialect().quote(t.name);
                    db::scalar(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                              "COALESCE((SELECT MAX(%2) FROM %3), 0) + 1, false)")
                                   .arg(table.contains('"') ? table : t.name, QString(c.name).toLower(), table));
                }
    }
}

void apply()
{
    for (const QString& s : db::dialect().databaseSetup()) {
        QSqlQuery q(db::connection());
        if (!q.exec(s))
            throw db::DbError(q.lastError().text(), s);
    }
    db::Transaction tx;
    bool anyExisted = false;
    bool created = false;
    for (const auto& t : tables()) {
        if (db::tableExists(t.name)) {
            anyExisted = true;
            continue;
        }
        db::createTable(t);
        created = true;
    }
    if (created && !anyExisted)
        seed();
    tx.commit();
}

} // namespace schema
