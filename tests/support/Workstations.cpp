/*
 * Runs a second copy of the test executable as another workstation on the same database and waits
 * until it is blocked behind this connection. A WorkstationRegistrar ties a command-line switch to
 * a task through registerOtherProcess. startWorkstation relaunches the executable with that
 * switch, the connect string and the task words, and the registrar's run lambda reads them back in
 * that order. The child prints the ready line through tellReady; waitForReady reads lines until it
 * sees it, and waitForAnotherWorkstationToWait then also waits for a lock wait.
 */
#include "Workstations.h"

#include "Db.h"
#include "TestDb.h"

#include "MainMod.h"

#include <QCoreApplication>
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
    // The flush is needed because a piped stdout is fully buffered; without it the parent would
    // not see the line until the child exits.
    std::fflush(stdout);
}

bool waitForReady(QProcess* workstation, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Waits only when no whole line is buffered; the remaining time is kept at least 1, so -1,
        // which waitForReadyRead takes as no timeout, is never passed. A false here means the
        // process ended or the time ran out.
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
    // Started before waitForReady, so both steps share one timeoutMs budget.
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

WorkstationRegistrar::WorkstationRegistrar(const char* switchName, const char* user, const char* userType, int words,
                                           int (*task)(const QStringList& words))
{
    const auto is = [switchName](int argc, char** argv) { return argc > 1 && qstrcmp(argv[1], switchName) == 0; };
    const auto run = [user, userType, words, task](int argc, char** argv) {
        // For example, words = 2 needs argc of at least 5: program, switch, connect string and two
        // words.
        if (argc < 3 + words)
            return 1;
        try {
            db::open(db::parseConnectString(QString::fromLocal8Bit(argv[2])));
            gUserName = QString::fromUtf8(user);
            if (*userType)
                gUserType = QString::fromUtf8(userType);
            QStringList taskWords;
            for (int i = 3; i < argc; ++i)
                taskWords << QString::fromLocal8Bit(argv[i]);
            const int code = task(taskWords);
            db::close();
            return code;
        } catch (const db::DbError& e) {
            std::printf("%s\n", qPrintable(e.message()));
            return 1;
        }
    };
    registerOtherProcess(is, run);
}

QProcess* startWorkstation(const char* switchName, const QString& connect, const QStringList& task,
                           QProcess::ProcessChannelMode channels)
{
    auto* p = new QProcess;
    p->setProcessChannelMode(channels);
    p->start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(switchName), connect} + task);
    return p;
}

QProcess* startWaitingWorkstation(const char* switchName, const QStringList& task)
{
    QProcess* p = startWorkstation(switchName, connectString(), task);
    // The wait's result is dropped: the caller gets the process whether or not it was seen
    // waiting.
    if (p->waitForStarted(10000))
        waitForAnotherWorkstationToWait(p);
    return p;
}

} // namespace testdb
