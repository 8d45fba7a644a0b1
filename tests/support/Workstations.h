#pragma once
// Tests with other workstations (other processes of the test executable): what each of them does, how a test
// starts them, and how it knows that one has read its data and waits on what this one holds before this one
// commits.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testdb {

// A workstation a test starts: another process of the test executable, its command line the workstation's
// switch, the connection string of the database and the words of its task. Registered with
// INVDESK_TEST_WORKSTATION: the process connects, logs in as `user` (of `userType`, unless empty), runs the
// task and closes the connection; the task's result is the exit code. Fewer than `words` words, or a database
// error (printed), end it with exit code 1.
struct WorkstationRegistrar {
    WorkstationRegistrar(const char* switchName, const char* user, const char* userType, int words,
                         int (*task)(const QStringList& words));
};

// Starts the workstation of that switch on the database `connect` names (the caller owns the process).
QProcess* startWorkstation(const char* switchName, const QString& connect, const QStringList& task,
                           QProcess::ProcessChannelMode channels = QProcess::SeparateChannels);
// Starts it on the test database and returns once it waits on what this workstation holds (see
// waitForAnotherWorkstationToWait), or once it failed to start.
QProcess* startWaitingWorkstation(const char* switchName, const QStringList& task);

// Called by the second workstation's process once it has read what it works on, just before it saves.
void tellReady();

// Returns once the workstation's process has told that it is ready (tellReady); false when it did not within
// timeoutMs or ended first.
bool waitForReady(QProcess* workstation, int timeoutMs = 30000);

// Returns once the second workstation has told that it is ready and, on a server, once the server shows it
// waiting for a lock (SQLite's busy wait cannot be seen: a short pause instead). False when that did not
// happen within timeoutMs.
bool waitForAnotherWorkstationToWait(QProcess* second, int timeoutMs = 30000);

} // namespace testdb

#define INVDESK_TEST_WORKSTATION(switchName, user, userType, words, task) \
    static testdb::WorkstationRegistrar workstation_##task(switchName, user, userType, words, task);
