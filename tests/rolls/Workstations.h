#pragma once
// Two workstations on one database in one test: the test's own connection, and a second connection in a
// thread of its own that holds a transaction open while the test's rule runs. On SQLite the test moves to a
// database file for the while (an in-memory database has no second connection); PostgreSQL is shared as it is.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

#include <memory>
#include <thread>

namespace fixture {

using Statement = QPair<QString, QVariantList>;

// The second workstation: runs the statements in one transaction on its own connection and commits
// `holdMs` milliseconds after they ran (on a server, not before the test's connection waits on a lock). start() returns once they ran (the rows they wrote stay locked until
// the commit); join() waits for the commit.
class SecondWorkstation {
public:
    explicit SecondWorkstation(QList<Statement> statements, int holdMs = 400);
    ~SecondWorkstation();
    void start();
    void join();
    QString error() const { return error_; }

private:
    QList<Statement> statements_;
    int holdMs_;
    std::thread thread_;
    QString error_;
};

} // namespace fixture
