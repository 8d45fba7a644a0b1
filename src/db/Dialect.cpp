/*
 * Turns the program's engine-neutral SQL into text that SQLite, PostgreSQL or SQL Server accepts:
 * identifier quoting, translation of "[Name]" identifiers, date, text and rounding expressions,
 * row limits, locking and server-lock statements, and the DDL for tables, indexes and work tables.
 * Every method depends only on engine_ and its arguments and returns statement text without
 * running anything; the ? marks in a returned text are bound by position, left to right. quote()
 * consults the one shared reserved-word set, and the DDL builders all go through quote(),
 * columnType() and the file-local columnDefinition(), so a column is spelled the same way in
 * CREATE TABLE, ALTER TABLE and work tables. Several methods return an empty text or list for an
 * engine that has no such statement.
 */
#include "Dialect.h"

#include <QRegularExpression>
#include <QSet>

namespace db {

namespace {

// Names the program uses that are reserved on at least one engine.
const QSet<QString>& reservedWords()
{
    // Built once, on the first call, and shared by every Dialect; entries are lower case because
    // isReserved() lowers the identifier before looking it up.
    static const QSet<QString> words = {
        "user", "order", "check", "default", "desc", "group", "key", "table", "to", "from", "select",
        "where", "when", "end", "primary", "references", "percent", "public", "file", "column", "current_date",
        "current_user", "session_user", "both", "leading", "trailing", "all", "any", "case", "cast",
        "collate", "constraint", "create", "distinct", "do", "else", "for", "foreign", "grant", "having",
        "in", "into", "limit", "not", "null", "offset", "on", "only", "or", "placing", "returning", "some",
        "symmetric", "then", "union", "unique", "using", "window", "with", "analyse", "analyze", "and",
        "array", "as", "asc", "asymmetric", "deferrable", "fetch", "false", "initially", "lateral",
        "localtime", "localtimestamp", "true", "variadic", "identity", "index", "open", "close", "plan",
        "print", "rule", "schema", "top", "tran", "transaction", "view",
    };
    return words;
}

} // namespace

bool Dialect::isReserved(const QString& identifier) const
{
    // Case-insensitive: "Order", "ORDER" and "order" are all reserved.
    return reservedWords().contains(identifier.toLower());
}

// Example: quote("Order") gives "order" in double quotes on PostgreSQL, [Order] on SQL Server and
// "Order" in double quotes on SQLite; quote("Item") gives Item, [Item] and Item.
QString Dialect::quote(const QString& identifier) const
{
    switch (engine_) {
    case Engine::PostgreSQL:
        // Tables are created with unquoted (folded) names; a reserved one is quoted in its folded form.
        return isReserved(identifier) ? '"' + identifier.toLower() + '"' : identifier;
    // SQL Server brackets every identifier, reserved or not, which keeps any case and character.
    case Engine::SqlServer:
        return '[' + identifier + ']';
    case Engine::SQLite:
        return isReserved(identifier) ? '"' + identifier + '"' : identifier;
    }
    // Reached only when engine_ holds a value outside the three engines; the name is then used as
    // given.
    return identifier;
}

QString Dialect::translate(const QString& sql) const
{
    // Brackets are already SQL Server's own quoting, and a text without '[' has nothing to
    // rewrite, so both come back unchanged.
    if (engine_ == Engine::SqlServer || !sql.contains('['))
        return sql;
    // Only a bracketed plain identifier (letter or underscore, then letters, digits or
    // underscores) is rewritten; anything else in brackets is copied as it stands.
    static const QRegularExpression bracketed(QStringLiteral("\\[([A-Za-z_][A-Za-z0-9_]*)\\]"));
    QString out;
    out.reserve(sql.size());
    qsizetype last = 0;
    auto it = bracketed.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(sql).mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        // Example: "SELECT [Order] FROM T" becomes SELECT "order" FROM T on PostgreSQL, folded to
        // match tables created with folded names, and SELECT "Order" FROM T on SQLite.
        out += engine_ == Engine::PostgreSQL ? '"' + name.toLower() + '"' : '"' + name + '"';
        last = m.capturedEnd();
    }
    // Copies the text after the last match, or the whole text when nothing matched.
    out += QStringView(sql).mid(last);
    return out;
}

