/*
 * Gives the test a SQLite database file of its own for the object's lifetime, or on a server only
 * empties the existing database when asked. The destructor reopens the usual test database through
 * testdb::open.
 */
#include "SharedDatabase.h"

#include "Db.h"
#include "Schema.h"
#include "TestDb.h"

namespace testdb {

SharedDatabase::SharedDatabase(OnServer onServer, void (*fillFile)(), int busyTimeoutMs)
{
    if (db::engine() != db::Engine::SQLite) {
        if (onServer == OnServer::Empty)
            reset();
        return;
    }
    dir_ = std::make_unique<QTemporaryDir>();
    db::close();
    db::ConnectionSettings s;
    s.engine = db::Engine::SQLite;
    s.database = dir_->filePath(QStringLiteral("workstations.db"));
    s.busyTimeoutMs = busyTimeoutMs;
    db::open(s);
    schema::apply();
    if (fillFile)
        fillFile();
}

SharedDatabase::~SharedDatabase()
{
    if (!dir_)
        return;
    db::close();
    bool skip = false;
    // dir_ is set only on SQLite, where open never sets skip.
    open(&skip);
}

} // namespace testdb
