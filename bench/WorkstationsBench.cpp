// Saves per second with several workstations at once: the workstations of the several-workstation test
// (tests/mix/WorkstationMix.h), each a process of this executable saving its seeded mix of orders, order
// changes, voids, shipments of scanned rolls, purchase order receipts and changes, roll splits, edits and
// deletes through the program's rules, on one SQLite file and on the PostgreSQL test server (directly and
// through ODBC). Each engine starts from the test's small fixture; the workstations save without pausing.
// Every save done counts (refusals do not); after the run the figures are checked against the documents as
// the test checks them, and what differs is counted.
//
//   bench_workstations [--workers N] [--ops N] [--pause MS] [--seed S] [--engines sqlite,postgresql,odbc]
//
// Defaults: 8 workstations x 300 operations, no pause, every engine (the server ones when INVDESK_TEST_PG
// names a PostgreSQL server, as for the tests).

#include "BenchDatabase.h"
#include "Db.h"
#include "TestDb.h"
#include "WorkstationMix.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

namespace {

// The engine's database, empty with the schema applied; false when the engine cannot be reached.
bool openEngine(const QString& engine, const QTemporaryDir& dir)
{
    if (engine == QLatin1String("sqlite")) {
        bench::openSqlite(dir.filePath(QStringLiteral("workstations.db")));
        return true;
    }
    qputenv("INVDESK_TEST_ENGINE", engine.toUtf8());
    bool skip = false;
    return testdb::open(&skip);
}

void closeEngine(const QString& engine, const QTemporaryDir& dir)
{
    if (engine == QLatin1String("sqlite")) {
        db::close();
        bench::removeDatabase(dir.filePath(QStringLiteral("workstations.db")));
        return;
    }
    testdb::close();
}

QString connectString(const QString& engine)
{
    if (engine == QLatin1String("sqlite"))
        return QStringLiteral("Driver=SQLite;Database=%1;").arg(db::connection().databaseName());
    return testdb::connectString();
}

void usage()
{
    std::fprintf(stderr, "usage: bench_workstations [--workers N] [--ops N] [--pause MS] [--seed S] "
                         "[--engines sqlite,postgresql,odbc]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    if (mix::isWorker(argc, argv)) {
        QCoreApplication app(argc, argv);
        return mix::workerMain(argc, argv);
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    mix::Settings s;
    s.workers = 8;
    s.operations = 300;
    s.pauseMs = 0;
    QStringList engines{QStringLiteral("sqlite")};
    if (!qEnvironmentVariable("INVDESK_TEST_PG").isEmpty())
        engines << QStringLiteral("postgresql") << QStringLiteral("odbc");
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString flag = args[i];
        if (i + 1 >= args.size())
            usage();
        const QString value = args[++i];
        bool ok = true;
        if (flag == QLatin1String("--workers"))
            s.workers = value.toInt(&ok);
        else if (flag == QLatin1String("--ops"))
            s.operations = value.toInt(&ok);
        else if (flag == QLatin1String("--pause"))
            s.pauseMs = value.toInt(&ok);
        else if (flag == QLatin1String("--seed"))
            s.seed = value.toUInt(&ok);
        else if (flag == QLatin1String("--engines"))
            engines = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else
            usage();
        if (!ok)
            usage();
    }
    std::printf("%d workstations x %d operations, pause up to %d ms, seed %u\n", s.workers, s.operations, s.pauseMs, s.seed);
    int rc = 0;
    for (const QString& engine : engines) {
        QTemporaryDir dir;
        try {
            if (!openEngine(engine, dir)) {
                std::printf("%-10s skipped: no database\n", qPrintable(engine));
                continue;
            }
            mix::seedFixture();
            const mix::Run run = mix::runWorkstations(connectString(engine), s);
            const mix::Findings found = mix::check();
            std::printf("%-10s %6.1f saves/s   %5d saves in %6.1f s   %4d refusals   %3d failures   "
                        "%3d figures differ   %3d rows contradict\n",
                        qPrintable(engine), run.tally.saves() / run.seconds, run.tally.saves(), run.seconds,
                        run.tally.refusals(), run.tally.failures(), static_cast<int>(found.figures.size()),
                        static_cast<int>(found.contradictions.size()));
            for (const QString& p : run.problems)
                std::printf("           %s\n", qPrintable(p));
            for (auto it = run.tally.kinds.begin(); it != run.tally.kinds.end(); ++it)
                for (const QString& f : it->failures)
                    std::printf("           failed %s: %s\n", qPrintable(it.key()), qPrintable(f));
            if (!run.problems.isEmpty())
                rc = 1;
            closeEngine(engine, dir);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(engine), e.what());
            rc = 1;
        }
    }
    return rc;
}
