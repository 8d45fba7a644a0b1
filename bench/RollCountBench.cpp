// Roll count reconciliation on the decade database (2,000,000 rolls): a count of 20,000 rolls at one
// location, 1 in 100 not found, closed through "Adjust Inventory Roll" as a user does it: "Load Items",
// "Load Scans", then the save: the deletions, their journal and the rebuild of the inventory figures, one
// transaction. The rebuild is also timed on its own, run by itself after each round.
//
//   bench_roll_count [--db FILE] [--scale F] [--regenerate] [--rounds N]
//
// Build it in Release for figures that mean something:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_roll_count
//   QT_QPA_PLATFORM=offscreen build-release/bench/bench_roll_count

#include "BenchDatabase.h"
#include "BenchRun.h"
#include "Db.h"
#include "GenerateOrders.h"
#include "GenerateRolls.h"
#include "Grid.h"
#include "InventoryRebuild.h"
#include "RollCountReconcile.h"
#include "frmInventoryAdjustmentNew.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kHall = QStringLiteral("Count Hall");
constexpr int kCountRolls = 20000;
constexpr int kMissingEvery = 100;

// Puts the count back as it was before a round's save: the rolls it deleted on hand again, its journal gone.
void undoRound()
{
    db::Transaction t;
    db::execute(QStringLiteral("UPDATE RollSN SET Deleted = 0, DeletedDate = NULL, DeletedBy = NULL "
                               "WHERE Location = ? AND DeletedBy = 'bench'"),
                {kHall});
    db::execute(QStringLiteral("DELETE FROM Adjustments WHERE Notes LIKE 'Bench count SN: %'"));
    t.commit();
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-rollcount.db", 5, "--rounds");
    const auto fill = [&] {
        bench::generate(bench::Volume().scaled(o.scale));
        bench::fillRollTexts();
        bench::prepareCount(kHall, static_cast<int>(kCountRolls * std::min(1.0, o.scale * 10)), kMissingEvery, 25);
        RecomputeInventoryNumbers();
    };
    return bench::onGenerated(o, fill, [&] {
        bench::signInAdmin();
        std::printf("Database: %lld rolls; %lld on hand at %s, %lld count scans\n",
                    bench::count("RollSN"),
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Location = ? AND Deleted = 0"), {kHall})
                        .toLongLong(),
                    qPrintable(kHall),
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM InventoryCountRoll WHERE Deleted = 0")).toLongLong());

        frmInventoryAdjustmentNew form;
        form.resize(1300, 700);
        form.show();
        auto* location = form.findChild<QComboBox*>(QStringLiteral("cmbLocation"));
        auto* grid = form.findChild<Grid*>(QStringLiteral("vsfgItems"));
        std::vector<double> load, scans, save, rebuild, total;
        int listed = 0;
        int deleted = 0;
        for (int round = 0; round < o.runs; ++round) {
            undoRound();
            location->setCurrentIndex(location->findText(kHall));
            const qint64 t0 = bench::nowNs();
            form.btnLoad_Click();
            const qint64 t1 = bench::nowNs();
            form.btnLoadBCInventoryCount_Click();
            const qint64 t2 = bench::nowNs();
            listed = grid->rowCount();
            QList<qint64> unticked;
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->text(r, rolls::CountColumn::Scanned).isEmpty())
                    unticked << grid->text(r, rolls::CountColumn::SN).toLongLong();
            rolls::CountResult result;
            rolls::RollCountReconcile::save(kHall, QDate::currentDate(), QStringLiteral("Bench count"), unticked, {},
                                            &result);
            const qint64 t3 = bench::nowNs();
            RecomputeInventoryNumbers(); // the rebuild alone, for comparison: it changes nothing now
            const qint64 t4 = bench::nowNs();
            deleted = result.deleted;
            load.push_back((t1 - t0) / 1e9);
            scans.push_back((t2 - t1) / 1e9);
            save.push_back((t3 - t2) / 1e9);
            rebuild.push_back((t4 - t3) / 1e9);
            total.push_back((t3 - t0) / 1e9);
            form.ClearForm();
        }
        std::printf("\nCount of %d rolls at one location, %d not found (median of %d rounds):\n", listed, deleted, o.runs);
        std::printf("  Load Items (list into the grid)      %8.3f s\n", bench::median(load));
        std::printf("  Load Scans (match and tick)          %8.3f s\n", bench::median(scans));
        std::printf("  Save: deletions, journal, rebuild    %8.3f s  (one transaction)\n", bench::median(save));
        std::printf("  reconciliation, all three            %8.3f s\n", bench::median(total));
        std::printf("  of which the rebuild of every figure %8.3f s  (Rebuild Inventory Numbers alone, whole database)\n",
                    bench::median(rebuild));
        undoRound();
    });
}
