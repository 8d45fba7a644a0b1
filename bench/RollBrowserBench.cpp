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
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

// The browser's query run bare: prepared, bound, every value of every row read.
double bareQuery(const rolls::RollSearch& s, int* rows, double* cpu)
{
    const double c0 = bench::cpuNow();
    QVariantList values;
    const QString sql = rolls::RollBrowser::query(s, &values);
    const qint64 t = bench::nowNs();
    *rows = bench::bareRows(sql, values);
    *cpu = bench::cpuNow() - c0;
    return bench::seconds(t);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-rolls.db");
    try {
        bench::ensureGenerated(o, [&] {
            bench::generate(bench::Volume().scaled(o.scale));
            bench::fillRollTexts();
        });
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
            const double c0 = bench::cpuNow();
            const qint64 t = bench::nowNs();
            form.btnSearch_Click();
            fill.push_back(bench::seconds(t));
            fillCpu.push_back(bench::cpuNow() - c0);
            if (grid->rowCount() != rows)
                throw std::runtime_error("the grid and the bare query disagree");
        }
        std::printf("\nRoll browser, one item's rolls (%d rows in the last run; median of %d items):\n", rows, kRuns);
        std::printf("                      elapsed     processor\n");
        std::printf("  bare query          %8.2f ms  %8.2f ms\n", bench::median(bare) * 1000, bench::median(bareCpu) * 1000);
        std::printf("  search into grid    %8.2f ms  %8.2f ms  (%.2fx the bare query in processor time; goal 1.5x)\n",
                    bench::median(fill) * 1000, bench::median(fillCpu) * 1000, bench::median(fillCpu) / bench::median(bareCpu));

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
