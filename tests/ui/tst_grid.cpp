// The list grid: cells, sorting by column type, row colours, display formats, edits and the keyboard.

#include "Grid.h"
#include "Helpers.h"
#include "TestDb.h"

#include <QFont>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QLineEdit>
#include <QApplication>
#include <QtTest>

#include <algorithm>

namespace {

// The grid's column 0 read top to bottom.
QStringList firstColumn(const Grid& grid)
{
    QStringList out;
    for (int r = 0; r < grid.rowCount(); ++r)
        out << grid.text(r, 0);
    return out;
}

// Replaces all rows with one single-cell row per string, so the sort tests work on column 0 only.
void fill(Grid& grid, const QStringList& cells)
{
    std::vector<QStringList> rows;
    for (const QString& c : cells)
        rows.push_back({c});
    grid.setRows(std::move(rows));
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the enum through QVariant in the data-driven sort test.
Q_DECLARE_METATYPE(Grid::ColumnType)

class GridTest : public QObject {
    Q_OBJECT
private slots:
    void gridHoldsRowsAndCopiesThem()
    {
        Grid grid;
        grid.setHeadings({"Item", "Yards", "ID"});
        grid.addRow({"Canvas", "10"});
        // The text is split at the tabs, so this row gets three cells while the row above has two.
        grid.addRowTabbed("Burlap\t5.5\t7");
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.text(0, 2), QString()); // a short row reads as empty cells
        grid.setText(0, 2, "3");
        QCOMPARE(grid.text(0, 2), QStringLiteral("3"));
        QCOMPARE(grid.columnIndex("Yards"), 1);
        grid.setColumnHidden(2, true);
        // The hidden ID column is still copied: toTabText includes hidden columns, and the heading
        // row comes first.
        QCOMPARE(grid.toTabText(), QStringLiteral("Item\tYards\tID\nCanvas\t10\t3\nBurlap\t5.5\t7"));
        grid.removeRow(0);
        QCOMPARE(grid.text(0, 0), QStringLiteral("Burlap"));
        // Row 5 does not exist after the removal; the read gives an empty string instead of
        // failing.
        QCOMPARE(grid.text(5, 0), QString()); // out of range reads as empty
        grid.clearRows();
        QCOMPARE(grid.rowCount(), 0);
    }

    void gridEnterActivatesTheRow()
    {
        Grid grid;
        grid.setHeadings({"Order"});
        grid.addRow({"1001"});
        grid.addRow({"1002"});
        QSignalSpy activated(&grid, &Grid::rowActivated);
        grid.selectRow(1);
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(activated.count(), 1);
        // The signal's first argument is the row index, here the selected row 1.
        QCOMPARE(activated.first().first().toInt(), 1);
    }

    // A row is chosen by the user's click, keys or Enter; never by the focus entering, a refill or the program.
    void rowChosenOnlyByTheUser()
    {
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* grid = new Grid(&window);
        grid->setGeometry(0, 30, 300, 200);
        grid->setHeadings({"Item"});
        for (const char* item : {"Canvas", "Denim", "Felt"})
            grid->addRow({QString::fromLatin1(item)});
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy chosen(grid, &Grid::rowChosen);

        before->setFocus();
        // Tab moves the focus from the line edit into the grid, and the grid must not report that
        // as a choice.
        QTest::keyClick(before, Qt::Key_Tab); // the focus enters the grid
        QVERIFY(grid->hasFocus());
        grid->setRows({{"Canvas"}, {"Denim"}, {"Felt"}});
        grid->selectRow(2);
        QCOMPARE(chosen.count(), 0);

        // The expected list 1, 2, 2, 0 comes from the click on row 1, Down to row 2, Enter on row
        // 2 again and chooseRow(0). chooseRow emits, unlike selectRow and setRows above.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
        grid->chooseRow(0);
        QList<int> rows;
        for (const QList<QVariant>& args : chosen)
            rows << args.first().toInt();
        QCOMPARE(rows, (QList<int>{1, 2, 2, 0}));
    }

    void sortsByColumnType_data()
    {
        QTest::addColumn<Grid::ColumnType>("type");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("ascending");

        // Numbers by value before dates before text; money, thousands and bracketed negatives read as numbers.
        QTest::newRow("mixed") << Grid::ColumnType::Auto
                               << QStringList{"10", "apple", "9", "$1,200.00", "Banana", "", "(5)", "1/2/2024", "12/31/2023"}
                               << QStringList{"(5)", "9", "10", "$1,200.00", "12/31/2023", "1/2/2024", "", "apple", "Banana"};
        // Three cells that compared in a circle when numbers met text one pair at a time.
        QTest::newRow("no circle") << Grid::ColumnType::Auto << QStringList{"1a", "10", "2"}
                                   << QStringList{"2", "10", "1a"};
        // Text compares character by character, so "10" sorts before "9" and the date sorts before
        // both.
        QTest::newRow("text") << Grid::ColumnType::Text << QStringList{"9", "10", "b", "A", "1/2/2024"}
                              << QStringList{"1/2/2024", "10", "9", "A", "b"};
        // Numbers come first by value, then the empty cell, then the cells that are no number, in
        // text order.
        QTest::newRow("number") << Grid::ColumnType::Number << QStringList{"n/a", "1/2/2024", "-3", "2.5", ""}
                                << QStringList{"-3", "2.5", "", "1/2/2024", "n/a"};
        // Both m/d/yyyy and ISO dates are read as dates. "7" and "none" are no dates and go after
        // them in text order.
        QTest::newRow("date") << Grid::ColumnType::Date << QStringList{"none", "2/1/2024", "12/31/2023", "2024-01-15", "7"}
                              << QStringList{"12/31/2023", "2024-01-15", "2/1/2024", "7", "none"};
    }

    void sortsByColumnType()
    {
        QFETCH(Grid::ColumnType, type);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, ascending);
        Grid grid;
        grid.setHeadings({"Value"});
        grid.setColumnType(0, type);
        fill(grid, cells);
        grid.sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(firstColumn(grid), ascending);
        grid.sortByColumn(0, Qt::DescendingOrder);
        // Descending is expected to be the exact reverse of ascending, so empty and unreadable
        // cells come first.
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(firstColumn(grid), ascending);
    }

