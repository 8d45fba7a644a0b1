// Roll browser benchmark on the decade database (2,000,000 rolls, 5,000 items): the roll navigator's
// search for one item's rolls, filled into its grid, beside the bare query it runs; and 1,000 roll labels
// printed to a file printer.
//
//   bench_roll_browser [--db FILE] [--scale F] [--regenerate]
//
// Build it in Release for figures that mean something:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_roll_browser
//   QT_QPA_PLATFORM=offscreen build-release/bench/bench_roll_browser

#include "BenchDatabase.h"
#include "Db.h"
#include "GenerateOrders.h"
#include "GenerateRolls.h"
#include "Grid.h"
#include "MainMod.h"
#include "RollBrowser.h"
#include "RollLabel.h"
#include "frmRollNavigator.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <vector>

namespace {

struct Options {
    QString database = QDir(QDir::tempPath()).filePath(QStringLiteral("invdesk-bench-rolls.db"));
    double scale = 1.0;
    bool regenerate = false;
};

Options parse(const QStringList& args)
{
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--db") && i + 1 < args.size())
            o.database = args[++i];
        else if (a == QLatin1String("--scale") && i + 1 < args.size())
            o.scale = args[++i].toDouble();
        else if (a == QLatin1String("--regenerate"))
            o.regenerate = true;
        else {
            std::fprintf(stderr, "usage: %s [--db FILE] [--scale F] [--regenerate]\n", qPrintable(args[0]));
            std::exit(2);
        }
    }
    return o;
}

// Processor time of this thread, in seconds: what the work itself cost, whatever else the machine runs.
double cpuNow()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The browser's query run bare: prepared, bound, every value of every row read.
double bareQuery(const rolls::RollSearch& s, int* rows, double* cpu)
{
    const double c0 = cpuNow();
    QVariantList values;
    const QString sql = db::dialect().translate(rolls::RollBrowser::query(s, &values));
    const qint64 t = bench::nowNs();
    QSqlQuery q(db::connection());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    int n = 0;
    const int columns = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            q.value(c);
        ++n;
    }
    *rows = n;
    *cpu = cpuNow() - c0;
    return bench::seconds(t);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Options o = parse(QCoreApplication::arguments());
    try {
        if (o.regenerate || !QFile::exists(o.database)) {
            for (const char* suffix : {"", "-journal", "-wal", "-shm"})
                QFile::remove(o.database + QLatin1String(suffix));
            std::printf("Generating %s ...\n", qPrintable(o.database));
            const qint64 t = bench::nowNs();
            bench::openSqlite(o.database);
            {
                QSqlQuery q(db::connection());
                q.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
                q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            }
            bench::generate(bench::Volume().scaled(o.scale));
            bench::fillRollTexts();
            db::execute(QStringLiteral("ANALYZE"));
            db::close();
            std::printf("  generated in %.1f s\n", bench::seconds(t));
        }
        bench::openSqlite(o.database);
        gUserName = QStringLiteral("ann");
        std::printf("Database: %lld rolls, %lld items\n",
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM RollSN")).toLongLong(),
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM Item")).toLongLong());

        // The browser as a user opens it, with an item chosen and "Only Show Rolls with Qty" ticked.
        frmRollNavigator form;
        form.resize(1500, 700);
        form.show();
        auto* item = form.findChild<QComboBox*>(QStringLiteral("cmbItem"));
        auto* grid = form.findChild<Grid*>(QStringLiteral("vsfgItems"));
        const int itemCount = item->count();
        constexpr int kRuns = 61;
        std::vector<double> bare, fill, bareCpu, fillCpu;
        int rows = 0;
        for (int run = 0; run < kRuns; ++run) {
            const int index = (run * 197 + 11) % itemCount; // a different item each run, the same for both
            item->setCurrentIndex(index);
            rolls::RollSearch s;
            s.itemId = form.findChild<QComboBox*>(QStringLiteral("cmbItemID"))->itemText(index).toInt();
            double cpu = 0;
            bare.push_back(bareQuery(s, &rows, &cpu));
            bareCpu.push_back(cpu);
            const double c0 = cpuNow();
            const qint64 t = bench::nowNs();
            form.btnSearch_Click();
            fill.push_back(bench::seconds(t));
            fillCpu.push_back(cpuNow() - c0);
            if (grid->rowCount() != rows)
                throw std::runtime_error("the grid and the bare query disagree");
        }
        std::printf("\nRoll browser, one item's rolls (%d rows in the last run; median of %d items):\n", rows, kRuns);
        std::printf("                      elapsed     processor\n");
        std::printf("  bare query          %8.2f ms  %8.2f ms\n", median(bare) * 1000, median(bareCpu) * 1000);
        std::printf("  search into grid    %8.2f ms  %8.2f ms  (%.2fx the bare query in processor time; goal 1.5x)\n",
                    median(fill) * 1000, median(fillCpu) * 1000, median(fillCpu) / median(bareCpu));

        // 1,000 labels, one job each, to a file printer.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("labels.zpl"));
        gLabelPrinterName = QStringLiteral("file:") + path;
        const qint64 t = bench::nowNs();
        int sent = 0;
        for (qint64 id = 1000; id < 2000; ++id)
            sent += rolls::PrintRollLabel(QString::number(id)) ? 1 : 0;
        const double labels = bench::seconds(t);
        std::printf("\n1,000 roll labels to a file printer: %.3f s (%d sent, %lld bytes; goal under 1 s)\n", labels, sent,
                    static_cast<long long>(QFileInfo(path).size()));
        db::close();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "database error: %s\n%s\n", qPrintable(e.message()), qPrintable(e.sql()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}
