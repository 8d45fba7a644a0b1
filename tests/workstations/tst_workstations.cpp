// Several workstations on one database, and a careless or hostile user. Two processes of this executable save
// customers, users, the company row, the first administrator or the schema at the same moment, on one SQLite
// file or on the PostgreSQL server; a customer changes under an open form; a permission check meets a locked
// database; the server drops the connection between two actions; start-up meets a wrong configuration; a
// handler throws.

#include "CompanySettings.h"
#include "CustomerRecord.h"
#include "CustomerSave.h"
#include "Db.h"
#include "Guard.h"
#include "HoldingWriter.h"
#include "MainMod.h"
#include "Permissions.h"
#include "SafeApplication.h"
#include "Schema.h"
#include "ScriptedPrompter.h"
#include "Session.h"
#include "Startup.h"
#include "SharedDatabase.h"
#include "TestDb.h"
#include "UserAdmin.h"
#include "Workstations.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

const char* const kSwitch = "--as-workstation";

CustomerRecord newCustomer(const QString& name)
{
    CustomerRecord c;
    c.name = name;
    c.state = QStringLiteral("NY");
    c.terms = QStringLiteral("Net 30");
    c.salesRep = 34;
    c.zone = QStringLiteral("North");
    c.customerType = QStringLiteral("Retail");
    return c;
}

// One workstation's task; exit 0 done, 3 refused (the message printed), 1 failed.
int runTask(const QStringList& task)
{
    const QString what = task.value(0);
    if (what == QLatin1String("customer")) {
        const CustomerSave::Result r = CustomerSave::save(newCustomer(task.value(1)));
        std::printf("%s\n", qPrintable(r.outcome.text));
        return r.outcome.ok ? 0 : 3;
    }
    if (what == QLatin1String("user")) {
        users::UserEntry e;
        e.name = task.value(1);
        e.username = task.value(2);
        e.password = QStringLiteral("pw");
        e.type = QStringLiteral("User");
        e.state = QStringLiteral("NY");
        const users::Outcome o = users::save(e);
        std::printf("%s\n", qPrintable(o.message));
        return o.ok ? 0 : 3;
    }
    if (what == QLatin1String("company")) {
        CompanyValues v;
        v.name = task.value(1);
        company::save(v);
        return 0;
    }
    if (what == QLatin1String("firstadmin")) {
        const QString error = session::createFirstAdministrator(task.value(1), task.value(1), QStringLiteral("pw"),
                                                                QStringLiteral("pw"));
        std::printf("%s\n", qPrintable(error));
        return error.isEmpty() ? 0 : 3;
    }
    if (what == QLatin1String("schema")) {
        schema::apply();
        return 0;
    }
    return 1;
}

// Two workstations started together: each connects, waits for the go file, then runs its task.
struct Pair {
    QTemporaryDir dir;
    QString go = dir.filePath(QStringLiteral("go"));
    std::unique_ptr<QProcess> a, b;

    void start(const QString& connect, const QStringList& taskA, const QStringList& taskB)
    {
        for (auto [p, task] : {std::pair{&a, &taskA}, std::pair{&b, &taskB}})
            p->reset(testdb::startWorkstation(kSwitch, connect, QStringList{go} + *task, QProcess::MergedChannels));
        QVERIFY(a->waitForStarted(10000) && b->waitForStarted(10000));
        // Both have connected and wait for the go file.
        QVERIFY(testdb::waitForReady(a.get()) && testdb::waitForReady(b.get()));
        QFile f(go);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The exit codes, ascending, and everything both printed.
    std::pair<QList<int>, QString> finish()
    {
        a->waitForFinished(60000);
        b->waitForFinished(60000);
        QList<int> codes{a->exitCode(), b->exitCode()};
        std::sort(codes.begin(), codes.end());
        return {codes, QString::fromLocal8Bit(a->readAll() + b->readAll())};
    }
};

// Words: the go file, then the task. Connects, waits for the go file, then runs its task.
int workstation(const QStringList& words)
{
    testdb::tellReady();
    const QString& go = words[0];
    for (int i = 0; i < 2000 && !QFile::exists(go); ++i)
        QThread::msleep(5);
    return runTask(words.mid(1));
}

} // namespace

