// The SQL Server dialect, checked by the text it produces: no SQL Server can run where these tests run. Each
// construct is written as T-SQL expects it, and the whole schema becomes DDL that SQL Server accepts (index keys
// within its limits, reserved names bracketed, text compared without regard to case). Every statement rendered
// here, the inventory rebuild's included, is parsed by a T-SQL grammar (sqlfluff's tsql dialect).

#include "Db.h"
#include "InventoryRebuild.h"
#include "Schema.h"
#include "SchemaDef.h"
#include "TestDb.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>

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

// A table with a unique index on a column that may be empty, and one on two columns.
const schema::Table& sampleTable()
{
    static const schema::Table t{
        "Zone",
        {{"ID", schema::Type::Id}, {"Name", schema::Type::Text, 50, true}, {"Inactive", schema::Type::Flag, 0, true, "0"},
         {"Code", schema::Type::Text, 10}},
        {{"IX_Zone_Name", {"Name"}, true}, {"IX_Zone_Code", {"Name", "Code"}, true}, {"IX_Zone_Code2", {"Code"}}}};
    return t;
}

// A work table as the program describes one.
const schema::Table& sampleWorkTable()
{
    static const schema::Table t{"tmpX",
                                 {{"Item", schema::Type::Int}, {"Location", schema::Type::Text, 255}, {"Qty", schema::Type::Decimal}},
                                 {{"IX_tmpX", {"Item", "Location"}}}};
    return t;
}

// A construct of the dialect: the text it makes, the text SQL Server expects, and a statement holding it
// (the construct itself, or one that uses it), which the T-SQL grammar must take.
struct Construct {
    const char* name;
    QString made;
    QString expected;
    QStringList statements;
};

