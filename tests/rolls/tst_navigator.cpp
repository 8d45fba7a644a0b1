/*
 * Drives the roll navigator window through its widgets as a user would, then checks the form
 * against the database, the stock totals, the journal and the printed labels. The helpers locate
 * the grid, read its roll numbers in display order, click a roll's row, and select a range of
 * rows. Each test seeds rolls through the fixture, opens its own window with openNavigator, and
 * answers the form's questions ahead of time through prompter_. Most tests click Search before
 * using the grid, because the window opens with an empty grid.
 */
#include "RollsTests.h"

#include "Db.h"
#include "Forms.h"
#include "FormDriver.h"
#include "Grid.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "RollBrowser.h"
#include "RollsFixture.h"
#include "RollsText.h"
#include "TestDb.h"
#include "frmRollNavigator.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>

using namespace rolls;

namespace {

Grid* grid(QWidget* form)
{
    return drive::child<Grid>(form, "vsfgItems");
}

// Returns the roll numbers top to bottom, so a comparison with it checks the grid's sort order as
// well as which rolls are listed.
QStringList rollsShown(QWidget* form)
{
    QStringList out;
    Grid* g = grid(form);
    for (int r = 0; r < g->rowCount(); ++r)
        out << g->text(r, RollColumn::SN);
    return out;
}

QCheckBox* check(QWidget* form, const char* name)
{
    return drive::child<QCheckBox>(form, name);
}

QString text(QWidget* form, const char* box)
{
    return drive::child<QLineEdit>(form, box)->text();
}

// Clicks the grid row holding that roll, as a user loads a roll.
void clickRoll(QWidget* form, qint64 id)
{
    // Looks the roll up by its number in the grid rather than by row position, because the grid's
    // order is not the order the rolls were added.
    Grid* g = grid(form);
    for (int r = 0; r < g->rowCount(); ++r) {
        if (g->text(r, RollColumn::SN) == QString::number(id)) {
            const QModelIndex i = g->model()->index(r, RollColumn::Item);
            // Scrolling first keeps the row on screen, so the centre of its visual rectangle lies
            // inside the viewport and the click lands on the row.
            g->scrollTo(i);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
            return;
        }
    }
    // Reached only when no row shows that number; the test records a failure.
    QFAIL("roll not in the grid");
}

// Selects the grid rows first..last as a shift-click does.
void selectRows(QWidget* form, int first, int last)
{
    Grid* g = grid(form);
    // Puts the current index on the first row before selecting, replaces any earlier selection
    // with whole rows first..last, then moves the current index to last without changing the
    // selection. The tests also pass first below last, as in 3..0 and 2..1, like a shift-click
    // upward.
    g->setCurrentIndex(g->model()->index(first, 0));
    g->selectionModel()->select(QItemSelection(g->model()->index(first, 0), g->model()->index(last, 0)),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    g->selectionModel()->setCurrentIndex(g->model()->index(last, 0), QItemSelectionModel::NoUpdate);
}

frmRollNavigator* openNavigator()
{
    auto* form = forms::open<frmRollNavigator>();
    form->resize(1500, 700);
    form->show();
    return form;
}

} // namespace

void NavigatorTest::firstSearchAndFilters()
{
    // Set before the window opens, so the location box starts on Main, as checked below.
    gDefaultLocation = fixture::kMain;
    // Seven rolls. The first search should list only a, b and y; the zero-yard roll, the North
    // roll and the two rolls with extra flags set must stay out.
    const qint64 b = fixture::addRoll({QStringLiteral("Xena"), 100, fixture::kMain, true, false, false, "B2"});
    const qint64 a = fixture::addRoll({QStringLiteral("Xena"), 50, fixture::kMain, true, false, false, "A1"});
    const qint64 y = fixture::addRoll({QStringLiteral("Yarrow"), 60, fixture::kMain, false});
    const qint64 zero = fixture::addRoll({QStringLiteral("Xena"), 0});
    fixture::addRoll({QStringLiteral("Xena"), 70, fixture::kNorth});
    fixture::addRoll({QStringLiteral("Xena"), 70, fixture::kMain, true, true});
    fixture::addRoll({QStringLiteral("Xena"), 70, fixture::kMain, true, false, true});

    frmRollNavigator* form = openNavigator();
    QCOMPARE(form->windowTitle(), kNavigatorTitle);
    QVERIFY(check(form, "chkHasQty")->isChecked());
    QCOMPARE(text(form, "txtMultipleRolls"), QStringLiteral("1"));
    QCOMPARE(drive::child<QComboBox>(form, "cmbLocation")->currentText(), fixture::kMain);
    // Opening the window runs no search; the grid stays empty until Search is clicked.
    QCOMPARE(grid(form)->rowCount(), 0);
    drive::click(form, "btnSearch");
    QCOMPARE(grid(form)->headings(), RollBrowser::headings());
    // a comes before b although it was added later, so the order follows more than the roll
    // number; the A1 and B2 warehouse locations differ.
    QCOMPARE(rollsShown(form), (QStringList{QString::number(a), QString::number(b), QString::number(y)}));
    QCOMPARE(grid(form)->text(0, RollColumn::POLine), QStringLiteral("0-0"));
    QVERIFY(grid(form)->text(0, RollColumn::Printed).startsWith(QStringLiteral("ann - ")));

    // With Has Qty off and Xena chosen, the zero-yard roll appears, leading the list. Yarrow's
    // roll drops out, and the North roll stays out because the location is still Main.
    check(form, "chkHasQty")->setChecked(false);
    drive::choose(form, "cmbItem", QStringLiteral("Xena"));
    drive::click(form, "btnSearch");
    QCOMPARE(rollsShown(form), (QStringList{QString::number(zero), QString::number(a), QString::number(b)}));
    // The quote-laden text is matched as a plain value: no rows, no message shown, and the later
    // search still finds roll b.
    drive::type(form, "txtWarehouseLocation", QStringLiteral("'; DROP TABLE RollSN; --"));
    drive::click(form, "btnSearch");
    QCOMPARE(grid(form)->rowCount(), 0);
    QVERIFY(prompter_->messages.isEmpty());

    // Clear empties the grid down to its columns, not just its rows.
    drive::click(form, "btnClear");
    QCOMPARE(grid(form)->rowCount(), 0);
    QCOMPARE(grid(form)->columnCount(), 0);
    drive::type(form, "txtSNSearch", QString::number(b));
    drive::click(form, "btnSearch");
    QCOMPARE(rollsShown(form), QStringList{QString::number(b)});
    drive::shoot(form, QStringLiteral("frmRollNavigator"));
}

void NavigatorTest::loadChangeAndSave()
{
    const qint64 id = fixture::addRoll({QStringLiteral("Xena"), 100, fixture::kMain, true, false, false, "A1"});
    RecomputeInventoryNumbers();
    const QString path = fixture::useFilePrinter();
    // The printer writes to the returned path, and the label checks later in the test read that
    // file.
    frmRollNavigator* form = openNavigator();
    drive::click(form, "btnSearch");
    clickRoll(form, id);
    QCOMPARE(text(form, "txtSN"), QString::number(id));
    QCOMPARE(text(form, "txtYards"), QStringLiteral("100"));
    QCOMPARE(drive::child<QComboBox>(form, "cmbItem")->currentText(), QStringLiteral("Xena"));
    QCOMPARE(drive::child<QComboBox>(form, "cmbCategory")->currentText(), QStringLiteral("Fabric"));
    QCOMPARE(text(form, "txtWarehouseLocation"), QStringLiteral("A1"));
    QVERIFY(check(form, "chkReceived")->isChecked());
    // A loaded, received roll cannot be unmarked as received, and its PO box is locked.
    QVERIFY(!check(form, "chkReceived")->isEnabled());
    QVERIFY(!drive::child<QLineEdit>(form, "txtPO")->isEnabled());

    // Picking another item keeps the yards of a loaded roll.
    drive::choose(form, "cmbItem", QStringLiteral("Yarrow"));
    // Setting the combo from code does not fire activated, which the form reacts to, so the signal
    // is emitted by hand as a user's pick would raise it.
    emit drive::child<QComboBox>(form, "cmbItem")->activated(drive::child<QComboBox>(form, "cmbItem")->currentIndex());
    QCOMPARE(text(form, "txtYards"), QStringLiteral("100"));
    drive::choose(form, "cmbItem", QStringLiteral("Xena"));
    emit drive::child<QComboBox>(form, "cmbItem")->activated(drive::child<QComboBox>(form, "cmbItem")->currentIndex());

    drive::type(form, "txtYards", QStringLiteral("90"));
    // A count of 0 saves nothing, says nothing and keeps the roll shown.
    drive::type(form, "txtMultipleRolls", QStringLiteral("0"));
    drive::click(form, "btnSave");
    QCOMPARE(text(form, "txtMultipleRolls"), QStringLiteral("1"));
    QCOMPARE(text(form, "txtSN"), QString::number(id));
    QCOMPARE(fixture::journal().size(), 0);
    // With the count now 1, this click saves the 90 yards and prints one label.
    drive::click(form, "btnSave");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->texts().join('|')));
    QCOMPARE(fixture::value(QStringLiteral("SELECT Yards FROM RollSN WHERE ID = ?"), {id}).toDouble(), 90.0);
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{"Xena@Main", 90}}));
    QCOMPARE(fixture::journal().size(), 2);
    QCOMPARE(fixture::labelCount(fixture::printed(path)), 1);
    // After a save the form is cleared, with no roll loaded.
    QCOMPARE(text(form, "txtSN"), QString());
    // The grid keeps what it showed until the next search.
    QCOMPARE(grid(form)->text(0, RollColumn::Yards), QStringLiteral("100"));
}

