// The database layer and the schema, on whichever engine the run uses.

#include "Db.h"
#include "DbText.h"
#include "Money.h"
#include "Outcome.h"
#include "Schema.h"
#include "TestDb.h"

#include <QtTest>

#include <functional>

// Tests the db layer and the schema module against a test database that init resets before every
// slot, so each slot starts from the same tables and seeded reference rows. Statements go through
// db::execute, scalar, exists and insert. Grouping goes through db::Transaction, engine-specific
// SQL fragments come from db::dialect(), and tables are built with schema::apply, find and
// createTable. Each data-driven test pairs a _data slot, which declares columns and adds rows,
// with a slot that fetches one row per run. A slot that reshapes a table rebuilds it before
// returning, so later slots see the table as a new database has it.
class DatabaseTest : public QObject {
    Q_OBJECT
private slots:
    // Later counts of zero, one or two Zone rows rest on this reset leaving Zone empty before each
    // slot.
    void init() { testdb::reset(); }

    void everyTableExists()
    {
        // The table name doubles as the failure message, so a missing table is named in the
        // output.
        for (const auto& t : schema::tables())
            QVERIFY2(db::tableExists(t.name), t.name);
    }

    void referenceRowsAreSeeded()
    {
        // The expected counts are the sizes of the seeded reference lists; changing a seeded list
        // means changing these numbers here and in applyingAgainKeepsTheData.
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Permission").toInt(), 71);
        // The name is bound as a parameter, so the ampersand, hyphen and spaces are compared
        // exactly as stored.
        QVERIFY(db::exists("SELECT 1 FROM Permission WHERE Name = ?", {QStringLiteral("Item Detail Report - Weight & Yards")}));
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM UserType").toInt(), 3);
        QVERIFY(db::exists("SELECT 1 FROM SalesType WHERE Name = ?", {QStringLiteral("Container")}));
        QVERIFY(db::exists("SELECT 1 FROM OrderType WHERE Name = ?", {QStringLiteral("REGULAR")}));
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM State").toInt(), 51);
        // The house user receives a deleted user's orders and customers and cannot log in.
        QCOMPARE(db::scalar("SELECT Inactive FROM [User] WHERE ID = 34").toInt(), 1);
    }

    void applyingAgainKeepsTheData()
    {
        db::execute("INSERT INTO Zone (Name) VALUES (?)", {QStringLiteral("North")});
        // A second apply must keep user rows and must not seed the reference rows again: the
        // permission count staying at 71 shows rows already present are skipped.
        schema::apply();
        QVERIFY(db::exists("SELECT 1 FROM Zone WHERE Name = ?", {QStringLiteral("North")}));
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Permission").toInt(), 71);
    }

    // A database made before the documents carried a version number: start-up adds the column, and the rows
    // already stored read as never changed.
    void applyingAddsColumnsAnEarlierVersionLacks()
    {
        db::execute("INSERT INTO Zone (Name) VALUES (?)", {QStringLiteral("North")});
        // RollSN is recreated with only three columns, as an older database had it, so the
        // RowVersion column is missing.
        db::executeUnprepared(QStringLiteral("DROP TABLE RollSN"));
        db::executeUnprepared(QStringLiteral("CREATE TABLE RollSN (ID INTEGER, Yards NUMERIC, Location TEXT)"));
        db::execute("INSERT INTO RollSN (ID, Yards, Location) VALUES (7, 55.28, 'Main')");
        // Proving the column is absent first makes the read after apply evidence that apply added
        // it.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::exists("SELECT 1 FROM RollSN WHERE RowVersion = 0"));
        schema::apply();
        // The row stored before apply reads 0, not null, so the added column is filled with zero
        // for existing rows, and their other values stay.
        QCOMPARE(db::scalar("SELECT RowVersion FROM RollSN WHERE ID = 7").toInt(), 0);
        QCOMPARE(db::scalar("SELECT Location FROM RollSN WHERE ID = 7").toString(), QStringLiteral("Main"));
        // The Zone row inserted beforehand survives, so apply changed only the table that lacked a
        // column.
        QVERIFY(db::exists("SELECT 1 FROM Zone WHERE Name = ?", {QStringLiteral("North")}));
        db::executeUnprepared(QStringLiteral("DROP TABLE RollSN")); // the next tests' table, as a new database has it
        // Rebuilt from the schema's own definition, looked up by name.
        db::createTable(*schema::find("RollSN"));
    }

