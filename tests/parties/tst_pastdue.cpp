// The past-due check: which invoices count, and how the warning answers order entry and shipment entry.

#include "Db.h"
#include "Forms.h"
#include "MainMod.h"
#include "PartiesFixture.h"
#include "PartyCallers.h"
#include "PastDueCheck.h"
#include "ScriptedPrompter.h"
#include "TestCallers.h"
#include "FormDriver.h"
#include "TestDb.h"
#include "frmCustomerPastDue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using namespace drive;

// A caller as the real ones start the check: disabled, then the check.
template <class Caller>
Caller* startCheck(const QString& formName, const QString& customer, const QString& code)
{
    // The cast gives null if the named form is not a Caller. The caller is disabled first so that
    // its enabled state when it gets an answer shows whether the check re-enabled it.
    auto* caller = qobject_cast<Caller*>(forms::open(formName));
    caller->setEnabled(false);
    frmCustomerPastDue::CheckCustomer(customer, code);
    return caller;
}

} // namespace

// Each test starts with the windows closed, a reset database, a 10-day threshold and two
// customers, Late Co and Good Co. Any invoices a test needs are added by that test.
class PastDueTest : public QObject {
    Q_OBJECT

private:
    // Read once when the test object is built. Every invoice date below is an offset from this
    // day, and the same day is passed to hasPastDueInvoice.
    const QDate today = QDate::currentDate();

private slots:
    void init()
    {
        // Forms are closed before the reset, so no window from the previous test is still open on
        // the old data.
        forms::closeAll();
        testdb::reset();
        // With 10, an invoice dated 10 days back counts and one dated 9 days back does not, so the
        // boundary day is included.
        gPastDueDays = 10;
        testdb::loginAs(QStringLiteral("ann"));
        fixture::customer(QStringLiteral("Late Co"));
        fixture::customer(QStringLiteral("Good Co"));
    }
    void cleanup()
    {
        forms::closeAll();
        fixture::flushClosedWindows();
    }

