#pragma once
// The database layer: the one connection of the process, prepared statements with bound values,
// transactions, and identities read back per engine. Failures throw db::DbError; a screen catches it at the
// end of its handler and tells the user (see ui/Guard.h), a rule lets it pass so that its transaction rolls back.

#include "ConnectString.h"
#include "Dialect.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <initializer_list>
#include <stdexcept>

namespace db {

class DbError : public std::runtime_error {
public:
    DbError(const QString& message, const QString& sql = {});
    QString message() const { return message_; }
    QString sql() const { return sql_; }

private:
    QString message_;
    QString sql_;
};

// Opens the process-wide connection (throws DbError). Relative SQLite paths are taken from baseFolder.
void open(const ConnectionSettings& settings, const QString& baseFolder = {});
void close();
bool isOpen();
QSqlDatabase connection();
Engine engine();
const Dialect& dialect();

// A prepared statement. Text may carry "[Reserved]" identifiers; values are bound in order.
class Query {
public:
    explicit Query(const QString& sql);
    Query(const QString& sql, std::initializer_list<QVariant> values);

    Query& bind(const QVariant& value);
    Query& exec();              // throws DbError
    bool next() { return q_.next(); }
    QVariant value(int column) const { return q_.value(column); }
    QVariant value(const QString& column) const;
    QSqlRecord record() const { return q_.record(); }
    int rowsAffected() const { return q_.numRowsAffected(); }
    QSqlQuery& raw() { return q_; }

private:
    QSqlQuery q_;
    QString sql_;
    int bound_ = 0;
};

// Runs a statement and returns the number of rows it changed.
int execute(const QString& sql, std::initializer_list<QVariant> values = {});
// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QString& sql, std::initializer_list<QVariant> values = {});
bool exists(const QString& sql, std::initializer_list<QVariant> values = {});
// The first column of every row, as text, in the query's order (names for a list).
QStringList column(const QString& sql, std::initializer_list<QVariant> values = {});
// Runs an INSERT and returns the identity the database gave the new row (column idColumn).
qint64 insert(const QString& sql, std::initializer_list<QVariant> values = {}, const QString& idColumn = "ID");
qint64 insert(const QString& sql, const QVariantList& values, const QString& idColumn = "ID");
int execute(const QString& sql, const QVariantList& values);

// All the statements run between construction and commit() land together or not at all. Nested
// transactions join the outermost one; a transaction destroyed without commit() rolls the whole one back.
class Transaction {
public:
    Transaction();
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    bool done_ = false;
};

// Values read back the same way on every engine.
QDate toDate(const QVariant& v);
QDateTime toDateTime(const QVariant& v);
bool isNull(const QVariant& v);

// Table helpers for the schema and the work tables.
bool tableExists(const QString& table);
void createTable(const schema::Table& table);
void dropTable(const QString& table); // never fails

} // namespace db

// Drops a work table; never fails (a missing table is fine).
void DropTable(const QString& table);
