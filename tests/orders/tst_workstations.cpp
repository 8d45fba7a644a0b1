// Two workstations saving orders for the same item at once, on PostgreSQL and on one SQLite file: this test
// process and a second process of the same executable, each with its own connection, each running the real
// save. The first save holds its transaction open while the second starts, so the second waits on the shared
// stock row and then moves it on top: no reservation is lost.

#include "Db.h"
#include "MainMod.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderPricing.h"
#include "OrderSave.h"
#include "OrdersFixture.h"
#include "OrdersTests.h"
#include "SharedDatabase.h"
#include "TestDb.h"
#include "Workstations.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>

using namespace orders;
using namespace ordfix;

namespace {

const char* const kWorkstationSwitch = "--order-as-second-workstation";

// The second workstation: "new" saves a new order of 7 yards of Canvas at Main; a number edits that order,
// raising its Canvas line by 3. Exit 0 saved, 3 refused, 1 failed.
int secondWorkstation(const QStringList& task)
{
    const QString& what = task[0];
    OrderDraft d;
    if (what == QLatin1String("new")) {
        d = freshOrder();
        chooseItem(d, QStringLiteral("Canvas"), true);
        d.entry.qty = QStringLiteral("7");
        insertLine(d);
    } else {
        d = openOrder(what.toLongLong(), false);
        selectLine(d, 0);
        d.entry.qty = numberText(d.lines[0].number(Col::Qty) + 3);
        insertLine(d);
    }
    testdb::tellReady();
    const SaveResult r = saveOrder(d);
    std::printf("%s\n", qPrintable(r.outcome.text));
    return r.outcome.ok ? 0 : 3;
}

// It connects, builds its order and blocks on what this save holds.
QProcess* startSecondWorkstation(const QString& what)
{
    return testdb::startWaitingWorkstation(kWorkstationSwitch, {what});
}

} // namespace

INVDESK_TEST_WORKSTATION(kWorkstationSwitch, "second", "Admin", 1, secondWorkstation)

void ReservationTest::twoWorkstationsAtOnce()
{
    // The test on a database file of its own: the in-memory database of the SQLite run has no second connection.
    const testdb::SharedDatabase file(testdb::SharedDatabase::OnServer::Keep, addStandardRows);
    // Two new orders for Canvas at Main at once.
    std::unique_ptr<QProcess> second;
    qint64 mine = 0;
    {
        db::Transaction t;
        OrderDraft d = freshOrder();
        QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("5")));
        mine = save(d);
        second.reset(startSecondWorkstation(QStringLiteral("new")));
        QCOMPARE(second->state(), QProcess::Running); // waiting on this transaction
        t.commit();
    }
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 12.0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), 2);

    // Two workstations editing their orders of the same item at once: each moves by its own difference.
    const qint64 theirs = db::scalar(QStringLiteral("SELECT MAX(ID) FROM Orders")).toLongLong();
    {
        db::Transaction t;
        OrderDraft d = openOrder(mine, false);
        QVERIFY(changeQty(d, 0, QStringLiteral("9")));
        save(d);
        second.reset(startSecondWorkstation(QString::number(theirs)));
        t.commit();
    }
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 19.0); // 9 + 10
    QVERIFY(agreesWithRebuild());
}
