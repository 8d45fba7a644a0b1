// Typed payment amounts are read by the payment box's own number rule, rounded as money rounds.

#include "PaymentDraft.h"
#include "TestDb.h"

#include <QtTest>

// Checks billing::amountOf against a table of typed texts. Each row gives the text, whether it
// must be read, and the amount it yields at four decimals. A currency sign in front, thousands
// commas and parentheses for a negative are read; every refused text yields zero.
class PaymentAmountTest : public QObject {
    Q_OBJECT
private slots:
    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("amount");
        QTest::newRow("empty is nothing paid") << "" << true << "0.0000";
        QTest::newRow("plain") << "12.5" << true << "12.5000";
        QTest::newRow("currency and thousands") << "$1,234.50" << true << "1234.5000";
        QTest::newRow("parentheses") << "(5.00)" << true << "-5.0000";
        QTest::newRow("currency inside") << "7$4" << false << "0.0000";
        QTest::newRow("comma as decimal mark") << "12,50" << false << "0.0000";
        QTest::newRow("stray separator") << "1,2,3" << false << "0.0000";
        QTest::newRow("exponent") << "1e3" << false << "0.0000";
        QTest::newRow("nan") << "nan" << false << "0.0000";
        QTest::newRow("15 digits") << "123456789012345" << false << "0.0000";
        // 0.00125 lies exactly halfway between 0.0012 and 0.0013 and goes to the even 0.0012;
        // 0.001251 is past the half and goes up.
        QTest::newRow("tie at the fifth decimal to even") << "0.00125" << true << "0.0012";
        QTest::newRow("past the tie") << "0.001251" << true << "0.0013";
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, amount);
        // Starts as the opposite of the expected flag, so the check below passes only if amountOf
        // writes it.
        bool read = !ok;
        QCOMPARE(billing::amountOf(text, &read).toString(4), amount);
        QCOMPARE(read, ok);
    }
};

INVDESK_TEST(PaymentAmountTest)
#include "tst_amounts.moc"
