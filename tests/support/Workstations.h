#pragma once
// Tests with a second workstation (another process of the test executable) that must have read its data and
// be waiting on what this one holds before this one commits.

class QProcess;

namespace testdb {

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
