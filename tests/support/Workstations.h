#pragma once
// Tests with a second workstation (another process or connection) that must be waiting on what this one
// holds before this one commits.

namespace testdb {

// Returns once another connection to the test database is waiting for a lock (on a server: asked of the
// server, up to timeoutMs), or after a fixed pause where that cannot be seen (SQLite's busy wait).
// Returns false when no connection was seen waiting within the time.
bool waitForAnotherWorkstationToWait(int timeoutMs = 30000);

} // namespace testdb