    void whichInvoicesArePastDue_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("total");   // empty: no total
        QTest::addColumn<QStringList>("paid"); // "amount/adjustment" per application
        QTest::addColumn<bool>("pastDue");
        // The first two rows pin the day boundary; every later row uses 30 days, so only the
        // amounts decide.
        QTest::newRow("due 10 days ago, unpaid") << 10 << "100" << QStringList() << true;
        QTest::newRow("due 9 days ago, unpaid") << 9 << "100" << QStringList() << false;
        // A shortfall of 0.01 still counts as past due, but the 0.004 left on 100.004 after paying
        // 100 does not.
        QTest::newRow("paid 99.99 of 100") << 30 << "100" << QStringList{"99.99/0"} << true;
        QTest::newRow("100.004 paid by 100.00") << 30 << "100.004" << QStringList{"100/0"} << false;
        // Applications are summed per invoice: 60 + 40 settles 100, and 60 + 30 leaves 10 owing.
        // Payment and adjustment add as well: 95 + 5 = 100.
        QTest::newRow("paid in two parts, no adjustments") << 30 << "100" << QStringList{"60/", "40/"} << false;
        QTest::newRow("partly paid in two parts") << 30 << "100" << QStringList{"60/", "30/"} << true;
        QTest::newRow("adjustment settles it") << 30 << "100" << QStringList{"95/5"} << false;
        // Overpaid, zero, missing and negative totals never make a customer past due.
        QTest::newRow("overpaid") << 30 << "100" << QStringList{"150/0"} << false;
        QTest::newRow("total 0") << 30 << "0" << QStringList() << false;
        QTest::newRow("no total") << 30 << "" << QStringList() << false;
        QTest::newRow("credit invoice") << 30 << "-50" << QStringList() << false;
    }
    void whichInvoicesArePastDue()
    {
        QFETCH(int, daysAgo);
        QFETCH(QString, total);
        QFETCH(QStringList, paid);
        QFETCH(bool, pastDue);
        // An empty total is stored as a null QVariant, not as an empty string.
        const int invoice = fixture::invoice(QStringLiteral("Late Co"), today.addDays(-daysAgo),
                                             total.isEmpty() ? QVariant() : QVariant(total));
        for (const QString& p : paid) {
            // Each entry is split at the slash. "95/5" gives amount 95 and adjustment 5, while
            // "60/" leaves the adjustment empty, so it is stored as null.
            const QString adjustment = p.section('/', 1);
            fixture::payment(invoice, p.section('/', 0, 0), adjustment.isEmpty() ? QVariant() : QVariant(adjustment));
        }
        // Today and the threshold are passed in, so the result does not depend on the date the
        // invoice was entered.
        QCOMPARE(PastDueCheck::hasPastDueInvoice(QStringLiteral("Late Co"), today, gPastDueDays), pastDue);
    }

    void overpaidInvoiceDoesNotOffsetAnother()
    {
        // The 300 paid on this invoice overpays it by 200. It must not cover the second unpaid 100
        // invoice, so the check looks at each invoice alone, not at the customer's balance.
        const int over = fixture::invoice(QStringLiteral("Late Co"), today.addDays(-40), QStringLiteral("100"));
        fixture::payment(over, QStringLiteral("300"), QVariant());
        fixture::invoice(QStringLiteral("Late Co"), today.addDays(-40), QStringLiteral("100"));
        fixture::invoice(QStringLiteral("Good Co"), today.addDays(-40), QStringLiteral("100"));
        QVERIFY(PastDueCheck::hasPastDueInvoice(QStringLiteral("Late Co"), today, 10));
        // Another customer's invoices do not count.
        QVERIFY(!PastDueCheck::hasPastDueInvoice(QStringLiteral("Nobody"), today, 10));
    }

    void nothingPastDueAnswersAtOnceWithoutTheWindow()
    {
        // At 5 days old this invoice is under the 10-day threshold, so Good Co has nothing past
        // due.
        fixture::invoice(QStringLiteral("Good Co"), today.addDays(-5), QStringLiteral("100"));
        auto* order = startCheck<TestOrderEntry>(QStringLiteral("frmOrderEntry"), QStringLiteral("Good Co"),
                                                 parties::kOrderEntryCode);
        // The caller is answered true exactly once, it is already enabled when answered, and no
        // warning window is created.
        QCOMPARE(order->answers, QList<bool>{true});
        QVERIFY(order->enabledWhenAnswered);
        QVERIFY(!forms::find<frmCustomerPastDue>());
    }

    // The caller opens the window itself and calls LoadCustomer, as the forms of old did.
    void loadCustomerClosesTheWindowWhenNothingIsPastDue()
    {
        // Good Co has no invoices here. The window itself must answer true, re-enable the shipment
        // caller and hide.
        auto* ship = qobject_cast<TestShipmentEntry*>(forms::open(QStringLiteral("frmShipmentEntry")));
        ship->setEnabled(false);
        auto* window = forms::open<frmCustomerPastDue>();
        window->LoadCustomer(QStringLiteral("Good Co"), parties::kShipEntryCode);
        QCOMPARE(ship->answers, QList<bool>{true});
        QVERIFY(ship->isEnabled());
        QVERIFY(!window->isVisible());
    }

    void theWarningAnswersItsCaller_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("how"); // "yes", "no", "close"
        QTest::addColumn<bool>("answer");
        // Closing the window with its close button answers false, the same as No.
        QTest::newRow("order entry, Yes") << "OrderEntry" << "yes" << true;
        QTest::newRow("order entry, No") << "OrderEntry" << "no" << false;
        QTest::newRow("order entry, closed") << "OrderEntry" << "close" << false;
        QTest::newRow("shipping, Yes") << "ShipEntry" << "yes" << true;
        QTest::newRow("shipping, No") << "ShipEntry" << "no" << false;
        // Any code other than the order-entry code is answered on the shipment-entry form, which
        // the test opens for it.
        QTest::newRow("any other code answers shipping") << "Other" << "yes" << true;
    }
    void theWarningAnswersItsCaller()
    {
        QFETCH(QString, code);
        QFETCH(QString, how);
        QFETCH(bool, answer);
        ScriptedPrompter p;
        // A 250 invoice 20 days old is past the 10-day threshold, so the warning is shown.
        fixture::invoice(QStringLiteral("Late Co"), today.addDays(-20), QStringLiteral("250"));
        // Only the order-entry code opens frmOrderEntry. "ShipEntry" and "Other" both open
        // frmShipmentEntry.
        const bool order = code == parties::kOrderEntryCode;
        QWidget* caller = forms::open(order ? QStringLiteral("frmOrderEntry") : QStringLiteral("frmShipmentEntry"));
        caller->setEnabled(false);
        frmCustomerPastDue::CheckCustomer(QStringLiteral("Late Co"), code);
        auto* window = forms::find<frmCustomerPastDue>();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Customer Has Invoices Past Due"));
        QCOMPARE(child<QLabel>(window, "lblCustomerName")->text(), QStringLiteral("Late Co"));
        // The caller stays disabled for as long as the warning waits for an answer.
        QVERIFY(!caller->isEnabled());

        if (how == "yes") {
            // With the Continue box empty, btnDelete only prompts, and the caller is neither
            // answered nor enabled.
            child<QPushButton>(window, "btnDelete")->click(); // nothing typed yet
            QCOMPARE(p.lastText(), QStringLiteral("You must enter 'YES' in the Continue box before continuing."));
            QVERIFY(!caller->isEnabled());
            // Lowercase "yes" is accepted, so the confirmation ignores case.
            QTest::keyClicks(child<QLineEdit>(window, "txtConfirm"), QStringLiteral("yes"));
            child<QPushButton>(window, "btnDelete")->click();
        } else if (how == "no") {
            child<QPushButton>(window, "btnCancel")->click();
        } else {
            forms::close(window);
        }
        // The two test callers are separate types, so their recorded answers are read through the
        // matching cast.
        const QList<bool> answers = order ? qobject_cast<TestOrderEntry*>(caller)->answers
                                          : qobject_cast<TestShipmentEntry*>(caller)->answers;
        const bool enabledFirst = order ? qobject_cast<TestOrderEntry*>(caller)->enabledWhenAnswered
                                        : qobject_cast<TestShipmentEntry*>(caller)->enabledWhenAnswered;
        // Exactly one answer arrives, and the caller was enabled before it got that answer.
        QCOMPARE(answers, QList<bool>{answer});
        QVERIFY(enabledFirst);
        // The window is hidden, not destroyed, so the pointer can still be checked.
        QVERIFY(!window->isVisible());
    }

    // Order entry waits on the warning while shipping checks two customers: nobody is left disabled.
    void secondCallerNeverLeavesTheFirstDisabled()
    {
        fixture::invoice(QStringLiteral("Late Co"), today.addDays(-20), QStringLiteral("250"));
        fixture::customer(QStringLiteral("Slow Co"));
        fixture::invoice(QStringLiteral("Slow Co"), today.addDays(-20), QStringLiteral("80"));
        auto* order = startCheck<TestOrderEntry>(QStringLiteral("frmOrderEntry"), QStringLiteral("Late Co"),
                                                 parties::kOrderEntryCode);
        auto* window = forms::find<frmCustomerPastDue>();
        QVERIFY(window);

        // Good Co has nothing past due, so shipping is answered at once. Order entry's question,
        // still open in the window, stays unanswered.
        auto* ship = startCheck<TestShipmentEntry>(QStringLiteral("frmShipmentEntry"), QStringLiteral("Good Co"),
                                                   parties::kShipEntryCode);
        QCOMPARE(ship->answers, QList<bool>{true});
        QVERIFY(ship->isEnabled());
        QVERIFY(order->answers.isEmpty());
        QCOMPARE(window->waitingCustomer(), QStringLiteral("Late Co"));

        ship->setEnabled(false);
        // Slow Co is past due while the window still shows Late Co. Slow Co waits behind it and
        // does not replace it, because the caller differs.
        frmCustomerPastDue::CheckCustomer(QStringLiteral("Slow Co"), parties::kShipEntryCode);
        QCOMPARE(window->waitingCustomer(), QStringLiteral("Late Co"));
        // Cancelling answers order entry false. The window then stays up and moves on to Slow Co,
        // with shipping still disabled.
        child<QPushButton>(window, "btnCancel")->click();
        QCOMPARE(order->answers, QList<bool>{false});
        QVERIFY(order->isEnabled());
        QVERIFY(window->isVisible());
        QCOMPARE(child<QLabel>(window, "lblCustomerName")->text(), QStringLiteral("Slow Co"));
        QVERIFY(!ship->isEnabled());
        child<QLineEdit>(window, "txtConfirm")->setText(QStringLiteral("YES"));
        child<QPushButton>(window, "btnDelete")->click();
        // Shipping's second answer, for Slow Co, follows its earlier true for Good Co.
        QCOMPARE(ship->answers, (QList<bool>{true, true}));
        QVERIFY(ship->isEnabled());
        QVERIFY(!window->isVisible());
    }

    // The same caller asking again replaces its earlier question; closing lets every waiting caller go.
    void callerAskingAgainReplacesItsQuestion()
    {
        fixture::invoice(QStringLiteral("Late Co"), today.addDays(-20), QStringLiteral("250"));
        auto* order = startCheck<TestOrderEntry>(QStringLiteral("frmOrderEntry"), QStringLiteral("Late Co"),
                                                 parties::kOrderEntryCode);
        auto* window = forms::find<frmCustomerPastDue>();
        // Order entry asks again, this time about Good Co. The pending Late Co question gets no
        // answer of its own; only the new question's true is recorded, and the window hides.
        frmCustomerPastDue::CheckCustomer(QStringLiteral("Good Co"), parties::kOrderEntryCode);
        QCOMPARE(order->answers, QList<bool>{true});
        QVERIFY(!window->isVisible());

        // Asked again at once, the same window comes back for the new question.
        order->setEnabled(false);
        // The hidden window from before is reused for the new question, not opened again.
        frmCustomerPastDue::CheckCustomer(QStringLiteral("Late Co"), parties::kOrderEntryCode);
        QCOMPARE(forms::find<frmCustomerPastDue>(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->waitingCustomer(), QStringLiteral("Late Co"));
        QVERIFY(!order->isEnabled());
    }

    void failedCheckEnablesTheCallerAndSaysWhy()
    {
        ScriptedPrompter p;
        TestOrderEntry* order = nullptr;
        {
            // Payments is away only inside this block, so the check's query fails during
            // startCheck.
            fixture::TableAway away(QStringLiteral("Payments"));
            order = startCheck<TestOrderEntry>(QStringLiteral("frmOrderEntry"), QStringLiteral("Late Co"),
                                               parties::kOrderEntryCode);
        }
        // On failure the caller gets false, is re-enabled, and sees a prompt titled "Past Due
        // Check" that names the customer. No warning window opens.
        QCOMPARE(order->answers, QList<bool>{false});
        QVERIFY(order->isEnabled());
        QCOMPARE(p.lastTitle(), QStringLiteral("Past Due Check"));
        QVERIFY(p.lastText().contains(QStringLiteral("Late Co")));
        QVERIFY(!forms::find<frmCustomerPastDue>());
    }
};

INVDESK_TEST(PastDueTest)

#include "tst_pastdue.moc"
