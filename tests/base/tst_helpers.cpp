// The shared helpers and the money type.

#include "Db.h"
#include "Helpers.h"
#include "Money.h"
#include "TestDb.h"

#include <QRandomGenerator>
#include <QtTest>

class HelpersTest : public QObject {
    Q_OBJECT
private slots:
    void padLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("expected");
        QTest::newRow("roll number") << "123" << 8 << "0" << "00000123";
        // Text already wider than the width comes back whole and is never cut.
        QTest::newRow("longer than width") << "123456789" << 8 << "0" << "123456789";
        QTest::newRow("exact width") << "12345678" << 8 << "0" << "12345678";
        // The fill is prepended width minus length times, whatever its own length: "7" at width 3
        // gets "ab" twice, giving five characters.
        QTest::newRow("fill of two characters") << "7" << 3 << "ab" << "abab7";
    }
    void padLeft()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, fill);
        QFETCH(QString, expected);
        QCOMPARE(PadLeft(text, width, fill), expected);
    }

    void numberRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("whole");   // ValueOrZero
        QTest::addColumn<double>("leading"); // LeadingNumber
        QTest::newRow("empty") << "" << 0.0 << 0.0;
        QTest::newRow("letters") << "abc" << 0.0 << 0.0;
        // LeadingNumber reads from the start and stops at the first character it can't use, while
        // ValueOrZero needs the whole text to be a number and otherwise gives 0.
        QTest::newRow("digits then letters") << "12abc" << 0.0 << 12.0;
        // The comma ends the scan of LeadingNumber, giving 1, while ValueOrZero accepts the
        // grouping and reads 1234.56.
        QTest::newRow("thousands and decimals") << "1,234.56" << 1234.56 << 1.0;
        // A leading currency sign or parenthesis stops LeadingNumber at once, giving 0;
        // ValueOrZero accepts both and reads parentheses as a negative.
        QTest::newRow("currency") << "$1,234.50" << 1234.5 << 0.0;
        QTest::newRow("negative") << "-12.5" << -12.5 << -12.5;
        QTest::newRow("blanks around") << "  42 " << 42.0 << 42.0;
        // A group of two digits after the comma is not valid grouping, so the text as a whole is
        // refused.
        QTest::newRow("bad grouping") << "12,34" << 0.0 << 12.0;
        QTest::newRow("parenthesised") << "(5.00)" << -5.0 << 0.0;
    }
    void numberRules()
    {
        QFETCH(QString, text);
        QFETCH(double, whole);
        QFETCH(double, leading);
        QCOMPARE(ValueOrZero(text), whole);
        QCOMPARE(LeadingNumber(text), leading);
    }

    void compareDates_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        // The result is -1, 0 or 1 by calendar day, read in month/day/year order; the time of day
        // is ignored.
        QTest::newRow("same day, other times") << "3/5/2026 08:00" << "3/5/2026 17:30" << 0;
        QTest::newRow("year end against next year") << "12/31/2025" << "1/1/2026" << -1;
        QTest::newRow("later") << "1/2/2026" << "1/1/2026" << 1;
        // A two-digit year of 00 is read as 2000.
        QTest::newRow("two-digit year") << "1/1/00" << "1/1/2000" << 0;
    }
    void compareDates()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(CompareDates(a, b), expected);
    }

    void dropTableOfMissingTableIsQuiet()
    {
        // The test checks only that the connection is still open afterwards.
        DropTable("tmpNoSuchTable");
        QVERIFY(db::isOpen());
    }

    void formats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money text") << 1234.5 << "#,##0.00" << "1,234.50";
        QTest::newRow("money grid") << 1234567.891 << "$#,##0.00" << "$1,234,567.89";
        // # marks an optional digit, so the trailing zero of 1234.50 is dropped; 0 marks a
        // required one, which is why zero prints as 0.00.
        QTest::newRow("optional decimals") << 1234.5 << "$#,###.##" << "$1,234.5";
        QTest::newRow("zero, required digits") << 0.0 << "#,##0.00" << "0.00";
        QTest::newRow("negative") << -12.345 << "#,##0.00" << "-12.35";
        // With no decimals in the pattern, the value is rounded to a whole number: 1499.6 becomes
        // 1,500.
        QTest::newRow("whole") << 1499.6 << "#,##0" << "1,500";
    }
    void formats()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(FormatNumber(value, pattern), expected);
    }

    void moneyRounding_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("even");     // half to even, two places
        QTest::addColumn<QString>("awayZero"); // the database's ROUND
        // 87.645 is exactly a tie. Half to even keeps the even 4 and gives 87.64, while away from
        // zero gives 87.65. Passing text avoids the binary error a double literal would bring.
        QTest::newRow("tie down to even") << "87.645" << "87.64" << "87.65";
        QTest::newRow("tie up to even") << "87.655" << "87.66" << "87.66";
        QTest::newRow("below tie") << "87.6549" << "87.65" << "87.65";
        // On a negative tie, away from zero moves further below zero, to -0.13.
        QTest::newRow("negative tie") << "-0.125" << "-0.12" << "-0.13";
        // fromString drops the currency sign and the grouping comma, and the amount is padded to
        // two places.
        QTest::newRow("currency text") << "$1,234.5" << "1234.50" << "1234.50";
    }
    void moneyRounding()
    {
        QFETCH(QString, amount);
        QFETCH(QString, even);
        QFETCH(QString, awayZero);
        bool ok = false;
        const Money m = Money::fromString(amount, &ok);
        QVERIFY(ok);
        QCOMPARE(m.rounded(2).toString(2), even);
        QCOMPARE(m.roundedAwayFromZero(2).toString(2), awayZero);
    }

    void moneyArithmeticIsExact()
    {
        Money sum;
        for (int i = 0; i < 10; ++i)
            sum += Money::fromString("0.1");
        QCOMPARE(sum, Money::fromString("1"));
        QCOMPARE((Money::fromString("12.50") * 3.5).toString(4), QStringLiteral("43.7500"));
        // As a double, 0.1 + 0.2 is slightly above 0.3; fromDouble rounds it to four decimals,
        // giving 0.3000.
        QCOMPARE(Money::fromDouble(0.1 + 0.2).toString(4), QStringLiteral("0.3000"));
        bool ok = true;
        // A trailing letter makes the text refused, and this is reported through ok without an
        // exception.
        Money::fromString("12x", &ok);
        QVERIFY(!ok);
    }

    // Amounts read from doubles: whole cents and tenths of a cent with their binary noise, ties to even at
    // the fourth decimal, and amounts too large for cents to be told apart in a double.
    void moneyFromDoubles()
    {
        // A fixed seed makes the 100000 cases the same on every run, so a failure names a value
        // that can be reproduced.
        QRandomGenerator random(1212);
        for (int i = 0; i < 100000; ++i) {
            // The cents are below 2e9 in size. They are negative for even i and multiplied by 500
            // when i is a multiple of 3, reaching about 1e12 cents.
            const qint64 cents = static_cast<qint64>(random.bounded(2000000000)) * (i % 2 ? 1 : -1) * (i % 3 ? 1 : 500);
            // Every fifth value has the tiny residue of 0.1 + 0.2 - 0.3 added; fromDouble must
            // still land on the exact cents given by the two-decimal text.
            const double noisy = cents / 100.0 + (i % 5 == 0 ? 0.1 + 0.2 - 0.3 : 0.0);
            if (Money::fromDouble(noisy) != Money::fromString(QString::number(cents / 100.0, 'f', 2)))
                QFAIL(qPrintable(QString::number(noisy, 'g', 17)));
        }
        QCOMPARE(Money::fromDouble(0.00005).toString(4), QStringLiteral("0.0000"));
        QCOMPARE(Money::fromDouble(0.00015).toString(4), QStringLiteral("0.0002"));
        QCOMPARE(Money::fromDouble(-2.00025).toString(4), QStringLiteral("-2.0002"));
        QCOMPARE(Money::fromDouble(12.34564999).toString(4), QStringLiteral("12.3456"));
        // Sixteen significant digits is at the edge of what a double holds, yet the nearest
        // four-decimal amount is still recovered.
        QCOMPARE(Money::fromDouble(123456789012.3456).toString(4), QStringLiteral("123456789012.3456"));
    }

    // Amounts and quantities beyond what the columns hold are refused, never wrapped to another number.
    void numbersInRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("14 digits") << "99999999999999" << true;
        QTest::newRow("14 digits, cents, grouped") << "$99,999,999,999,999.99" << true;
        QTest::newRow("15 digits") << "100000000000000" << false;
        QTest::newRow("negative 15 digits") << "-123456789012345" << false;
        // Read with four decimals, this is 2^63 units, one past the largest 64-bit value, so it
        // must be refused rather than wrap to a negative.
        QTest::newRow("wraps a 64-bit amount") << "922337203685477.5808" << false;
        QTest::newRow("20 digits") << "12345678901234567890" << false;
        // Leading zeros don't count towards the digit limit.
        QTest::newRow("leading zeros") << "000000000000000012.5" << true;
        QTest::newRow("exponent-sized") << QString(400, '9') << false;
    }
    void numbersInRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        // Starting from -1 shows that IsNumber writes 0 on refusal instead of leaving the value
        // untouched.
        double value = -1;
        QCOMPARE(IsNumber(text, &value), taken);
        if (!taken)
            QCOMPARE(value, 0.0);
        // ok starts as the opposite of the expected answer, so the check proves fromString sets it
        // in both cases.
        bool ok = !taken;
        const Money m = Money::fromString(text, &ok);
        QCOMPARE(ok, taken);
        if (taken)
            QCOMPARE(m.toDouble(), value);
    }
};

INVDESK_TEST(HelpersTest)
#include "tst_helpers.moc"