QString Dialect::firstRows(const QString& selectSql, int n) const
{
    if (engine_ == Engine::SqlServer) {
        QString s = selectSql;
        // Anchored at the start, so TOP goes after the first SELECT and any DISTINCT: "SELECT
        // DISTINCT Name FROM Item" with n = 5 becomes "SELECT DISTINCT TOP 5 Name FROM Item".
        static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\s+(DISTINCT\\s+)?"),
                                               QRegularExpression::CaseInsensitiveOption);
        const auto m = select.match(s);
        // A statement not starting with SELECT is returned without TOP.
        if (m.hasMatch())
            s.insert(m.capturedEnd(), QStringLiteral("TOP %1 ").arg(n));
        return s;
    }
    // Appended at the very end, so any ORDER BY in selectSql comes before the LIMIT.
    return selectSql + QStringLiteral(" LIMIT %1").arg(n);
}

QString Dialect::unindexed(const QString& column) const
{
    // SQLite's unary plus; the other engines weigh a range by their statistics.
    return engine_ == Engine::SQLite ? QStringLiteral("+") + column : column;
}

QString Dialect::concat(const QStringList& parts) const
{
    if (engine_ == Engine::SqlServer) {
        // "+" joins texts only: a number or a date is made text first, as "||" does on the other engines.
        // A null part makes the whole null on every engine.
        QStringList texts;
        // A part that both starts and ends with a single quote is taken as a literal and left
        // uncast; every other part is cast. Example: {"Code", "'-'", "Qty"} gives (CAST(Code AS
        // nvarchar(max)) + '-' + CAST(Qty AS nvarchar(max))), and (Code || '-' || Qty) elsewhere.
        for (const QString& p : parts)
            texts << (p.startsWith('\'') && p.endsWith('\'') ? p : QStringLiteral("CAST(%1 AS nvarchar(max))").arg(p));
        return '(' + texts.join(" + ") + ')';
    }
    return '(' + parts.join(" || ") + ')';
}

QString Dialect::addDays(const QString& dateExpr, const QString& daysExpr) const
{
    switch (engine_) {
    case Engine::SQLite:
        // The day count is made an integer and joined with ' days' into a date() modifier: 3 gives
        // '3 days', -2 gives '-2 days'.
        return QStringLiteral("date(%1, (CAST(%2 AS INTEGER) || ' days'))").arg(dateExpr, daysExpr);
    case Engine::PostgreSQL:
        // Adding an integer to a PostgreSQL date gives a date, so both sides are cast first.
        return QStringLiteral("(CAST(%1 AS date) + CAST(%2 AS integer))").arg(dateExpr, daysExpr);
    case Engine::SqlServer:
        // DATEADD on a datetime keeps the time; the outer cast drops it so every engine returns a
        // date.
        return QStringLiteral("CAST(DATEADD(day, %2, %1) AS date)").arg(dateExpr, daysExpr);
    }
    return {};
}

// Counts toExpr minus fromExpr in whole days: from the 1st to the 11th of a month gives 10, the
// other way gives -10.
QString Dialect::daysBetween(const QString& fromExpr, const QString& toExpr) const
{
    switch (engine_) {
    case Engine::SQLite:
        // Both sides are cut to dates first, so times of day do not add fractions before the cast
        // to an integer.
        return QStringLiteral("CAST(julianday(date(%2)) - julianday(date(%1)) AS INTEGER)").arg(fromExpr, toExpr);
    case Engine::PostgreSQL:
        return QStringLiteral("(CAST(%2 AS date) - CAST(%1 AS date))").arg(fromExpr, toExpr);
    case Engine::SqlServer:
        return QStringLiteral("DATEDIFF(day, %1, %2)").arg(fromExpr, toExpr);
    }
    return {};
}

QString Dialect::dateOnly(const QString& expr) const
{
    switch (engine_) {
    case Engine::SQLite: return QStringLiteral("date(%1)").arg(expr);
    case Engine::PostgreSQL:
    // Both engines cast to date, which drops the time of day.
    case Engine::SqlServer: return QStringLiteral("CAST(%1 AS date)").arg(expr);
    }
    return {};
}

