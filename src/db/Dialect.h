#pragma once
// Everything that differs between the database engines lives here; query text elsewhere is written once.
//
// Conventions for query text written anywhere in the program:
// - values are `?` placeholders bound through db::Query; never pasted into the text;
// - an identifier that is a reserved word is written in square brackets ("[User]"); db::Query turns the
//   brackets into the engine's own quoting;
// - other identifiers are written plainly (on PostgreSQL they fold to lower case, as the tables were made).

#include "SchemaDef.h"

#include <QString>
#include <QStringList>

namespace db {

enum class Engine { SQLite, PostgreSQL, SqlServer };

class Dialect {
public:
    explicit Dialect(Engine engine) : engine_(engine) {}
    Engine engine() const { return engine_; }

    // The identifier as the engine must see it in query text.
    QString quote(const QString& identifier) const;
    bool isReserved(const QString& identifier) const;
    // Rewrites every "[Name]" of a query text into the engine's quoting.
    QString translate(const QString& sql) const;

    // "SELECT ..." limited to its first n rows.
    QString firstRows(const QString& selectSql, int n) const;
    // A column in a condition that seldom narrows the rows (a floor most rows pass): kept from choosing an
    // index, which SQLite would otherwise walk row by row for nearly the whole table.
    QString unindexed(const QString& column) const;
    // Expressions.
    QString concat(const QStringList& parts) const;
    QString addDays(const QString& dateExpr, const QString& daysExpr) const;   // a date
    QString daysBetween(const QString& fromExpr, const QString& toExpr) const; // whole days, to - from
    QString dateOnly(const QString& expr) const;                                // the day of a date/time
    QString year(const QString& expr) const;
    QString month(const QString& expr) const;
    QString currentDate() const;
    QString currentTimestamp() const;
    // A bound value used where its type cannot be inferred (alone in a select list, "? IS NULL").
    QString typedParam(schema::Type type) const;
    // An INSERT of one row that adds nothing when a row with the same key is there already, also when
    // another workstation adds it at the same moment (the key is held by a unique index). Bind the values
    // of `columns` in order, then the values of `keyColumns` in order.
    QString insertUnlessPresent(const QString& table, const QStringList& columns, const QStringList& keyColumns) const;

    // An INSERT of one row extended so that running it returns one row holding the identity the database
    // gave the new row (column idColumn), read in the same statement batch; empty where the engine reads it
    // from the connection instead (SQLite's last insert, which a trigger's own insert does not move).
    QString insertReadingIdentity(const QString& insertSql, const QString& idColumn) const;
    // A number rounded to a whole number (ROUND with no places; SQL Server wants the places written).
    QString roundWhole(const QString& expr) const;
    // The `length` characters of a text from position `start` (the first is 1); SQL Server has no SUBSTR.
    QString substring(const QString& expr, int start, int length) const;

    // Locks.
    // Inside a transaction, keeps other writers and lockers off a table until the transaction ends while
    // readers go on; empty where a writer already holds the whole database (SQLite).
    QString lockTableForWriting(const QString& table) const;
    // Take and give back a lock named by a number across the whole server, held by the connection; empty
    // where there is none (SQLite). One parameter: the lock's number.
    QString takeServerLock() const;
    QString giveServerLock() const;

    // DDL.
    QStringList createTable(const schema::Table& table) const; // CREATE TABLE then its indexes
    // ALTER TABLE that adds one column of the description to a table made by an earlier version.
    QString addColumn(const QString& table, const schema::Column& column) const;
    QString dropTableIfExists(const QString& table) const;
    // Work tables: private to the connection, gone when it closes, written and read only inside one routine
    // (SQL Server: "#name" local temporary tables). Every statement names a work table as workTable() gives
    // it; its columns follow the schema description (SQL Server: text in the database's own collation, so
    // that it compares with the tables' text) and its indexes are made with it.
    QString workTable(const QString& name) const;
    QStringList createWorkTable(const schema::Table& table) const; // CREATE TABLE then its indexes
    QString dropWorkTable(const QString& name) const;
    // Drops a work table left by an earlier run of this connection; nothing when there is none.
    QString dropWorkTableIfExists(const QString& name) const;
    // The statement that lets (allow) or stops inserts giving an identity column its value; empty where
    // such inserts need no leave (SQL Server's IDENTITY_INSERT).
    QString explicitIdentities(const QString& table, bool allow) const;
    QString columnType(const schema::Column& column) const;
    // Statements run once on a new connection (pragmas, extensions).
    QStringList sessionSetup() const;
    QStringList databaseSetup() const;

private:
    // CREATE INDEX of each index of the table, made on tableName as the statements name it.
    QStringList indexes(const schema::Table& table, const QString& tableName) const;

    Engine engine_;
};

} // namespace db
