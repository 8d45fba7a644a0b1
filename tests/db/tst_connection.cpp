// The connection under several workstations and careless configuration: connection strings that cannot be
// used, errors that say what happened, writers that wait their turn, locks that time out, uniqueness held by
// indexes, saves retried after a deadlock, and a connection that comes back after the server dropped it.

#include "Db.h"
#include "HoldingWriter.h"
#include "Schema.h"
#include "SharedDatabase.h"
#include "TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// The current test database as a second, independent connection: another workstation.
QSqlDatabase otherWorkstation(const QString& name)
{
    const QSqlDatabase mine = db::connection();
    QSqlDatabase other = QSqlDatabase::addDatabase(mine.driverName(), name);
    other.setDatabaseName(mine.databaseName());
    other.setHostName(mine.hostName());
    other.setPort(mine.port());
    other.setUserName(mine.userName());
    other.setPassword(mine.password());
    return other;
}

bool run(QSqlDatabase& d, const QString& sql)
{
    QSqlQuery q(d);
    const bool ok = q.exec(sql);
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return ok;
}

// The other process of odbcLeavesNoDriverLog: opens the test database as the benchmarks do, and closes it.
constexpr const char* kDriverLogProbe = "--open-and-close-the-test-database";

bool isDriverLogProbe(int argc, char** argv)
{
    return argc > 1 && qstrcmp(argv[1], kDriverLogProbe) == 0;
}

int driverLogProbe(int, char**)
{
    bool skip = false;
    if (!testdb::open(&skip))
        return 1;
    testdb::close();
    return 0;
}

} // namespace

INVDESK_TEST_OTHER_PROCESS(isDriverLogProbe, driverLogProbe)

class ConnectionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testdb::reset(); }

    void connectStringsThatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem"); // a word of the refusal, empty when the string is good
        QTest::newRow("sqlite") << "Driver=SQLite;Database=inventory.db;" << "";
        QTest::newRow("no driver means sqlite") << "Database=inventory.db;" << "";
        QTest::newRow("postgresql") << "Driver=PostgreSQL;Server=h;Database=inv;UID=u;" << "";
        QTest::newRow("odbc") << "Driver={SQL Server};Server=h;" << "";
        QTest::newRow("unknown driver") << "Driver=Oracle;Database=inv;" << "\"Oracle\"";
        QTest::newRow("typo") << "Driver=SQLight;Database=inventory.db;" << "\"SQLight\"";
        QTest::newRow("no database") << "Driver=SQLite;" << "no database";
        QTest::newRow("postgresql without database") << "Driver=PostgreSQL;Server=h;UID=u;" << "no database";
        QTest::newRow("garbage") << "\x01\x02 not a connection string at all" << "no database";
        QTest::newRow("empty") << "" << "no database";
    }
    void connectStringsThatCannotBeUsed()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        const db::ConnectionSettings s = db::parseConnectString(text);
        if (problem.isEmpty()) {
            QCOMPARE(s.problem, QString());
            return;
        }
        QVERIFY2(s.problem.contains(problem), qPrintable(s.problem));
        QVERIFY(s.problem.contains(QLatin1String("Driver=SQLite")));
        QVERIFY(s.problem.contains(QLatin1String("Driver=PostgreSQL")));
        // Refused before anything is opened or created.
        QTemporaryDir dir;
        try {
            db::ConnectionSettings copy = s;
            copy.engine = db::Engine::SQLite;
            copy.database = QStringLiteral("new.db");
            db::open(copy, dir.path());
            QFAIL("opened");
        } catch (const db::DbError& e) {
            QCOMPARE(e.message(), s.problem);
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("new.db"))));
        // The connection that was open stays open.
        QVERIFY(db::exists(QStringLiteral("SELECT 1 FROM Permission")));
    }

    void ownPasswordIsRecognised()
    {
        QVERIFY(db::hasOwnPassword(QStringLiteral("Driver=PostgreSQL;Database=inv;PWD=site;")));
        QVERIFY(db::hasOwnPassword(QStringLiteral("Driver=PostgreSQL;Database=inv; Password = site")));
        QVERIFY(!db::hasOwnPassword(QStringLiteral("Driver=PostgreSQL;Database=inv;UID=pwd;")));
    }

    void errorsAlwaysSaySomething()
    {
        try {
            db::execute(QStringLiteral("INSERT INTO NoSuchTable (X) VALUES (?)"), {1});
            QFAIL("no error");
        } catch (const db::DbError& e) {
            QVERIFY(!e.message().trimmed().isEmpty());
            QVERIFY(e.userText().startsWith(QLatin1String("The database reported an error, and nothing")));
            QVERIFY(e.userText().endsWith(e.message()));
        }
        const db::DbError empty(QString{});
        QVERIFY(!empty.message().isEmpty());
        const db::DbError notOpen(QStringLiteral("The database is not open."));
        QVERIFY(notOpen.connectionLost());
        QVERIFY(notOpen.userText().contains(QLatin1String("not open")));
    }

    void uniqueIndexesHoldNamesAndTheCompanyRow()
    {
        db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("North")});
        try {
            db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("north")});
            QFAIL("a second North");
        } catch (const db::DbError& e) {
            QVERIFY(e.isUniqueViolation());
            QVERIFY(e.userText().contains(QLatin1String("another workstation first")));
        }

        // User names: unique without regard to case; any number of users without one.
        const QString add = QStringLiteral("INSERT INTO [User] (Name, Username, Type, Inactive) VALUES (?, ?, 'User', 0)");
        db::execute(add, {QStringLiteral("Ann One"), QStringLiteral("ann")});
        db::execute(add, {QStringLiteral("No Login 1"), QString()});
        db::execute(add, {QStringLiteral("No Login 2"), QString()});
        db::execute(add, {QStringLiteral("No Login 3"), QVariant()});
        db::execute(add, {QStringLiteral("No Login 4"), QVariant()});
        try {
            db::execute(add, {QStringLiteral("Ann Two"), QStringLiteral("ANN")});
            QFAIL("two users named ann");
        } catch (const db::DbError& e) {
            QVERIFY(e.isUniqueViolation());
        }

        // One company row, however it is inserted.
        db::execute(QStringLiteral("INSERT INTO Company (Name) VALUES (?)"), {QStringLiteral("First")});
        try {
            db::execute(QStringLiteral("INSERT INTO Company (Name) VALUES (?)"), {QStringLiteral("Second")});
            QFAIL("two company rows");
        } catch (const db::DbError& e) {
            QVERIFY(e.isUniqueViolation());
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Company")).toInt(), 1);
    }

    void aFailedStatementLeavesTheTransactionUsableAfterRollback()
    {
        {
            db::Transaction tx;
            db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("Kept?")});
            QVERIFY_THROWS_EXCEPTION(db::DbError, db::execute(QStringLiteral("INSERT INTO NoSuchTable VALUES (1)")));
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Zone")).toInt(), 0);
        db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("After")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Zone")).toInt(), 1);
    }

    void savesAreRetriedAfterADeadlock()
    {
        int runs = 0;
        db::retrying([&] {
            ++runs;
            db::Transaction tx;
            db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("Zone %1").arg(runs)});
            if (runs < 3)
                throw db::DbError(QStringLiteral("deadlock detected"), {}, db::DbError::Kind::Retryable);
            tx.commit();
        });
        QCOMPARE(runs, 3);
        // Only the last run's row stayed.
        QCOMPARE(db::column(QStringLiteral("SELECT Name FROM Zone")), QStringList{QStringLiteral("Zone 3")});

        // A failure of another kind, or too many deadlocks, reaches the caller after one or three runs.
        runs = 0;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::retrying([&] {
            ++runs;
            throw db::DbError(QStringLiteral("no"), {}, db::DbError::Kind::Other);
        }));
        QCOMPARE(runs, 1);
        runs = 0;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::retrying([&] {
            ++runs;
            throw db::DbError(QStringLiteral("deadlock"), {}, db::DbError::Kind::Retryable);
        }));
        QCOMPARE(runs, 3);
        // Inside a transaction the outer save retries, not the inner one.
        runs = 0;
        {
            db::Transaction outer;
            QVERIFY_THROWS_EXCEPTION(db::DbError, db::retrying([&] {
                ++runs;
                throw db::DbError(QStringLiteral("deadlock"), {}, db::DbError::Kind::Retryable);
            }));
        }
        QCOMPARE(runs, 1);
    }

    // A save that meets another workstation's open write transaction waits for it, then lands.
    void concurrentSavesWaitTheirTurn()
    {
        testdb::SharedDatabase shared;
        testdb::reset();
        HoldingWriter other({QStringLiteral("INSERT INTO Zone (Name) VALUES ('Theirs')")}, 700);
        other.start();
        other.holding.acquire();
        QElapsedTimer waited;
        waited.start();
        {
            db::Transaction tx;
            db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("Mine")});
            tx.commit();
        }
        other.wait();
        QVERIFY(other.ok);
        if (!testdb::isPostgres())
            QVERIFY(waited.elapsed() >= 400); // SQLite: one writer at a time, so this save waited for the other
        QCOMPARE(db::column(QStringLiteral("SELECT Name FROM Zone ORDER BY Name")),
                 (QStringList{QStringLiteral("Mine"), QStringLiteral("Theirs")}));
    }

    // A lock held longer than the program waits: a plain message, nothing saved, the connection still usable.
    void aLockHeldTooLongIsToldPlainly()
    {
        testdb::SharedDatabase shared(testdb::SharedDatabase::OnServer::Keep, nullptr, 300);
        testdb::reset();
        if (testdb::isPostgres()) {
            QCOMPARE(runUnprepared(QStringLiteral("SHOW lock_timeout")).toString(), QStringLiteral("15s"));
            runUnprepared(QStringLiteral("SET lock_timeout = '300ms'"));
        }
        db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("North")});
        HoldingWriter other({QStringLiteral("UPDATE Zone SET Name = 'Theirs'")}, 2500);
        other.start();
        other.holding.acquire();
        try {
            db::Transaction tx;
            db::execute(QStringLiteral("UPDATE Zone SET Name = ?"), {QStringLiteral("Mine")});
            tx.commit();
            QFAIL("the lock was not held");
        } catch (const db::DbError& e) {
            const auto expected = testdb::isPostgres() ? db::DbError::Kind::LockTimeout : db::DbError::Kind::Locked;
            QCOMPARE(e.kind(), expected);
            QVERIFY2(e.userText().contains(QLatin1String("try again")), qPrintable(e.userText()));
        }
        other.wait();
        QCOMPARE(db::scalar(QStringLiteral("SELECT Name FROM Zone")).toString(), QStringLiteral("Theirs"));
        if (testdb::isPostgres())
            runUnprepared(QStringLiteral("SET lock_timeout = '15s'"));
    }

    // The server dropped the connection (restart, network, an administrator's termination): the action under
    // way fails and says so, the next one opens the connection again and carries on.
    void aLostConnectionComesBack()
    {
        if (!testdb::isPostgres())
            QSKIP("a SQLite file cannot lose its connection");
        db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("Before")});
        const int pid = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        {
            QSqlDatabase admin = otherWorkstation(QStringLiteral("terminator"));
            QVERIFY(admin.open());
            QVERIFY(run(admin, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)));
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("terminator"));
        try {
            db::Transaction tx;
            db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("Lost")});
            tx.commit();
            QFAIL("the connection was not lost");
        } catch (const db::DbError& e) {
            QVERIFY(e.connectionLost());
            QVERIFY(e.userText().contains(QLatin1String("connection to the database was lost")));
        }
        db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("After")});
        QCOMPARE(db::column(QStringLiteral("SELECT Name FROM Zone ORDER BY Name")),
                 (QStringList{QStringLiteral("After"), QStringLiteral("Before")}));
        QCOMPARE(runUnprepared(QStringLiteral("SHOW lock_timeout")).toString(), QStringLiteral("15s"));
    }

    // A process that reaches the server through ODBC outside CTest (the workstations benchmark and its
    // workstations, a test run by hand) leaves no driver log in the temporary folder: the log file psqlODBC
    // writes, named after the process, when the driver list in use asks for it.
    void odbcLeavesNoDriverLog()
    {
        if (!testdb::isOdbc())
            QSKIP("the ODBC run only");
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("ODBCSYSINI"));
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::ForwardedChannels);
        probe.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kDriverLogProbe)});
        QVERIFY(probe.waitForStarted());
        const qint64 pid = probe.processId();
        QVERIFY(probe.waitForFinished(120000));
        QCOMPARE(probe.exitCode(), 0);
        const QRegularExpression ours(QStringLiteral("^(psqlodbc|mylog)_.*\\D%1\\.log$").arg(pid));
        QStringList written;
        for (const QString& folder : {QDir::tempPath(), QStringLiteral("/tmp")})
            for (const QString& name : QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files))
                if (ours.match(name).hasMatch() && !written.contains(QDir(folder).filePath(name)))
                    written << QDir(folder).filePath(name);
        for (const QString& f : written)
            QFile::remove(f);
        QCOMPARE(written, QStringList{});
    }
};

INVDESK_TEST(ConnectionTest)
#include "tst_connection.moc"