QString Dialect::year(const QString& expr) const
{
    // strftime gives text with a leading zero, such as "03", so the result is cast to an integer
    // as on the other engines.
    if (engine_ == Engine::SQLite)
        return QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(expr);
    if (engine_ == Engine::PostgreSQL)
        return QStringLiteral("CAST(EXTRACT(YEAR FROM %1) AS INTEGER)").arg(expr);
    // The SQL Server form, also used for any engine not tested above.
    return QStringLiteral("YEAR(%1)").arg(expr);
}

QString Dialect::month(const QString& expr) const
{
    if (engine_ == Engine::SQLite)
        return QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(expr);
    if (engine_ == Engine::PostgreSQL)
        return QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS INTEGER)").arg(expr);
    return QStringLiteral("MONTH(%1)").arg(expr);
}

QString Dialect::currentDate() const
{
    switch (engine_) {
    // The workstation's local date, not SQLite's default UTC.
    case Engine::SQLite: return QStringLiteral("date('now','localtime')");
    case Engine::PostgreSQL: return QStringLiteral("CURRENT_DATE");
    case Engine::SqlServer: return QStringLiteral("CAST(GETDATE() AS date)");
    }
    return {};
}

QString Dialect::currentTimestamp() const
{
    switch (engine_) {
    case Engine::SQLite: return QStringLiteral("datetime('now','localtime')");
    // Precision 0 drops fractions of a second, matching the timestamp(0) type columnType() gives
    // DateTime columns.
    case Engine::PostgreSQL: return QStringLiteral("LOCALTIMESTAMP(0)");
    case Engine::SqlServer: return QStringLiteral("GETDATE()");
    }
    return {};
}

// Builds a ? mark cast to the column type of `type`, for a value whose type the engine could not
// infer from context.
QString Dialect::typedParam(schema::Type type) const
{
    schema::Column c{"", type};
    // Id's column type carries the identity and PRIMARY KEY clauses, which cannot stand in a CAST,
    // so an Id value is cast as a plain Int.
    if (type == schema::Type::Id)
        c.type = schema::Type::Int;
    return QStringLiteral("CAST(? AS %1)").arg(columnType(c));
}

QString Dialect::insertUnlessPresent(const QString& table, const QStringList& columns,
                                     const QStringList& keyColumns) const
{
    // One ? per inserted column, followed in binding order by one ? per key column: columns {Code,
    // Name} with key {Code} bind Code, Name, Code.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QStringList keys;
    // Table and column names are used as passed, without quote(): callers pass them ready for the
    // engine.
    for (const QString& k : keyColumns)
        keys << k + QStringLiteral(" = ?");
    // SQL Server holds the key range until the end of the transaction; the others let the unique index
    // settle a race and skip the row.
    const QString probe = engine_ == Engine::SqlServer ? table + QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") : table;
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %4 WHERE %5)")
                      .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")), probe,
                           keys.join(QStringLiteral(" AND ")));
    // On SQLite and PostgreSQL a row that a concurrent insert placed between the NOT EXISTS probe
    // and the insert makes the unique index skip this row rather than fail the statement.
    if (engine_ != Engine::SqlServer)
        sql += QStringLiteral(" ON CONFLICT DO NOTHING");
    return sql;
}

QString Dialect::insertReadingIdentity(const QString& insertSql, const QString& idColumn) const
{
    switch (engine_) {
    // An empty text: SQLite has no form built here, so the identity must be read another way.
    case Engine::SQLite: return {};
    // RETURNING makes the INSERT give one row holding the new identity.
    case Engine::PostgreSQL: return insertSql + QStringLiteral(" RETURNING ") + idColumn;
    case Engine::SqlServer:
        // SCOPE_IDENTITY() is this batch's own insert: neither a trigger's insert (which @@IDENTITY would give)
        // nor another session's. Unlike OUTPUT INSERTED it also works on a table that has triggers.
        return insertSql + QStringLiteral("; SELECT CAST(SCOPE_IDENTITY() AS bigint) AS %1").arg(quote(idColumn));
    }
    return {};
}

