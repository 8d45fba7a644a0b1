#include "Schema.h"

#include "Db.h"

#include <QSqlError>
#include <QSqlRecord>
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

namespace {

// The indexes a database made by an earlier version lacks (a unique index added since), created where the
// data allows: a database whose rows break a new unique index keeps working without it.
void addMissingIndexes(const std::vector<const Table*>& existing)
{
    const db::Engine engine = db::engine();
    if (engine == db::Engine::SqlServer)
        return;
    const QStringList present =
        engine == db::Engine::SQLite
            ? db::column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))
            : db::column(QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()"));
    for (const Table* t : existing) {
        Table missing{t->name, t->columns, {}};
        for (const Index& ix : t->indexes)
            if (!present.contains(QString::fromUtf8(ix.name), Qt::CaseInsensitive))
                missing.indexes.push_back(ix);
        if (missing.indexes.empty())
            continue;
        const QStringList ddl = db::dialect().createTable(missing);
        for (qsizetype i = 1; i < ddl.size(); ++i) {
            QSqlQuery q(db::connection());
            q.exec(ddl[i]);
        }
    }
}

// The columns a database made by an earlier version lacks (a row version added since): added with their
// default, so that the rows already stored read as never changed.
void addMissingColumns(const std::vector<const Table*>& existing)
{
    for (const Table* t : existing) {
        // The columns as a query reads them: the same on every engine, whatever case the server keeps names in.
        // The table name is the schema's own constant, quoted by the dialect; the text holds no value.
        QSqlQuery probe(db::connection());
        if (!probe.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(db::dialect().quote(QString::fromUtf8(t->name)))))
            continue;
        const QSqlRecord present = probe.record();
        for (const Column& c : t->columns) {
            if (present.contains(QString::fromUtf8(c.name)))
                continue;
            const QString ddl = db::dialect().addColumn(QString::fromUtf8(t->name), c);
            QSqlQuery q(db::connection());
            if (!q.exec(ddl))
                throw db::DbError(q.lastError().text(), ddl);
        }
    }
}

} // namespace

void apply()
{
    // Two workstations starting on one new server database create the schema once: the second waits here
    // and then finds the tables.
    db::ServerLock once(0x496E764465736B); // "InvDesk"
    for (const QString& s : db::dialect().databaseSetup()) {
        QSqlQuery q(db::connection());
        if (!q.exec(s))
            throw db::DbError(q.lastError().text(), s);
    }
    std::vector<const Table*> existing, missing;
    auto look = [&] {
        existing.clear();
        missing.clear();
        for (const auto& t : tables())
            (db::tableExists(t.name) ? existing : missing).push_back(&t);
    };
    look();
    if (!missing.empty()) {
        // Only a database that lacks tables is written to at start-up. Looked at again once this connection
        // writes: another program starting on the same new file may have made them meanwhile.
        db::Transaction tx;
        look();
        for (const Table* t : missing)
            db::createTable(*t);
        if (existing.empty())
            seed();
        tx.commit();
    }
    addMissingColumns(existing);
    addMissingIndexes(existing);
}

} // namespace schema
