#include "Workstations.h"

#include "Db.h"
#include "Schema.h"
#include "TestDb.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <future>

namespace fixture {

SharedDatabase::SharedDatabase()
{
    if (db::engine() != db::Engine::SQLite) {
        testdb::reset(); // the server's test database, emptied
        return;
    }
    dir_ = std::make_unique<QTemporaryDir>();
    db::close();
    db::ConnectionSettings s;
    s.engine = db::Engine::SQLite;
    s.database = dir_->filePath(QStringLiteral("workstations.db"));
    db::open(s);
    schema::apply();
}

SharedDatabase::~SharedDatabase()
{
    if (!dir_)
        return;
    db::close();
    bool skip = false;
    testdb::open(&skip);
}

SecondWorkstation::SecondWorkstation(QList<Statement> statements, int holdMs)
    : statements_(std::move(statements)), holdMs_(holdMs)
{
}

SecondWorkstation::~SecondWorkstation()
{
    join();
}

void SecondWorkstation::start()
{
    const QString base = db::connection().connectionName();
    std::promise<void> ran;
    std::future<void> ranNow = ran.get_future();
    const QString name = QStringLiteral("secondWorkstation");
    thread_ = std::thread([this, base, name, ran = std::move(ran)]() mutable {
        {
            QSqlDatabase b = QSqlDatabase::cloneDatabase(base, name);
            if (!b.open()) {
                error_ = b.lastError().text();
                ran.set_value();
                return;
            }
            b.transaction();
            QSqlQuery q(b);
            for (const Statement& s : statements_) {
                q.prepare(db::dialect().translate(s.first));
                for (const QVariant& v : s.second)
                    q.addBindValue(v);
                if (!q.exec())
                    error_ += q.lastError().text() + QLatin1Char('\n');
            }
            ran.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs_));
            b.commit();
            b.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    ranNow.wait();
}

void SecondWorkstation::join()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace fixture
