/*
 * Runs a list of SQL statements in one transaction on a cloned connection in a thread of its own.
 * start() blocks until the statements have run, or the open failed, and then returns while the
 * transaction still holds its locks. The thread then sleeps `holdMs_`; on PostgreSQL it also polls
 * until another session of the database waits on a lock, for 20 s at most. It then commits and
 * removes the clone. Errors gather in `error_`, to be read after join().
 */
#include "Workstations.h"

#include "Db.h"
#include "Schema.h"
#include "TestDb.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <future>

namespace fixture {

SecondWorkstation::SecondWorkstation(QList<Statement> statements, int holdMs)
    : statements_(std::move(statements)), holdMs_(holdMs)
{
}

SecondWorkstation::~SecondWorkstation()
{
    // The lambda captures `this`, so the thread must end before the object does.
    join();
}

void SecondWorkstation::start()
{
    const QString base = db::connection().connectionName();
    std::promise<void> ran;
    std::future<void> ranNow = ran.get_future();
    const QString name = QStringLiteral("secondWorkstation");
    const bool server = db::engine() == db::Engine::PostgreSQL;
    thread_ = std::thread([this, base, name, server, ran = std::move(ran)]() mutable {
        {
            // Kept in an inner scope: `b` must be destroyed before removeDatabase(name), or Qt
            // reports the connection still in use.
            QSqlDatabase b = QSqlDatabase::cloneDatabase(base, name);
            if (!b.open()) {
                error_ = b.lastError().text();
                // Signalled on failure too, or start() would wait forever.
                ran.set_value();
                return;
            }
            b.transaction();
            QSqlQuery q(b);
            for (const Statement& s : statements_) {
                q.prepare(db::dialect().translate(s.first));
                for (const QVariant& v : s.second)
                    q.addBindValue(v);
                // A failed statement is recorded and the rest still run; the transaction still
                // commits.
                if (!q.exec())
                    error_ += q.lastError().text() + QLatin1Char('\n');
            }
            // Signalled before the hold, so the caller runs its rule while these rows stay locked.
            ran.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs_));
            // On a server the hold lasts until the test's rule is seen waiting on what this transaction holds
            // (a loaded machine may take longer than the pause to get there); SQLite's busy wait cannot be seen.
            if (server) {
                const QDeadlineTimer deadline(20000);
                while (!deadline.hasExpired()) {
                    QSqlQuery w(b);
                    // pg_stat_activity is a snapshot kept for the whole transaction; clearing it
                    // lets each poll see current waits.
                    w.exec(QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_stat_clear_snapshot()) x"));
                    if (w.exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                              "AND pid <> pg_backend_pid() AND wait_event_type = 'Lock'"))
                        && w.next() && w.value(0).toInt() > 0)
                        break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            }
            b.commit();
            b.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    ranNow.wait();
}

void SecondWorkstation::join()
{
    // The check lets the destructor join again after an explicit join().
    if (thread_.joinable())
        thread_.join();
}

} // namespace fixture
