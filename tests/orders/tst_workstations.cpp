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
#include "Schema.h"
#include "TestDb.h"
#include "Workstations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

using namespace orders;
using namespace ordfix;

namespace {

const char* const kWorkstationSwitch = "--order-as-second-workstation";

QString connectString()
{
    return testdb::connectString();
}

// The test on a database file of its own: the in-memory database of the SQLite run has no second
// connection. The in-memory database is made again afterwards.
class SqliteFile {
public:
    SqliteFile()
    {
        db::close();
        db::ConnectionSettings s;
        s.engine = db::Engine::SQLite;
        s.database = dir_.filePath(QStringLiteral("workstations.db"));
        db::open(s);
        schema::apply();
    }
    ~SqliteFile()
    {
        db::close();
        bool skip = false;
        testdb::open(&skip);
    }

private:
    QTemporaryDir dir_;
};

QProcess* startSecondWorkstation(const QString& what)
{
    auto* p = new QProcess;
    p->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWorkstationSwitch), connectString(), what});
    if (!p->waitForStarted(10000))
        return p;
    testdb::waitForAnotherWorkstationToWait(p); // it connects, builds its order and blocks on what this save holds
    return p;
}

} // namespace

// The second workstation: "new" saves a new order of 7 yards of Canvas at Main; a number edits that order,
// raising its Canvas line by 3. Exit 0 saved, 3 refused, 1 failed.
int runSecondWorkstation(int argc, char** argv)
{
    if (argc < 4)
        return 1;
    try {
        db::open(db::parseConnectString(QString::fromLocal8Bit(argv[2])));
        gUserName = QStringLiteral("second");
        gUserType = QStringLiteral("Admin");
        const QString what = QString::fromLocal8Bit(argv[3]);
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
        db::close();
        return r.outcome.ok ? 0 : 3;
    } catch (const db::DbError& e) {
        std::printf("%s\n", qPrintable(e.message()));
        return 1;
    }
}

bool isSecondWorkstation(int argc, char** argv)
{
    return argc > 1 && qstrcmp(argv[1], kWorkstationSwitch) == 0;
}

void ReservationTest::twoWorkstationsAtOnce()
{
    std::unique_ptr<SqliteFile> file;
    if (!testdb::isPostgres()) {
        file = std::make_unique<SqliteFile>();
        addStandardRows();
    }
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
