// Grid benchmark: a browser-sized list of 50,000 rows of eight columns filled into the grid, shown, and
// sorted by a money column, a text column, a date column and a column that mixes numbers and text, timed.
//
//   bench_grid [rows]
//
// Build it in Release for figures that mean something:
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build-release bench_grid
//   QT_QPA_PLATFORM=offscreen build-release/bench/bench_grid

#include "Grid.h"
#include "Helpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

namespace {

std::vector<QStringList> makeRows(int count)
{
    QRandomGenerator random(42);
    static const QStringList words{"Canvas", "burlap", "Denim", "duck", "Muslin", "linen", "Twill", "poplin"};
    std::vector<QStringList> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double price = random.bounded(100000) / 100.0;
        const QDate day = QDate(2015, 1, 1).addDays(random.bounded(3650));
        const QString mixed = random.bounded(4) == 0 ? words[random.bounded(words.size())]
                                                     : QString::number(random.bounded(1000));
        rows.push_back({QString::number(100000 + i), words[random.bounded(words.size())] + ' ' + QString::number(i % 977),
                        FormatNumber(price, QStringLiteral("$#,##0.00")), ShortDate(day), mixed,
                        QString::number(random.bounded(500)), QStringLiteral("Open"), QStringLiteral("Main")});
    }
    return rows;
}

double milliseconds(QElapsedTimer& timer)
{
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;

    std::vector<QStringList> rows = makeRows(count);
    Grid grid;
    grid.resize(1200, 800);
    grid.setHeadings({"Order", "Item", "Price", "Date", "Mixed", "Yards", "Status", "Location"});
    grid.setColumnType(3, Grid::ColumnType::Date);
    grid.show();
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    grid.setRows(std::move(rows));
    QApplication::processEvents();
    std::printf("fill %d rows            %8.1f ms\n", count, milliseconds(timer));
    grid.fitWidths();
    std::printf("fit widths                %8.1f ms\n", milliseconds(timer));
    const struct {
        int column;
        Qt::SortOrder order;
        const char* name;
    } sorts[] = {{2, Qt::AscendingOrder, "money ascending"}, {2, Qt::DescendingOrder, "money descending"},
                 {1, Qt::AscendingOrder, "text ascending"}, {3, Qt::AscendingOrder, "date ascending"},
                 {4, Qt::AscendingOrder, "mixed ascending"}};
    for (const auto& s : sorts) {
        grid.sortByColumn(s.column, s.order);
        QApplication::processEvents();
        std::printf("sort %-20s %8.1f ms\n", s.name, milliseconds(timer));
    }
    return 0;
}
