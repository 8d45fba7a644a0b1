// The connection string of config.txt: each form picks its engine and how it is reached, and a string naming
// a driver the program does not know is refused with the list of supported ones (never a new SQLite file).

#include "Db.h"
#include "TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {
// How a string reaches its database: natively, through ODBC with the engine known from the string,
// or through ODBC with the engine left for the server to tell.
enum Way { Native, Odbc, OdbcAskServer };
}

class ConnectStringTest : public QObject {
    Q_OBJECT
private slots:
    void formsPickTheirEngine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("odbcString"); // for ODBC: what the driver manager is handed

        // The engines are carried as ints so the enum fits a QTest column, and
        // formsPickTheirEngine compares them as ints.
        const int lite = int(db::Engine::SQLite), pg = int(db::Engine::PostgreSQL), ms = int(db::Engine::SqlServer);
        // With no Driver key the string means SQLite, reached natively even when a PWD is given.
        QTest::newRow("no driver: SQLite") << "Database=inv.db;PWD=ZQK;" << lite << int(Native) << "";
        QTest::newRow("SQLite") << "Driver=SQLite;Database=inv.db;" << lite << int(Native) << "";
        // Braces are stripped and the name is matched without regard to case, so {sqlite3} also
        // picks SQLite.
        QTest::newRow("SQLite in braces, any case") << "driver={sqlite3};Database=inv.db;" << lite << int(Native) << "";
        QTest::newRow("PostgreSQL") << "Driver=PostgreSQL;Server=db;Port=5432;Database=inv;UID=app;" << pg << int(Native) << "";
        // A psqlODBC driver name keeps PostgreSQL as the engine but goes through ODBC, and the
        // handed string has its keys in upper case, in their given order.
        QTest::newRow("PostgreSQL through psqlODBC")
            << "Driver={PostgreSQL Unicode};Server=db;Port=5432;Database=inv;UID=app;PWD=ZQK;" << pg << int(Odbc)
            << "DRIVER={PostgreSQL Unicode};SERVER=db;PORT=5432;DATABASE=inv;UID=app;PWD=ZQK;";
#ifndef Q_OS_WIN
        // These rows expect the FreeTDS rewriting and are built only off Windows: the driver
        // becomes FreeTDS, and ClientCharset=UTF-8 and MARS_Connection=Yes are added at the end.
        QTest::newRow("SQL Server: FreeTDS serves the Windows driver name")
            << "Driver={SQL Server};Server=srv;Database=Inventory;UID=inv;PWD=ZQK;" << ms << int(Odbc)
            << "DRIVER={FreeTDS};SERVER=srv;DATABASE=Inventory;UID=inv;PWD=ZQK;ClientCharset=UTF-8;MARS_Connection=Yes;";
        // A name without braces is read the same, and the instance after the backslash stays in
        // SERVER.
        QTest::newRow("SQL Server without braces, instance name")
            << "Driver=SQL Server;Server=srv\\SQLEXPRESS;Database=Inventory;UID=inv;" << ms << int(Odbc)
            << "DRIVER={FreeTDS};SERVER=srv\\SQLEXPRESS;DATABASE=Inventory;UID=inv;ClientCharset=UTF-8;MARS_Connection=Yes;";
        QTest::newRow("SQL Server: port after a comma, tcp: prefix")
            << "Driver={SQL Server Native Client 11.0};Server=tcp:10.0.0.5,1500;Database=Inv;UID=inv;" << ms << int(Odbc)
            << "DRIVER={FreeTDS};SERVER=10.0.0.5;PORT=1500;DATABASE=Inv;UID=inv;ClientCharset=UTF-8;MARS_Connection=Yes;";
        // ADO keys are mapped: Data Source to SERVER, with (local) as localhost, Initial Catalog
        // to DATABASE and User ID to UID, while Provider and Persist Security Info are not passed
        // on.
        QTest::newRow("ADO provider string")
            << "Provider=SQLOLEDB.1;Persist Security Info=False;Data Source=(local);Initial Catalog=Inv;User ID=sa;PWD=ZQK;"
            << ms << int(Odbc)
            << "DRIVER={FreeTDS};SERVER=localhost;DATABASE=Inv;UID=sa;PWD=ZQK;ClientCharset=UTF-8;MARS_Connection=Yes;";
        // Integrated Security=SSPI becomes Trusted_Connection=Yes.
        QTest::newRow("ADO provider, integrated security")
            << "Provider=SQLNCLI11;Data Source=srv;Initial Catalog=Inv;Integrated Security=SSPI;" << ms << int(Odbc)
            << "DRIVER={FreeTDS};SERVER=srv;DATABASE=Inv;Trusted_Connection=Yes;ClientCharset=UTF-8;MARS_Connection=Yes;";
        // This driver keeps its own name, takes the port joined to the server as srv,1500, and
        // gets MARS_Connection but no ClientCharset.
        QTest::newRow("Microsoft's driver for Linux keeps its name and comma port")
            << "Driver={ODBC Driver 18 for SQL Server};Server=srv;Port=1500;Database=Inv;UID=inv;Encrypt=no;" << ms << int(Odbc)
            << "DRIVER={ODBC Driver 18 for SQL Server};SERVER=srv,1500;DATABASE=Inv;UID=inv;Encrypt=no;MARS_Connection=Yes;";
        // A ClientCharset that is already given is kept in place of UTF-8, and TDS_Version passes
        // through.
        QTest::newRow("FreeTDS named, its own options kept")
            << "Driver=FreeTDS;Server=srv;Port=1433;Database=Inv;UID=inv;TDS_Version=7.3;ClientCharset=CP1252;" << ms
            << int(Odbc)
            << "DRIVER={FreeTDS};SERVER=srv;PORT=1433;DATABASE=Inv;UID=inv;TDS_Version=7.3;ClientCharset=CP1252;MARS_Connection=Yes;";
#endif
        // A DSN names no driver: the string is handed on as written, and engineFromServer is set.
        QTest::newRow("data source name: the server decides")
            << "DSN=Inventory;UID=inv;PWD=ZQK;" << ms << int(OdbcAskServer) << "DSN=Inventory;UID=inv;PWD=ZQK;";
        // The MSDASQL provider is dropped and only the DSN is handed on.
        QTest::newRow("ADO bridge to an ODBC data source")
            << "Provider=MSDASQL;DSN=Inventory;" << ms << int(OdbcAskServer) << "DSN=Inventory;";
        // Of two PWD keys only the last survives, written once at the end: PWD=old;PWD=ZQK gives a
        // single PWD=ZQK.
        QTest::newRow("password appended last replaces an earlier one, once")
            << "Driver={PostgreSQL ANSI};Server=db;Database=inv;UID=app;PWD=old;PWD=ZQK;" << pg << int(Odbc)
            << "DRIVER={PostgreSQL ANSI};SERVER=db;DATABASE=inv;UID=app;PWD=ZQK;";
        // A braced value may hold semicolons, and }} stands for one }; the password is braced
        // again on output and moved after DATABASE.
        QTest::newRow("braced value keeps its semicolon and braces")
            << "DSN=Inv;PWD={a;b}}c};Database=x;" << ms << int(OdbcAskServer) << "DSN=Inv;DATABASE=x;PWD={a;b}}c};";
    }

    // Only non-native rows may use ODBC, only DSN rows leave the engine to the server, and the
    // handed string is compared for ODBC rows alone.
    void formsPickTheirEngine()
    {
        QFETCH(QString, text);
        QFETCH(int, engine);
        QFETCH(int, way);
        QFETCH(QString, odbcString);
        const db::ConnectionSettings s = db::parseConnectString(text);
        QCOMPARE(int(s.engine), engine);
        QCOMPARE(s.odbc, way != Native);
        QCOMPARE(s.engineFromServer, way == OdbcAskServer);
        if (way != Native)
            QCOMPARE(s.odbcString, odbcString);
    }

    void valuesAreTakenApart()
    {
        // Keys and values are trimmed, and the empty segment and junk, which has no =, give no
        // pair, so four remain: Driver, Server, PWD, Database.
        const auto pairs = db::connectStringPairs(QStringLiteral(" Driver = {SQL Server} ;Server=a;;junk;PWD={x;}}y};Database= inv "));
        QCOMPARE(pairs.size(), 4);
        QCOMPARE(pairs[0].first, QStringLiteral("Driver"));
        QCOMPARE(pairs[0].second, QStringLiteral("SQL Server"));
        // {x;}}y} unbraces to x;}y: the semicolon is kept and the doubled brace becomes one.
        QCOMPARE(pairs[2].second, QStringLiteral("x;}y"));
        QCOMPARE(pairs[3].second, QStringLiteral("inv"));
        const db::ConnectionSettings s = db::parseConnectString(QStringLiteral("Driver=PostgreSQL;Server=h;PWD={x;}}y};"));
        QCOMPARE(s.password, QStringLiteral("x;}y"));
        QCOMPARE(s.host, QStringLiteral("h"));
    }

    void unknownDriversAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        // A piece of text the refusal must contain, most often the value it could not use, in
        // quotes.
        QTest::addColumn<QString>("named");
        QTest::newRow("MySQL") << "Driver=MySQL;Server=db;Database=inv;" << "\"MySQL\"";
        QTest::newRow("Access through ADO") << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=inv.mdb;"
                                           << "\"Microsoft.Jet.OLEDB.4.0\"";
        QTest::newRow("ODBC bridge naming nothing") << "Provider=MSDASQL;Database=inv;" << "neither a driver";
        // A DSN beside Driver=SQLite is refused, and the refusal quotes the data source name.
        QTest::newRow("SQLite and a data source") << "Driver=SQLite;DSN=Inventory;" << "\"Inventory\"";
        // A brace left open would take the program's own password part into the file name.
        QTest::newRow("unclosed brace before the password") << "Driver=SQLite;Database={inventory.db;PWD=ZQK;"
                                                            << "never closes";
        // The port must be a number that fits in 16 bits; both overflow and trailing letters are
        // refused, quoting the port as written.
        QTest::newRow("port beyond 16 bits") << "Driver=PostgreSQL;Server=h;Port=99999999999;Database=inv;" << "\"99999999999\"";
        QTest::newRow("port not a number") << "Driver=PostgreSQL;Server=h;Port=5432x;Database=inv;" << "\"5432x\"";
        QTest::newRow("unclosed brace in the driver") << "Driver={PostgreSQL Unicode;Server=h;Database=inv;"
                                                      << "never closes";
    }

    void unknownDriversAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, named);
        // Each refusal holds its named piece and ends with the supported driver list, and db::open
        // of such settings throws that same text without closing the connection already open.
        const db::ConnectionSettings s = db::parseConnectString(text);
        QVERIFY2(s.problem.contains(named), qPrintable(s.problem));
        QVERIFY2(s.problem.endsWith(db::supportedDriversText()), qPrintable(s.problem));
        // Opening such settings is refused with that text, and the open connection stays open.
        try {
            db::open(s);
            QFAIL("the string was accepted");
        } catch (const db::DbError& e) {
            QCOMPARE(e.message(), s.problem);
        }
        QVERIFY(db::isOpen());
    }

    void theOdbcRunGoesThroughOdbc()
    {
        // The run labelled odbc reaches PostgreSQL through the ODBC driver manager and speaks PostgreSQL there.
        if (!testdb::isOdbc())
            QSKIP("the run is not through ODBC");
        QCOMPARE(db::connection().driverName(), QStringLiteral("QODBC"));
        QCOMPARE(int(db::engine()), int(db::Engine::PostgreSQL));
        QVERIFY(db::scalar(QStringLiteral("SELECT version()")).toString().startsWith(QLatin1String("PostgreSQL")));
    }

    void theOdbcRunLeavesNoDriverLog()
    {
        // psqlODBC names its log files /tmp/psqlodbc_<program>_<user><pid>.log and /tmp/mylog_...; a logging
        // driver entry has one written as the process lets its connection go. A second run of this program,
        // connecting as every test process does, leaves none.
        if (!testdb::isOdbc())
            QSKIP("the run is not through ODBC");
        QProcess other;
        // With the slot named on the command line, QtTest runs only that slot in the child, which
        // connects and prints its PASS line.
        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("theOdbcRunGoesThroughOdbc")});
        QVERIFY(other.waitForStarted());
        const qint64 pid = other.processId();
        QVERIFY(other.waitForFinished(120000));
        QVERIFY2(other.readAllStandardOutput().contains("PASS   : ConnectStringTest::theOdbcRunGoesThroughOdbc()"),
                 "the second run did not connect");
        // Only names ending in the child's pid count, so logs that other processes left in /tmp
        // cannot fail the test.
        const QStringList logs{QStringLiteral("psqlodbc_*%1.log").arg(pid), QStringLiteral("mylog_*%1.log").arg(pid)};
        QCOMPARE(QDir(QStringLiteral("/tmp")).entryList(logs, QDir::Files), QStringList());
    }

    void aDataSourceThatIsNotThereIsToldNotAnEmptyDatabase()
    {
        // Opening another database closes the test database; it is made again afterwards.
        const bool wasOpen = db::isOpen();
        QString message;
        // Unlike a refused string, opening a DSN that is not there fails after the test database
        // has been closed, so isOpen is false afterwards.
        try {
            db::open(db::parseConnectString(QStringLiteral("DSN=NoSuchInventorySource;PWD=ZQK;")));
        } catch (const db::DbError& e) {
            message = e.message();
        }
        QVERIFY2(!message.isEmpty(), "a missing data source opened");
        QVERIFY(!db::isOpen());
        // The message must point at the missing ODBC source and still list the supported drivers.
        QVERIFY2(message.contains(QLatin1String("not installed")) || message.contains(QLatin1String("ODBC")),
                 qPrintable(message));
        QVERIFY2(message.contains(db::supportedDriversText()), qPrintable(message));
        if (wasOpen) { // put the test database back for the tests that follow
            testdb::close();
            bool skip = false;
            QVERIFY(testdb::open(&skip));
        }
    }
};

INVDESK_TEST(ConnectStringTest)
#include "tst_connectstring.moc"