QString Dialect::roundWhole(const QString& expr) const
{
    // SQL Server's ROUND requires a length argument; 0 rounds to a whole number as the
    // one-argument form does elsewhere.
    if (engine_ == Engine::SqlServer)
        return QStringLiteral("ROUND(%1, 0)").arg(expr);
    return QStringLiteral("ROUND(%1)").arg(expr);
}

QString Dialect::substring(const QString& expr, int start, int length) const
{
    const QString fn = engine_ == Engine::SqlServer ? QStringLiteral("SUBSTRING") : QStringLiteral("SUBSTR");
    // The start is counted from 1: substring("Code", 1, 3) gives SUBSTR(Code, 1, 3), or
    // SUBSTRING(Code, 1, 3) on SQL Server.
    return QStringLiteral("%1(%2, %3, %4)").arg(fn, expr).arg(start).arg(length);
}

QString Dialect::lockTableForWriting(const QString& table) const
{
    switch (engine_) {
    case Engine::PostgreSQL: return QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(quote(table));
    // An update lock on the whole table, held to the end of the transaction: writers and other lockers
    // wait, readers do not.
    case Engine::SqlServer:
        // TOP (1) reads at most one row, so taking the table lock costs no full scan of the table.
        return QStringLiteral("SELECT TOP (1) 1 FROM %1 WITH (UPDLOCK, TABLOCK, HOLDLOCK)").arg(quote(table));
    // An empty text: SQLite's transaction already holds the database's write lock.
    case Engine::SQLite: break;
    }
    return {};
}

QString Dialect::takeServerLock() const
{
    switch (engine_) {
    // The key is bound as a bigint; PostgreSQL waits for the lock without limit.
    case Engine::PostgreSQL: return QStringLiteral("SELECT pg_advisory_lock(?)");
    case Engine::SqlServer:
        // sp_getapplock names a lock by text, so the bound key is cast to nvarchar. It waits up to
        // 60000 ms; a negative result (timeout, deadlock or error) is raised as an error so the
        // failure reaches the caller as a failed statement.
        return QStringLiteral("DECLARE @k nvarchar(255) = CAST(? AS nvarchar(255)); DECLARE @r int; "
                              "EXEC @r = sp_getapplock @Resource = @k, @LockMode = 'Exclusive', "
                              "@LockOwner = 'Session', @LockTimeout = 60000; "
                              "IF @r < 0 RAISERROR('The server lock was not granted.', 16, 1)");
    case Engine::SQLite: break;
    }
    return {};
}

QString Dialect::giveServerLock() const
{
    switch (engine_) {
    case Engine::PostgreSQL: return QStringLiteral("SELECT pg_advisory_unlock(?)");
    case Engine::SqlServer:
        // The lock is owned by the session, not a transaction, so it lasts across commits until
        // this runs with the same key.
        return QStringLiteral("DECLARE @k nvarchar(255) = CAST(? AS nvarchar(255)); "
                              "EXEC sp_releaseapplock @Resource = @k, @LockOwner = 'Session'");
    case Engine::SQLite: break;
    }
    return {};
}

