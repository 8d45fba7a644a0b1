#pragma once
// The database layer: the one connection of the process, prepared statements with bound values,
// transactions, and identities read back per engine. Failures throw db::DbError; a screen catches it at the
// end of its handler and tells the user (see ui/Guard.h), a rule lets it pass so that its transaction rolls back.
//
// Several workstations share one database. The rules this layer keeps for them:
// - A transaction begins as a writer (SQLite: BEGIN IMMEDIATE, so the busy timeout applies and concurrent
//   saves wait their turn); PostgreSQL waits at most about 15 s for a lock (lock_timeout), then the save
//   fails with a plain message instead of freezing the screen.
// - A save that may meet another workstation's save wraps its transaction in db::retrying(): a deadlock or
//   serialization failure runs the whole save again (a few times) before the user sees it.
// - A lost connection (server restarted, network, terminated by an administrator) fails the action under
//   way (its transaction rolled back, DbError::connectionLost()); the next action outside a transaction opens
//   the connection again and carries on.
// - Uniqueness is held by unique indexes; a save that loses the race reads DbError::isUniqueViolation() and
//   shows its own "already exists" message. Any other failure is shown by DbError::userText().
// - Writers of several tables take them in one order (kLockOrder below).

#include "ConnectString.h"
#include "Dialect.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <thread>
#include <vector>