std::vector<Construct> dialectConstructs()
{
    const db::Dialect& d = ms();
    const auto expression = [](const QString& made) { return QStringList{QStringLiteral("SELECT ") + made}; };
    const auto statement = [](const QString& made) { return QStringList{made}; };
    std::vector<Construct> out;
    const auto add = [&](const char* name, const QString& made, const char* expected, auto&& asStatement) {
        out.push_back({name, made, QString::fromUtf8(expected), asStatement(made)});
    };
    add("first rows", d.firstRows("SELECT Name FROM Zone ORDER BY Name", 2), "SELECT TOP 2 Name FROM Zone ORDER BY Name",
        statement);
    add("first rows of a distinct list", d.firstRows("select distinct Name FROM Zone", 1),
        "select distinct TOP 1 Name FROM Zone", statement);
    add("concatenation makes numbers text", d.concat({"'SN'", "RollSN.ID", "Item.Name"}),
        "('SN' + CAST(RollSN.ID AS nvarchar(max)) + CAST(Item.Name AS nvarchar(max)))", expression);
    add("add days", d.addDays("Invoice.InvoiceDate", "Term.DueDays"),
        "CAST(DATEADD(day, Term.DueDays, Invoice.InvoiceDate) AS date)", expression);
    add("days between", d.daysBetween("InvoiceDate", "?"), "DATEDIFF(day, InvoiceDate, ?)", expression);
    add("date only", d.dateOnly("EnteredDate"), "CAST(EnteredDate AS date)", expression);
    add("year", d.year("OrderDate"), "YEAR(OrderDate)", expression);
    add("month", d.month("OrderDate"), "MONTH(OrderDate)", expression);
    add("today", d.currentDate(), "CAST(GETDATE() AS date)", expression);
    add("now", d.currentTimestamp(), "GETDATE()", expression);
    add("typed text", d.typedParam(schema::Type::Text), "CAST(? AS nvarchar(max))", expression);
    add("typed money", d.typedParam(schema::Type::Money), "CAST(? AS numeric(19,4))", expression);
    add("typed date", d.typedParam(schema::Type::Date), "CAST(? AS date)", expression);
    add("brackets stay", d.translate("SELECT Name FROM [User] WHERE [Order] = ?"),
        "SELECT Name FROM [User] WHERE [Order] = ?", statement);
    add("any name bracketed", d.quote("User") + d.quote("Zone"), "[User][Zone]",
        [&](const QString&) { return QStringList{QStringLiteral("SELECT %1.ID FROM %1, %2").arg(d.quote("User"), d.quote("Zone"))}; });
    add("round to whole", d.roundWhole("Quantity * 10000"), "ROUND(Quantity * 10000, 0)", expression);
    add("first characters", d.substring("Notes", 1, 4), "SUBSTRING(Notes, 1, 4)", expression);
    add("table held against writers until the transaction ends", d.lockTableForWriting("Orders"),
        "SELECT TOP (1) 1 FROM [Orders] WITH (UPDLOCK, TABLOCK, HOLDLOCK)", statement);
    add("server lock taken by the connection", d.takeServerLock(),
        "DECLARE @k nvarchar(255) = CAST(? AS nvarchar(255)); DECLARE @r int; EXEC @r = sp_getapplock "
        "@Resource = @k, @LockMode = 'Exclusive', @LockOwner = 'Session', @LockTimeout = 60000; "
        "IF @r < 0 RAISERROR('The server lock was not granted.', 16, 1)",
        statement);
    add("server lock given back", d.giveServerLock(),
        "DECLARE @k nvarchar(255) = CAST(? AS nvarchar(255)); EXEC sp_releaseapplock @Resource = @k, "
        "@LockOwner = 'Session'",
        statement);
    add("identity read by the inserting batch", d.insertReadingIdentity("INSERT INTO [Orders] ([Customer]) VALUES (?)", "ID"),
        "INSERT INTO [Orders] ([Customer]) VALUES (?); SELECT CAST(SCOPE_IDENTITY() AS bigint) AS [ID]", statement);
    add("insert unless present holds the key range",
        d.insertUnlessPresent("ItemLocation", {"Item", "Location", "Quantity"}, {"Item", "Location"}),
        "INSERT INTO ItemLocation (Item, Location, Quantity) SELECT ?, ?, ? WHERE NOT EXISTS "
        "(SELECT 1 FROM ItemLocation WITH (UPDLOCK, HOLDLOCK) WHERE Item = ? AND Location = ?)",
        statement);
    add("drop a table", d.dropTableIfExists("tmpCustomerStatement"),
        "IF OBJECT_ID('tmpCustomerStatement', 'U') IS NOT NULL DROP TABLE [tmpCustomerStatement]", statement);
    add("add a column", d.addColumn("Zone", schema::Column{"Code", schema::Type::Text, 10}),
        "ALTER TABLE [Zone] ADD [Code] nvarchar(10)", statement);
    add("work table named as a local temporary table", d.workTable("tmpX"), "#tmpX",
        [&](const QString& made) { return QStringList{QStringLiteral("SELECT %1.Item FROM %1").arg(made)}; });
    add("work table made with its index, text in the database's collation",
        d.createWorkTable(sampleWorkTable()).join(QLatin1Char(';')),
        "CREATE TABLE #tmpX ([Item] integer, [Location] nvarchar(255) COLLATE DATABASE_DEFAULT, [Qty] numeric(19,4));"
        "CREATE INDEX [IX_tmpX] ON #tmpX ([Item], [Location])",
        [&](const QString&) { return d.createWorkTable(sampleWorkTable()); });
    add("work table dropped", d.dropWorkTable("tmpX"), "DROP TABLE #tmpX", statement);
    add("work table of an earlier run dropped", d.dropWorkTableIfExists("tmpX"),
        "IF OBJECT_ID('tempdb..#tmpX', 'U') IS NOT NULL DROP TABLE #tmpX", statement);
    add("house user's own identity", d.explicitIdentities("User", true) + ';' + d.explicitIdentities("User", false),
        "SET IDENTITY_INSERT [User] ON;SET IDENTITY_INSERT [User] OFF",
        [&](const QString&) { return QStringList{d.explicitIdentities("User", true), d.explicitIdentities("User", false)}; });
    add("session", d.sessionSetup().join(';'), "SET XACT_ABORT ON;SET DATEFORMAT ymd;SET LOCK_TIMEOUT 15000",
        [&](const QString&) { return d.sessionSetup(); });
    return out;
}

// One statement as the test renders it, named for a failure message.
struct Rendered {
    QString name;
    QString sql;
};

// Every statement this test renders: the constructs, the DDL of every table (the report and partner work
// tables among them), the sample table, and every statement of the inventory rebuild.
std::vector<Rendered> everyRenderedStatement()
{
    std::vector<Rendered> out;
    for (const Construct& c : dialectConstructs())
        for (const QString& sql : c.statements)
            out.push_back({QStringLiteral("construct \"%1\"").arg(QString::fromUtf8(c.name)), sql});
    for (const auto& t : schema::tables())
        for (const QString& ddl : ms().createTable(t))
            out.push_back({QStringLiteral("DDL of table %1").arg(QString::fromUtf8(t.name)), ddl});
    for (const QString& ddl : ms().createTable(sampleTable()))
        out.push_back({QStringLiteral("DDL of the sample table"), ddl});
    for (const auto& st : inventoryrebuild::statements(ms()))
        out.push_back({QStringLiteral("inventory rebuild: %1").arg(st.name), ms().translate(st.sql)});
    return out;
}

