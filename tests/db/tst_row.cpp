// The row writer and the value readers, on whichever engine the run uses.

#include "Db.h"
#include "Row.h"
#include "TestDb.h"
#include "Values.h"

#include <QtTest>

class RowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testdb::reset(); }

    void insertReturnsTheIdentityAndUpdateKeepsEmptyBoxes()
    {
        const qint64 id = db::Row("Location")
                              .set("Name", QStringLiteral("Main's Dock"))
                              .keepIfEmpty("City", QStringLiteral("Dalton"))
                              .keepIfEmpty("Zip", QString())
                              .insert();
        QVERIFY(id > 0);
        QCOMPARE(db::scalar("SELECT City FROM Location WHERE ID = ?", {id}).toString(), QStringLiteral("Dalton"));
        QVERIFY(db::isNull(db::scalar("SELECT Zip FROM Location WHERE ID = ?", {id})));

        // An empty box leaves the stored value alone; a typed one replaces it.
        QCOMPARE(db::Row("Location").keepIfEmpty("City", QString()).set("Zip", QStringLiteral("30720")).update(id), 1);
        QCOMPARE(db::scalar("SELECT City FROM Location WHERE ID = ?", {id}).toString(), QStringLiteral("Dalton"));
        QCOMPARE(db::scalar("SELECT Zip FROM Location WHERE ID = ?", {id}).toString(), QStringLiteral("30720"));
        QCOMPARE(db::scalar("SELECT Name FROM Location WHERE ID = ?", {id}).toString(), QStringLiteral("Main's Dock"));
    }

    void updateOfAGoneRowChangesNothing()
    {
        QCOMPARE(db::Row("Location").set("City", QStringLiteral("X")).update(987654), 0);
        QCOMPARE(db::Row("Location").keepIfEmpty("City", QString()).update(987654), 0);
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Location").toInt(), 0);
    }

    void reservedNamesAreQuoted()
    {
        const qint64 id = db::Row("User").set("Username", QStringLiteral("kim")).set("Name", QStringLiteral("Kim")).insert();
        QCOMPARE(db::Row("User").set("Name", QStringLiteral("Kim Lee")).update(id), 1);
        QCOMPARE(db::scalar("SELECT Name FROM [User] WHERE ID = ?", {id}).toString(), QStringLiteral("Kim Lee"));
    }

    void readersTreatNullAsEmpty_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("numberText");
        QTest::addColumn<double>("number");
        QTest::addColumn<bool>("flag");
        QTest::newRow("null") << QVariant() << QString() << QString() << 0.0 << false;
        QTest::newRow("decimal") << QVariant(12.5) << QStringLiteral("12.5") << QStringLiteral("12.5") << 12.5 << true;
        QTest::newRow("stored text of a number") << QVariant(QStringLiteral("3.2500")) << QStringLiteral("3.2500")
                                                 << QStringLiteral("3.25") << 3.25 << true;
        QTest::newRow("zero") << QVariant(0) << QStringLiteral("0") << QStringLiteral("0") << 0.0 << false;
        QTest::newRow("negative zero") << QVariant(-0.0) << QStringLiteral("0") << QStringLiteral("0") << 0.0 << false;
        QTest::newRow("word") << QVariant(QStringLiteral("True")) << QStringLiteral("True") << QStringLiteral("True") << 0.0 << true;
    }

    void readersTreatNullAsEmpty()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(QString, numberText);
        QFETCH(double, number);
        QFETCH(bool, flag);
        QCOMPARE(db::text(value), text);
        QCOMPARE(db::numberText(value), numberText);
        QCOMPARE(db::number(value), number);
        QCOMPARE(db::flag(value), flag);
        QCOMPARE(db::money(value).toDouble(), number);
    }
};

INVDESK_TEST(RowTest)
#include "tst_row.moc"
