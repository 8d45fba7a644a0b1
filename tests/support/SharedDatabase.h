#pragma once
// A test database that several connections share. While it lives, on SQLite the test works on a database
// file of its own (the schema applied, empty): an in-memory database has no second connection. A server's
// test database is shared as it is, or emptied first when asked. Afterwards the test database is opened
// again as before (empty). `fillFile` adds the rows the test needs to a new SQLite file (the server's test
// database has them already); `busyTimeoutMs` is how long the file's statements wait for another
// connection's lock.

#include <QTemporaryDir>

#include <memory>

namespace testdb {

class SharedDatabase {
public:
    enum class OnServer { Keep, Empty };
    explicit SharedDatabase(OnServer onServer = OnServer::Keep, void (*fillFile)() = nullptr, int busyTimeoutMs = 10000);
    ~SharedDatabase();
    SharedDatabase(const SharedDatabase&) = delete;
    SharedDatabase& operator=(const SharedDatabase&) = delete;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace testdb