// Statements SQL Server takes that sqlfluff 1.4.5's T-SQL grammar does not: its SET takes an option with ON,
// OFF or "= value" only (SQL Server also "SET DATEFORMAT ymd" and "SET LOCK_TIMEOUT 15000"), and its SELECT one
// of DISTINCT and TOP (SQL Server also "SELECT DISTINCT TOP n"). Each is held by its construct's exact text.
const QSet<QString>& grammarGaps()
{
    static const QSet<QString> gaps{QStringLiteral("select distinct TOP 1 Name FROM Zone"),
                                    QStringLiteral("SET DATEFORMAT ymd"), QStringLiteral("SET LOCK_TIMEOUT 15000")};
    return gaps;
}

// Statements SQL Server refuses: the grammar must flag each, or the check proves nothing.
const std::vector<Rendered>& refusedProbes()
{
    static const std::vector<Rendered> probes{
        {QStringLiteral("probe: temporary table"), QStringLiteral("CREATE TEMPORARY TABLE tmpX (Item integer)")},
        {QStringLiteral("probe: LIMIT"), QStringLiteral("SELECT Name FROM Zone LIMIT 1")},
        {QStringLiteral("probe: ON CONFLICT"),
         QStringLiteral("INSERT INTO Zone (Name) SELECT ? WHERE 1 = 1 ON CONFLICT DO NOTHING")},
        {QStringLiteral("probe: RETURNING"), QStringLiteral("INSERT INTO Zone (Name) VALUES (?) RETURNING ID")},
        {QStringLiteral("probe: || joins"), QStringLiteral("SELECT Name || Code FROM Zone")},
    };
    return probes;
}

// The statement as SQL Server receives it through ODBC: each `?` outside quotes and brackets becomes the
// parameter @P1, @P2 ... that the driver passes to sp_executesql. A variable stands wherever a value may, so
// nothing SQL Server would refuse is made acceptable.
QString withNamedParameters(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    QChar closing; // the end of the quoted text or bracketed name being read; null outside
    int n = 0;
    for (const QChar c : sql) {
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            closing = c;
        } else if (c == QLatin1Char('[')) {
            closing = QLatin1Char(']');
        } else if (c == QLatin1Char('?')) {
            out += QStringLiteral("@P") + QString::number(++n);
            continue;
        }
        out += c;
    }
    return out;
}

// sqlfluff's T-SQL grammar run over statements handed over as a JSON list on standard input; writes the
// statements it could not take as a JSON list of {"index", "complaints"}. Its library rather than its command
// line: the command reads its configuration afresh for every file, which takes longer than the parsing.
const char* const kTsqlParser = R"(
import json, sys
from sqlfluff.core import FluffConfig, Linter
linter = Linter(config=FluffConfig(overrides={"dialect": "tsql", "templater": "raw"}))
refused = []
for i, sql in enumerate(json.load(sys.stdin)):
    parsed = linter.parse_string(sql)
    complaints = [v.desc() for v in parsed.violations]
    if parsed.tree is None and not complaints:
        complaints.append("nothing was parsed")
    if complaints:
        refused.append({"index": i, "complaints": complaints})
json.dump(refused, sys.stdout)
)";

// The Python that runs the installed sqlfluff: the interpreter its command names on its first line.
QString sqlfluffPython()
{
    const QString command = QStandardPaths::findExecutable(QStringLiteral("sqlfluff"));
    if (command.isEmpty())
        return {};
    QFile f(command);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString first = QString::fromUtf8(f.readLine()).trimmed();
    if (!first.startsWith(QLatin1String("#!")))
        return {};
    return first.mid(2).trimmed().section(QLatin1Char(' '), 0, 0);
}

