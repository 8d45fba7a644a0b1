// Reading config.txt: the fields in order, quoting, optional printer, and unusable files.

#include "Config.h"
#include "MainMod.h"
#include "TestDb.h"

#include <QTemporaryDir>
#include <QtTest>

class ConfigTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("printer");

        // The third field is the connection string, and the blank after each comma is dropped, so
        // " Driver=SQLite;..." comes back without its leading space.
        QTest::newRow("three fields") << "x, Database, Driver=SQLite;Database=a.db;" << true
                                      << "Driver=SQLite;Database=a.db;" << "";
        // A fourth field on its own leaves the printer empty; the printer name is taken only from
        // a fifth field.
        QTest::newRow("four fields, no printer") << "x,Database,Driver=SQLite;Database=a.db;,Printer" << true
                                                 << "Driver=SQLite;Database=a.db;" << "";
        QTest::newRow("five fields") << "x,Database,Driver=SQLite;,Printer,Zebra GK420" << true << "Driver=SQLite;"
                                     << "Zebra GK420";
        // Line breaks separate fields just as commas do, and a trailing CRLF still parses to the
        // same fields.
        QTest::newRow("one field per line") << "x\r\nDatabase\r\nDriver=SQLite;\r\nPrinter\r\nZebra\r\n" << true
                                            << "Driver=SQLite;" << "Zebra";
        // Quoted fields keep their inner commas, so a PostgreSQL string with Server=a,b stays
        // whole instead of being split into more fields.
        QTest::newRow("quoted field with commas")
            << "\"first, with comma\",\"label\",\"Driver=PostgreSQL;Server=a,b;Database=inv;\",\"p\",\"Zebra, back room\""
            << true << "Driver=PostgreSQL;Server=a,b;Database=inv;" << "Zebra, back room";
        // Fewer than three fields is an error, and so is an empty file.
        QTest::newRow("two fields") << "x,Database" << false << "" << "";
        QTest::newRow("empty file") << "" << false << "" << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, connect);
        QFETCH(QString, printer);
        const config::Result r = config::parse(text);
        // Success is signalled only by an empty error text; the result has no separate flag for
        // it.
        QCOMPARE(r.error.isEmpty(), ok);
        if (ok) {
            QCOMPARE(r.connectString, connect);
            QCOMPARE(r.labelPrinter, printer);
        }
    }

    void readConfigSetsGlobals()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("config.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\"App\",\"Database\",\"Driver=SQLite;Database=inv.db;\"\n");
        f.close();
        gLabelPrinterName = "stale";
        gLabelPrinterName.clear();
        // ReadConfig is handed the directory and finds config.txt in it; it returns an empty
        // string on success and sets the globals as a side effect.
        QCOMPARE(ReadConfig(dir.path()), QString());
        QCOMPARE(gConnectString, QStringLiteral("Driver=SQLite;Database=inv.db;"));
        // With only three fields in the file, the printer name stays empty after reading.
        QCOMPARE(gLabelPrinterName, QString());
    }

    void missingFileIsAClearError()
    {
        QTemporaryDir dir;
        const QString error = ReadConfig(dir.path());
        // Only the file name has to appear in the message, so its wording can change without
        // breaking this check.
        QVERIFY(error.contains("config.txt"));
    }
};

INVDESK_TEST(ConfigTest)
#include "tst_config.moc"
