#include "Workstations.h"

#include "Db.h"
#include "TestDb.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <cstdio>

namespace testdb {

namespace {
const char* const kReady = "second workstation ready";
}

void tellReady()
{
    std::printf("%s\n", kReady);
    std::fflush(stdout);
}

bool waitForReady(QProcess* workstation, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (!workstation->canReadLine()
            && !workstation->waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
        while (workstation->canReadLine())
            if (workstation->readLine().trimmed() == kReady)
                return true;
    }
    return false;
}

bool waitForAnotherWorkstationToWait(QProcess* second, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    if (!waitForReady(second, timeoutMs))
        return false;
    if (!isPostgres()) {
        QThread::msleep(500); // it reaches the write lock this connection holds
        return true;
    }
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