    // Whatever order the rows come in, a column of distinct values sorts to one order: the comparison is a
    // strict weak ordering, as the sort requires.
    void sortOrderDoesNotDependOnTheStartingOrder()
    {
        QStringList cells;
        // The first value ranges from -5 to 17, and every third gets an "a", mixing numbers with
        // text. For example, i = 3 gives "16a", "4/4/2024" and "$93.25".
        for (int i = 0; i < 60; ++i)
            cells << QString::number(i * 7 % 23 - 5) + (i % 3 == 0 ? QStringLiteral("a") : QString())
                  << QStringLiteral("%1/%2/2024").arg(i % 12 + 1).arg(i % 28 + 1) << QStringLiteral("$%1.25").arg(i * 31);
        // Duplicates are removed because equal keys keep their starting order, so only distinct
        // values must sort the same from every shuffle.
        cells.removeDuplicates();
        Grid grid;
        grid.setHeadings({"Value"});
        fill(grid, cells);
        grid.sortByColumn(0, Qt::AscendingOrder);
        const QStringList sorted = firstColumn(grid);
        for (quint32 seed : {1u, 2u, 3u}) {
            QStringList shuffled = cells;
            // Fixed seeds keep the three shuffles the same on every run.
            std::shuffle(shuffled.begin(), shuffled.end(), QRandomGenerator(seed));
            fill(grid, shuffled);
            grid.sortByColumn(0, Qt::AscendingOrder);
            QCOMPARE(firstColumn(grid), sorted);
        }
    }

