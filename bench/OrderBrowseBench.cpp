// Sales order navigator benchmark on the decade database (200,000 orders, 1,000,000 lines, 3,000 customers
// with their invoices and payments): Find with no filter, without and with "Show Paid Amount", filled into
// the orders grid and painted, beside the bare SQL of the same query.
//
//   bench_order_browse [--db FILE] [--scale F] [--regenerate] [--runs N]
//
// Build it in Release for figures that mean something:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_order_browse
//   QT_QPA_PLATFORM=offscreen build-release/bench/bench_order_browse

#include "BenchDatabase.h"
#include "BenchRun.h"
#include "Db.h"
#include "GenerateBilling.h"
#include "GenerateOrderBrowse.h"
#include "GenerateSales.h"
#include "Grid.h"
#include "MainMod.h"
#include "OrderBrowse.h"
#include "frmOrderNavigator.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QThread>
#include <QWindow>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

using bench::Timing;

// Notes when the grid first paints rows after `start`: the first rows on screen.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(Grid* grid) : grid_(grid) { grid->viewport()->installEventFilter(this); }
    void start()
    {
        start_ = bench::Mark();
        seen_ = false;
    }
    void addTo(Timing& t) const
    {
        t.elapsed.push_back(elapsed_);
        t.cpu.push_back(cpu_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && grid_->rowCount() > 0) {
            seen_ = true;
            elapsed_ = bench::seconds(start_.ns);
            cpu_ = bench::cpuNow() - start_.cpu;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Grid* grid_;
    bench::Mark start_;
    bool seen_ = false;
    double elapsed_ = 0;
    double cpu_ = 0;
};

// The navigator's query run bare: prepared, bound, every value of every row read.
int bareQuery(const order_browse::OrderSearch& s)
{
    QVariantList values;
    const QString sql = order_browse::query(s, &values);
    return bench::bareRows(sql, values);
}

void measure(frmOrderNavigator& form, bool showPaid, int runs)
{
    auto* grid = form.findChild<Grid*>(QStringLiteral("vsfgOrders"));
    form.findChild<QCheckBox*>(QStringLiteral("chkShowPaid"))->setChecked(showPaid);
    order_browse::OrderSearch s;
    s.showPaid = showPaid;
    Timing bare, figures, rules, find, firstRows;
    FirstPaint paint(grid);
    int rows = 0;
    for (int run = 0; run < runs; ++run) {
        bare.time([&] { rows = bareQuery(s); });
        figures.time([] { order_browse::everyCustomersFigures(); });
        const bench::Mark searched;
        const auto found = order_browse::rows(s);
        rules.add(searched);

        const bench::Mark clicked;
        paint.start();
        form.btnFind_Click();
        find.add(clicked);
        grid->viewport()->repaint(); // every row on screen
        paint.addTo(firstRows);
        if (grid->rowCount() != rows || int(found.size()) != rows)
            throw std::runtime_error("the grid and the bare query disagree");
    }
    std::printf("\nFind with no filter%s (%d orders; median of %d runs):\n",
                showPaid ? ", \"Show Paid Amount\" ticked" : "", rows, runs);
    std::printf("                            elapsed     processor\n");
    std::printf("  bare SQL                %8.1f ms  %8.1f ms\n", bare.ms(), bare.cpuMs());
    std::printf("  customers' figures      %8.1f ms  %8.1f ms  (every customer's past due and balance, one pass)\n",
                figures.ms(), figures.cpuMs());
    std::printf("  rows with colours       %8.1f ms  %8.1f ms  (the search and each customer's figures)\n", rules.ms(),
                rules.cpuMs());
    std::printf("  Find into the grid      %8.1f ms  %8.1f ms  (%.2fx the bare SQL; goal 1.5x)\n", find.ms(), find.cpuMs(),
                find.ms() / bare.ms());
    std::printf("  first rows on screen    %8.1f ms  %8.1f ms  (goal under 300 ms)\n", firstRows.ms(), firstRows.cpuMs());
}

} // namespace

int main(int argc, char** argv)
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-order-browse.db", 5);
    const auto fill = bench::decadeWith(o, {bench::generateSales, bench::generateBilling, bench::generateOrderBrowse});
    return bench::onGenerated(o, fill, [&] {
        bench::signInAdmin();
        gAccessDate = QStringLiteral("1/1/2000");
        std::printf("Database: %lld orders, %lld order lines, %lld customers, %lld invoices, %lld payments\n",
                    bench::count("Orders"), bench::count("OrderItems"), bench::count("Customer"), bench::count("Invoice"),
                    bench::count("Payments"));

        // The navigator as a user opens it: no filter, the access date far back.
        frmOrderNavigator form;
        form.resize(1250, 800);
        form.show();
        // Until the window is on screen nothing paints.
        for (int i = 0; i < 20 && !form.windowHandle()->isExposed(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        if (!form.windowHandle()->isExposed())
            throw std::runtime_error("the navigator's window never showed");
        measure(form, false, o.runs);
        measure(form, true, o.runs);
    });
}
