// Values bound and read back keep their type on every connection (SQLite, PostgreSQL, PostgreSQL through
// ODBC): money exact to the ten-thousandth, dates as dates, text as Unicode of any length, pictures byte for
// byte. And an inserted row's identity is the row's own, also when a trigger inserts into another table.

#include "Db.h"
#include "Money.h"
#include "SchemaDef.h"
#include "TestDb.h"
#include "Values.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {
using schema::Type;

// Makes two scratch tables, binds a value of every column type into one row and reads each back
// through the db converters, then checks bound comparisons, a relative update, nulls, and the
// identity that db::insert returns. initTestCase drops and recreates both tables from the
// definitions here, and init empties ScratchValues before each test. ScratchAudit keeps its rows
// across tests. Only the identity test creates the trigger. On PostgreSQL the trigger's function
// is dropped on its own in cleanupTestCase.
const schema::Table kValues{"ScratchValues",
                            {{"ID", Type::Id},
                             {"Amount", Type::Money},
                             {"Yards", Type::Decimal},
                             {"Day", Type::Date},
                             {"Stamp", Type::DateTime},
                             {"Name", Type::Text, 255},
                             {"Note", Type::Memo},
                             {"Secret", Type::ExactText, 50},
                             {"Counter", Type::BigInt},
                             {"Flagged", Type::Flag},
                             {"Picture", Type::Blob}}};
// The table the trigger writes to; its own identity column gives the identity test a second
// sequence that a wrongly read identity would come from.
const schema::Table kAudit{"ScratchAudit", {{"ID", Type::Id}, {"Note", Type::Text, 50}}};

// DDL runs unprepared (PostgreSQL cannot prepare CREATE FUNCTION).
bool run(const QString& sql)
{
    QSqlQuery q(db::connection());
    if (q.exec(sql))
        return true;
    // A failure is logged with the statement and the driver's error and comes back as false, so
    // the caller's QVERIFY fails with the reason in the warning.
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

// One row inserted into ScratchValues adds one 'inserted' row to ScratchAudit, in each engine's
// own trigger syntax. On PostgreSQL the plpgsql function must exist before the trigger names it,
// and the && skips the trigger if the function fails; the quoted body doubles its inner quotes.
bool createTrigger()
{
    switch (db::engine()) {
    case db::Engine::SQLite:
        return run(QStringLiteral("CREATE TRIGGER ScratchValuesAudit AFTER INSERT ON ScratchValues BEGIN "
                                  "INSERT INTO ScratchAudit (Note) VALUES ('inserted'); END"));
    case db::Engine::PostgreSQL:
        return run(QStringLiteral("CREATE FUNCTION scratch_audit() RETURNS trigger LANGUAGE plpgsql AS "
                                  "'BEGIN INSERT INTO ScratchAudit (Note) VALUES (''inserted''); RETURN NEW; END'"))
            && run(QStringLiteral("CREATE TRIGGER ScratchValuesAudit AFTER INSERT ON ScratchValues "
                                  "FOR EACH ROW EXECUTE FUNCTION scratch_audit()"));
    case db::Engine::SqlServer:
        return run(QStringLiteral("CREATE TRIGGER ScratchValuesAudit ON ScratchValues AFTER INSERT AS "
                                  "INSERT INTO ScratchAudit (Note) VALUES ('inserted')"));
    }
    // An engine outside the switch gets false, so the identity test fails rather than running
    // without a trigger.
    return false;
}
} // namespace

class ValueTypesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        db::dropTable(kValues.name);
        db::dropTable(kAudit.name);
        db::createTable(kValues);
        db::createTable(kAudit);
    }
    void cleanupTestCase()
    {
        db::dropTable(kValues.name);
        db::dropTable(kAudit.name);
        if (db::engine() == db::Engine::PostgreSQL)
            run(QStringLiteral("DROP FUNCTION IF EXISTS scratch_audit()"));
    }
    // Only ScratchValues is emptied: the audit rows stay.
    void init() { db::execute(QStringLiteral("DELETE FROM ScratchValues")); }

    void valuesKeepTheirType()
    {
        const Money amount = Money::fromUnits(12345678901234LL); // 1,234,567,890.1234: beyond a float's digits
        const QDate day(2026, 2, 28);
        const QDateTime stamp(QDate(2026, 3, 1), QTime(17, 45, 12));
        const QString name = QStringLiteral("Tissé à Lyon – Größe ½ 布料 🧵");
        const QString note = QString(QStringLiteral("Ünïcode line ")).repeated(1200); // longer than any varchar default
        // Five thousand zero bytes in the middle show the picture comes back whole, not cut at the
        // first zero byte.
        const QByteArray picture = QByteArray::fromHex("89504e470d0a1a0a0000") + QByteArray(5000, '\0') + "end";
        // Counter is 9007199254740993, one more than 2^53, which a double cannot hold, so reading
        // it back exactly shows the 64-bit integer never passed through floating point.
        const qint64 id = db::insert(
            QStringLiteral("INSERT INTO ScratchValues (Amount, Yards, Day, Stamp, Name, Note, Secret, Counter, Flagged, Picture) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {QVariant::fromValue(amount), QVariant::fromValue(Money::fromString(QStringLiteral("0.0049"))), day, stamp,
             name, note, QStringLiteral("CaSe"), QVariant(qint64(9007199254740993LL)), true, picture});
        QVERIFY(id > 0);

        db::Query q(QStringLiteral("SELECT Amount, Yards, Day, Stamp, Name, Note, Secret, Counter, Flagged, Picture "
                                   "FROM ScratchValues WHERE ID = ?"),
                    {id});
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(db::money(q.value(0)), amount);
        // The Yards value 0.0049 is 49 ten-thousandths; reading 49 units shows the decimal column
        // keeps four places rather than rounding them away.
        QCOMPARE(db::money(q.value(1)).units(), 49);
        QCOMPARE(db::toDate(q.value(2)), day);
        QCOMPARE(db::toDateTime(q.value(3)), stamp);
        QCOMPARE(db::text(q.value(4)), name);
        // The sizes are compared first, so a truncated note fails with a short message instead of
        // two long strings.
        QCOMPARE(db::text(q.value(5)).size(), note.size());
        QCOMPARE(db::text(q.value(5)), note);
        QCOMPARE(db::text(q.value(6)), QStringLiteral("CaSe"));
        QCOMPARE(db::integer(q.value(7)), 9007199254740993LL);
        QVERIFY(db::flag(q.value(8)));
        QCOMPARE(q.value(9).toByteArray(), picture);

        // Bound values compare as their type: the day, the exact amount, the text without regard to case
        // (the password column with it).
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ScratchValues WHERE Day = ? AND Amount = ?"),
                            {day, QVariant::fromValue(amount)}).toInt(), 1);
        QString otherCase = name; // SQLite folds the case of ASCII letters only
        // Flips the case of each ASCII letter and leaves the other characters, so a count of 1
        // shows the name compares without regard to case on every engine.
        for (QChar& c : otherCase)
            if (c.unicode() < 128)
                c = c.isUpper() ? c.toLower() : c.toUpper();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ScratchValues WHERE Name = ?"), {otherCase}).toInt(), 1);
        // Secret is exact text, compared with case, so "case" must not find the stored "CaSe".
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ScratchValues WHERE Secret = ?"), {QStringLiteral("case")}).toInt(), 0);
        // Relative updates stay exact.
        db::execute(QStringLiteral("UPDATE ScratchValues SET Amount = Amount + ? WHERE ID = ?"),
                    {QVariant::fromValue(Money::fromUnits(1)), id});
        QCOMPARE(db::money(db::scalar(QStringLiteral("SELECT Amount FROM ScratchValues WHERE ID = ?"), {id})),
                 amount + Money::fromUnits(1));
    }

    void nullsComeBackAsNulls()
    {
        // Amount is bound as an untyped null and the others as nulls typed date, text and bytes,
        // so both kinds of null are bound.
        const qint64 id = db::insert(QStringLiteral("INSERT INTO ScratchValues (Amount, Day, Name, Picture) VALUES (?, ?, ?, ?)"),
                                     {QVariant(), QVariant(QMetaType(QMetaType::QDate)), QVariant(QMetaType(QMetaType::QString)),
                                      QVariant(QMetaType(QMetaType::QByteArray))});
        db::Query q(QStringLiteral("SELECT Amount, Day, Name, Picture FROM ScratchValues WHERE ID = ?"), {id});
        q.exec();
        QVERIFY(q.next());
        for (int c = 0; c < 4; ++c)
            QVERIFY2(db::isNull(q.value(c)), qPrintable(QString::number(c)));
    }

    void identityIsTheInsertedRowsEvenWithATrigger()
    {
        // The audit table's identities run far ahead, so a trigger's identity cannot pass for ours.
        for (int i = 0; i < 50; ++i)
            db::execute(QStringLiteral("INSERT INTO ScratchAudit (Note) VALUES (?)"), {QStringLiteral("before")});
        // The trigger comes after the 50 rows, so they add no 'inserted' rows, and the count below
        // is exactly 2 for the two inserts.
        QVERIFY(createTrigger());
        const qint64 first = db::insert(QStringLiteral("INSERT INTO ScratchValues (Name) VALUES (?)"), {QStringLiteral("a")});
        const qint64 second = db::insert(QStringLiteral("INSERT INTO ScratchValues (Name) VALUES (?)"), {QStringLiteral("b")});
        QCOMPARE(db::text(db::scalar(QStringLiteral("SELECT Name FROM ScratchValues WHERE ID = ?"), {first})), QStringLiteral("a"));
        QCOMPARE(db::text(db::scalar(QStringLiteral("SELECT Name FROM ScratchValues WHERE ID = ?"), {second})), QStringLiteral("b"));
        QVERIFY(second > first);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ScratchAudit WHERE Note = ?"), {QStringLiteral("inserted")}).toInt(), 2);
        // With the audit identities ahead of ours, an ID taken from the trigger's insert would be
        // larger than any ScratchValues ID; the name lookups above would then find nothing.
        QVERIFY(db::scalar(QStringLiteral("SELECT MAX(ID) FROM ScratchAudit")).toLongLong() > second);
    }
};

INVDESK_TEST(ValueTypesTest)
#include "tst_valuetypes.moc"