// Parses every statement with sqlfluff's T-SQL grammar, in one process (it is slow to start), and returns
// the statements it could not parse, each named, with the grammar's complaint and the text. A missing or
// failing sqlfluff fails the test: scripts/install-deps installs it.
QStringList tsqlRefusals(const std::vector<Rendered>& statements)
{
    const QString python = sqlfluffPython();
    if (python.isEmpty()) {
        QTest::qFail("sqlfluff is not installed: scripts/install-deps installs it (Debian package sqlfluff)", __FILE__,
                     __LINE__);
        return {};
    }
    QJsonArray texts;
    for (const Rendered& r : statements)
        texts << withNamedParameters(r.sql);
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(kTsqlParser)});
    if (!p.waitForStarted(10000)) {
        QTest::qFail(qPrintable(QStringLiteral("%1 did not start for sqlfluff").arg(python)), __FILE__, __LINE__);
        return {};
    }
    p.write(QJsonDocument(texts).toJson(QJsonDocument::Compact));
    p.closeWriteChannel();
    p.waitForFinished(300000);
    const QByteArray out = p.readAllStandardOutput();
    const QJsonDocument doc = QJsonDocument::fromJson(out);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !doc.isArray()) {
        QTest::qFail(qPrintable(QStringLiteral("sqlfluff's T-SQL parse failed (exit %1): %2")
                                    .arg(p.exitCode())
                                    .arg(QString::fromUtf8(p.readAllStandardError() + out).left(2000))),
                     __FILE__, __LINE__);
        return {};
    }
    QStringList refusals;
    for (const QJsonValue& v : doc.array()) {
        const qsizetype i = v[QStringLiteral("index")].toInteger(-1);
        if (i < 0 || i >= qsizetype(statements.size()))
            continue;
        QStringList complaints;
        for (const QJsonValue& c : v[QStringLiteral("complaints")].toArray())
            complaints << c.toString();
        const Rendered& r = statements[size_t(i)];
        refusals << r.name + QStringLiteral(": ") + complaints.join(QStringLiteral("; ")) + QStringLiteral("\n    ") + r.sql;
    }
    return refusals;
}

} // namespace

class SqlServerDialectTest : public QObject {
    Q_OBJECT
private slots:
    void constructs_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("expected");
        for (const Construct& c : dialectConstructs())
            QTest::newRow(c.name) << c.made << c.expected;
    }

    void constructs()
    {
        QFETCH(QString, made);
        QFETCH(QString, expected);
        QCOMPARE(made, expected);
    }

    // Every statement this test renders, the inventory rebuild's included, is T-SQL that SQL Server's
    // grammar takes; the probes of what it refuses are refused, so the check is a real one.
    void everyRenderedStatementParsesAsTSql()
    {
        if (db::engine() != db::Engine::SQLite)
            QSKIP("the SQL Server text is the same in every run: it is parsed in the SQLite run");
        std::vector<Rendered> all;
        for (const Rendered& r : everyRenderedStatement())
            if (!grammarGaps().contains(r.sql))
                all.push_back(r);
        const std::vector<Rendered>& probes = refusedProbes();
        all.insert(all.end(), probes.begin(), probes.end());
        const QStringList refused = tsqlRefusals(all);
        if (QTest::currentTestFailed())
            return;
        QStringList unexpected;
        QStringList probesTaken;
        for (const Rendered& probe : probes)
            if (!std::any_of(refused.begin(), refused.end(), [&](const QString& r) { return r.startsWith(probe.name + ':'); }))
                probesTaken << probe.name;
        for (const QString& r : refused)
            if (!r.startsWith(QLatin1String("probe: ")))
                unexpected << r;
        QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("Not T-SQL:\n") + unexpected.join('\n')));
        QVERIFY2(probesTaken.isEmpty(), qPrintable(QStringLiteral("The grammar took: ") + probesTaken.join(", ")));
    }

    void parametersBecomeTheDriversNames()
    {
        QCOMPARE(withNamedParameters(QStringLiteral("SELECT ? FROM [A?] WHERE x = '?' AND \"b?\" = ? AND y = 'it''s' + ?")),
                 QStringLiteral("SELECT @P1 FROM [A?] WHERE x = '?' AND \"b?\" = @P2 AND y = 'it''s' + @P3"));
    }

    // The rebuild's work tables are "#" tables throughout: made, filled, read and dropped by that name.
    void rebuildWorkTablesAreLocalTemporaryTables()
    {
        static const QRegularExpression bare(QStringLiteral("(?<![#_A-Za-z])tmpRebuild"));
        int named = 0;
        for (const auto& st : inventoryrebuild::statements(ms())) {
            QVERIFY2(!st.sql.contains(QLatin1String("TEMPORARY"), Qt::CaseInsensitive), qPrintable(st.sql));
            QVERIFY2(!bare.match(st.sql).hasMatch(), qPrintable(st.name + QStringLiteral(": ") + st.sql));
            named += st.sql.count(QStringLiteral("#tmpRebuild"));
        }
        QVERIFY(named > 0);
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
        QCOMPARE(ms().createTable(sampleTable()),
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
