#include "Workstations.h"

#include "Db.h"
#include "TestDb.h"

#include <QDeadlineTimer>
#include <QThread>

namespace testdb {

bool waitForAnotherWorkstationToWait(int timeoutMs)
{
    if (!isPostgres()) {
        QThread::msleep(1500); // SQLite's busy wait is not visible to another connection
        return true;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // The activity view is a snapshot taken once per transaction: take a fresh one each time.
        db::scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_stat_clear_snapshot()) x"));
        if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                      "AND pid <> pg_backend_pid() AND wait_event_type = 'Lock'"))
                .toInt()
            > 0)
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace testdb
