// The shared screen pieces: combo type-ahead and the grid.

#include "ComboTypeAhead.h"
#include "Grid.h"
#include "TestDb.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

namespace {
qint64 g_now = 0;
qint64 fakeClock() { return g_now; }
} // namespace

class UiTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ComboTypeAhead::reset();
        ComboTypeAhead::setClock(fakeClock);
        ComboTypeAhead::setDelay(1.0);
        g_now = 100000;
    }

    void typeAheadBuildsAPrefixWithinTheDelay()
    {
        QComboBox combo;
        combo.addItems({"Blue Denim", "Burlap", "Butcher Cloth", "Canvas"});
        ComboTypeAhead::install(&combo);
        QSignalSpy chosen(&combo, &QComboBox::activated);
        QTest::keyClick(&combo, Qt::Key_B);
        QCOMPARE(combo.currentText(), QStringLiteral("Blue Denim"));
        g_now += 300;
        QTest::keyClick(&combo, Qt::Key_U);
        QCOMPARE(combo.currentText(), QStringLiteral("Burlap"));
        g_now += 300;
        QTest::keyClick(&combo, Qt::Key_T);
        QCOMPARE(combo.currentText(), QStringLiteral("Butcher Cloth"));
        QCOMPARE(chosen.count(), 3); // each selection runs the combo's choice handling

        // A pause of the delay starts a new prefix.
        g_now += 1000;
        QTest::keyClick(&combo, Qt::Key_C);
        QCOMPARE(combo.currentText(), QStringLiteral("Canvas"));
    }

    void typeAheadNoMatchKeepsTheSelection()
    {
        QComboBox combo;
        combo.addItems({"Alpha", "Beta"});
        combo.setCurrentIndex(1);
        ComboTypeAhead::install(&combo);
        QTest::keyClick(&combo, Qt::Key_Z);
        QCOMPARE(combo.currentText(), QStringLiteral("Beta"));
        // The failed character stays in the prefix: "za" within the delay matches nothing either.
        g_now += 100;
        QTest::keyClick(&combo, Qt::Key_A);
        QCOMPARE(combo.currentText(), QStringLiteral("Beta"));
    }

    void typeAheadStartsAfreshInAnotherCombo()
    {
        QComboBox first, second;
        first.addItems({"Blue", "Brown"});
        second.addItems({"Red", "Rust"});
        ComboTypeAhead::install(&first);
        ComboTypeAhead::install(&second);
        QTest::keyClick(&first, Qt::Key_B);
        g_now += 100;
        QTest::keyClick(&second, Qt::Key_R);
        QCOMPARE(second.currentText(), QStringLiteral("Red"));
        g_now += 100;
        QTest::keyClick(&second, Qt::Key_U);
        QCOMPARE(second.currentText(), QStringLiteral("Rust"));
        QCOMPARE(first.currentText(), QStringLiteral("Blue"));
    }

    void gridHoldsRowsAndCopiesThem()
    {
        Grid grid;
        grid.setHeadings({"Item", "Yards", "ID"});
        grid.addRow({"Canvas", "10"});
        grid.addRowTabbed("Burlap\t5.5\t7");
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.text(0, 2), QString()); // a short row reads as empty cells
        grid.setText(0, 2, "3");
        QCOMPARE(grid.text(0, 2), QStringLiteral("3"));
        QCOMPARE(grid.columnIndex("Yards"), 1);
        grid.setColumnHidden(2, true);
        QCOMPARE(grid.toTabText(), QStringLiteral("Item\tYards\tID\nCanvas\t10\t3\nBurlap\t5.5\t7"));
        grid.removeRow(0);
        QCOMPARE(grid.text(0, 0), QStringLiteral("Burlap"));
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
        QCOMPARE(activated.first().first().toInt(), 1);
    }
};

INVDESK_TEST_MAIN(UiTest)
#include "tst_ui.moc"