QString Dialect::columnType(const schema::Column& column) const
{
    using schema::Type;
    const bool lite = engine_ == Engine::SQLite;
    const bool pg = engine_ == Engine::PostgreSQL;
    switch (column.type) {
    case Type::Id:
        // AUTOINCREMENT keeps SQLite from reusing the identity of a deleted last row.
        if (lite) return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        if (pg) return QStringLiteral("integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
        return QStringLiteral("int IDENTITY(1,1) PRIMARY KEY");
    case Type::Int: return lite ? QStringLiteral("INTEGER") : QStringLiteral("integer");
    case Type::BigInt: return lite ? QStringLiteral("INTEGER") : QStringLiteral("bigint");
    case Type::Flag: return lite ? QStringLiteral("INTEGER") : QStringLiteral("smallint");
    case Type::Money:
    case Type::Decimal: return lite ? QStringLiteral("NUMERIC") : QStringLiteral("numeric(19,4)");
    case Type::Real: return lite ? QStringLiteral("REAL") : pg ? QStringLiteral("double precision") : QStringLiteral("float");
    case Type::Text:
    case Type::Memo:
        // Text and Memo compare without regard to case on SQLite and PostgreSQL; citext needs the
        // extension databaseSetup() creates.
        if (lite) return QStringLiteral("TEXT COLLATE NOCASE");
        if (pg) return QStringLiteral("citext");
        // Only a Text with a size above 0 gets a bounded nvarchar; a Memo, or a Text of size 0, is
        // nvarchar(max).
        return column.size > 0 && column.type == Type::Text ? QStringLiteral("nvarchar(%1)").arg(column.size)
                                                            : QStringLiteral("nvarchar(max)");
    case Type::ExactText:
        if (lite) return QStringLiteral("TEXT COLLATE BINARY");
        if (pg) return QStringLiteral("text");
        // A case-sensitive collation; a size of 0 or less gives 255 characters.
        return QStringLiteral("nvarchar(%1) COLLATE Latin1_General_CS_AS").arg(column.size > 0 ? column.size : 255);
    case Type::Date: return lite ? QStringLiteral("DATE") : QStringLiteral("date");
    case Type::DateTime: return lite ? QStringLiteral("DATETIME") : pg ? QStringLiteral("timestamp(0)") : QStringLiteral("datetime");
    case Type::Blob: return lite ? QStringLiteral("BLOB") : pg ? QStringLiteral("bytea") : QStringLiteral("varbinary(max)");
    }
    return {};
}

namespace {

// A column's text is its quoted name, its type, an optional collation, NOT NULL and a default, in
// that order.
QString columnDefinition(const Dialect& d, const schema::Column& c, const QString& collation = {})
{
    QString def = d.quote(c.name) + ' ' + d.columnType(c);
    if (!collation.isEmpty())
        def += QStringLiteral(" COLLATE ") + collation;
    // An Id's type already carries PRIMARY KEY, so NOT NULL is not added to it.
    if (c.notNull && c.type != schema::Type::Id)
        def += QStringLiteral(" NOT NULL");
    // The default is pasted into the statement as SQL text, so a text default must carry its own
    // quotes.
    if (c.defaultValue)
        def += QStringLiteral(" DEFAULT ") + QString::fromUtf8(c.defaultValue);
    return def;
}

} // namespace

QString Dialect::addColumn(const QString& table, const schema::Column& column) const
{
    // SQL Server's ALTER TABLE ADD takes no COLUMN keyword; the other engines get "ADD COLUMN".
    return QStringLiteral("ALTER TABLE %1 ADD %2%3")
        .arg(quote(table), engine_ == Engine::SqlServer ? QString() : QStringLiteral("COLUMN "),
             columnDefinition(*this, column));
}

// Returns the CREATE TABLE first and then one CREATE INDEX per index, in that order, so each index
// is created after its table.
QStringList Dialect::createTable(const schema::Table& table) const
{
    QStringList cols;
    for (const auto& c : table.columns)
        cols << columnDefinition(*this, c);
    QStringList out;
    out << QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(quote(table.name), cols.join(",\n  "));
    out << indexes(table, quote(table.name));
    return out;
}

// The table name is passed in already formed, so the same code serves shared tables and work
// tables.
QStringList Dialect::indexes(const schema::Table& table, const QString& tableName) const
{
    QStringList out;
    for (const auto& ix : table.indexes) {
        QStringList names;
        for (const char* c : ix.columns)
            names << quote(QString::fromUtf8(c));
        QString index = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                            .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), quote(ix.name), tableName,
                                 names.join(", "));
        QStringList conditions;
        // A partial index's condition may use "[Name]" identifiers; it is translated like any
        // other statement.
        if (ix.where)
            conditions << translate(QString::fromUtf8(ix.where));
        // SQL Server's unique index admits one null; the other engines never count nulls as equal. Rows with
        // a null key are left out of the index there, so that every engine holds the same rows.
        if (ix.unique && engine_ == Engine::SqlServer) {
            // Each nullable key column, matched by name regardless of case, adds a condition: a
            // unique index on a nullable Serial ends in "WHERE Serial IS NOT NULL".
            for (const char* c : ix.columns)
                for (const auto& col : table.columns)
                    if (qstricmp(col.name, c) == 0 && !col.notNull && col.type != schema::Type::Id)
                        conditions << quote(QString::fromUtf8(col.name)) + QStringLiteral(" IS NOT NULL");
        }
        if (!conditions.isEmpty())
            index += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        out << index;
    }
    return out;
}

