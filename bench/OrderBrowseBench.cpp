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

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

struct Timing {
    std::vector<double> elapsed, cpu;
    void add(qint64 t0, double c0)
    {
        elapsed.push_back(bench::seconds(t0));
        cpu.push_back(bench::cpuNow() - c0);
    }
    double ms() const { return bench::median(elapsed) * 1000; }
    double cpuMs() const { return bench::median(cpu) * 1000; }
};

// Notes when the grid first paints rows after `start`: the first rows on screen.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(Grid* grid) : grid_(grid) { grid->viewport()->installEventFilter(this); }
    void start()
    {
        t0_ = bench::nowNs();
        c0_ = bench::cpuNow();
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
            elapsed_ = bench::seconds(t0_);
            cpu_ = bench::cpuNow() - c0_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Grid* grid_;
    qint64 t0_ = 0;
    double c0_ = 0;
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
        double c0 = bench::cpuNow();
        qint64 t0 = bench::nowNs();
        rows = bareQuery(s);
        bare.add(t0, c0);

        c0 = bench::cpuNow();
        t0 = bench::nowNs();
        order_browse::everyCustomersFigures();
        figures.add(t0, c0);

        c0 = bench::cpuNow();
        t0 = bench::nowNs();
        const auto found = order_browse::rows(s);
        rules.add(t0, c0);

        c0 = bench::cpuNow();
        t0 = bench::nowNs();
        paint.start();
        form.btnFind_Click();
        find.add(t0, c0);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-order-browse.db", 5);
    try {
        const bench::Volume v = bench::Volume().scaled(o.scale);
        bench::ensureGenerated(o, [&] {
            bench::generate(v);
            bench::generateSales(v);
            bench::generateBilling(v);
            bench::generateOrderBrowse(v);
        });
        bench::openSqlite(o.database);
        gUserName = QStringLiteral("bench");
        gUserType = QStringLiteral("Admin");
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
        db::close();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "database error: %s\n%s\n", qPrintable(e.message()), qPrintable(e.sql()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}
