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
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

using inquiry::ItemInquiry;

namespace {

double maximum(const std::vector<double>& v)
{
    return *std::max_element(v.begin(), v.end());
}

int bare(const QString& sql, const QVariantList& values)
{
    return bench::bareRows(sql, values);
}

using QueryOf = QString (*)(QVariantList*, qint64);

// The bare queries of one row change: the three of the navigator's tabs. Their rows together.
int bareRowChange(const std::vector<QueryOf>& queries, qint64 itemId)
{
    int n = 0;
    for (QueryOf query : queries) {
        QVariantList values;
        const QString sql = query(&values, itemId);
        n += bare(sql, values);
    }
    return n;
}

struct Timing {
    std::vector<double> elapsed, cpu;
    void add(double e, double c)
    {
        elapsed.push_back(e);
        cpu.push_back(c);
    }
};

// Times `work` once: elapsed and processor seconds.
template <typename F>
void timeOnce(Timing& t, F&& work)
{
    const double c0 = bench::cpuNow();
    const qint64 t0 = bench::nowNs();
    work();
    t.add(bench::seconds(t0), bench::cpuNow() - c0);
}

void line(const char* what, const Timing& t, const char* note = "")
{
    std::printf("  %-32s %9.2f ms %9.2f ms %9.2f ms  %s\n", what, bench::median(t.elapsed) * 1000, bench::median(t.cpu) * 1000,
                maximum(t.elapsed) * 1000, note);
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
int timeFind(StockArea* area, inquiry::StockKind kind, int runs, Timing& bareT, Timing& rulesT, Timing& fillT,
             Timing& paintT)
{
    int rows = 0;
    for (int run = 0; run < runs; ++run) {
        QVariantList values;
        const QString sql = ItemInquiry::stockQuery({}, kind, &values);
        timeOnce(bareT, [&] { rows = bare(sql, values); });
        timeOnce(rulesT, [&] { ItemInquiry::withSummaries(ItemInquiry::stockRows({}, kind), kind); });
        const double c0 = bench::cpuNow();
        const qint64 t0 = bench::nowNs();
        area->UpdateItemGrid();
        fillT.add(bench::seconds(t0), bench::cpuNow() - c0);
        area->vsfgItems->viewport()->repaint();
        paintT.add(bench::seconds(t0), bench::cpuNow() - c0);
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
                  Timing& bareT, Timing& changeT, Timing& paintT)
{
    int total = 0;
    area->vsfgItems->selectRow(-1);
    for (int row : itemRows(area, runs)) {
        const qint64 id = area->itemIdOf(row);
        int n = 0;
        timeOnce(bareT, [&] { n = bareRowChange(queries, id); });
        const double c0 = bench::cpuNow();
        const qint64 t0 = bench::nowNs();
        area->vsfgItems->selectRow(row);
        changeT.add(bench::seconds(t0), bench::cpuNow() - c0);
        for (Grid* g : grids)
            if (g->isVisible())
                g->viewport()->repaint();
        paintT.add(bench::seconds(t0), bench::cpuNow() - c0);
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
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-item-navigator.db", 15);
    try {
        const bench::Volume v = bench::Volume().scaled(o.scale);
        bench::ensureGenerated(o, [&] {
            bench::generate(v);
            bench::generateSales(v);
            bench::generateJournal(v, std::max<qint64>(1, std::llround(static_cast<double>(bench::kJournalRows) * o.scale)));
        });
        bench::openSqlite(o.database);
        gUserName = QStringLiteral("bench");
        gUserType = QStringLiteral("Admin");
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
        Timing findBare, findRules, findFill, findPaint;
        const int stockRows =
            timeFind(nav.stock(), inquiry::StockKind::Navigator, o.runs, findBare, findRules, findFill, findPaint);
        std::printf("Item Navigator, Find without a filter (%d stock rows, %d grid rows with the summary rows):\n",
                    stockRows, nav.stock()->vsfgItems->rowCount());
        line("bare stock query", findBare);
        line("rows and summary rows, no grid", findRules);
        char ratio[96];
        std::snprintf(ratio, sizeof ratio, "(%.2fx the bare query in processor time; goal 1.5x)",
                      bench::median(findFill.cpu) / bench::median(findBare.cpu));
        line("Find into the grid", findFill, ratio);
        line("first stock rows on screen", findPaint, "(goal under 300 ms)");

        Timing hFindBare, hFindRules, hFindFill, hFindPaint;
        const int historyRows = timeFind(history.stock(), inquiry::StockKind::History, o.runs, hFindBare, hFindRules,
                                         hFindFill, hFindPaint);
        std::printf("Item History Navigator, Find without a filter (%d stock rows):\n", historyRows);
        line("bare stock query", hFindBare);
        line("rows and summary rows, no grid", hFindRules);
        std::snprintf(ratio, sizeof ratio, "(%.2fx the bare query in processor time; goal 1.5x)",
                      bench::median(hFindFill.cpu) / bench::median(hFindBare.cpu));
        line("Find into the grid", hFindFill, ratio);
        line("first stock rows on screen", hFindPaint, "(goal under 300 ms)");

        Timing navBare, navChange, navPaint;
        const int navRows = timeRowChange(nav.stock(), {nav.vsfgSalesOrders, nav.vsfgPurchaseOrders, nav.vsfgRolls},
                                          {&ItemInquiry::salesLineQuery, &ItemInquiry::purchaseLineQuery,
                                           &ItemInquiry::rollQuery},
                                          o.runs, navBare, navChange, navPaint);
        std::printf("Item Navigator, a row change (sales lines, purchase lines, rolls; %d rows an item on average):\n",
                    navRows / o.runs);
        line("bare queries of the three tabs", navBare);
        std::snprintf(ratio, sizeof ratio, "(%.2fx the bare queries in processor time; goal 1.5x)",
                      bench::median(navChange.cpu) / bench::median(navBare.cpu));
        line("three grids filled", navChange, ratio);
        line("shown tab painted", navPaint, "(goal under 100 ms)");

        Timing hBare, hChange, hPaint;
        const int hRows = timeRowChange(history.stock(),
                                        {history.vsfgShipments, history.vsfgPurchaseOrders, history.vsfgAdjustments},
                                        {&ItemInquiry::shipmentQuery, &ItemInquiry::receiptQuery,
                                         &ItemInquiry::adjustmentQuery},
                                        o.runs, hBare, hChange, hPaint);
        std::printf("Item History Navigator, a row change (shipments, receipts, adjustments; %d rows an item on "
                    "average):\n",
                    hRows / o.runs);
        line("bare queries of the three tabs", hBare);
        std::snprintf(ratio, sizeof ratio, "(%.2fx the bare queries in processor time; goal 1.5x)",
                      bench::median(hChange.cpu) / bench::median(hBare.cpu));
        line("three grids filled", hChange, ratio);
        line("shown tab painted", hPaint, "(goal under 100 ms)");
        db::close();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "database error: %s\n%s\n", qPrintable(e.message()), qPrintable(e.sql()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}
