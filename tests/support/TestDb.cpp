/*
 * Prepares and tears down the database of a test executable, and holds its test registry and main.
 * open picks in-memory SQLite, or a freshly created PostgreSQL database reached directly or
 * through ODBC, then applies the schema. close drops that server database through a separate admin
 * connection. Static registries collect test classes, setups, other-process entry points and
 * requirements before main. runTestExecutable checks for another process and for requirements,
 * creates the application, then opens the database, runs the registered classes and closes it.
 */
#include "TestDb.h"

#include "Db.h"
#include "MainMod.h"
#include "Schema.h"
#include "SchemaDef.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace testdb {

namespace {
QString g_pgDatabase;
db::ConnectionSettings g_server;

// Opens a throwaway "testadmin" connection to the database named in INVDESK_TEST_PG (or postgres),
// so the per-run database is never created or dropped from a connection to itself.
bool adminExec(const QString& sql)
{
    bool ok = false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("testadmin"));
        admin.setHostName(g_server.host);
        if (g_server.port)
            admin.setPort(g_server.port);
        admin.setDatabaseName(g_server.database.isEmpty() ? QStringLiteral("postgres") : g_server.database);
        admin.setUserName(g_server.user);
        admin.setPassword(g_server.password);
        if (admin.open()) {
            QSqlQuery q(admin);
            ok = q.exec(sql);
            if (!ok)
                std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
            admin.close();
        } else {
            std::fprintf(stderr, "cannot reach the PostgreSQL test server: %s\n", qPrintable(admin.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("testadmin"));
    return ok;
}
} // namespace

QString engineName()
{
    // Case is folded, so "PostgreSQL" and "postgresql" both select the server.
    return qEnvironmentVariable("INVDESK_TEST_ENGINE", QStringLiteral("sqlite")).toLower();
}

bool isPostgres()
{
    return engineName() == QLatin1String("postgresql") || isOdbc();
}

bool isOdbc()
{
    return engineName() == QLatin1String("odbc");
}

namespace {
// psqlODBC's driver entry may switch its logging on (Debian's has CommLog=1), and the driver writes the
// closing line of a connection by the entry's setting: a log file per process in the temporary folder. A
// process that reaches the server through ODBC without a driver list named in its environment (a benchmark,
// a test started by hand rather than by CTest) reads the build's copy of the list with the logs off, as the
// CTest runs do (cmake/InventoryDesk.cmake); the processes it starts inherit it.
void useDriverListWithoutLogs()
{
    // An ODBCSYSINI that is already set is left alone.
    if (qEnvironmentVariableIsEmpty("ODBCSYSINI"))
        qputenv("ODBCSYSINI", QByteArrayLiteral(INVDESK_ODBC_DIR));
}

// The test database on the server, as the program's own connection string names it.
QString serverConnectString()
{
    // The string turns both of psqlODBC's logs off for the connection itself.
    QString s = isOdbc() ? QStringLiteral("Driver={PostgreSQL Unicode};CommLog=0;Debug=0;") : QStringLiteral("Driver=PostgreSQL;");
    s += QStringLiteral("Server=%1;").arg(g_server.host);
    if (g_server.port)
        s += QStringLiteral("Port=%1;").arg(g_server.port);
    // Database is this run's g_pgDatabase, not the one INVDESK_TEST_PG names; only adminExec uses
    // that one.
    s += QStringLiteral("Database=%1;UID=%2;").arg(g_pgDatabase, g_server.user);
    if (!g_server.password.isEmpty())
        s += QStringLiteral("PWD=%1;").arg(g_server.password);
    return s;
}
} // namespace

QString connectString()
{
    if (isPostgres())
        return serverConnectString();
    // Uses the live connection's database name, so under SharedDatabase a second process reaches
    // the shared file. An in-memory database cannot be reached from another connection.
    return QStringLiteral("Driver=SQLite;Database=%1;").arg(db::connection().databaseName());
}

bool open(bool* skip)
{
    *skip = false;
    try {
        if (isPostgres()) {
            const QString server = qEnvironmentVariable("INVDESK_TEST_PG");
            if (server.isEmpty()) {
                std::fprintf(stderr, "INVDESK_TEST_PG is not set: the PostgreSQL run is skipped.\n");
                *skip = true;
                return false;
            }
            if (isOdbc())
                useDriverListWithoutLogs();
            g_server = db::parseConnectString(server);
            // For example, pid 4321 and random value 57 give invtest_4321_57. The random part
            // ranges over 0 to 999999.
            g_pgDatabase = QStringLiteral("invtest_%1_%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QRandomGenerator::global()->bounded(1000000));
            // The name is pasted unquoted, which works because it holds only lowercase letters,
            // digits and underscores.
            if (!adminExec(QStringLiteral("CREATE DATABASE %1").arg(g_pgDatabase)))
                return false;
            db::open(db::parseConnectString(serverConnectString()));
        } else {
            db::ConnectionSettings s;
            s.engine = db::Engine::SQLite;
            s.database = QStringLiteral(":memory:");
            db::open(s);
        }
        // Runs against whichever connection was just opened, SQLite or server.
        schema::apply();
        std::fprintf(stdout, "Test database: %s\n", qPrintable(engineName()));
        return true;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "The test database could not be prepared: %s\n%s\n", qPrintable(e.message()),
                     qPrintable(e.sql()));
        return false;
    }
}

void close()
{
    // The program's connection is closed first, so it does not hold the database being dropped.
    db::close();
    // g_pgDatabase is empty on SQLite, so only server runs drop anything. Clearing it keeps a
    // second close from dropping again.
    if (!g_pgDatabase.isEmpty()) {
        adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(g_pgDatabase));
        g_pgDatabase.clear();
    }
}