void NavigatorTest::newRollsWithLabels()
{
    const QString path = fixture::useFilePrinter();
    frmRollNavigator* form = openNavigator();
    drive::click(form, "btnNew");
    // A new roll starts marked as received, with Printed By set to the user.
    QVERIFY(check(form, "chkReceived")->isChecked());
    QCOMPARE(text(form, "txtPrintedBy"), QStringLiteral("ann"));
    // Not enough information: nothing is saved.
    drive::click(form, "btnSave");
    QCOMPARE(prompter_->lastText(), kNotEnoughInfo);
    QCOMPARE(prompter_->lastTitle(), kNotEnoughInfoTitle);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 0);
    prompter_->clear();

    auto* item = drive::child<QComboBox>(form, "cmbItem");
    item->setCurrentIndex(item->findText(QStringLiteral("Xena")));
    emit item->activated(item->currentIndex());
    // Picking Xena for a new roll fills Yards with 150, unlike the loaded roll earlier, which kept
    // its yards.
    QCOMPARE(text(form, "txtYards"), QStringLiteral("150"));
    drive::choose(form, "cmbLocation", fixture::kNorth);
    // More rolls than can be numbered: said, nothing saved, the count kept.
    drive::type(form, "txtMultipleRolls", QStringLiteral("3000000000"));
    drive::click(form, "btnSave");
    QCOMPARE(prompter_->texts(), QStringList{kTooManyRolls.arg(QStringLiteral("3000000000"))});
    QCOMPARE(prompter_->lastTitle(), kNotEnoughInfoTitle);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 0);
    QCOMPARE(text(form, "txtMultipleRolls"), QStringLiteral("3000000000"));
    prompter_->clear();
    drive::type(form, "txtMultipleRolls", QStringLiteral("3"));
    drive::click(form, "btnSave");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->texts().join('|')));
    // Three rolls of 150 yards at North, each with its ALU equal to its own number as text: 3 ×
    // 150 = 450 on hand.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Yards = 150 AND Received = 1 AND "
                                           "Location = 'North' AND ALU = CAST(ID AS VARCHAR(20))")),
             3);
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{"Xena@North", 450}}));
    QCOMPARE(fixture::labelCount(fixture::printed(path)), 3);
    QCOMPARE(text(form, "txtMultipleRolls"), QStringLiteral("1"));
    // "Print" with no grid row saves one more roll of the same kind and prints its large label.
    drive::click(form, "btnPrint");
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 4);
    QCOMPARE(fixture::labelCount(fixture::printed(path)), 4);
    // The fourth roll from Print brings the rebuilt total to 4 × 150 = 600.
    QCOMPARE(fixture::rebuiltOnHand(), (QMap<QString, double>{{"Xena@North", 600}}));
}

