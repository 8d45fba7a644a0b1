// Shipments of more yards than a column holds, or whose cost would be more than an amount holds, are
// refused before anything is written, on both engines.

#include "Db.h"
#include "PromptedTest.h"
#include "ShipmentDraft.h"
#include "ShipmentSave.h"
#include "ShipmentText.h"
#include "ShippingFixture.h"
#include "TestDb.h"

#include <QtTest>

using namespace shipping;
using namespace shipfix;

class ShipmentAmountsTest : public PromptedTest {
    Q_OBJECT
private slots:
    // Each row is the yards typed for the one roll of the Canvas line; both values are far beyond
    // the 200 yards in stock, and the test expects a refusal about size, not about stock.
    void tooLargeIsRefused_data()
    {
        QTest::addColumn<double>("yards");
        QTest::newRow("cost beyond any amount") << 49999999999999.0;
        QTest::newRow("total and cost beyond the column") << 20000000000000.0;
    }
    void tooLargeIsRefused()
    {
        QFETCH(double, yards);
        const qint64 order = addOrder({{QStringLiteral("Canvas"), 1}});
        settleStock();
        ShipmentDraft d = startShipment(order);
        typeRolls(d, 1, 1, yards);
        const SaveResult r = saveShipment(d);
        QVERIFY(!r.outcome.ok);
        // Only the text before the first % of kAmountTooLarge is compared, so the placeholder part
        // of the message need not match.
        QVERIFY2(r.outcome.text.startsWith(kAmountTooLarge.section(u'%', 0, 0)), qPrintable(r.outcome.text));
        QCOMPARE(r.outcome.title, kSaveFailedTitle);
        // No shipment, line or invoice row exists afterwards and Canvas stays at 200 yards, which
        // shows the refusal came before any write.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItems")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), 0);
        QCOMPARE(figures(QStringLiteral("Canvas")).quantity, 200.0);
    }
};

INVDESK_TEST(ShipmentAmountsTest)
#include "tst_amounts.moc"