void reset()
{
    ResetGlobals();
    // Every table is emptied and reseeded inside one transaction, committed only after the seed.
    db::Transaction tx;
    for (const auto& t : schema::tables())
        db::execute(QStringLiteral("DELETE FROM %1").arg(db::dialect().quote(QString::fromUtf8(t.name))));
    schema::seed();
    tx.commit();
}

int loginAs(const QString& username, const QString& type)
{
    QVariant id = db::scalar(QStringLiteral("SELECT ID FROM [User] WHERE Username = ?"), {username});
    // An invalid QVariant means no row. An existing user is reused with its stored type, while the
    // globals take the type passed in.
    if (!id.isValid())
        id = db::insert(QStringLiteral("INSERT INTO [User] (Name, Username, Password, Type, Inactive) VALUES (?, ?, ?, ?, 0)"),
                        {username, username, QStringLiteral("secret"), type});
    gUserID = id.toInt();
    gUserName = username;
    gUserType = type;
    gAccessDate = QStringLiteral("1/1/2000");
    return gUserID;
}

} // namespace testdb

#include "ScriptedPrompter.h"

#include <QTest>
#include <memory>

namespace testdb {

std::vector<std::function<QObject*()>>& registeredTests()
{
    // Function-local statics let registrars in other files' static initializers push entries
    // before main, whatever the initialization order across files.
    static std::vector<std::function<QObject*()>> tests;
    return tests;
}

std::vector<void (*)()>& setups()
{
    static std::vector<void (*)()> s;
    return s;
}

int runRegistered(int argc, char** argv)
{
    // Installed before the setups run, so any message they show reaches the failing prompter.
    installUnexpectedMessagePrompter();
    for (auto setup : setups())
        setup();
    // INVDESK_TEST_CLASS=ClassName runs one class (its functions may then be named on the command line).
    const QString only = qEnvironmentVariable("INVDESK_TEST_CLASS");
    int failures = 0;
    for (const auto& make : registeredTests()) {
        // Every class is constructed even when filtered out, because its name is known only from
        // the object's meta-object.
        std::unique_ptr<QObject> test(make());
        if (!only.isEmpty() && only != QLatin1String(test->metaObject()->className()))
            continue;
        // Counts failing classes, not failing functions; one or more makes the exit code 1.
        failures += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
    }
    return failures == 0 ? 0 : 1;
}

namespace {
struct OtherProcess {
    std::function<bool(int, char**)> is;
    std::function<int(int, char**)> run;
};

std::vector<OtherProcess>& otherProcesses()
{
    static std::vector<OtherProcess> processes;
    return processes;
}

std::vector<bool (*)()>& requirements()
{
    static std::vector<bool (*)()> checks;
    return checks;
}
} // namespace

void registerOtherProcess(std::function<bool(int, char**)> is, std::function<int(int, char**)> run)
{
    otherProcesses().push_back({std::move(is), std::move(run)});
}

RequirementRegistrar::RequirementRegistrar(bool (*check)())
{
    requirements().push_back(check);
}

bool endsBeforeTests(int argc, char** argv, int* rc)
{
    for (const auto& other : otherProcesses()) {
        if (other.is(argc, argv)) {
            // This QCoreApplication lives only for run's duration, and no test application is
            // created afterwards.
            QCoreApplication app(argc, argv);
            *rc = other.run(argc, argv);
            return true;
        }
    }
    for (auto check : requirements()) {
        if (!check()) {
            *rc = 77;
            return true;
        }
    }
    return false;
}

void useOffscreenByDefault()
{
    // Any platform already named in the environment is kept.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

int runOnTestDatabase(int argc, char** argv)
{
    bool skip = false;
    // An unconfigured server run exits 77 (skipped); any other failure to open exits 1.
    if (!open(&skip))
        return skip ? 77 : 1;
    const int rc = runRegistered(argc, argv);
    close();
    return rc;
}

} // namespace testdb
