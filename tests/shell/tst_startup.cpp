// Start-up's connection: a config.txt whose connection string names a driver the program does not know, or
// an ODBC data source that is not there, ends with a message naming the supported drivers, and no new
// SQLite file appears beside the program.

#include "Db.h"
#include "MainMod.h"
#include "Startup.h"
#include "TestDb.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class StartupConnectionTest : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase()
    {
        // Opening another database closed the test database: make it again for the classes that follow.
        testdb::close();
        bool skip = false;
        QVERIFY(testdb::open(&skip));
    }

    void refusedStringsLeaveNoDatabase_data()
    {
        QTest::addColumn<QString>("connectString");
        QTest::newRow("unknown driver") << "Driver=MySQL;Server=db;Database=inventory.db;";
        QTest::newRow("unknown ADO provider") << "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=inventory.db;";
        QTest::newRow("ODBC bridge naming nothing") << "Provider=MSDASQL;Database=inventory.db;";
        QTest::newRow("data source that is not set up") << "DSN=NoSuchInventory;Database=inventory.db;";
    }

    void refusedStringsLeaveNoDatabase()
    {
        QFETCH(QString, connectString);
        QTemporaryDir folder;
        const QString saved = gConnectString;
        gConnectString = connectString;
        const QString message = OpenConnection(folder.path());
        gConnectString = saved;
        QVERIFY2(message.contains(db::supportedDriversText()), qPrintable(message));
        QVERIFY2(QDir(folder.path()).entryList(QDir::Files).isEmpty(), qPrintable(QDir(folder.path()).entryList().join(',')));
    }
};

INVDESK_TEST(StartupConnectionTest)
#include "tst_startup.moc"
