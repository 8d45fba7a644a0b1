// Two workstations shipping the same item at once, on PostgreSQL and on one SQLite file: this test process and a second process of
// the same executable, each with its own connection, each running the real save. The first save holds its
// transaction open while the second starts, so the second waits on the shared stock row and then posts on top.

#include "Db.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "SharedDatabase.h"
#include "ShipmentSave.h"
#include "ShipmentScans.h"
#include "ShippingFixture.h"
#include "ShippingTests.h"
#include "TestDb.h"
#include "Workstations.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>

using namespace shipping;
using namespace shipfix;

namespace {

const char* const kWorkstationSwitch = "--ship-as-second-workstation";

// The second workstation: ships the active scans of the order and says how it went (exit 0 saved, 3 refused).
int secondWorkstation(const QStringList& task)
{
    ShipmentDraft d = startShipment(task[0].toLongLong());
    loadScans(d);
    testdb::tellReady();
    const SaveResult r = saveShipment(d);
    std::printf("%s\n", qPrintable(r.outcome.text));
    return r.outcome.ok ? 0 : 3;
}

// Starts the second workstation shipping the scanned rolls of `order`; it connects, reads the order and blocks
// on the stock row this save holds.
QProcess* startSecondWorkstation(qint64 order)
{
    return testdb::startWaitingWorkstation(kWorkstationSwitch, {QString::number(order)});
}

} // namespace

INVDESK_TEST_WORKSTATION(kWorkstationSwitch, "second", "Admin", 1, secondWorkstation)

void SaveTest::twoWorkstationsAtOnce()
{
    const testdb::SharedDatabase file(testdb::SharedDatabase::OnServer::Keep, addStandardRows);
    const qint64 mine = addOrder();
    const qint64 theirs = addOrder();
    QList<qint64> rolls;
    for (int i = 0; i < 5; ++i)
        rolls << addRoll(QStringLiteral("Twill"), 100 + i);
    addScan(mine, 1, rolls[0]);
    addScan(mine, 1, rolls[1]);
    addScan(theirs, 1, rolls[2]);
    addScan(theirs, 1, rolls[3]);
    settleStock();
    const Figures before = figures(QStringLiteral("Twill"));
    QCOMPARE(before.spokenFor, 600.0);

    // Different rolls of the same item: both ship, nothing is lost.
    std::unique_ptr<QProcess> second;
    {
        db::Transaction t;
        ShipmentDraft d = startShipment(mine);
        loadScans(d);
        QVERIFY(saveShipment(d).outcome.ok);
        second.reset(startSecondWorkstation(theirs));
        QCOMPARE(second->state(), QProcess::Running); // waiting on this transaction
        t.commit();
    }
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitCode(), 0);
    const Figures after = figures(QStringLiteral("Twill"));
    QCOMPARE(after.quantity, before.quantity - 100 - 101 - 102 - 103);
    QCOMPARE(after.spokenFor, before.spokenFor - 100 - 101 - 102 - 103);
    RecomputeInventoryNumbers();
    QCOMPARE(figures(QStringLiteral("Twill")).quantity, after.quantity);
    QCOMPARE(figures(QStringLiteral("Twill")).spokenFor, after.spokenFor);

    // The same roll: the second workstation is refused once the first has shipped it.
    const qint64 third = addOrder();
    const qint64 fourth = addOrder();
    addScan(third, 1, rolls[4]);
    addScan(fourth, 1, rolls[4]);
    settleStock();
    qint64 shipped = 0;
    {
        db::Transaction t;
        ShipmentDraft d = startShipment(third);
        loadScans(d);
        const SaveResult r = saveShipment(d);
        QVERIFY(r.outcome.ok);
        shipped = r.shipmentId;
        second.reset(startSecondWorkstation(fourth));
        t.commit();
    }
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitCode(), 3);
    QCOMPARE(QString::fromLocal8Bit(second->readAllStandardOutput()).trimmed(), kRollTaken.arg(rolls[4]).arg(shipped));
    QCOMPARE(value(QStringLiteral("SELECT ShipmentID FROM RollSN WHERE ID = ?"), {rolls[4]}).toLongLong(), shipped);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment WHERE OrderID = ?"), {fourth}), 0);
    const Figures settled = figures(QStringLiteral("Twill"));
    RecomputeInventoryNumbers();
    QCOMPARE(figures(QStringLiteral("Twill")).quantity, settled.quantity);
    QCOMPARE(figures(QStringLiteral("Twill")).spokenFor, settled.spokenFor);
}