QString Dialect::workTable(const QString& name) const
{
    // On SQL Server the '#' prefix makes a temporary table seen only by this session; elsewhere
    // the quoted name is made temporary by CREATE TEMPORARY TABLE.
    return engine_ == Engine::SqlServer ? QLatin1Char('#') + name : quote(name);
}

QStringList Dialect::createWorkTable(const schema::Table& table) const
{
    // SQL Server makes "#" tables in tempdb, whose collation may differ from the database's: text columns
    // take the database's, or comparing them with the tables' text fails.
    const bool ms = engine_ == Engine::SqlServer;
    QStringList cols;
    for (const auto& c : table.columns) {
        const bool text = c.type == schema::Type::Text || c.type == schema::Type::Memo;
        cols << columnDefinition(*this, c, ms && text ? QStringLiteral("DATABASE_DEFAULT") : QString());
    }
    const QString name = workTable(QString::fromUtf8(table.name));
    QStringList out;
    // Index statements use the same work-table name, so on SQL Server they land on the '#' table.
    out << (ms ? QStringLiteral("CREATE TABLE %1 (%2)") : QStringLiteral("CREATE TEMPORARY TABLE %1 (%2)"))
               .arg(name, cols.join(QStringLiteral(", ")));
    out << indexes(table, name);
    return out;
}

QString Dialect::dropWorkTable(const QString& name) const
{
    return QStringLiteral("DROP TABLE %1").arg(workTable(name));
}

QString Dialect::dropWorkTableIfExists(const QString& name) const
{
    switch (engine_) {
    // The connection's own temporary schema only: a shared table of the same name is never touched.
    case Engine::SQLite: return QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quote(name));
    case Engine::PostgreSQL: return QStringLiteral("DROP TABLE IF EXISTS pg_temp.%1").arg(quote(name));
    case Engine::SqlServer:
        // A '#' table lives in tempdb, so OBJECT_ID looks there for it.
        return QStringLiteral("IF OBJECT_ID('tempdb..%1', 'U') IS NOT NULL DROP TABLE %1").arg(workTable(name));
    }
    return {};
}

QString Dialect::explicitIdentities(const QString& table, bool allow) const
{
    // Other engines accept explicit values in an identity column without a switch, so they get an
    // empty text.
    if (engine_ != Engine::SqlServer)
        return {};
    // SQL Server allows ON for at most one table of a session at a time, so each ON is turned OFF
    // again with a second call.
    return QStringLiteral("SET IDENTITY_INSERT %1 %2").arg(quote(table), allow ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

QString Dialect::dropTableIfExists(const QString& table) const
{
    if (engine_ == Engine::SqlServer)
        return QStringLiteral("IF OBJECT_ID('%1', 'U') IS NOT NULL DROP TABLE %2").arg(table, quote(table));
    return QStringLiteral("DROP TABLE IF EXISTS %1").arg(quote(table));
}

QStringList Dialect::sessionSetup() const
{
    // Foreign keys are not enforced on SQLite connections.
    if (engine_ == Engine::SQLite)
        return {QStringLiteral("PRAGMA foreign_keys = OFF")};
    if (engine_ == Engine::PostgreSQL)
        // A save waits at most 15 s for a row another workstation holds, then fails with a plain message.
        return {QStringLiteral("SET client_min_messages = WARNING"), QStringLiteral("SET datestyle = 'ISO, MDY'"),
                QStringLiteral("SET lock_timeout = '15s'")};
    // A failing statement ends its whole transaction, as on PostgreSQL, so that no half of a save can be
    // committed; dates typed as text read year first; a save waits at most 15 s for a row another
    // workstation holds.
    return {QStringLiteral("SET XACT_ABORT ON"), QStringLiteral("SET DATEFORMAT ymd"),
            QStringLiteral("SET LOCK_TIMEOUT 15000")};
}

QStringList Dialect::databaseSetup() const
{
    // Run once per database, before any table with a Text or Memo column is created, since those
    // columns use citext.
    if (engine_ == Engine::PostgreSQL)
        return {QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext")};
    return {};
}

} // namespace db