namespace db {

class DbError : public std::runtime_error {
public:
    // What went wrong, as far as the program acts on it.
    enum class Kind {
        Other,
        UniqueViolation, // a unique index refused the row (another workstation saved it first)
        LockTimeout,     // PostgreSQL: a lock was not granted within the lock timeout
        Retryable,       // a deadlock or serialization failure: running the save again may succeed
        Locked,          // SQLite: another program kept the database locked longer than the busy timeout
        ConnectionLost,  // the connection went away; the next action opens it again
        NotOpen,         // no database is open
    };
    DbError(const QString& message, const QString& sql = {});
    DbError(const QString& message, const QString& sql, Kind kind);
    // The engine's own text (never empty).
    QString message() const { return message_; }
    QString sql() const { return sql_; }
    Kind kind() const { return kind_; }
    bool isUniqueViolation() const { return kind_ == Kind::UniqueViolation; }
    bool isRetryable() const { return kind_ == Kind::Retryable; }
    bool connectionLost() const { return kind_ == Kind::ConnectionLost || kind_ == Kind::NotOpen; }
    // What the user reads: a plain sentence (nothing of the change was saved) with the engine's text below it.
    QString userText() const;

private:
    QString message_;
    QString sql_;
    Kind kind_ = Kind::Other;
};

// Opens the process-wide connection (throws DbError). Relative SQLite paths are taken from baseFolder.
void open(const ConnectionSettings& settings, const QString& baseFolder = {});
void close();
bool isOpen();
// Opens the connection again with the settings it was last opened with, when it was lost (throws DbError).
// Queries and transactions call it themselves outside a transaction; nothing else needs to.
void reconnectIfLost();
QSqlDatabase connection();
Engine engine();
const Dialect& dialect();

// Whether a text may be bound as a value: every character but NUL and the other control characters, which
// stored text has no use for (PostgreSQL's driver cuts a statement at a NUL). Tab, line feed and carriage
// return are text (memos keep their lines). Binding any other text throws Refused (base/Outcome.h) with a
// plain message before the statement runs, so every road that takes a typed or scanned text into a statement
// refuses it the same way.
bool isStorableText(const QString& text);

// A prepared statement. Text may carry "[Reserved]" identifiers; values are bound in order.
class Query {
public:
    explicit Query(const QString& sql);
    Query(const QString& sql, std::initializer_list<QVariant> values);
    // For a statement whose values are gathered with its text (a search of optional conditions).
    Query(const QString& sql, const QVariantList& values);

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

// "?, ?, ?": `n` parameter marks for a list bound value by value (IN (...)).
QString placeholders(qsizetype n);
// Runs a statement and returns the number of rows it changed.
int execute(const QString& sql, std::initializer_list<QVariant> values = {});
// Runs a statement without values that cannot be prepared (work-table DDL, SET); its failure is reported as
// any other statement's (DbError with its kind).
void executeUnprepared(const QString& sql);
// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QString& sql, std::initializer_list<QVariant> values = {});
bool exists(const QString& sql, std::initializer_list<QVariant> values = {});
// The first column of every row, as text, in the query's order (names for a list).
QStringList column(const QString& sql, std::initializer_list<QVariant> values = {});
// Runs the query and turns every row it gives, in its order, into a row of texts with `rowOf` (called with
// the query on that row): the rows of a list grid.
template <class RowOf>
std::vector<QStringList> textRows(Query q, RowOf rowOf)
{
    q.exec();
    std::vector<QStringList> rows;
    while (q.next())
        rows.push_back(rowOf(static_cast<const Query&>(q)));
    return rows;
}
// Runs an INSERT and returns the identity the database gave the new row (column idColumn).
qint64 insert(const QString& sql, std::initializer_list<QVariant> values = {}, const QString& idColumn = "ID");
qint64 insert(const QString& sql, const QVariantList& values, const QString& idColumn = "ID");
int execute(const QString& sql, const QVariantList& values);

// A long read run on a connection of its own, in a worker thread, while this thread goes on with its own
// statements: for a query whose rows the program's other reading need not wait for. The statement is
// translated and its values bound here; the worker hands each row to `row`, which runs in the worker and
// must touch nothing else of the program (no statement of its own, no screen). Where no second connection
// can be had (an in-memory database, a transaction open here, a server refusing it, any failure of the
// read) finished() answers false, and the caller reads as usual on the program's connection.
class ReadAside {
public:
    ReadAside(const QString& sql, const QVariantList& values, std::function<void(const QSqlQuery&)> row);
    ~ReadAside(); // waits for the worker
    ReadAside(const ReadAside&) = delete;
    ReadAside& operator=(const ReadAside&) = delete;
    // Waits for the worker: true when it read every row.
    bool finished();

private:
    std::thread worker_;
    bool ok_ = false;
};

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

// Runs a save (its whole transaction inside `work`) and runs it again, up to `attempts` times in all, when it
// failed on a deadlock or serialization failure. Inside another transaction it runs once: the outer save retries.
void retrying(const std::function<void()>& work, int attempts = 3);

// The order in which a writer of several tables takes them, so that two writers never wait on each other
// crosswise: the documents first (orders, shipments, invoices, purchase orders, rolls, with their lines),
// then the stock rows (ItemLocation, each save's rows in ascending item and location), then the journal
// (Adjustments). A routine that rewrites stock figures from the documents (the inventory rebuild) takes
// the stock table before anything else, with lockTablesExclusive({"ItemLocation"}): it then waits for every
// save that has moved a stock row, and every later save waits for it at its first stock row.
inline const QStringList kLockOrder = {
    QStringLiteral("Orders"), QStringLiteral("OrderItems"), QStringLiteral("Shipment"),
    QStringLiteral("ShipmentItems"), QStringLiteral("ShipmentItemsDetail"), QStringLiteral("Invoice"),
    QStringLiteral("PurchaseOrder"), QStringLiteral("PurchaseOrderItems"), QStringLiteral("RollSN"),
    QStringLiteral("ItemLocation"), QStringLiteral("Adjustments"),
};
// Inside a transaction: locks the tables against every other writer until the transaction ends (readers go
// on), taking them in kLockOrder. PostgreSQL: LOCK TABLE ... IN EXCLUSIVE MODE; SQL Server: a table-wide
// update lock held to the end; SQLite: nothing more is needed, a transaction already holds the database's
// write lock.
void lockTablesExclusive(const QStringList& tables);

// Holds a lock named by a number across the whole server (PostgreSQL advisory lock, SQL Server application
// lock) from construction to destruction: two workstations doing the same one-time work (creating the
// schema) do it one after the other. Nothing on SQLite.
class ServerLock {
public:
    explicit ServerLock(qint64 key);
    ~ServerLock();
    ServerLock(const ServerLock&) = delete;
    ServerLock& operator=(const ServerLock&) = delete;

private:
    qint64 key_;
    bool held_ = false;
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