INVDESK_TEST_WORKSTATION(kSwitch, "other", "Admin", 2, workstation)

class WorkstationsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testdb::reset(); }

    // Two workstations save at the same moment: no failure, no duplicate; where both want one name, the one
    // that comes second reads the program's own message.
    void twoWorkstationsAtOnce_data()
    {
        QTest::addColumn<QStringList>("taskA");
        QTest::addColumn<QStringList>("taskB");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("message"); // printed by the refused one
        QTest::addColumn<QString>("countSql");
        QTest::addColumn<int>("count");
        const QList<int> bothSaved{0, 0};
        const QList<int> oneRefused{0, 3};
        QTest::newRow("two customers") << QStringList{"customer", "Acme"} << QStringList{"customer", "Bolt"}
                                       << bothSaved << "" << "SELECT COUNT(*) FROM Customer" << 2;
        QTest::newRow("one customer name") << QStringList{"customer", "Acme"} << QStringList{"customer", "ACME"}
                                           << oneRefused << "already exists" << "SELECT COUNT(*) FROM Customer" << 1;
        QTest::newRow("two users") << QStringList{"user", "Ann Lee", "ann"} << QStringList{"user", "Bo Kim", "bo"}
                                   << bothSaved << "" << "SELECT COUNT(*) FROM [User] WHERE ID <> 34" << 2;
        QTest::newRow("one user name") << QStringList{"user", "Ann Lee", "ann"} << QStringList{"user", "Ann Other", "Ann"}
                                       << oneRefused << users::kUsernameExists
                                       << "SELECT COUNT(*) FROM [User] WHERE ID <> 34" << 1;
        QTest::newRow("one user, two logins") << QStringList{"user", "Ann Lee", "ann"} << QStringList{"user", "Ann Lee", "lee"}
                                              << bothSaved << "" << "SELECT COUNT(*) FROM [User] WHERE ID <> 34" << 1;
        QTest::newRow("the company's first save") << QStringList{"company", "First"} << QStringList{"company", "Second"}
                                                  << bothSaved << "" << "SELECT COUNT(*) FROM Company" << 1;
        QTest::newRow("two first administrators") << QStringList{"firstadmin", "boss"} << QStringList{"firstadmin", "chief"}
                                                  << oneRefused << "An administrator already exists."
                                                  << "SELECT COUNT(*) FROM [User] WHERE Type = 'Admin'" << 1;
    }
    void twoWorkstationsAtOnce()
    {
        QFETCH(QStringList, taskA);
        QFETCH(QStringList, taskB);
        QFETCH(QList<int>, codes);
        QFETCH(QString, message);
        QFETCH(QString, countSql);
        QFETCH(int, count);
        testdb::SharedDatabase shared;
        testdb::reset();
        Pair pair;
        pair.start(testdb::connectString(), taskA, taskB);
        const auto [exits, printed] = pair.finish();
        QVERIFY2(exits == codes, qPrintable(printed));
        if (!message.isEmpty())
            QVERIFY2(printed.contains(message), qPrintable(printed));
        QCOMPARE(db::scalar(countSql).toInt(), count);
    }

    // Two first starts on one new database make the schema once.
    void twoFirstStartsMakeTheSchemaOnce()
    {
        QTemporaryDir dir;
        QString connect;
        QString database;
        if (testdb::isPostgres()) {
            database = QStringLiteral("invfirst_%1").arg(QCoreApplication::applicationPid());
            QSqlQuery q(db::connection());
            QVERIFY2(q.exec(QStringLiteral("CREATE DATABASE %1").arg(database)), qPrintable(q.lastError().text()));
            connect = testdb::connectString();
            const QString testDatabase = db::parseConnectString(connect).database;
            connect.replace(QStringLiteral("Database=%1;").arg(testDatabase), QStringLiteral("Database=%1;").arg(database));
        } else {
            connect = QStringLiteral("Driver=SQLite;Database=%1;").arg(dir.filePath(QStringLiteral("first.db")));
        }
        Pair pair;
        pair.start(connect, {QStringLiteral("schema")}, {QStringLiteral("schema")});
        const auto [exits, printed] = pair.finish();
        QVERIFY2(exits == (QList<int>{0, 0}), qPrintable(printed));
        {
            QSqlDatabase d = QSqlDatabase::cloneDatabase(db::connection().connectionName(), QStringLiteral("firstcheck"));
            if (testdb::isOdbc()) { // the whole ODBC string names the database
                QString odbc = db::parseConnectString(connect).odbcString;
                odbc.chop(1);
                d.setDatabaseName(odbc);
            } else {
                d.setDatabaseName(testdb::isPostgres() ? database : dir.filePath(QStringLiteral("first.db")));
            }
            QVERIFY(d.open());
            QSqlQuery q(d);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM Permission")) && q.next());
            QCOMPARE(q.value(0).toInt(), 71);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = 34").arg(db::dialect().quote("User"))) && q.next());
            QCOMPARE(q.value(0).toInt(), 1);
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("firstcheck"));
        if (testdb::isPostgres()) {
            QSqlQuery q(db::connection());
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(database));
        }
    }

    // A customer open on one workstation is renamed or deleted on another: the save is refused, nothing is
    // created, and the window keeps what was typed.
    void aCustomerChangedWhileOpen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("renamed") << "UPDATE Customer SET Name = 'Acme Mills' WHERE Name = 'Acme'"
                                 << CustomerSave::kRenamed.arg(QStringLiteral("Acme"));
        QTest::newRow("deleted") << "DELETE FROM Customer WHERE Name = 'Acme'"
                                 << CustomerSave::kGone.arg(QStringLiteral("Acme"));
    }
    void aCustomerChangedWhileOpen()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        CustomerSave::save(newCustomer(QStringLiteral("Acme")));
        const auto loaded = customers::load(QStringLiteral("Acme"));
        QVERIFY(loaded);
        db::execute(change); // the other workstation
        const int before = db::scalar(QStringLiteral("SELECT COUNT(*) FROM Customer")).toInt();
        CustomerRecord edited = *loaded;
        edited.city = QStringLiteral("Troy");
        const CustomerSave::Result r = CustomerSave::save(edited);
        QVERIFY(!r.outcome.ok);
        QCOMPARE(r.outcome.text, message);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Customer")).toInt(), before);
        QVERIFY(!db::exists(QStringLiteral("SELECT 1 FROM Customer WHERE City = 'Troy'")));
    }

    // A permission check that meets a locked database reports a database error, never a "no", and the
    // action stops with a message instead of ending the program.
    void aPermissionCheckOnALockedDatabase()
    {
        testdb::SharedDatabase shared(testdb::SharedDatabase::OnServer::Keep, nullptr, 300);
        testdb::reset();
        testdb::loginAs(QStringLiteral("clerk"), QStringLiteral("User"));
        if (testdb::isPostgres())
            runUnprepared(QStringLiteral("SET lock_timeout = '300ms'"));
        HoldingWriter other({testdb::isPostgres() ? QStringLiteral("LOCK TABLE UserPermission IN ACCESS EXCLUSIVE MODE")
                                                  : QStringLiteral("BEGIN EXCLUSIVE")},
                            2000);
        other.start();
        other.holding.acquire();
        QVERIFY_THROWS_EXCEPTION(db::DbError, HasPermission(QStringLiteral("Order Entry")));
        ScriptedPrompter p;
        QVERIFY(!ui::deliverSafely([] { return HasPermission(QStringLiteral("Order Entry")); }));
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(p.lastTitle(), QStringLiteral("Database Error"));
        QVERIFY2(p.lastText().contains(QLatin1String("try again")), qPrintable(p.lastText()));
        other.wait();
        QVERIFY(!HasPermission(QStringLiteral("Order Entry"))); // the lock is gone: a plain answer again
        if (testdb::isPostgres())
            runUnprepared(QStringLiteral("SET lock_timeout = '15s'"));
    }

    // The server drops the connection between two actions: one failed action and a message, then work goes on.
    void theServerDropsTheConnectionBetweenTwoSaves()
    {
        if (!testdb::isPostgres())
            QSKIP("a SQLite file has no server");
        ScriptedPrompter p;
        const int pid = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        {
            QSqlDatabase admin = QSqlDatabase::cloneDatabase(db::connection().connectionName(), QStringLiteral("dba"));
            QVERIFY(admin.open());
            QSqlQuery q(admin);
            QVERIFY(q.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)));
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("dba"));
        QVERIFY(!guarded([] { CustomerSave::save(newCustomer(QStringLiteral("Acme"))); }));
        QCOMPARE(p.messages.size(), 1);
        QVERIFY(p.lastText().contains(QLatin1String("connection to the database was lost")));
        QVERIFY(guarded([] { CustomerSave::save(newCustomer(QStringLiteral("Acme"))); }));
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Customer")).toInt(), 1);
    }

    // A wrong configuration ends start-up with a message naming the supported drivers; nothing is created.
    void aWrongConfigurationIsAnError_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("part");
        QTest::newRow("unknown driver") << "Driver=Acces;Database=inventory.db;" << "\"Acces\"";
        QTest::newRow("no database") << "Driver=SQLite;" << "no database";
        QTest::newRow("garbage") << "%PDF-1.4 \x7f\x45\x4c\x46" << "no database";
    }
    void aWrongConfigurationIsAnError()
    {
        QFETCH(QString, configured);
        QFETCH(QString, part);
        QTemporaryDir folder;
        gConnectString = configured;
        const QString error = OpenConnection(folder.path());
        QVERIFY2(error.contains(part), qPrintable(error));
        QVERIFY(error.contains(QLatin1String("Driver=SQLite")) && error.contains(QLatin1String("Driver=PostgreSQL")));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        QVERIFY(db::exists(QStringLiteral("SELECT 1 FROM Permission"))); // the open database was not touched
    }

    // The fixed password part is added only to a string without a password of its own.
    void thePasswordPart_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("full");
        QTest::newRow("without") << "Driver=SQLite;Database=a.db;" << "Driver=SQLite;Database=a.db;PWD=ZQK;";
        QTest::newRow("without the last semicolon") << "Driver=SQLite;Database=a.db" << "Driver=SQLite;Database=a.db;PWD=ZQK;";
        QTest::newRow("its own") << "Driver=PostgreSQL;Database=inv;UID=desk;PWD=s3cret;"
                                 << "Driver=PostgreSQL;Database=inv;UID=desk;PWD=s3cret;";
    }
    void thePasswordPart()
    {
        QFETCH(QString, configured);
        QFETCH(QString, full);
        QCOMPARE(FullConnectString(configured), full);
        QCOMPARE(db::parseConnectString(FullConnectString(configured)).password,
                 configured.contains(QLatin1String("s3cret")) ? QStringLiteral("s3cret") : QStringLiteral("ZQK"));
    }

    // A read beside the program's own: on a connection of its own where the database allows one (a server, a
    // SQLite file), reading what the program's connection reads, with bound values; never from within a
    // transaction, nor on an in-memory database, where the caller reads on its own connection instead.
    void aReadAsideReadsOnItsOwnConnection()
    {
        const auto readAside = [] {
            QStringList names;
            db::ReadAside aside(QStringLiteral("SELECT Name FROM Zone WHERE Name <> ? ORDER BY Name"),
                                {QStringLiteral("Zone 3")}, [&names](const QSqlQuery& q) { names << q.value(0).toString(); });
            return aside.finished() ? names : QStringList{QStringLiteral("not read")};
        };
        const auto check = [&](bool aside) {
            for (int n = 1; n <= 4; ++n)
                db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES (?)"), {QStringLiteral("Zone %1").arg(n)});
            const QStringList expected = db::column(QStringLiteral("SELECT Name FROM Zone WHERE Name <> 'Zone 3' ORDER BY Name"));
            QCOMPARE(readAside(), aside ? expected : QStringList{QStringLiteral("not read")});
            db::Transaction t;
            QCOMPARE(readAside(), QStringList{QStringLiteral("not read")});
        };
        check(testdb::isPostgres()); // the test database: a server's, or SQLite in memory
        if (testdb::isPostgres())
            return;
        QTemporaryDir folder;
        db::ConnectionSettings file;
        file.engine = db::Engine::SQLite;
        file.database = folder.filePath(QStringLiteral("aside.db"));
        db::open(file);
        schema::apply();
        check(true);
        db::close();
        bool skip = false;
        QVERIFY(testdb::open(&skip));
    }

    // The program's pick lists drop their entries below the box, never over it: laid over an empty box,
    // a list's one entry looked chosen when it was not.
    void pickListsDropDownBelowTheirBox()
    {
        QComboBox list;
        list.addItem(QStringLiteral("Acme Mills"));
        list.setCurrentIndex(-1);
        QStyleOptionComboBox option;
        option.initFrom(&list);
        QCOMPARE(list.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &list), 0);
    }

    // Start-up under another program's write lock says the database is locked.
    void startUpOnALockedDatabase()
    {
        if (testdb::isPostgres())
            QSKIP("a server database is never locked whole");
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("locked.db"));
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lockholder"));
            holder.setDatabaseName(file);
            QVERIFY(holder.open());
            QSqlQuery q(holder);
            QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE Other (X INTEGER)")));
            gConnectString = QStringLiteral("Driver=SQLite;Database=locked.db;");
            const QString error = OpenConnection(folder.path());
            QVERIFY2(error.contains(QLatin1String("locked")), qPrintable(error));
            q.exec(QStringLiteral("ROLLBACK"));
            holder.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lockholder"));
        db::close();
        bool skip = false;
        QVERIFY(testdb::open(&skip));
    }

    // The single-copy lock lives in the user's own runtime folder.
    void theSingleCopyLockIsTheUsers()
    {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QVERIFY(!runtime.isEmpty());
        const QString path = SingleCopyLockPath(QStringLiteral("/opt/inventory"));
        QVERIFY2(path.startsWith(runtime), qPrintable(path));
        QVERIFY(!path.startsWith(QDir::tempPath() + QLatin1Char('/')) || runtime.startsWith(QDir::tempPath()));
        QCOMPARE(SingleCopyLockPath(QStringLiteral("/opt/inventory")), path);
        QVERIFY(SingleCopyLockPath(QStringLiteral("/opt/other")) != path);
    }

    // An exception a handler lets out reaches the application's catch: the pointer goes back, the user reads
    // a plain message, the window stays open and the program goes on.
    void anExceptionInAHandlerDoesNotEndTheProgram_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("part");
        QTest::newRow("database") << 0 << "Database Error" << "The database reported an error";
        QTest::newRow("anything else") << 1 << "Error" << "did not expect";
    }
    void anExceptionInAHandlerDoesNotEndTheProgram()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, part);
        ScriptedPrompter p;
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Run"), &window);
        QObject::connect(button, &QPushButton::clicked, [kind] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (kind == 0)
                db::execute(QStringLiteral("SELECT * FROM no_such_table"));
            throw std::runtime_error("the report could not be built");
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(p.lastTitle(), title);
        QVERIFY2(p.lastText().contains(part, Qt::CaseInsensitive), qPrintable(p.lastText()));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(window.isVisible());
        QTest::mouseClick(button, Qt::LeftButton); // and again: the program is still there
        QCOMPARE(p.messages.size(), 2);
    }
};

INVDESK_TEST(WorkstationsTest)
#include "tst_workstations.moc"
