// The one reading of number text: hostile texts through every reader, and money arithmetic at its limits.

#include "Helpers.h"
#include "Money.h"
#include "NumberReading.h"
#include "TestDb.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {

// A reader's answer as text: "-" when refused, else the value.
QString answer(const std::optional<double>& v)
{
    // The shortest round-trip form prints 42 rather than 42.000000 and still keeps every digit the
    // double needs, such as the .98 of a large amount.
    return v ? QString::number(*v, 'g', QLocale::FloatingPointShortest) : QStringLiteral("-");
}

QString answer(const std::optional<qint64>& v)
{
    return v ? QString::number(*v) : QStringLiteral("-");
}

} // namespace

class NumberReadingTest : public QObject {
    Q_OBJECT
private slots:
    // Each hostile text through each reader: an amount, a 32-bit column, an identity, a scan and money.
    void hostileTexts_data()
    {
        // Each column holds one reader's expected answer as text, with "-" for a refusal; money
        // answers are shown to four decimals.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("int32");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("money");
        const QString no = QStringLiteral("-");
        QTest::newRow("empty") << "" << no << no << no << no << no;
        QTest::newRow("spaces") << "   " << no << no << no << no << no;
        QTest::newRow("plain") << "42" << "42" << "42" << "42" << "42" << "42.0000";
        // The scan reader refuses anything around the digits, whether blanks, signs, separators or
        // a point, even in "5.".
        QTest::newRow("blanks around") << " 42\t" << "42" << "42" << "42" << no << "42.0000";
        QTest::newRow("blank inside") << "4 2" << no << no << no << no << no;
        QTest::newRow("sign alone") << "-" << no << no << no << no << no;
        QTest::newRow("plus") << "+5" << "5" << "5" << "5" << no << "5.0000";
        // Identities take only positive whole numbers: a plus sign is allowed, but minus, zero and
        // negative zero are refused.
        QTest::newRow("minus") << "-5" << "-5" << "-5" << no << no << "-5.0000";
        QTest::newRow("blank after sign") << "- 5" << "-5" << "-5" << no << no << "-5.0000";
        QTest::newRow("two signs") << "--5" << no << no << no << no << no;
        // A trailing minus, or a blank after the sign, still reads as negative for amounts and
        // money, but two signs are refused everywhere.
        QTest::newRow("trailing minus") << "5-" << "-5" << "-5" << no << no << "-5.0000";
        // Parentheses give a negative amount and a negative money value.
        QTest::newRow("parentheses") << "(12.50)" << "-12.5" << no << no << no << "-12.5000";
        // Exponents, nan, infinities and hex are refused by every reader, so no reader turns text
        // into a scientific or non-finite value.
        QTest::newRow("exponent") << "1e5" << no << no << no << no << no;
        QTest::newRow("capital exponent") << "1.5E+01" << no << no << no << no << no;
        QTest::newRow("nan") << "nan" << no << no << no << no << no;
        QTest::newRow("NaN") << "NaN" << no << no << no << no << no;
        QTest::newRow("inf") << "inf" << no << no << no << no << no;
        QTest::newRow("-infinity") << "-infinity" << no << no << no << no << no;
        QTest::newRow("hex") << "0x10" << no << no << no << no << no;
        QTest::newRow("2^31 - 1") << "2147483647" << "2147483647" << "2147483647" << "2147483647" << "2147483647"
                                  << "2147483647.0000";
        // The int column stops at the 32-bit range, refusing 2^31 and taking -2^31, while the
        // amount reader and money accept both.
        QTest::newRow("2^31") << "2147483648" << "2147483648" << no << no << no << "2147483648.0000";
        QTest::newRow("-2^31") << "-2147483648" << "-2147483648" << "-2147483648" << no << no
                               << "-2147483648.0000";
        QTest::newRow("-2^31 - 1") << "-2147483649" << "-2147483649" << no << no << no << "-2147483649.0000";
        // Texts beyond 64 bits are refused everywhere rather than wrapped.
        QTest::newRow("2^63") << "9223372036854775808" << no << no << no << no << no;
        QTest::newRow("2^64 + 1") << "18446744073709551617" << no << no << no << no << no;
        // At this size a double cannot hold .99 exactly, so the amount answer prints the nearest
        // double as .98, while money keeps the exact .9900.
        QTest::newRow("1e14 less a cent") << "99999999999999.99" << "99999999999999.98" << no << no << no
                                          << "99999999999999.9900";
        // Fifteen integer digits exceed every reader's limit, in either sign.
        QTest::newRow("1e14") << "100000000000000" << no << no << no << no << no;
        QTest::newRow("-1e14") << "-100000000000000" << no << no << no << no << no;
        QTest::newRow("1e20") << "100000000000000000000" << no << no << no << no << no;
        QTest::newRow("15 digits") << "123456789012345" << no << no << no << no << no;
        QTest::newRow("400 digits") << QString(400, u'9') << no << no << no << no << no;
        // Leading zeros don't count towards the length limit.
        QTest::newRow("leading zeros") << "0000000000000000000000012" << "12" << "12" << "12" << "12" << "12.0000";
        // Whole-number columns refuse a fraction but take 7.00, whose decimals are all zero.
        QTest::newRow("decimal in whole column") << "2.5" << "2.5" << no << no << no << "2.5000";
        QTest::newRow("whole with zero decimals") << "7.00" << "7" << "7" << "7" << no << "7.0000";
        QTest::newRow("zero") << "0" << "0" << "0" << no << no << "0.0000";
        // Negative zero reads as plain 0.
        QTest::newRow("negative zero") << "-0" << "0" << "0" << no << no << "0.0000";
        QTest::newRow("bare point") << "." << no << no << no << no << no;
        // A point needs a digit on at least one side, so a bare point is refused.
        QTest::newRow("point first") << ".5" << "0.5" << no << no << no << "0.5000";
        QTest::newRow("point last") << "5." << "5" << "5" << "5" << no << "5.0000";
        QTest::newRow("two points") << "1.2.3" << no << no << no << no << no;
        // NUL and other control characters are not trimmed like the tab above, so they make the
        // text refused wherever they sit.
        QTest::newRow("NUL after") << QString("5") + QChar(0) << no << no << no << no << no;
        QTest::newRow("NUL before") << QChar(0) + QString("5") << no << no << no << no << no;
        QTest::newRow("control character") << QString("5") + QChar(7) << no << no << no << no << no;
        QTest::newRow("thousands") << "1,234,567" << "1234567" << "1234567" << "1234567" << no << "1234567.0000";
        // Grouping needs three digits per group, and a currency sign is taken only in front.
        QTest::newRow("thousands with currency") << "$1,234.56" << "1234.56" << no << no << no << "1234.5600";
        QTest::newRow("bad grouping") << "12,34" << no << no << no << no << no;
        QTest::newRow("comma as decimal mark") << "12,50" << no << no << no << no << no;
        QTest::newRow("trailing separator") << "1,234," << no << no << no << no << no;
        QTest::newRow("currency inside") << "7$4" << no << no << no << no << no;
        QTest::newRow("currency last") << "74$" << no << no << no << no << no;
        // Only ASCII digits count; digits from other scripts are refused.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0664\u0662") << no << no << no << no << no;
        QTest::newRow("full-width digits") << QString::fromUtf8("\uff14\uff12") << no << no << no << no << no;
        QTest::newRow("letters") << "abc" << no << no << no << no << no;
        QTest::newRow("digits then letters") << "12abc" << no << no << no << no << no;
    }
    void hostileTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, amount);
        QFETCH(QString, int32);
        QFETCH(QString, id);
        QFETCH(QString, scan);
        QFETCH(QString, money);
        // The same text goes through all five readers in turn, so one row pins down how they
        // differ.
        QCOMPARE(answer(ReadNumber(text, column::kAmount)), amount);
        QCOMPARE(answer(ReadNumber(text, column::kInt)), int32);
        QCOMPARE(answer(ReadNumber(text, column::kId)), id);
        QCOMPARE(answer(ReadScannedNumber(text)), scan);
        bool ok = false;
        const Money m = Money::fromString(text, &ok);
        QCOMPARE(ok ? m.toString(4) : QStringLiteral("-"), money);
        double value = -1;
        // IsNumber and ValueOrZero must follow the amount reader: they accept the same texts, and
        // ValueOrZero gives 0 on a refusal.
        QCOMPARE(IsNumber(text, &value), amount != QStringLiteral("-"));
        QCOMPARE(ValueOrZero(text), amount == QStringLiteral("-") ? 0.0 : value);
    }

    // Generated texts from the characters that matter: every reader answers, and money and the number rule
    // always agree on what is a number and on its value.
    void generatedTexts()
    {
        // The alphabet mixes digits, separators, signs, exponent letters, the letters of nan and
        // inf, a tab, NUL and a control character, so random strings can form the cases above.
        static const QString alphabet = QStringLiteral("0123456789.,-+$() eE\tnaif") + QChar(0) + QChar(0x1f);
        QRandomGenerator random(3613);
        for (int i = 0; i < 20000; ++i) {
            QString text;
            // Lengths run from 0 to 12, because bounded excludes its upper limit.
            const int length = random.bounded(13);
            for (int k = 0; k < length; ++k)
                text += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
            const std::optional<double> amount = ReadNumber(text, column::kAmount);
            bool ok = false;
            const Money m = Money::fromString(text, &ok);
            // A gap above 0.0001 means money and the number rule disagree beyond the four decimals
            // of money; a smaller gap is only the rounding of the double.
            if (ok != amount.has_value() || (amount && std::abs(m.toDouble() - *amount) > 0.0001))
                QFAIL(qPrintable(QStringLiteral("\"%1\": money %2, number %3").arg(text, m.toString(4), answer(amount))));
            if (amount && !std::isfinite(*amount))
                QFAIL(qPrintable(text));
            // An int-column answer must be whole and no larger in size than 2^31, the magnitude of
            // the column's lowest value.
            if (const std::optional<double> n = ReadNumber(text, column::kInt); n && (*n != std::trunc(*n) || std::abs(*n) > 2147483648.0))
                QFAIL(qPrintable(text));
        }
    }

    // Beyond the fourth decimal money rounds half to even, as Money.h says: an exact tie to the even digit,
    // anything past the tie up.
    void moneyTextRounding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("units");
        // Decimal text avoids the binary error a double would bring, so these are exact ties.
        QTest::newRow("tie to even, down") << "0.00005" << "0.0000";
        QTest::newRow("tie to even, up") << "0.00015" << "0.0002";
        // Any digit past the five, however small, makes it round up.
        QTest::newRow("past the tie") << "0.000050001" << "0.0001";
        QTest::newRow("below the tie") << "0.000049999" << "0.0000";
        QTest::newRow("negative tie") << "-2.00025" << "-2.0002";
        // Trailing zeros leave the tie a tie, and the fourth decimal 5 is odd, so the amount goes
        // up to 1.2346.
        QTest::newRow("tie with trailing zeros") << "1.2345500" << "1.2346";
    }
    void moneyTextRounding()
    {
        QFETCH(QString, text);
        QFETCH(QString, units);
        bool ok = false;
        QCOMPARE(Money::fromString(text, &ok).toString(4), units);
        QVERIFY(ok);
    }

    // Sums, products and conversions the type cannot hold stop with MoneyOverflow instead of wrapping.
    void moneyOverflowIsRefused()
    {
        // Five units under the 64-bit maximum, so adding ten units passes it.
        const Money big = Money::fromUnits(std::numeric_limits<std::int64_t>::max() - 5);
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, big + Money::fromUnits(10));
        // Negated, it sits six units above the minimum, so subtracting ten goes four past it.
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, -big - Money::fromUnits(10));
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, Money::fromUnits(std::numeric_limits<std::int64_t>::min()) * 1.0);
        // The negation of the 64-bit minimum has no 64-bit value.
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, -Money::fromUnits(std::numeric_limits<std::int64_t>::min()));
        // The product, about 2.5e27, is far outside the range.
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, Money::fromString("49999999999999") * 49999999999999.0);
        // Non-finite and oversized doubles throw rather than turning into some number.
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, Money::fromDouble(std::nan("")));
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, Money::fromDouble(INFINITY));
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, Money::fromDouble(1e20));
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, Money::fromCents(std::numeric_limits<std::int64_t>::max() / 10));
        // At this size, rounding to a whole amount gives a value that cannot be represented.
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, big.rounded(0));
        QVERIFY_THROWS_EXCEPTION(MoneyOverflow, Money::fromVariant(QVariant(qint64(1) << 62)));
        // The largest amounts the columns take still add and multiply exactly.
        const Money most = Money::fromString("99999999999999.9999");
        QCOMPARE((most + most).toString(4), QStringLiteral("199999999999999.9998"));
        // toString(0) rounds 199999999999999.9998 up to the next whole amount.
        QCOMPARE((most * 2.0).toString(0), QStringLiteral("200000000000000"));
        QCOMPARE((-most - most).toString(4), QStringLiteral("-199999999999999.9998"));
    }
};

INVDESK_TEST(NumberReadingTest)
#include "tst_numberreading.moc"