void NavigatorTest::deleteShownRoll()
{
    const qint64 id = fixture::addRoll({QStringLiteral("Xena"), 100});
    RecomputeInventoryNumbers();
    frmRollNavigator* form = openNavigator();
    drive::click(form, "btnSearch");
    clickRoll(form, id);
    // The delete takes the roll as stored, whatever the fields were changed to.
    drive::type(form, "txtYards", QStringLiteral("5"));
    // Answering no leaves the roll undeleted and still loaded in the form.
    prompter_->answer({false});
    drive::click(form, "btnDelete");
    QCOMPARE(prompter_->lastText(), kDeleteQuestion);
    QCOMPARE(prompter_->lastTitle(), kDeleteTitle);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Deleted = 1")), 0);
    QCOMPARE(text(form, "txtSN"), QString::number(id));
    prompter_->answer({true});
    drive::click(form, "btnDelete");
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Deleted = 1 AND DeletedBy = 'ann' "
                                           "AND DeletedDate IS NOT NULL")),
             1);
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{}));
    // The journal takes off the stored 100 yards, not the 5 typed into the field.
    QCOMPARE(fixture::journal(), QStringList{QStringLiteral("Roll Deleted: %1=-100@Main").arg(id)});
    QCOMPARE(text(form, "txtSN"), QString());
}