    void parametersCarryTextUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        // Each row holds text that would break or change a statement if spliced into SQL: quotes,
        // a terminator with a comment, non-ASCII letters, a bracketed reserved name with a
        // placeholder mark, and line breaks.
        QTest::newRow("apostrophe") << QStringLiteral("O'Brien's Fabrics");
        QTest::newRow("quote and apostrophe") << QStringLiteral("60\" x 5' roll");
        QTest::newRow("injection") << QStringLiteral("x'); DELETE FROM Zone; --");
        QTest::newRow("non-ASCII") << QStringLiteral("Tissé à Lyon – Größe ½");
        QTest::newRow("brackets") << QStringLiteral("[User] ?");
        QTest::newRow("tab and line breaks") << QStringLiteral("Line one\r\nLine two\tend\n");
    }

    void parametersCarryTextUnchanged()
    {
        QFETCH(QString, text);
        // Keep is inserted first, so the count of 2 below shows the injection row deleted nothing.
        db::execute("INSERT INTO Zone (Name) VALUES (?)", {QStringLiteral("Keep")});
        db::execute("INSERT INTO Zone (Name) VALUES (?)", {text});
        // Looking the text up by the same parameter checks that comparison, not only storage,
        // leaves it unchanged.
        QCOMPARE(db::scalar("SELECT Name FROM Zone WHERE Name = ?", {text}).toString(), text);
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Zone").toInt(), 2);
    }

    // NUL and the other control characters never reach a statement: PostgreSQL's driver would cut the
    // statement at a NUL. Saves and look-ups alike are refused plainly, and a transaction under way is rolled
    // back as for any refusal.
    void controlCharactersAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        // shown is how the refusal message quotes the text: each control character becomes U+FFFD,
        // and long text is cut.
        QTest::addColumn<QString>("shown");
        QTest::newRow("NUL inside") << QStringLiteral("A1") + QChar(0) + QStringLiteral("B") << QStringLiteral("A1\uFFFDB");
        QTest::newRow("NUL last") << QStringLiteral("SN12") + QChar(0) << QStringLiteral("SN12\uFFFD");
        QTest::newRow("escape") << QStringLiteral("\x1b[2J") << QStringLiteral("\uFFFD[2J");
        QTest::newRow("bell and form feed") << QStringLiteral("a") + QChar(0x07) + QStringLiteral("b\f") << QStringLiteral("a\uFFFDb\uFFFD");
        QTest::newRow("delete") << QStringLiteral("x\x7f") << QStringLiteral("x\uFFFD");
        // Worked example: 20 repeats of the five-character word make 100 characters plus the NUL;
        // the message shows the first 60 characters, 12 repeats, followed by three dots.
        QTest::newRow("long text shown in part")
            << QString(QStringLiteral("memo ")).repeated(20) + QChar(0) << QString(QStringLiteral("memo ")).repeated(12) + QStringLiteral("...");
    }

    void controlCharactersAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The storability check must reject each row's text on its own, before any statement is
        // tried.
        QVERIFY(!db::isStorableText(text));
        // Turns a thrown Refused into its Outcome and a normal return into Outcome::done, so the
        // save and the look-up are judged alike; any other exception passes through and fails the
        // test.
        const auto refusal = [](const std::function<void()>& work) {
            try {
                work();
            } catch (const Refused& r) {
                return r.outcome();
            }
            return Outcome::done();
        };
        const Outcome saved = refusal([&] {
            db::Transaction tx;
            // This insert succeeds, so the zero count afterwards shows the refusal rolled it back
            // instead of only skipping the bad row.
            db::execute("INSERT INTO Zone (Name) VALUES (?)", {QStringLiteral("First")});
            db::execute("INSERT INTO Zone (Name) VALUES (?)", {text});
            tx.commit();
        });
        QVERIFY(!saved.ok);
        // Comparing against the shared template with shown filled in keeps the test in step with
        // the wording of kControlCharacterText.
        QCOMPARE(saved.text, db::kControlCharacterText.arg(shown));
        QCOMPARE(saved.title, db::kControlCharacterTitle);
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Zone").toInt(), 0);
        // A look-up with the same text must be refused with the same message, not merely return
        // false.
        const Outcome looked = refusal([&] { db::exists("SELECT 1 FROM Zone WHERE Name = ?", {text}); });
        QCOMPARE(looked.text, saved.text);
        // The connection goes on as before.
        db::execute("INSERT INTO Zone (Name) VALUES (?)", {QStringLiteral("Third")});
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Zone").toInt(), 1);
    }

    void namesCompareWithoutRegardToCase()
    {
        db::execute("INSERT INTO Vendor (Name) VALUES (?)", {QStringLiteral("Acme Mills")});
        // Stored in mixed case and found in capitals; since the run may use any engine, every
        // engine must compare Name this way.
        QVERIFY(db::exists("SELECT 1 FROM Vendor WHERE Name = ?", {QStringLiteral("ACME MILLS")}));
    }

    void failingStatementInsideTransactionLeavesNothing()
    {
        bool threw = false;
        try {
            db::Transaction tx;
            db::execute("INSERT INTO Zone (Name) VALUES (?)", {QStringLiteral("First")});
            // The missing table makes this statement throw DbError, so commit is never reached and
            // tx is destroyed uncommitted as the exception unwinds.
            db::execute("INSERT INTO NoSuchTable (Name) VALUES (?)", {QStringLiteral("Second")});
            tx.commit();
        } catch (const db::DbError&) {
            threw = true;
        }
        QVERIFY(threw);
        // Zero rows shows the first insert was undone along with the failed one.
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Zone").toInt(), 0);
        // The connection is usable again afterwards.
        db::execute("INSERT INTO Zone (Name) VALUES (?)", {QStringLiteral("Third")});
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Zone").toInt(), 1);
    }

    void innerFailureRollsBackTheOuterTransaction()
    {
        // An inner transaction destroyed without commit marks the whole nest as failed: the outer
        // commit then throws, and the outer's own insert is rolled back too.
        db::Transaction outer;
        db::execute("INSERT INTO Zone (Name) VALUES (?)", {QStringLiteral("Outer")});
        {
            db::Transaction inner;
            db::execute("INSERT INTO Zone (Name) VALUES (?)", {QStringLiteral("Inner")});
            // no commit: the inner work failed
        }
        QVERIFY_THROWS_EXCEPTION(db::DbError, outer.commit());
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Zone").toInt(), 0);
    }

    void identitiesComeBackAndAreNotReused()
    {
        const qint64 a = db::insert("INSERT INTO Vendor (Name) VALUES (?)", {QStringLiteral("A")});
        const qint64 b = db::insert("INSERT INTO Vendor (Name) VALUES (?)", {QStringLiteral("B")});
        QVERIFY(a > 0);
        // Consecutive inserts get consecutive identities, one apart.
        QCOMPARE(b, a + 1);
        QCOMPARE(db::scalar("SELECT Name FROM Vendor WHERE ID = ?", {b}).toString(), QStringLiteral("B"));
        db::execute("DELETE FROM Vendor WHERE ID = ?", {b});
        const qint64 c = db::insert("INSERT INTO Vendor (Name) VALUES (?)", {QStringLiteral("C")});
        // After the newest row is deleted, the next identity is still larger, so a freed number is
        // not handed out again.
        QVERIFY(c > b);
        // A new user never takes the house user's number.
        const qint64 user = db::insert("INSERT INTO [User] (Name, Username, Password, Type, Inactive) VALUES (?,?,?,?,0)",
                                       {QStringLiteral("N"), QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("User")});
        QVERIFY(user != 34);
    }

    void moneyIsStoredExactly()
    {
        const Money amount = Money::fromString("1234567.8951");
        // Money travels as a variant in both directions, and the comparison is exact to the fourth
        // decimal.
        db::execute("INSERT INTO Invoice (Subtotal) VALUES (?)", {amount.toVariant()});
        QCOMPARE(Money::fromVariant(db::scalar("SELECT Subtotal FROM Invoice")), amount);
        // The addition happens in SQL, so the engine's own arithmetic on the column must keep all
        // four decimals: 1234567.8951 + 0.1 = 1234567.9951.
        QCOMPARE(Money::fromVariant(db::scalar("SELECT SUM(Subtotal) + ? FROM Invoice", {Money::fromString("0.1").toVariant()})),
                 Money::fromString("1234567.9951"));
    }

    void datesRoundTripAndCompare()
    {
        const QDate day(2026, 2, 27);
        // A plain date and a date-time are checked separately, because DateEntered keeps hours,
        // minutes and seconds.
        const QDateTime stamp(QDate(2026, 2, 27), QTime(14, 5, 9));
        db::execute("INSERT INTO Invoice (InvoiceDate, DueDate) VALUES (?, ?)", {day, day.addDays(30)});
        QCOMPARE(db::toDate(db::scalar("SELECT InvoiceDate FROM Invoice")), day);
        // The same day as both bounds matches, so a stored date carries no time part that would
        // fall outside the range.
        QVERIFY(db::exists("SELECT 1 FROM Invoice WHERE InvoiceDate BETWEEN ? AND ?", {day, day}));
        // The day count is the placeholder, bound to 10, so the result is ten days after the
        // stored date, across a month end.
        const QString addDays = db::dialect().addDays("InvoiceDate", "?");
        QCOMPARE(db::toDate(db::scalar("SELECT " + addDays + " FROM Invoice", {10})), QDate(2026, 3, 9));
        const QString between = db::dialect().daysBetween("InvoiceDate", "DueDate");
        // DueDate was stored thirty days after InvoiceDate, so daysBetween gives a positive 30
        // when its second argument is the later date.
        QCOMPARE(db::scalar("SELECT " + between + " FROM Invoice").toInt(), 30);
        db::execute("INSERT INTO Customer (Name, DateEntered) VALUES (?, ?)", {QStringLiteral("Stamp"), stamp});
        QCOMPARE(db::toDateTime(db::scalar("SELECT DateEntered FROM Customer")), stamp);
    }

    void firstRowsLimitsTheResult()
    {
        for (const char* z : {"A", "B", "C"})
            db::execute("INSERT INTO Zone (Name) VALUES (?)", {QString::fromLatin1(z)});
        // firstRows adds the engine's own row limit to the query; three rows exist, so reading two
        // shows the limit took effect.
        db::Query q(db::dialect().firstRows("SELECT Name FROM Zone ORDER BY Name", 2));
        q.exec();
        int n = 0;
        while (q.next())
            ++n;
        QCOMPARE(n, 2);
    }

    void connectionStringKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("password");
        // Rows cover the three engines, chosen from the Driver or Provider key.
        QTest::newRow("sqlite") << "Driver=SQLite;Database=inv.db;PWD=ZQK;" << int(db::Engine::SQLite) << "inv.db" << "ZQK";
        // With PWD given twice, the later value wins, so a password appended to an existing string
        // replaces the earlier one.
        QTest::newRow("postgres, password appended last")
            << "Driver=PostgreSQL;Server=db;Port=5433;Database=inv;UID=app;PWD=old;PWD=ZQK;" << int(db::Engine::PostgreSQL)
            << "inv" << "ZQK";
        // In the provider form, Initial Catalog becomes the database, and with no password key the
        // password is empty.
        QTest::newRow("provider key") << "Provider=SQLOLEDB;Data Source=srv;Initial Catalog=Inv;User ID=sa;"
                                      << int(db::Engine::SqlServer) << "Inv" << "";
    }

    void connectionStringKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, engine);
        QFETCH(QString, database);
        QFETCH(QString, password);
        const db::ConnectionSettings s = db::parseConnectString(text);
        // The engine is compared as an int because the _data column stores it that way.
        QCOMPARE(int(s.engine), engine);
        QCOMPARE(s.database, database);
        QCOMPARE(s.password, password);
    }
};

INVDESK_TEST(DatabaseTest)
#include "tst_database.moc"
