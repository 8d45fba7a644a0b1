// Several workstations on one database (a SQLite file, or the PostgreSQL server directly or through ODBC),
// each saving a seeded random mix of orders, order changes, voids, shipments of scanned rolls, purchase order
// receipts and changes, roll splits, edits and deletes through the program's rules. Afterwards every stock
// figure, every order line's shipped yards and every purchase order line's received yards must be what the
// documents say, recomputed here from the source rows, and no row may contradict another. No save may fail;
// refusals are counted with their messages.
//
// Size: 4 workstations x 150 operations; INVDESK_MIX_WORKERS, INVDESK_MIX_OPS, INVDESK_MIX_SEED and
// INVDESK_MIX_PAUSE_MS change it (e.g. 8 and 500).

#include "Db.h"
#include "SharedDatabase.h"
#include "TestDb.h"
#include "WorkstationMix.h"

#include <QtTest>

#include <cstdio>
#include <memory>

class WorkstationsMixTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Several processes need a database file: the in-memory database of the SQLite run has no second connection.
        shared_ = std::make_unique<testdb::SharedDatabase>(testdb::SharedDatabase::OnServer::Empty);
    }

    void everyFigureFollowsTheDocuments()
    {
        mix::seedFixture();
        const mix::Findings before = mix::check();
        QVERIFY2(before.empty(), qPrintable(QStringLiteral("the fixture itself: ") + before.report()));

        const mix::Settings s = mix::settingsFromEnvironment(mix::Settings{});
        std::printf("%d workstations x %d operations on %s (seed %u)\n", s.workers, s.operations,
                    qPrintable(testdb::engineName()), s.seed);
        const mix::Run run = mix::runWorkstations(testdb::connectString(), s);
        std::printf("%.1f s, %.1f saves/s\n%s", run.seconds, run.tally.saves() / run.seconds, qPrintable(run.tally.report()));
        const mix::Findings after = mix::check();
        std::printf("%s", qPrintable(after.report()));
        std::fflush(stdout);

        QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join(QLatin1Char('\n'))));
        QCOMPARE(run.tally.failures(), 0);
        QVERIFY(run.tally.saves() > 0);
        QVERIFY2(after.empty(), qPrintable(after.report()));
    }

private:
    std::unique_ptr<testdb::SharedDatabase> shared_;
};

INVDESK_TEST(WorkstationsMixTest)
#include "tst_workstations_mix.moc"
