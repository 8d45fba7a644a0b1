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
#include "BenchRun.h"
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

#include <cstdio>
#include <vector>

namespace {

// The browser's query run bare: prepared, bound, every value of every row read; the elapsed time from the
// statement's run, the processor time with the building of its text. Its rows.
int bareQuery(const rolls::RollSearch& s, bench::Timing& timing)
{
    const double c0 = bench::cpuNow();
    QVariantList values;
    const QString sql = rolls::RollBrowser::query(s, &values);
    const bench::Mark run{c0, bench::nowNs()};
    const int rows = bench::bareRows(sql, values);
    timing.add(run);
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-rolls.db");
    const auto fill = [&] {
        bench::generate(bench::Volume().scaled(o.scale));
        bench::fillRollTexts();
    };
    return bench::onGenerated(o, fill, [&] {
        gUserName = QStringLiteral("ann");
        std::printf("Database: %lld rolls, %lld items\n", bench::count("RollSN"), bench::count("Item"));

        // The browser as a user opens it, with an item chosen and "Only Show Rolls with Qty" ticked.
        frmRollNavigator form;
        form.resize(1500, 700);
        form.show();
        auto* item = form.findChild<QComboBox*>(QStringLiteral("cmbItem"));
        auto* grid = form.findChild<Grid*>(QStringLiteral("vsfgItems"));
        const int itemCount = item->count();
        constexpr int kRuns = 61;
        bench::Timing bare, search;
        int rows = 0;
        for (int run = 0; run < kRuns; ++run) {
            const int index = (run * 197 + 11) % itemCount; // a different item each run, the same for both
            item->setCurrentIndex(index);
            rolls::RollSearch s;
            s.itemId = form.findChild<QComboBox*>(QStringLiteral("cmbItemID"))->itemText(index).toInt();
            rows = bareQuery(s, bare);
            search.time([&] { form.btnSearch_Click(); });
            if (grid->rowCount() != rows)
                throw std::runtime_error("the grid and the bare query disagree");
        }
        std::printf("\nRoll browser, one item's rolls (%d rows in the last run; median of %d items):\n", rows, kRuns);
        std::printf("                      elapsed     processor\n");
        std::printf("  bare query          %8.2f ms  %8.2f ms\n", bare.ms(), bare.cpuMs());
        std::printf("  search into grid    %8.2f ms  %8.2f ms  (%.2fx the bare query in processor time; goal 1.5x)\n",
                    search.ms(), search.cpuMs(), bench::median(search.cpu) / bench::median(bare.cpu));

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
    });
}
