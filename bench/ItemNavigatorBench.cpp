// Item inquiry benchmark on the decade database (5,000 items, 2,000,000 rolls, 1,000,000 order lines and
// 4,000,000 journal rows of every tag): the item navigator's Find without a filter, filled into its grid and
// painted, and a change of row in each navigator filling its three grids, beside the bare SQL of the same
// queries.
//
//   bench_item_navigator [--db FILE] [--scale F] [--regenerate] [--runs N]
//
// Build it in Release for figures that mean something:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_item_navigator
//   build-release/bench/bench_item_navigator

#include "BenchDatabase.h"
#include "BenchRun.h"
#include "Db.h"
#include "GenerateJournal.h"
#include "GenerateOrders.h"
#include "GenerateSales.h"
#include "Grid.h"
#include "ItemInquiry.h"
#include "MainMod.h"
#include "StockArea.h"
#include "frmItemHistoryNavigator.h"
#include "frmItemNavigator.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using inquiry::ItemInquiry;

namespace {

using QueryOf = QString (*)(QVariantList*, qint64);

// The bare queries of one row change: the three of the navigator's tabs. Their rows together.
int bareRowChange(const std::vector<QueryOf>& queries, qint64 itemId)
{
    int n = 0;
    for (QueryOf query : queries) {
        QVariantList values;
        const QString sql = query(&values, itemId);
        n += bench::bareRows(sql, values);
    }
    return n;
}

using bench::Timing;

void line(const char* what, const Timing& t, const char* note = "")
{
    std::printf("  %-32s %9.2f ms %9.2f ms %9.2f ms  %s\n", what, t.ms(), t.cpuMs(), t.slowestMs(), note);
}

// "(<n>x the bare <what> in processor time; goal 1.5x)": the program's work against the bare SQL.
std::string ratioNote(const Timing& work, const Timing& bare, const char* what)
{
    char note[96];
    std::snprintf(note, sizeof note, "(%.2fx the bare %s in processor time; goal 1.5x)",
                  bench::median(work.cpu) / bench::median(bare.cpu), what);
    return note;
}

// Find in one navigator: the bare stock query, the rows with their summary rows without a grid, the grid
// filled, the first rows painted.
struct FindTimings {
    Timing bare, rules, fill, paint;
};

void printFind(const FindTimings& t)
{
    line("bare stock query", t.bare);
    line("rows and summary rows, no grid", t.rules);
    line("Find into the grid", t.fill, ratioNote(t.fill, t.bare, "query").c_str());
    line("first stock rows on screen", t.paint, "(goal under 300 ms)");
}

// A row change in one navigator: the bare queries of its three tabs, the three grids filled, the shown tab
// painted.
struct RowChangeTimings {
    Timing bare, change, paint;
};

void printRowChange(const RowChangeTimings& t)
{
    line("bare queries of the three tabs", t.bare);
    line("three grids filled", t.change, ratioNote(t.change, t.bare, "queries").c_str());
    line("shown tab painted", t.paint, "(goal under 100 ms)");
}

// The first row of each item in the stock grid (its summary row), spread over the grid: `count` of them.
std::vector<int> itemRows(const StockArea* area, int count)
{
    std::vector<int> all;
    qint64 last = -1;
    for (int r = 0; r < area->vsfgItems->rowCount(); ++r) {
        const qint64 id = area->itemIdOf(r);
        if (id != last)
            all.push_back(r);
        last = id;
    }
    std::vector<int> picked;
    for (int k = 0; k < count && !all.empty(); ++k)
        picked.push_back(all[static_cast<size_t>((static_cast<qint64>(k) * 7919 + 13) % static_cast<qint64>(all.size()))]);
    return picked;
}

// Find without a filter in a navigator's stock area: the bare stock query, the grid filled, the first rows
// painted. Returns the grid's rows.
int timeFind(StockArea* area, inquiry::StockKind kind, int runs, FindTimings& t)
{
    int rows = 0;
    for (int run = 0; run < runs; ++run) {
        QVariantList values;
        const QString sql = ItemInquiry::stockQuery({}, kind, &values);
        t.bare.time([&] { rows = bench::bareRows(sql, values); });
        t.rules.time([&] { ItemInquiry::withSummaries(ItemInquiry::stockRows({}, kind), kind); });
        const bench::Mark start;
        area->UpdateItemGrid();
        t.fill.add(start);
        area->vsfgItems->viewport()->repaint();
        t.paint.add(start);
        int shown = 0;
        for (int r = 0; r < area->vsfgItems->rowCount(); ++r)
            shown += area->vsfgItems->isSummaryRow(r) ? 0 : 1;
        if (shown != rows)
            throw std::runtime_error("the stock grid and the bare query disagree");
    }
    return rows;
}

// A row change in a navigator: moving to the summary row of another item fills the three tab grids. Beside
// the bare queries of the three tabs. Returns the rows of the three grids over all runs.
int timeRowChange(StockArea* area, const std::vector<Grid*>& grids, const std::vector<QueryOf>& queries, int runs,
                  RowChangeTimings& t)
{
    int total = 0;
    area->vsfgItems->selectRow(-1);
    for (int row : itemRows(area, runs)) {
        const qint64 id = area->itemIdOf(row);
        int n = 0;
        t.bare.time([&] { n = bareRowChange(queries, id); });
        const bench::Mark start;
        area->vsfgItems->selectRow(row);
        t.change.add(start);
        for (Grid* g : grids)
            if (g->isVisible())
                g->viewport()->repaint();
        t.paint.add(start);
        int shown = 0;
        for (Grid* g : grids)
            shown += g->rowCount();
        if (shown != n)
            throw std::runtime_error("the tab grids and the bare queries disagree");
        total += n;
    }
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-item-navigator.db", 15);
    const auto fill = [&] {
        const bench::Volume v = bench::Volume().scaled(o.scale);
        bench::generate(v);
        bench::generateSales(v);
        bench::generateJournal(v, std::max<qint64>(1, std::llround(static_cast<double>(bench::kJournalRows) * o.scale)));
    };
    return bench::onGenerated(o, fill, [&] {
        bench::signInAdmin();
        gAccessDate = QStringLiteral("1/1/2000");
        std::printf("Database: %lld items, %lld stock rows, %lld rolls, %lld order lines, %lld journal rows\n",
                    bench::count("Item"), bench::count("ItemLocation"), bench::count("RollSN"),
                    bench::count("OrderItems"), bench::count("Adjustments"));

        frmItemNavigator nav;
        nav.resize(1250, 800);
        nav.show();
        frmItemHistoryNavigator history;
        history.resize(1250, 800);
        history.show();
        QApplication::processEvents();

        std::printf("\nMedian of %d runs                   elapsed     processor   slowest elapsed\n", o.runs);
        FindTimings navFind;
        const int stockRows = timeFind(nav.stock(), inquiry::StockKind::Navigator, o.runs, navFind);
        std::printf("Item Navigator, Find without a filter (%d stock rows, %d grid rows with the summary rows):\n",
                    stockRows, nav.stock()->vsfgItems->rowCount());
        printFind(navFind);

        FindTimings historyFind;
        const int historyRows = timeFind(history.stock(), inquiry::StockKind::History, o.runs, historyFind);
        std::printf("Item History Navigator, Find without a filter (%d stock rows):\n", historyRows);
        printFind(historyFind);

        RowChangeTimings navChange;
        const int navRows = timeRowChange(nav.stock(), {nav.vsfgSalesOrders, nav.vsfgPurchaseOrders, nav.vsfgRolls},
                                          {&ItemInquiry::salesLineQuery, &ItemInquiry::purchaseLineQuery,
                                           &ItemInquiry::rollQuery},
                                          o.runs, navChange);
        std::printf("Item Navigator, a row change (sales lines, purchase lines, rolls; %d rows an item on average):\n",
                    navRows / o.runs);
        printRowChange(navChange);

        RowChangeTimings historyChange;
        const int hRows = timeRowChange(history.stock(),
                                        {history.vsfgShipments, history.vsfgPurchaseOrders, history.vsfgAdjustments},
                                        {&ItemInquiry::shipmentQuery, &ItemInquiry::receiptQuery,
                                         &ItemInquiry::adjustmentQuery},
                                        o.runs, historyChange);
        std::printf("Item History Navigator, a row change (shipments, receipts, adjustments; %d rows an item on "
                    "average):\n",
                    hRows / o.runs);
        printRowChange(historyChange);
    });
}