void NavigatorTest::massOperations()
{
    QList<qint64> ids;
    for (double yards : {60.0, 40.0, 30.0, 20.0})
        ids << fixture::addRoll({QStringLiteral("Xena"), yards});
    RecomputeInventoryNumbers();
    frmRollNavigator* form = openNavigator();
    drive::click(form, "btnSearch");
    QCOMPARE(grid(form)->rowCount(), 4);

    // No item chosen: refused.
    selectRows(form, 0, 2);
    drive::click(form, "btnChangeAllSelectedSKU");
    QCOMPARE(prompter_->texts(), QStringList{kNoNewItem});
    QCOMPARE(prompter_->lastTitle(), kNoNewItemTitle);
    prompter_->clear();

    const QList<qint64> three = form->selectedRolls();
    QCOMPARE(three.size(), 3);
    drive::choose(form, "cmbItem2", QStringLiteral("Yarrow"));
    prompter_->answer({false});
    // Answering no to the question changes no roll.
    drive::click(form, "btnChangeAllSelectedSKU");
    QCOMPARE(prompter_->lastText(), kChangeQuestion);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE ItemName = 'Yarrow'")), 0);
    // "Don't Adjust Inventory" does not apply to a change of item: the rolls take their yards with them.
    check(form, "chkDontAdjust")->setChecked(true);
    prompter_->answer({true});
    drive::click(form, "btnChangeAllSelectedSKU");
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE ItemName = 'Yarrow' "
                                           "AND Description = 'Xena 60in'")),
             3);
    // Six journal entries for the three rolls moved.
    QCOMPARE(fixture::journal().size(), 6);
    const QMap<QString, double> moved = fixture::onHand();
    // The four rolls hold 60 + 40 + 30 + 20 = 150 yards. However the selected three are split, the
    // yards stay between Xena and Yarrow at Main.
    QCOMPARE(moved.value("Xena@Main") + moved.value("Yarrow@Main"), 150.0);
    QCOMPARE(moved.value("Yarrow@Main"), 150.0 - moved.value("Xena@Main"));
    // The running totals agree with a rebuild from the rolls themselves.
    QCOMPARE(fixture::rebuiltOnHand(), moved);
    check(form, "chkDontAdjust")->setChecked(false);

    // Delete every row, with stock left alone.
    check(form, "chkDontAdjust")->setChecked(true);
    // Rows 3 down to 0 select every row in the grid.
    selectRows(form, 3, 0);
    prompter_->answer({true});
    drive::click(form, "btnDeleteAllSelected");
    QCOMPARE(prompter_->lastText(), kMassDeleteQuestion);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Deleted = 1")), 4);
    // With Don't Adjust checked, the delete marks all four rolls deleted. The totals and the six
    // journal entries stay as the item change left them.
    QCOMPARE(fixture::onHand(), moved);
    QCOMPARE(fixture::journal().size(), 6);
}

void NavigatorTest::printSelectedRows()
{
    for (double yards : {60.0, 40.0, 30.0})
        fixture::addRoll({QStringLiteral("Xena"), yards});
    const QString path = fixture::useFilePrinter();
    frmRollNavigator* form = openNavigator();
    drive::click(form, "btnSearch");
    // Two rows, selected upward, give two small labels.
    selectRows(form, 2, 1);
    drive::click(form, "btnPrintSmall");
    const QByteArray jobs = fixture::printed(path);
    QCOMPARE(fixture::labelCount(jobs), 2);
    QVERIFY(jobs.startsWith("^XA^FO200,100"));
    // Printing small labels adds no rolls; the count stays at the three seeded.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM RollSN")), 3);
}
