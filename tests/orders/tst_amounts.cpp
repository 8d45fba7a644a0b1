// Lines and totals too large for their columns are refused at the save, never stored as 0.

#include "Db.h"
#include "OrderSave.h"
#include "OrderText.h"
#include "OrdersFixture.h"
#include "PromptedTest.h"
#include "TestDb.h"

#include <QtTest>

using namespace orders;
using namespace ordfix;

// Saves drafts whose line extension or typed total is too big for their columns and checks that
// the save is refused with nothing written. A second test stores the largest amounts that fit.
class OrderAmountsTest : public PromptedTest {
    Q_OBJECT
private slots:
    void init()
    {
        PromptedTest::init();
        // Every question during the save is answered yes, so a refusal here can only come from the
        // amount check.
        prompter_->defaultAnswer = true;
    }

    void tooLargeIsRefused_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("total"); // typed over the computed total when not empty
        // 10,000,000 × 10,000,000 gives a line of 1e14.
        QTest::newRow("line of 1e14") << "10000000" << "10000000" << "";
        // 1e10 × 1e10 gives a line of 1e20.
        QTest::newRow("line of 1e20") << "10000000000" << "10000000000" << "";
        // The line is only 5; the total typed over it is the amount that is too large.
        QTest::newRow("total of 1e14") << "1" << "5" << "100000000000000";
        // The typed total carries a dollar sign and commas, with 15 digits before the point.
        QTest::newRow("total of 15 digits") << "1" << "5" << "$123,456,789,012,345.00";
    }
    void tooLargeIsRefused()
    {
        QFETCH(QString, qty);
        QFETCH(QString, price);
        QFETCH(QString, total);
        OrderDraft d = freshOrder();
        QVERIFY(addLine(d, QStringLiteral("Canvas"), qty, price));
        if (!total.isEmpty())
            d.header.total = total;
        const SaveResult r = saveOrder(d);
        QVERIFY(!r.outcome.ok);
        // Only the part of kAmountTooLarge before its first '%' placeholder is compared, because
        // the rest holds the amount.
        QVERIFY2(r.outcome.text.startsWith(kAmountTooLarge.section(u'%', 0, 0)), qPrintable(r.outcome.text));
        QCOMPARE(r.outcome.title, kSaveFailedTitle);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM OrderItems")), 0);
        // Canvas keeps 0 reserved, so the refused save moved no stock.
        QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 0.0);
    }

    // The largest line and total the columns hold are stored as they stand.
    void largestAmountsAreStored()
    {
        OrderDraft d = freshOrder();
        // 9,999,999 × 9,999,999.99 = 99,999,989,900,000.01. The results are rounded with qRound64
        // because the stored double is not exact.
        QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("9999999"), QStringLiteral("9999999.99")));
        const qint64 id = save(d);
        QCOMPARE(qRound64(value(QStringLiteral("SELECT PriceExt FROM OrderItems WHERE OrderID = ?"), {id}).toDouble()),
                 Q_INT64_C(99999989900000));
        QCOMPARE(qRound64(value(QStringLiteral("SELECT SubTotal FROM Orders WHERE ID = ?"), {id}).toDouble()),
                 Q_INT64_C(99999989900000));
    }
};

INVDESK_TEST(OrderAmountsTest)
#include "tst_amounts.moc"
