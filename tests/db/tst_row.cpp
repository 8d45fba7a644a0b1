// The row writer and the value readers, on whichever engine the run uses.

#include "Db.h"
#include "Row.h"
#include "TestDb.h"
#include "Values.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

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

    // The quick formatters give the very text of QString::number(v, 'f', decimals), with its trailing zeros
    // dropped or kept, for every value: edge values, then a sweep of random ones at every count of decimals.
    void quickNumberTextsAreTheFormattersTexts()
    {
        const auto expected = [](double v, int decimals) {
            QString s = QString::number(v, 'f', decimals);
            if (s.contains(u'.')) {
                while (s.endsWith(u'0'))
                    s.chop(1);
                if (s.endsWith(u'.'))
                    s.chop(1);
            }
            return s;
        };
        const double edges[] = {0.0, -0.0, 1, -1, 0.5, -0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 0.03125, -0.03125,
                                0.00005, 0.00015, 0.00025, -0.00005, 1.00005, 2.675, 1.005, 0.1 + 0.2, 10.1 - 3.2,
                                12.3456, 12.34565, 99999.99995, 1e-9, -1e-9, 4e-5, 6e-5, 123456789.125,
                                1e7 - 1e-9, 1e7, 1e11 - 0.5, 1e11, 1e12 + 0.5, 5e15, 1e20, -1e20, 1e300,
                                9007199254740993.0, 0.1, 0.7, 1234.5678, -1234.5678, 0.99995, 0.999949999,
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()};
        for (int decimals = 0; decimals <= 8; ++decimals)
            for (double v : edges) {
                QCOMPARE(db::decimalText(v, decimals), expected(v, decimals));
                QCOMPARE(db::fixedText(v, decimals), QString::number(v, 'f', decimals));
            }
        QRandomGenerator random(20261212);
        for (int i = 0; i < 200000; ++i) {
            const int decimals = i % 9;
            // Values of a few decimals (prices, yards, ties), of many, and of every size.
            const double scale = std::pow(10.0, random.bounded(0, 12));
            const double steps = std::pow(10.0, random.bounded(0, 10));
            double v = std::round(random.generateDouble() * scale * steps) / steps;
            if (i % 3 == 0)
                v = (std::floor(random.generateDouble() * scale * 1e4) + 0.5) / 1e4 * (i % 2 ? -1 : 1);
            if (i % 5 == 0) // halves, quarters, eighths ...: exact ties at some count of decimals
                v = std::floor(random.generateDouble() * scale) / std::ldexp(1.0, random.bounded(1, 16));
            if (i % 11 == 0) // sums of cents, with their binary noise
                v = std::round(random.generateDouble() * 1e6) / 100 + std::round(random.generateDouble() * 1e4) / 100;
            if (i % 7 == 0)
                v = -v;
            const QString got = db::decimalText(v, decimals);
            if (got != expected(v, decimals))
                QFAIL(qPrintable(QStringLiteral("%1 at %2 decimals: %3, not %4")
                                     .arg(QString::number(v, 'g', 17)).arg(decimals).arg(got, expected(v, decimals))));
            const QString fixed = db::fixedText(v, decimals);
            if (fixed != QString::number(v, 'f', decimals))
                QFAIL(qPrintable(QStringLiteral("%1 at %2 decimals: %3, not %4")
                                     .arg(QString::number(v, 'g', 17)).arg(decimals).arg(fixed, QString::number(v, 'f', decimals))));
        }
    }

    // Whole numbers as the engines hand them back keep their plain digits.
    void numberTextOfWholeNumbers()
    {
        QCOMPARE(db::numberText(QVariant(qint64(-9223372036854775807LL - 1))), QStringLiteral("-9223372036854775808"));
        QCOMPARE(db::numberText(QVariant(qint64(1234567890123LL))), QStringLiteral("1234567890123"));
        QCOMPARE(db::numberText(QVariant(-42)), QStringLiteral("-42"));
        QCOMPARE(db::numberText(QVariant(1e20)), QStringLiteral("100000000000000000000"));
        QCOMPARE(db::numberText(QVariant(-0.00001)), QStringLiteral("0"));
        QCOMPARE(db::numberText(QVariant(QStringLiteral(" 7.50 "))), QStringLiteral("7.5"));
    }
};

INVDESK_TEST(RowTest)
#include "tst_row.moc"
