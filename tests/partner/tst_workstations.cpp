// Two workstations importing partner files at once, on PostgreSQL and on one SQLite file: this test process
// and second processes of the same executable, each with its own connection, each running the real import.
// No order is imported twice, none is lost, and the reservations add up to what the rebuild computes.

#include "Db.h"
#include "HoldingWriter.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "PartnerFixture.h"
#include "PartnerImport.h"
#include "Rows.h"
#include "SharedDatabase.h"
#include "TestDb.h"
#include "Workstations.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <memory>

using fixture::count;

namespace {

const char* const kSwitch = "--import-as-workstation";
const QDate kToday(2026, 3, 5);

// A workstation importing one sample file once the go file exists.
std::unique_ptr<QProcess> startWorkstation(const QString& go, const QString& sampleFile)
{
    return std::unique_ptr<QProcess>(
        testdb::startWorkstation(kSwitch, testdb::connectString(), {go, sampleFile}, QProcess::MergedChannels));
}

// What a finished workstation printed last: "created N skipped M".
QString finished(QProcess& p)
{
    if (!p.waitForFinished(60000))
        return QStringLiteral("still running");
    const QString out = QString::fromLocal8Bit(p.readAll()).trimmed().split('\n').last();
    return p.exitCode() == 0 ? out : QStringLiteral("exit %1: %2").arg(p.exitCode()).arg(out);
}

std::pair<int, int> createdSkipped(const QString& printed)
{
    const QStringList w = printed.split(' ');
    return {w.value(1).toInt(), w.value(3).toInt()};
}

void goAhead(const QString& go)
{
    QFile f(go);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Words: go file, sample file. Tells it is ready once it has read the file, imports when the go file appears,
// prints "created N skipped M"; exit 0, or 1 on failure.
int importWorkstation(const QStringList& task)
{
    const QByteArray file = partnerfix::sample(task[1]);
    const QString& go = task[0];
    testdb::tellReady();
    for (int i = 0; i < 4000 && !QFile::exists(go); ++i)
        QThread::msleep(5);
    const partner::ImportResult r = partner::importOrders(file, {}, kToday);
    std::printf("created %d skipped %d\n", r.created, r.skipped);
    return 0;
}

} // namespace

INVDESK_TEST_WORKSTATION(kSwitch, "other", "Admin", 2, importWorkstation)

class WorkstationsTest : public QObject {
    Q_OBJECT
private slots:
    // Two workstations start their imports at the same moment. Between them every order of both files is
    // created exactly once; the one that comes second skips what the first created.
    void importsAtOnce_data()
    {
        QTest::addColumn<QString>("fileA");
        QTest::addColumn<QString>("fileB");
        QTest::addColumn<QStringList>("orders"); // every order number once
        QTest::addColumn<int>("skipped");        // by both together
        QTest::addColumn<double>("canvas");      // SpokenFor at KVL - MS
        QTest::addColumn<double>("twill");
        const QString sample = QStringLiteral("Ostrel_to_vendor_sample.csv");
        QTest::newRow("one day's file on both") << sample << sample << QStringList{"7001", "7002", "7003"} << 3 << 10.0 << 5.0;
        QTest::newRow("the file and its re-sent copy")
            << sample << QStringLiteral("Ostrel_to_vendor_resent.csv") << QStringList{"7001", "7002", "7003", "7004"} << 1
            << 10.0 << 10.0;
    }
    void importsAtOnce()
    {
        QFETCH(QString, fileA);
        QFETCH(QString, fileB);
        QFETCH(QStringList, orders);
        QFETCH(int, skipped);
        QFETCH(double, canvas);
        QFETCH(double, twill);
        testdb::SharedDatabase shared;
        testdb::reset();
        partnerfix::addStandardRows();
        QTemporaryDir dir;
        const QString go = dir.filePath(QStringLiteral("go"));
        const auto a = startWorkstation(go, fileA);
        const auto b = startWorkstation(go, fileB);
        QVERIFY(a->waitForStarted(10000) && b->waitForStarted(10000));
        QVERIFY(testdb::waitForReady(a.get()) && testdb::waitForReady(b.get())); // both connected, files read
        goAhead(go);
        const QString printedA = finished(*a);
        const QString printedB = finished(*b);
        QVERIFY2(printedA.startsWith(QLatin1String("created")), qPrintable(printedA));
        QVERIFY2(printedB.startsWith(QLatin1String("created")), qPrintable(printedB));
        const auto [createdA, skippedA] = createdSkipped(printedA);
        const auto [createdB, skippedB] = createdSkipped(printedB);
        QCOMPARE(createdA + createdB, int(orders.size()));
        QCOMPARE(skippedA + skippedB, skipped);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), int(orders.size()));
        for (const QString& number : orders)
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders WHERE OrderNumber = ?"), {number}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM OrderItems WHERE OrderID NOT IN (SELECT ID FROM Orders)")), 0);
        QCOMPARE(partnerfix::spokenFor("Canvas"), canvas);
        QCOMPARE(partnerfix::spokenFor("Twill"), twill);
        RecomputeInventoryNumbers();
        QCOMPARE(partnerfix::spokenFor("Canvas"), canvas);
        QCOMPARE(partnerfix::spokenFor("Twill"), twill);
    }

    // This workstation's import holds its transaction open while another imports the same file: the other
    // waits for it, then finds every order and creates none.
    void secondWaitsForTheFirst()
    {
        testdb::SharedDatabase shared;
        testdb::reset();
        partnerfix::addStandardRows();
        QTemporaryDir dir;
        const QString go = dir.filePath(QStringLiteral("go"));
        std::unique_ptr<QProcess> other;
        {
            db::Transaction tx;
            const partner::ImportResult mine =
                partner::importOrders(partnerfix::sample(QStringLiteral("Ostrel_to_vendor_sample.csv")), {}, kToday);
            QCOMPARE(mine.created, 3);
            other = startWorkstation(go, QStringLiteral("Ostrel_to_vendor_sample.csv"));
            QVERIFY(other->waitForStarted(10000));
            goAhead(go);
            QVERIFY(testdb::waitForAnotherWorkstationToWait(other.get())); // on this import's lock
            QCOMPARE(other->state(), QProcess::Running);
            tx.commit();
        }
        QCOMPARE(finished(*other), QStringLiteral("created 0 skipped 3"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 3);
        QCOMPARE(partnerfix::spokenFor("Canvas"), 10.0);
    }
};

INVDESK_TEST(WorkstationsTest)
#include "tst_workstations.moc"