    // Equal keys keep their order both ways; colours, the other cells and the current row go with their row.
    void sortKeepsRowsWhole()
    {
        Grid grid;
        grid.setHeadings({"Name", "Yards"});
        grid.setRows({{"first", "5"}, {"second", "1"}, {"third", "5"}, {"fourth", "$1.00"}, {"fifth", "5.0"}});
        grid.setRowColor(2, Qt::yellow);
        grid.setRowTextColor(4, Qt::gray);
        grid.selectRow(2);

        grid.sortByColumn(1, Qt::AscendingOrder);
        // "$1.00" equals "1" by value, and "5", "5" and "5.0" are equal too. Each group keeps its
        // starting order: second before fourth, and first, third, fifth.
        QCOMPARE(firstColumn(grid), (QStringList{"second", "fourth", "first", "third", "fifth"}));
        QCOMPARE(grid.rowColor(3), QColor(Qt::yellow));
        QCOMPARE(grid.rowTextColor(4), QColor(Qt::gray));
        QCOMPARE(grid.model()->index(3, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        QVERIFY(!grid.rowColor(0).isValid());
        // The yellow, selected row "third" moved from index 2 to 3, and its colour and the current
        // row moved with it.
        QCOMPARE(grid.currentRowIndex(), 3);

        grid.sortByColumn(1, Qt::DescendingOrder);
        // In descending order the equal 5s still read first, third, fifth rather than reversed,
        // and the equal ones after them read second, fourth.
        QCOMPARE(firstColumn(grid), (QStringList{"first", "third", "fifth", "second", "fourth"}));
        QCOMPARE(grid.rowColor(1), QColor(Qt::yellow));
        QCOMPARE(grid.rowTextColor(2), QColor(Qt::gray));
        QCOMPARE(grid.currentRowIndex(), 1);
        // Sorting compares "5.0" and "5" by value but never rewrites the stored text.
        QCOMPARE(grid.text(1, 1), QStringLiteral("5"));
    }

    // Summary rows: grey and bold above their group, kept through inserts, removals and the print, and a
    // row colour of their own still shows.
    void summaryRows()
    {
        Grid grid;
        grid.setHeadings({"Item", "Qty"});
        // The four flags cover rows 0 to 3; row 4 has no flag and counts as an ordinary row.
        grid.setRows({{"Xena", ""}, {"Xena", "1"}, {"Xena", "2"}, {"Yarrow", ""}, {"Yarrow", "4"}},
                     {true, false, false, true});
        QVERIFY(grid.isSummaryRow(0));
        QVERIFY(!grid.isSummaryRow(1));
        QVERIFY(grid.isSummaryRow(3));
        QVERIFY(!grid.isSummaryRow(4)); // past the flags given
        QCOMPARE(grid.model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(238, 238, 238));
        QVERIFY(grid.model()->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!grid.model()->index(1, 0).data(Qt::FontRole).isValid());
        // Ordinary rows return no font or background, so the view's defaults apply.
        QVERIFY(!grid.model()->index(1, 0).data(Qt::BackgroundRole).isValid());

        grid.removeRow(1);
        // After the removal, the rows are Xena (summary), Xena 2, Yarrow (summary) and Yarrow 4.
        // Inserting at 0 shifts the flags, so summaries sit at 0, 1 and 3.
        grid.insertSummaryRow(0, {"Total", "7"});
        QVERIFY(grid.isSummaryRow(0));
        QVERIFY(grid.isSummaryRow(1));
        QVERIFY(grid.isSummaryRow(3));
        // A row colour set on a summary row replaces the summary grey.
        grid.setRowColor(0, Qt::yellow);
        QCOMPARE(grid.model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        grid.setSummaryRow(3, false);
        QVERIFY(!grid.isSummaryRow(3));
        QVERIFY(grid.printHtml({}).contains(QStringLiteral("font-weight:bold")));
    }

    void clickingAHeadingSortsWhenSortable()
    {
        Grid grid;
        grid.setHeadings({"Item", "Price"});
        grid.setRows({{"Canvas", "$12.00"}, {"Burlap", "$9.50"}, {"Denim", "$100.00"}});
        grid.resize(400, 200);
        grid.show();
        QHeaderView* header = grid.horizontalHeader();
        // Five pixels into the Price section, at mid height of the header.
        const QPoint price(header->sectionViewportPosition(1) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, price);
        QCOMPARE(firstColumn(grid), (QStringList{"Canvas", "Burlap", "Denim"})); // not sortable yet
        grid.setSortable(true); // sorts by the indicator's column at once
        grid.sortByColumn(0, Qt::AscendingOrder);
        // The first click sorts Price ascending by value (9.50, 12.00, 100.00), and the second
        // reverses it.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, price);
        const QStringList first = firstColumn(grid);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, price);
        QCOMPARE(first + firstColumn(grid),
                 (QStringList{"Burlap", "Canvas", "Denim", "Denim", "Canvas", "Burlap"}));
    }

    void colourChangesAreSignalled()
    {
        Grid grid;
        grid.setHeadings({"Item", "Yards"});
        grid.setRows({{"Canvas", "10"}, {"Burlap", "5"}});
        grid.setColumnColor(1, Qt::lightGray);
        QSignalSpy rowSignal(&grid, &Grid::rowColorChanged);
        QSignalSpy modelSignal(grid.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy edited(&grid, &Grid::cellEdited);

        grid.setRowColor(1, Qt::green);
        QCOMPARE(rowSignal.count(), 1);
        QCOMPARE(rowSignal.first().first().toInt(), 1);
        QCOMPARE(modelSignal.count(), 1);
        // The change spans from column 0 of row 1 to its last column, column 1.
        QCOMPARE(modelSignal.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(modelSignal.first().at(1).toModelIndex().column(), 1); // the whole row repaints
        QCOMPARE(modelSignal.first().at(2).value<QList<int>>(), QList<int>{Qt::BackgroundRole});
        grid.setRowColor(1, Qt::green); // no change, no signal
        QCOMPARE(rowSignal.count(), 1);
        grid.setRowTextColor(0, Qt::red);
        QCOMPARE(rowSignal.count(), 2);
        QCOMPARE(modelSignal.last().at(2).value<QList<int>>(), QList<int>{Qt::ForegroundRole});
        // Colour changes are never reported as cell edits.
        QCOMPARE(edited.count(), 0);

        // A row's own colour lies over the column's; the column's shows elsewhere.
        const QAbstractItemModel* m = grid.model();
        QCOMPARE(m->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
        QCOMPARE(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::lightGray));
        // Column 0 has neither a row nor a column colour, so no background is returned.
        QVERIFY(!m->index(0, 0).data(Qt::BackgroundRole).isValid());
        QCOMPARE(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

        // Colours go with inserted and removed rows, and a new fill starts without them.
        grid.insertRow(0, {"Denim", "7"});
        QCOMPARE(grid.rowColor(2), QColor(Qt::green));
        QCOMPARE(grid.rowTextColor(1), QColor(Qt::red));
        grid.removeRow(1);
        QCOMPARE(grid.rowColor(1), QColor(Qt::green));
        // A new fill drops every row colour.
        grid.setRows({{"Canvas", "10"}});
        QVERIFY(!grid.rowColor(0).isValid());
        QVERIFY(!grid.rowTextColor(0).isValid());
    }

    void displayFormatShowsButKeepsTheText()
    {
        Grid grid;
        grid.setHeadings({"Item", "Price"});
        grid.setRows({{"Canvas", "1234.5"}, {"Burlap", "99"}, {"Denim", ""}});
        grid.setColumnDisplayFormat(1, [](const QString& t) { return t.isEmpty() ? t : QStringLiteral("$") + t; });
        const QAbstractItemModel* m = grid.model();
        // The format applies only to DisplayRole; EditRole and text() keep the stored "1234.5".
        QCOMPARE(m->index(0, 1).data(Qt::DisplayRole).toString(), QStringLiteral("$1234.5"));
        QCOMPARE(m->index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("1234.5"));
        QCOMPARE(grid.text(0, 1), QStringLiteral("1234.5"));
        QCOMPARE(m->index(2, 1).data(Qt::DisplayRole).toString(), QString());
        QCOMPARE(grid.toTabText(), QStringLiteral("Item\tPrice\nCanvas\t1234.5\nBurlap\t99\nDenim\t"));
        // Sorting by stored values puts 99 before 1234.5, with the empty cell last. Sorting the
        // shown "$99" and "$1234.5" as text would not give that order.
        grid.sortByColumn(1, Qt::AscendingOrder); // by the stored value, not the shown text
        QCOMPARE(firstColumn(grid), (QStringList{"Burlap", "Canvas", "Denim"}));
    }

    void formatColumnRewritesNumbersOnly()
    {
        Grid grid;
        grid.setHeadings({"Yards"});
        fill(grid, {"1234.5", "n/a", "", "-2"});
        grid.formatColumn(0, [](const QString& t) { return FormatNumber(ValueOrZero(t), QStringLiteral("#,##0.00")); });
        // Only cells that read as numbers are rewritten, so "n/a" and the empty cell stay as they
        // are even though the formatter would turn them into 0.00.
        QCOMPARE(firstColumn(grid), (QStringList{"1,234.50", "n/a", "", "-2.00"}));
    }

    void valuesAreTyped()
    {
        Grid grid;
        grid.setHeadings({"Auto", "Text", "Date"});
        grid.setColumnType(1, Grid::ColumnType::Text);
        grid.setColumnType(2, Grid::ColumnType::Date);
        QCOMPARE(grid.columnType(0), Grid::ColumnType::Auto);
        // A column index past the headings reads as Auto.
        QCOMPARE(grid.columnType(7), Grid::ColumnType::Auto); // a column never set
        grid.setRows({{"$1,200.50", "12", "3/4/2024"}, {"3/4/2024", "x", "12"}, {"", "", ""}});
        // Auto reads money as a number and a date as a QDate. A Text column keeps "12" as a
        // string, and a Date column gives "12" back as a string because it is no date.
        QCOMPARE(grid.value(0, 0), QVariant(1200.5));
        QCOMPARE(grid.value(0, 1), QVariant(QStringLiteral("12")));
        QCOMPARE(grid.value(0, 2), QVariant(QDate(2024, 3, 4)));
        QCOMPARE(grid.value(1, 0), QVariant(QDate(2024, 3, 4)));
        QCOMPARE(grid.value(1, 2), QVariant(QStringLiteral("12")));
        // An empty cell has no value in any column type.
        QVERIFY(!grid.value(2, 0).isValid());
        QCOMPARE(grid.model()->index(0, 0).data(Grid::ValueRole), QVariant(1200.5));
    }

    // Rows of number and date cells read, sort, copy, fit and format exactly as rows of their texts do, for
    // every column type.
    void cellRowsBehaveAsTheirTexts()
    {
        // Typed cells mixed with plain text, empty cells and text that reads as no number. The
        // second grid gets each row's cellTexts, so any difference shows up.
        const std::vector<GridRow> cells{
            {QStringLiteral("a"), GridCell::decimal(12.5, 4), GridCell::date(QDate(2024, 3, 4)), GridCell::integer(7)},
            {QStringLiteral("b"), GridCell::fixed(-3, 2), GridCell::date(QDate(2023, 12, 25)), QStringLiteral("x")},
            {QStringLiteral("c"), QStringLiteral("n/a"), QStringLiteral(""), GridCell::integer(-40)},
            {QStringLiteral("d"), GridCell::decimal(1234.56789, 4), QStringLiteral("1/2/2024"), GridCell::integer(7)},
            {QStringLiteral("e"), GridCell::decimal(-0.00001, 4), GridCell::date(QDate(2024, 3, 4)), QStringLiteral("")}};
        const auto typed = [](Grid& g, Grid::ColumnType type) {
            g.setHeadings({"Key", "Number", "Date", "Mixed"});
            for (int c = 1; c < 4; ++c)
                g.setColumnType(c, type);
        };
        for (const auto type : {Grid::ColumnType::Auto, Grid::ColumnType::Number, Grid::ColumnType::Date,
                                Grid::ColumnType::Text}) {
            Grid byCells, byTexts;
            typed(byCells, type);
            typed(byTexts, type);
            byCells.setCellRows(cells);
            std::vector<QStringList> texts;
            for (const GridRow& r : cells)
                texts.push_back(cellTexts(r));
            byTexts.setRows(texts);
            QCOMPARE(byCells.toTabText(), byTexts.toTabText());
            // decimal(1234.56789, 4) shows four decimals, "1234.5679".
            QCOMPARE(byCells.rowCells(3), (QStringList{"d", "1234.5679", "1/2/2024", "7"}));
            // -0.00001 rounds to zero at four decimals and reads "0" with no sign.
            QCOMPARE(byCells.text(4, 1), QStringLiteral("0"));
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 4; ++c)
                    QCOMPARE(byCells.value(r, c), byTexts.value(r, c));
            // The sorts accumulate, so each one starts from the order the previous sort left. Both
            // grids must still agree after every step.
            for (int c = 1; c < 4; ++c)
                for (const auto order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                    byCells.sortByColumn(c, order);
                    byTexts.sortByColumn(c, order);
                    QCOMPARE(firstColumn(byCells), firstColumn(byTexts));
                }
            byCells.fitWidths();
            byTexts.fitWidths();
            for (int c = 0; c < 4; ++c)
                QCOMPARE(byCells.columnWidth(c), byTexts.columnWidth(c));
            const auto money = [](const QString& t) { return FormatNumber(ValueOrZero(t), QStringLiteral("#,##0.00")); };
            byCells.formatColumn(1, money);
            byTexts.formatColumn(1, money);
            QCOMPARE(byCells.toTabText(), byTexts.toTabText());
            // A plain text written over a typed integer cell replaces it.
            byCells.setText(0, 3, QStringLiteral("edited"));
            QCOMPARE(byCells.text(0, 3), QStringLiteral("edited"));
        }
    }

    void onlyUserEditsAreReportedAsEdits()
    {
        Grid grid;
        grid.setHeadings({"Item", "Price"});
        grid.setColumnEditable(1, true);
        grid.addRow({"Canvas", "10"});
        QVERIFY(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
        QVERIFY(!(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable));
        QSignalSpy edited(&grid, &Grid::cellEdited);
        // Changes made by the program through setText are not reported.
        grid.setText(0, 1, "11");
        QCOMPARE(edited.count(), 0);
        // setData on the model is the path an item editor takes, so this counts as a user edit and
        // reports row 0, column 1.
        grid.model()->setData(grid.model()->index(0, 1), QStringLiteral("12"), Qt::EditRole);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.first().at(0).toInt(), 0);
        QCOMPARE(edited.first().at(1).toInt(), 1);
        QCOMPARE(grid.text(0, 1), QStringLiteral("12"));
    }
};

INVDESK_TEST(GridTest)
#include "tst_grid.moc"
