// The SQL Server dialect, checked by the text it produces: no SQL Server can run where these tests run. Each
// construct is written as T-SQL expects it, and the whole schema becomes DDL that SQL Server accepts (index keys
// within its limits, reserved names bracketed, text compared without regard to case).

#include "Db.h"
#include "Schema.h"
#include "SchemaDef.h"
#include "TestDb.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
const db::Dialect& ms()
{
    static const db::Dialect d(db::Engine::SqlServer);
    return d;
}

// Bytes that a column takes in an index key on SQL Server (0: it cannot be a key column).
int keyBytes(const schema::Column& c)
{
    using schema::Type;
    switch (c.type) {
    case Type::Id:
    case Type::Int: return 4;
    case Type::BigInt: return 8;
    case Type::Flag: return 2;
    case Type::Money:
    case Type::Decimal: return 9;
    case Type::Real: return 8;
    case Type::Date: return 3;
    case Type::DateTime: return 8;
    case Type::Text:
    case Type::ExactText: return c.size > 0 ? 2 * c.size : (c.type == Type::ExactText ? 2 * 255 : 0);
    case Type::Memo:
    case Type::Blob: return 0;
    }
    return 0;
}
} // namespace

class SqlServerDialectTest : public QObject {
    Q_OBJECT
private slots:
    void constructs_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("expected");
        const db::Dialect& d = ms();
        QTest::newRow("first rows") << d.firstRows("SELECT Name FROM Zone ORDER BY Name", 2)
                                    << "SELECT TOP 2 Name FROM Zone ORDER BY Name";
        QTest::newRow("first rows of a distinct list") << d.firstRows("select distinct Name FROM Zone", 1)
                                                       << "select distinct TOP 1 Name FROM Zone";
        QTest::newRow("concatenation makes numbers text")
            << d.concat({"'SN'", "RollSN.ID", "Item.Name"})
            << "('SN' + CAST(RollSN.ID AS nvarchar(max)) + CAST(Item.Name AS nvarchar(max)))";
        QTest::newRow("add days") << d.addDays("Invoice.InvoiceDate", "Term.DueDays")
                                  << "CAST(DATEADD(day, Term.DueDays, Invoice.InvoiceDate) AS date)";
        QTest::newRow("days between") << d.daysBetween("InvoiceDate", "?") << "DATEDIFF(day, InvoiceDate, ?)";
        QTest::newRow("date only") << d.dateOnly("EnteredDate") << "CAST(EnteredDate AS date)";
        QTest::newRow("year") << d.year("OrderDate") << "YEAR(OrderDate)";
        QTest::newRow("month") << d.month("OrderDate") << "MONTH(OrderDate)";
        QTest::newRow("today") << d.currentDate() << "CAST(GETDATE() AS date)";
        QTest::newRow("now") << d.currentTimestamp() << "GETDATE()";
        QTest::newRow("typed text") << d.typedParam(schema::Type::Text) << "CAST(? AS nvarchar(max))";
        QTest::newRow("typed money") << d.typedParam(schema::Type::Money) << "CAST(? AS numeric(19,4))";
        QTest::newRow("typed date") << d.typedParam(schema::Type::Date) << "CAST(? AS date)";
        QTest::newRow("brackets stay") << d.translate("SELECT Name FROM [User] WHERE [Order] = ?")
                                       << "SELECT Name FROM [User] WHERE [Order] = ?";
        QTest::newRow("any name bracketed") << d.quote("User") + d.quote("Zone") << "[User][Zone]";
        QTest::newRow("round to whole") << d.roundWhole("Quantity * 10000") << "ROUND(Quantity * 10000, 0)";
        QTest::newRow("first characters") << d.substring("Notes", 1, 4) << "SUBSTRING(Notes, 1, 4)";
        QTest::newRow("table held against writers until the transaction ends")
            << d.lockTableForWriting("Orders") << "SELECT TOP (1) 1 FROM [Orders] WITH (UPDLOCK, TABLOCK, HOLDLOCK)";
        QTest::newRow("server lock taken by the connection")
            << d.takeServerLock()
            << "DECLARE @k nvarchar(255) = CAST(? AS nvarchar(255)); DECLARE @r int; EXEC @r = sp_getapplock "
               "@Resource = @k, @LockMode = 'Exclusive', @LockOwner = 'Session', @LockTimeout = 60000; "
               "IF @r < 0 RAISERROR('The server lock was not granted.', 16, 1)";
        QTest::newRow("server lock given back")
            << d.giveServerLock()
            << "DECLARE @k nvarchar(255) = CAST(? AS nvarchar(255)); EXEC sp_releaseapplock @Resource = @k, "
               "@LockOwner = 'Session'";
        QTest::newRow("identity read by the inserting batch")
            << d.insertReadingIdentity("INSERT INTO [Orders] ([Customer]) VALUES (?)", "ID")
            << "INSERT INTO [Orders] ([Customer]) VALUES (?); SELECT CAST(SCOPE_IDENTITY() AS bigint) AS [ID]";
        QTest::newRow("insert unless present holds the key range")
            << d.insertUnlessPresent("ItemLocation", {"Item", "Location", "Quantity"}, {"Item", "Location"})
            << "INSERT INTO ItemLocation (Item, Location, Quantity) SELECT ?, ?, ? WHERE NOT EXISTS "
               "(SELECT 1 FROM ItemLocation WITH (UPDLOCK, HOLDLOCK) WHERE Item = ? AND Location = ?)";
        QTest::newRow("drop a work table") << d.dropTableIfExists("tmpCustomerStatement")
                                           << "IF OBJECT_ID('tmpCustomerStatement', 'U') IS NOT NULL DROP TABLE "
                                              "[tmpCustomerStatement]";
        QTest::newRow("house user's own identity") << d.explicitIdentities("User", true) + ';' + d.explicitIdentities("User", false)
                                                   << "SET IDENTITY_INSERT [User] ON;SET IDENTITY_INSERT [User] OFF";
        QTest::newRow("session") << d.sessionSetup().join(';') << "SET XACT_ABORT ON;SET DATEFORMAT ymd;SET LOCK_TIMEOUT 15000";
    }

    void constructs()
    {
        QFETCH(QString, made);
        QFETCH(QString, expected);
        QCOMPARE(made, expected);
    }

    void identityIsNeverTheConnectionsLastIdentity()
    {
        for (const auto e : {db::Engine::SQLite, db::Engine::PostgreSQL, db::Engine::SqlServer}) {
            const QString sql = db::Dialect(e).insertReadingIdentity("INSERT INTO Zone (Name) VALUES (?)", "ID");
            QVERIFY(!sql.contains("@@IDENTITY", Qt::CaseInsensitive));
            QVERIFY(!sql.contains("lastval", Qt::CaseInsensitive));
        }
        QCOMPARE(db::Dialect(db::Engine::PostgreSQL).insertReadingIdentity("INSERT INTO Zone (Name) VALUES (?)", "ID"),
                 QStringLiteral("INSERT INTO Zone (Name) VALUES (?) RETURNING ID"));
    }

    void columnTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        using schema::Type;
        QTest::newRow("identity") << int(Type::Id) << 0 << "int IDENTITY(1,1) PRIMARY KEY";
        QTest::newRow("name: the database's case-insensitive collation") << int(Type::Text) << 255 << "nvarchar(255)";
        QTest::newRow("unbounded text") << int(Type::Text) << 0 << "nvarchar(max)";
        QTest::newRow("notes") << int(Type::Memo) << 0 << "nvarchar(max)";
        QTest::newRow("password compared with case") << int(Type::ExactText) << 50
                                                     << "nvarchar(50) COLLATE Latin1_General_CS_AS";
        QTest::newRow("money exact") << int(Type::Money) << 0 << "numeric(19,4)";
        QTest::newRow("yards exact") << int(Type::Decimal) << 0 << "numeric(19,4)";
        QTest::newRow("flag") << int(Type::Flag) << 0 << "smallint";
        QTest::newRow("date") << int(Type::Date) << 0 << "date";
        QTest::newRow("date and time") << int(Type::DateTime) << 0 << "datetime";
        QTest::newRow("picture") << int(Type::Blob) << 0 << "varbinary(max)";
    }

    void columnTypes()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QString, expected);
        QCOMPARE(ms().columnType(schema::Column{"X", schema::Type(type), size}), expected);
    }

    // Every table of the program, also those added later, becomes DDL that SQL Server takes.
    void everyTableBecomesSqlServerDdl()
    {
        static const QRegularExpression bareName(QStringLiteral("^(CREATE TABLE|CREATE (UNIQUE )?INDEX) \\["));
        for (const auto& t : schema::tables()) {
            const QStringList ddl = ms().createTable(t);
            QVERIFY(!ddl.isEmpty());
            QVERIFY2(ddl.first().startsWith(QStringLiteral("CREATE TABLE [%1] (").arg(t.name)), t.name);
            for (const auto& c : t.columns)
                QVERIFY2(ddl.first().contains(QStringLiteral("[%1] ").arg(c.name)), c.name);
            QVERIFY2(!ddl.join('\n').contains(QLatin1String("citext")) && !ddl.join('\n').contains(QLatin1String("NOCASE"))
                         && !ddl.join('\n').contains(QLatin1String("AUTOINCREMENT")),
                     t.name);
            for (const QString& s : ddl)
                QVERIFY2(bareName.match(s).hasMatch(), qPrintable(s));
            // SQL Server takes at most 1700 bytes of index key, and no (max) column at all.
            for (const auto& ix : t.indexes) {
                int bytes = 0;
                for (const char* name : ix.columns) {
                    const schema::Column* col = nullptr;
                    for (const auto& c : t.columns)
                        if (qstricmp(c.name, name) == 0)
                            col = &c;
                    QVERIFY2(col, qPrintable(QStringLiteral("%1.%2 is indexed but not a column").arg(t.name, name)));
                    QVERIFY2(keyBytes(*col) > 0,
                             qPrintable(QStringLiteral("%1.%2 cannot be an index key on SQL Server").arg(t.name, name)));
                    bytes += keyBytes(*col);
                }
                QVERIFY2(bytes <= 1700, ix.name);
            }
            // A default is a literal that T-SQL reads the same way.
            for (const auto& c : t.columns)
                if (c.defaultValue) {
                    const QString v = QString::fromUtf8(c.defaultValue);
                    QVERIFY2(!v.contains(QLatin1String("::")) && v.compare(QLatin1String("true"), Qt::CaseInsensitive) != 0
                                 && v.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0,
                             c.name);
                }
        }
    }

    void createTableText()
    {
        const schema::Table t{"Zone",
                              {{"ID", schema::Type::Id}, {"Name", schema::Type::Text, 50, true}, {"Inactive", schema::Type::Flag, 0, true, "0"},
                               {"Code", schema::Type::Text, 10}},
                              {{"IX_Zone_Name", {"Name"}, true}, {"IX_Zone_Code", {"Name", "Code"}, true}, {"IX_Zone_Code2", {"Code"}}}};
        QCOMPARE(ms().createTable(t),
                 QStringList({"CREATE TABLE [Zone] (\n  [ID] int IDENTITY(1,1) PRIMARY KEY,\n  [Name] nvarchar(50) NOT NULL,\n"
                              "  [Inactive] smallint NOT NULL DEFAULT 0,\n  [Code] nvarchar(10)\n)",
                              "CREATE UNIQUE INDEX [IX_Zone_Name] ON [Zone] ([Name])",
                              // Nulls are never duplicates, as on the other engines.
                              "CREATE UNIQUE INDEX [IX_Zone_Code] ON [Zone] ([Name], [Code]) WHERE [Code] IS NOT NULL",
                              "CREATE INDEX [IX_Zone_Code2] ON [Zone] ([Code])"}));
    }
};

INVDESK_TEST(SqlServerDialectTest)
#include "tst_sqlserver.moc"
