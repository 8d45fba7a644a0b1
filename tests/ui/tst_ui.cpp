// The shared screen pieces: combo type-ahead (the grid has its own file).

#include "ComboTypeAhead.h"
#include "CurrencyBox.h"
#include "Grid.h"
#include "MessageBoxPrompter.h"
#include "NavigatorFrame.h"
#include "TestDb.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Fake time in milliseconds, read through fakeClock. Tests advance it by hand, so the type-ahead
// delay never needs a real wait.
qint64 g_now = 0;
qint64 fakeClock() { return g_now; }

// A navigator with result grids of the frame's own, or (like the item navigators) none.
class TestNavigator : public NavigatorFrame {
public:
    explicit TestNavigator(bool grids) : NavigatorFrame(nullptr, QStringLiteral("Test Navigator"), 800)
    {
        if (!grids)
            return;
        upper = resultGrid(this, "vsfgUpper");
        upper->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Three rows, IDs 1 to 3, for the selection test below.
        fillGrid(upper, {QStringLiteral("ID")}, {{QStringLiteral("1")}, {QStringLiteral("2")}, {QStringLiteral("3")}});
    }
    Grid* upper = nullptr;
};
} // namespace

class UiTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts with no prefix left from the last one, the fake clock and a delay of
        // 1.0, which the steps below treat as 1000 clock units.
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
        // "b" picks the first item starting with B; 300 later, "bu" moves to Burlap, and "but"
        // moves to Butcher Cloth.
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
        // The prefix belongs to one combo: "r" in the second combo starts at "r", not "br".
        QTest::keyClick(&second, Qt::Key_R);
        QCOMPARE(second.currentText(), QStringLiteral("Red"));
        g_now += 100;
        QTest::keyClick(&second, Qt::Key_U);
        QCOMPARE(second.currentText(), QStringLiteral("Rust"));
        // The first combo keeps the item chosen by its own "b".
        QCOMPARE(first.currentText(), QStringLiteral("Blue"));
    }

    // A confirmation is a box with Yes and No and no icon.
    void confirmationsCarryNoIcon()
    {
        MessageBoxPrompter boxes;
        QMessageBox::Icon shown = QMessageBox::Question;
        QString title;
        // The zero-delay timer runs inside ask's modal loop; it reads the box's icon and title,
        // then answers No.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->icon();
            title = box->windowTitle();
            box->button(QMessageBox::No)->click();
        });
        // No makes ask return false.
        QVERIFY(!boxes.ask(QStringLiteral("Are you sure?"), QStringLiteral("Delete Confirmation")));
        QCOMPARE(shown, QMessageBox::NoIcon);
        QCOMPARE(title, QStringLiteral("Delete Confirmation"));
    }

    // A money box shows the typed number while it has the focus and "$#,##0.00;($#,##0.00)" otherwise.
    void currencyBoxFormats_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("thousands") << "1234.5" << "$1,234.50";
        QTest::newRow("negative") << "-12" << "($12.00)";
        QTest::newRow("not a number") << "12abc" << "12abc";
        // An empty amount is shown empty rather than as $0.00.
        QTest::newRow("empty") << "" << "";
    }
    void currencyBoxFormats()
    {
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        CurrencyBox box;
        // The box never has the focus here, so text() shows the formatted form while rawText()
        // keeps the input.
        box.setRawText(raw);
        QCOMPARE(box.text(), shown);
        QCOMPARE(box.rawText(), raw);
    }

    void navigatorRowsWithAndWithoutTheFramesGrids()
    {
        TestNavigator none(false);
        QVERIFY(none.selectedRows().empty());
        // Without the frame's grids, there is no selection, and the current row reads -1.
        QCOMPARE(none.currentRow(), -1);

        TestNavigator listed(true);
        listed.upper->selectRow(2);
        // Row 0 is added to the selection after row 2; the Rows flag selects the whole row.
        listed.upper->selectionModel()->select(listed.upper->model()->index(0, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(listed.selectedRows(), (std::vector<int>{0, 2})); // in grid order, not the order chosen
        // Adding row 0 through the selection model leaves the current row at 2.
        QCOMPARE(listed.currentRow(), 2);
    }
};

INVDESK_TEST_MAIN(UiTest)
#include "tst_ui.moc"
