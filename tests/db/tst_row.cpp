// The row writer and the value readers, on whichever engine the run uses.

#include "Db.h"
#include "Helpers.h"
#include "NumberText.h"
#include "Row.h"
#include "TestDb.h"
#include "Values.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

// Tests db::Row, which builds one table's insert or update from chained set and keepIfEmpty calls,
// and the readers that turn a stored QVariant into text, a number, a flag, money, a date or a
// GridCell for a grid. It also checks the quick formatters DecimalText and FixedText, using
// QString::number as the reference, over a list of edge values and a seeded random sweep. init
// resets the test database before each slot, so every slot starts with an empty Location table.
class RowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testdb::reset(); }

    void insertReturnsTheIdentityAndUpdateKeepsEmptyBoxes()
    {
        // set writes its value every time, while keepIfEmpty is meant for boxes the user may leave
        // blank: on insert a filled one is stored like set, and an empty one leaves the column
        // null, as Zip shows.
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
        // A missing ID gives 0 rather than an error, both with a value to set and with only an
        // empty keepIfEmpty.
        QCOMPARE(db::Row("Location").set("City", QStringLiteral("X")).update(987654), 0);
        QCOMPARE(db::Row("Location").keepIfEmpty("City", QString()).update(987654), 0);
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Location").toInt(), 0);
    }

    void reservedNamesAreQuoted()
    {
        // The table is named plainly as User; Row has to quote the reserved name for the engine,
        // and the bracketed SELECT reads the change back.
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
        // Each row gives one stored value and what every reader should return; null reads as empty
        // text, 0 and false.
        QTest::newRow("null") << QVariant() << QString() << QString() << 0.0 << false;
        QTest::newRow("decimal") << QVariant(12.5) << QStringLiteral("12.5") << QStringLiteral("12.5") << 12.5 << true;
        // A number stored as text keeps its exact text through db::text, while numberText drops
        // the trailing zeros: 3.2500 becomes 3.25.
        QTest::newRow("stored text of a number") << QVariant(QStringLiteral("3.2500")) << QStringLiteral("3.2500")
                                                 << QStringLiteral("3.25") << 3.25 << true;
        QTest::newRow("zero") << QVariant(0) << QStringLiteral("0") << QStringLiteral("0") << 0.0 << false;
        // Negative zero reads as 0 and as false, never as -0.
        QTest::newRow("negative zero") << QVariant(-0.0) << QStringLiteral("0") << QStringLiteral("0") << 0.0 << false;
        QTest::newRow("whole one") << QVariant(qint64(1)) << QStringLiteral("1") << QStringLiteral("1") << 1.0 << true;
        // A word has no number and reads as 0.0, yet its flag is true, so flag of text is not
        // decided by its number.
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
        // money is checked against the same number column, so null, text and words read as money
        // the same way they read as numbers.
        QCOMPARE(db::money(value).toDouble(), number);
    }

    // The quick formatters give the very text of QString::number(v, 'f', decimals), with its trailing zeros
    // dropped or kept, for every value: edge values, then a sweep of random ones at every count of decimals.
    void quickNumberTextsAreTheFormattersTexts()
    {
        // The reference trims trailing zeros and then a bare point, but only when there is a
        // point, so 100 at zero decimals keeps its zeros; 12.5 at 3 decimals gives 12.500 and then
        // 12.5.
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
        // The edges include ties that binary cannot hold exactly, such as 2.675 and 1.005, the
        // rounding noise of 0.1 + 0.2, values around powers of ten, an integer past 2^53, both
        // infinities, NaN and the smallest denormal.
        const double edges[] = {0.0, -0.0, 1, -1, 0.5, -0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 0.03125, -0.03125,
                                0.00005, 0.00015, 0.00025, -0.00005, 1.00005, 2.675, 1.005, 0.1 + 0.2, 10.1 - 3.2,
                                12.3456, 12.34565, 99999.99995, 1e-9, -1e-9, 4e-5, 6e-5, 123456789.125,
                                1e7 - 1e-9, 1e7, 1e11 - 0.5, 1e11, 1e12 + 0.5, 5e15, 1e20, -1e20, 1e300,
                                9007199254740993.0, 0.1, 0.7, 1234.5678, -1234.5678, 0.99995, 0.999949999,
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()};
        // A grid's number cell shows the same text, as numberText would (never "-0"; a fixed one never "-0.00"),
        // and knows its length.
        const auto cellsAgree = [&](double v, int decimals) {
            QString decimal = expected(v, decimals);
            // A negative value that rounds to zero can give -0 here, for example -0.00005 at 2
            // decimals becomes -0.00 and then -0; the decimal cell shows 0 instead.
            if (decimal == QLatin1String("-0"))
                decimal = QStringLiteral("0");
            QString fixed = QString::number(v, 'f', decimals);
            // The fixed text is a negative zero when removing its sign, zeros and point leaves
            // nothing, as with -0.00.
            if (fixed.startsWith(u'-') && QString(fixed).remove(u'-').remove(u'0').remove(u'.').isEmpty())
                fixed.remove(0, 1); // a fixed cell shows no "-0.00"
            const GridCell d = GridCell::decimal(v, decimals);
            const GridCell f = GridCell::fixed(v, decimals);
            return d.text() == decimal && d.length() == decimal.size() && f.text() == fixed && f.length() == fixed.size();
        };
        // Every edge value at 0 to 8 decimals: DecimalText must match the trimmed reference and
        // FixedText the untrimmed one.
        for (int decimals = 0; decimals <= 8; ++decimals)
            for (double v : edges) {
                QCOMPARE(DecimalText(v, decimals), expected(v, decimals));
                QCOMPARE(FixedText(v, decimals), QString::number(v, 'f', decimals));
                // A failure prints the value to 17 significant digits, enough to rebuild the exact
                // double.
                QVERIFY2(cellsAgree(v, decimals), qPrintable(QString::number(v, 'g', 17)));
            }
        // The fixed seed gives the same 200000 values on every run, so a failure can be repeated.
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
            // Negation comes after the other choices, so each kind of value is also tried below
            // zero.
            if (i % 7 == 0)
                v = -v;
            const QString got = DecimalText(v, decimals);
            if (got != expected(v, decimals))
                QFAIL(qPrintable(QStringLiteral("%1 at %2 decimals: %3, not %4")
                                     .arg(QString::number(v, 'g', 17)).arg(decimals).arg(got, expected(v, decimals))));
            if (!cellsAgree(v, decimals))
                QFAIL(qPrintable(QStringLiteral("cells of %1 at %2 decimals").arg(QString::number(v, 'g', 17)).arg(decimals)));
            const QString fixed = FixedText(v, decimals);
            if (fixed != QString::number(v, 'f', decimals))
                QFAIL(qPrintable(QStringLiteral("%1 at %2 decimals: %3, not %4")
                                     .arg(QString::number(v, 'g', 17)).arg(decimals).arg(fixed, QString::number(v, 'f', decimals))));
        }
    }

    // Whole numbers as the engines hand them back keep their plain digits; a number cell of any stored value
    // shows what numberText gives, and reads back as the number it shows.
    void numberTextOfWholeNumbers_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("number"); // the cell's number; invalid for a cell of text
        // The text comes from the integer itself, all 19 digits, while the cell's number is the
        // nearest double.
        QTest::newRow("smallest 64-bit") << QVariant(qint64(-9223372036854775807LL - 1))
                                         << "-9223372036854775808" << QVariant(-9223372036854775808.0);
        QTest::newRow("13 digits") << QVariant(qint64(1234567890123LL)) << "1234567890123" << QVariant(1234567890123.0);
        QTest::newRow("int") << QVariant(-42) << "-42" << QVariant(-42.0);
        QTest::newRow("large double") << QVariant(1e20) << "100000000000000000000" << QVariant(1e20);
        // A negative that rounds to zero at the shown precision reads 0, not -0.
        QTest::newRow("tiny negative") << QVariant(-0.00001) << "0" << QVariant(0.0);
        // Worked example: 2.34567 shows four decimals, 2.3457, and the cell's number is that shown
        // value, not the stored one.
        QTest::newRow("five decimals") << QVariant(2.34567) << "2.3457" << QVariant(2.3457);
        // 10.1 - 3.2 is a hair off 6.9 in binary; rounding to four decimals and trimming gives
        // 6.9.
        QTest::newRow("binary noise") << QVariant(10.1 - 3.2) << "6.9" << QVariant(6.9);
        // Numeric text is trimmed and loses its trailing zeros, but the cell stays text and so has
        // no number.
        QTest::newRow("decimal text") << QVariant(QStringLiteral(" 7.50 ")) << "7.5" << QVariant();
        QTest::newRow("null") << QVariant() << "" << QVariant();
    }
    void numberTextOfWholeNumbers()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QFETCH(QVariant, number);
        QCOMPARE(db::numberText(stored), text);
        const GridCell cell = db::numberCell(stored);
        QCOMPARE(cell.text(), text);
        QCOMPARE(cell.length(), text.size());
        // The cell carries a number exactly when the row gives a valid one.
        QCOMPARE(cell.number().has_value(), number.isValid());
        if (number.isValid())
            QCOMPARE(*cell.number(), number.toDouble());
    }

    // Stored dates as text read as the ISO date parser reads their first ten characters.
    void datesFromText()
    {
        // Impossible days and months, year zero, missing padding, the compact form, trailing junk
        // and empty text must all match QDate's ISO parse. Cutting to ten characters means
        // 2026-03-05x parses as a valid date while 2026-03-0x does not.
        for (const QString& t : {QStringLiteral("2026-03-05"), QStringLiteral("2026-03-05 10:11:12"),
                                 QStringLiteral("2026-03-05T10:11:12.123"), QStringLiteral(" 2026-12-31 "),
                                 QStringLiteral("2026-02-30"), QStringLiteral("2026-13-01"), QStringLiteral("0000-01-01"),
                                 QStringLiteral("2026-3-05"), QStringLiteral("2026-03-0x"), QStringLiteral("20260305"),
                                 QStringLiteral("2026-03-05x"), QStringLiteral("")})
            QCOMPARE(db::toDate(QVariant(t)), QDate::fromString(t.trimmed().left(10), Qt::ISODate));
    }

    // A fixed cell of a sum a hair below zero shows zero without a sign; one truly below zero keeps it.
    void fixedCellsShowNoNegativeZero()
    {
        // Each rounds to zero at two decimals; -0.0049999 stays short of the half-cent tie, while
        // -0.005001 below passes it and shows -0.01.
        for (const double v : {-0.001, -0.0049999, -1e-12, -0.0})
            QCOMPARE(GridCell::fixed(v, 2).text(), QStringLiteral("0.00"));
        QCOMPARE(GridCell::fixed(-0.005001, 2).text(), QStringLiteral("-0.01"));
        // The length follows the text shown, 0.00, four characters, not a signed form.
        QCOMPARE(GridCell::fixed(-0.001, 2).length(), 4);
    }

    // A date cell shows the date as the screens do, at every length of month, day and year.
    void dateCells()
    {
        // The dates have one- and two-digit months and days and years of three to five digits; at
        // each, the cell must agree with ShortDate on text and length.
        for (const QDate& d : {QDate(2026, 1, 5), QDate(2026, 12, 31), QDate(1999, 10, 1), QDate(1000, 1, 1),
                               QDate(999, 3, 4), QDate(9999, 12, 31), QDate(10000, 1, 1)}) {
            const GridCell cell = GridCell::date(d);
            QCOMPARE(cell.text(), ShortDate(d));
            QCOMPARE(cell.length(), ShortDate(d).size());
            QCOMPARE(cell.date(), d);
            QVERIFY(!cell.number());
        }
        // An invalid date gives an empty cell of kind Text rather than a date cell.
        QCOMPARE(GridCell::date(QDate()).text(), QString());
        QCOMPARE(GridCell::date(QDate()).kind(), GridCell::Kind::Text);
    }
};

INVDESK_TEST(RowTest)
#include "tst_row.moc"
