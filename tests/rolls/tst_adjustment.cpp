// Item inventory adjustment: the on-hand figures as shown, the save with its refusals, another
// workstation's change kept, and the form.

#include "RollsTests.h"

#include "Db.h"
#include "SharedDatabase.h"
#include "Values.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "InventoryRebuild.h"
#include "InventoryAdjustment.h"
#include "MainMod.h"
#include "RollsFixture.h"
#include "RollsText.h"
#include "RollItems.h"
#include "TestDb.h"
#include "Workstations.h"
#include "frmInventoryAdjustment.h"

#include <QDateEdit>
#include <QTest>

using namespace rolls;

namespace {

void setOnHand(const QString& item, const QString& location, const QVariant& quantity)
{
    db::execute(QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity, SpokenFor, OnOrder) VALUES (?, ?, ?, 0, 0)"),
                {fixture::itemId(item), location, quantity});
}

QStringList journalWithDates()
{
    QStringList out;
    db::Query q(QStringLiteral("SELECT Notes, AdjQty, Location, EntryDate, AdjBy FROM Adjustments ORDER BY ID"));
    q.exec();
    while (q.next())
        out << db::text(q.value(0)) + QLatin1Char('=') + db::numberText(q.value(1)) + QLatin1Char('@')
                   + db::text(q.value(2)) + QLatin1Char(' ') + db::toDate(q.value(3)).toString(Qt::ISODate)
                   + QLatin1Char(' ') + db::text(q.value(4));
    return out;
}

// "Adjust Inventory" corrects items kept without rolls: the cases below adjust Xena and Yarrow so kept, and
// the roll items' own cases mark one of them stocked in rolls again.
void keepWithoutRolls()
{
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 1 WHERE Name IN ('Xena', 'Yarrow')"));
}

void stockInRolls(const QString& item)
{
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 0 WHERE Name = ?"), {item});
}

} // namespace

void AdjustmentTest::init()
{
    PromptedTest::init();
    keepWithoutRolls();
}

void AdjustmentTest::onHandShown_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a tie rounds up after the added thousandth") << QVariant(2.125) << "2.13";
    QTest::newRow("a negative tie") << QVariant(-2.125) << "-2.12";
    QTest::newRow("plain") << QVariant(10.5) << "10.5";
    QTest::newRow("zero") << QVariant(0) << "0";
}

void AdjustmentTest::onHandShown()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    setOnHand(QStringLiteral("Xena"), fixture::kMain, stored);
    const std::vector<AdjustableItem> items = InventoryAdjustment::items(fixture::kMain);
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(items[0].name, QStringLiteral("Xena"));
    QCOMPARE(items[0].onHand, shown);
    QCOMPARE(items[1].onHand, QStringLiteral("0")); // Yarrow has no row at Main
}

void AdjustmentTest::saveAndRefusals()
{
    fixture::addItem(QStringLiteral("Old Stock"), 0, true);
    db::execute(QStringLiteral("INSERT INTO Item (Name, Inactive, NonInventory) VALUES ('Freight', 0, 1)"));
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES ('Closed', 1)"));
    setOnHand(QStringLiteral("Xena"), fixture::kMain, 10.5);
    // Inactive and non-inventory items are not offered.
    QStringList names;
    for (const AdjustableItem& i : InventoryAdjustment::items(fixture::kMain))
        names << i.name;
    QCOMPARE(names, (QStringList{"Xena", "Yarrow"}));
    QCOMPARE(InventoryAdjustment::locations(), (QStringList{fixture::kMain, fixture::kNorth}));

    const int xena = fixture::itemId(QStringLiteral("Xena"));
    const int yarrow = fixture::itemId(QStringLiteral("Yarrow"));
    const std::vector<ItemAdjustment> adjust{{xena, -2}, {yarrow, 7.25}, {xena + yarrow + 100, 0}};
    const QDate day(2026, 5, 6);

    // Refusals write nothing.
    Outcome ok = InventoryAdjustment::save(fixture::kMain, day, QString(), adjust);
    QCOMPARE(ok.text, kNoDescription);
    QCOMPARE(ok.title, kRequiredFieldsTitle);
    for (const QString& place : {QStringLiteral("Closed"), QStringLiteral("Nowhere"), QString()}) {
        ok = InventoryAdjustment::save(place, day, QStringLiteral("count"), adjust);
        QCOMPARE(ok.title, kNoLocationTitle);
    }
    testdb::loginAs(QStringLiteral("clerk"), QStringLiteral("Clerk"));
    ok = InventoryAdjustment::save(fixture::kMain, day, QStringLiteral("count"), adjust);
    QCOMPARE(ok.text, kNoSavePermission);
    QCOMPARE(fixture::journal(), QStringList{});
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 10.5}}));

    // Saved: a relative change of the stored figure, a new row where there was none, one journal row each.
    testdb::loginAs(QStringLiteral("ann"));
    QVERIFY(InventoryAdjustment::save(fixture::kMain, day, QStringLiteral("cycle count"), adjust));
    QCOMPARE(fixture::onHand(),
             (QMap<QString, double>{{QStringLiteral("Xena@Main"), 8.5}, {QStringLiteral("Yarrow@Main"), 7.25}}));
    QCOMPARE(journalWithDates(), (QStringList{QStringLiteral("INV. ADJ: cycle count=-2@Main 2026-05-06 ann"),
                                              QStringLiteral("INV. ADJ: cycle count=7.25@Main 2026-05-06 ann")}));

    // Nothing adjusted: nothing written, and no location needed.
    QVERIFY(InventoryAdjustment::save(QString(), day, QStringLiteral("none"), {{xena, 0}}));
    QCOMPARE(fixture::journal().size(), 2);
}

void AdjustmentTest::form()
{
    setOnHand(QStringLiteral("Xena"), fixture::kMain, 10.5);
    auto* form = forms::open<frmInventoryAdjustment>();
    QVERIFY(form);
    auto* grid = drive::child<Grid>(form, "vsfgItems");
    QCOMPARE(grid->rowCount(), 0);
    drive::choose(form, "cmbLocation", fixture::kMain);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->rowCells(0).mid(0, 4), (QStringList{"Xena", "10.5", "0", "0"}));
    QVERIFY(grid->isColumnHidden(AdjustColumn::ID));

    // Typed adjustments: letters become 0; a number gives the new figure and the totals.
    const auto edit = [&](int row, const QString& text) {
        grid->model()->setData(grid->model()->index(row, AdjustColumn::Adjustment), text, Qt::EditRole);
    };
    edit(1, QStringLiteral("abc"));
    QCOMPARE(grid->text(1, AdjustColumn::Adjustment), QStringLiteral("0"));
    QCOMPARE(grid->text(1, AdjustColumn::NewOnHand), QStringLiteral("0"));
    edit(0, QStringLiteral("-2"));
    QCOMPARE(grid->text(0, AdjustColumn::NewOnHand), QStringLiteral("8.5"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtOriginalTotalYards")->text(), QStringLiteral("10.5"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtTotalYards")->text(), QStringLiteral("-2"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtNewTotalYards")->text(), QStringLiteral("8.5"));
    drive::shoot(form, QStringLiteral("inventory-adjustment"));
    // Closing with adjustments typed asks first; Cancel keeps them.
    prompter_->answerChoices({Prompter::Choice::Cancel});
    QVERIFY(!form->close());
    QCOMPARE(prompter_->lastText(), kSaveAdjustments);
    QCOMPARE(grid->text(0, AdjustColumn::Adjustment), QStringLiteral("-2"));

    // No description: refused, the adjustments stay.
    drive::click(form, "btnSave");
    QCOMPARE(prompter_->lastText(), kNoDescription);
    QCOMPARE(grid->text(0, AdjustColumn::Adjustment), QStringLiteral("-2"));

    drive::type(form, "txtAdjDesc", QStringLiteral("damaged"));
    drive::child<QDateEdit>(form, "dtDate")->setDate(QDate(2026, 2, 3));
    drive::click(form, "btnSave");
    QCOMPARE(fixture::journal(), QStringList{QStringLiteral("INV. ADJ: damaged=-2@Main")});
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 8.5}}));
    // Cleared: no location, no rows, today's date, no description; the totals keep their values.
    QCOMPARE(drive::child<QComboBox>(form, "cmbLocation")->currentIndex(), -1);
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(drive::child<QDateEdit>(form, "dtDate")->date(), QDate::currentDate());
    QCOMPARE(drive::child<QLineEdit>(form, "txtAdjDesc")->text(), QString());
    QCOMPARE(drive::child<QLineEdit>(form, "txtTotalYards")->text(), QStringLiteral("-2"));

    // Another location chosen with nothing typed lists its items without a question.
    prompter_->clear();
    drive::choose(form, "cmbLocation", fixture::kNorth);
    drive::choose(form, "cmbLocation", fixture::kMain);
    QVERIFY(prompter_->messages.isEmpty());
    // With adjustments typed it asks first: No keeps the location and what was typed, Yes lists the other
    // location's items in their place.
    auto* location = drive::child<QComboBox>(form, "cmbLocation");
    edit(0, QStringLiteral("5"));
    prompter_->answer({false});
    drive::choose(form, "cmbLocation", fixture::kNorth);
    QCOMPARE(prompter_->texts(), QStringList{kLocationDropsAdjustments});
    QCOMPARE(prompter_->lastTitle(), kLocationChangeTitle);
    QCOMPARE(location->currentText(), fixture::kMain);
    QCOMPARE(grid->text(0, AdjustColumn::Adjustment), QStringLiteral("5"));
    QCOMPARE(grid->text(0, AdjustColumn::NewOnHand), QStringLiteral("13.5"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtTotalYards")->text(), QStringLiteral("5"));
    prompter_->answer({true});
    drive::choose(form, "cmbLocation", fixture::kNorth);
    QCOMPARE(prompter_->texts(), (QStringList{kLocationDropsAdjustments, kLocationDropsAdjustments}));
    QCOMPARE(location->currentText(), fixture::kNorth);
    QCOMPARE(grid->text(0, AdjustColumn::Adjustment), QStringLiteral("0"));
    QCOMPARE(grid->text(0, AdjustColumn::OnHand), QStringLiteral("0"));
    // Saved from there, the adjustment goes to the location listed.
    edit(0, QStringLiteral("1"));
    drive::type(form, "txtAdjDesc", QStringLiteral("found"));
    drive::click(form, "btnSave");
    QCOMPARE(fixture::journal().last(), QStringLiteral("INV. ADJ: found=1@North"));
}

void AdjustmentTest::twoWorkstationsAdjustOneItem()
{
    // The grid was filled with 10; another workstation sells 3 while this one adjusts by +2: both stay.
    testdb::SharedDatabase shared(testdb::SharedDatabase::OnServer::Empty);
    fixture::addStandardRows();
    keepWithoutRolls();
    setOnHand(QStringLiteral("Xena"), fixture::kMain, 10);
    const int xena = fixture::itemId(QStringLiteral("Xena"));
    QCOMPARE(InventoryAdjustment::items(fixture::kMain).front().onHand, QStringLiteral("10"));
    {
        fixture::SecondWorkstation other(
            {{QStringLiteral("UPDATE ItemLocation SET Quantity = Quantity - 3 WHERE Item = ? AND Location = 'Main'"),
              {xena}}});
        other.start();
        QVERIFY(InventoryAdjustment::save(fixture::kMain, QDate::currentDate(), QStringLiteral("found"), {{xena, 2}}));
        other.join();
        QCOMPARE(other.error(), QString());
    }
    QCOMPARE(fixture::onHand(), (QMap<QString, double>{{QStringLiteral("Xena@Main"), 9}}));
}

void AdjustmentTest::rollItemsFollowTheirRolls()
{
    // Xena is stocked in rolls: two rolls at Main make its 250 yards. Yarrow is kept without rolls: 10 by hand.
    stockInRolls(QStringLiteral("Xena"));
    fixture::addRoll({QStringLiteral("Xena"), 150});
    fixture::addRoll({QStringLiteral("Xena"), 100});
    setOnHand(QStringLiteral("Yarrow"), fixture::kMain, 10);
    RecomputeInventoryNumbers();
    const QMap<QString, double> start{{QStringLiteral("Xena@Main"), 250}, {QStringLiteral("Yarrow@Main"), 10}};
    QCOMPARE(fixture::onHand(), start);
    const int xena = fixture::itemId(QStringLiteral("Xena"));
    const int yarrow = fixture::itemId(QStringLiteral("Yarrow"));
    const QDate day(2026, 5, 6);

    // Xena adjusted, alone or beside Yarrow: refused, naming it; nothing of the save is written.
    for (const std::vector<ItemAdjustment>& adjust :
         {std::vector<ItemAdjustment>{{xena, -20}}, std::vector<ItemAdjustment>{{yarrow, 5}, {xena, 30}}}) {
        const Outcome ok = InventoryAdjustment::save(fixture::kMain, day, QStringLiteral("count"), adjust);
        QVERIFY(!ok.ok);
        QCOMPARE(ok.text, kAdjustRollItems.arg(QStringLiteral("Xena")));
        QCOMPARE(ok.title, rollitems::kStockedInRollsTitle);
        QCOMPARE(fixture::journal(), QStringList{});
        QCOMPARE(fixture::onHand(), start);
        QCOMPARE(fixture::rebuiltOnHand(), start);
    }
    // Naming every roll item adjusted; a roll item left at 0 is not adjusted and passes.
    stockInRolls(QStringLiteral("Yarrow"));
    QCOMPARE(InventoryAdjustment::checkItems({{yarrow, 1}, {xena, -1}}).text,
             kAdjustRollItems.arg(QStringLiteral("Xena, Yarrow")));
    keepWithoutRolls();
    stockInRolls(QStringLiteral("Xena"));

    // Yarrow alone: adjusted, and the rebuild keeps what was typed.
    QVERIFY(InventoryAdjustment::save(fixture::kMain, day, QStringLiteral("count"), {{yarrow, 5}, {xena, 0}}));
    const QMap<QString, double> adjusted{{QStringLiteral("Xena@Main"), 250}, {QStringLiteral("Yarrow@Main"), 15}};
    QCOMPARE(fixture::onHand(), adjusted);
    QCOMPARE(fixture::journal(), QStringList{QStringLiteral("INV. ADJ: count=5@Main")});
    QCOMPARE(fixture::rebuiltOnHand(), adjusted);
}

void AdjustmentTest::formRefusesRollItems()
{
    stockInRolls(QStringLiteral("Xena"));
    fixture::addRoll({QStringLiteral("Xena"), 150});
    RecomputeInventoryNumbers();
    auto* form = forms::open<frmInventoryAdjustment>();
    auto* grid = drive::child<Grid>(form, "vsfgItems");
    drive::choose(form, "cmbLocation", fixture::kMain);
    QCOMPARE(grid->rowCells(0).mid(0, 4), (QStringList{"Xena", "150", "0", "0"}));
    const auto edit = [&](int row, const QString& text) {
        grid->model()->setData(grid->model()->index(row, AdjustColumn::Adjustment), text, Qt::EditRole);
    };
    // Xena's adjustment is told at once and taken back; Yarrow's is kept.
    edit(0, QStringLiteral("-20"));
    QCOMPARE(prompter_->lastText(), kAdjustRollItems.arg(QStringLiteral("Xena")));
    QCOMPARE(prompter_->lastTitle(), rollitems::kStockedInRollsTitle);
    QCOMPARE(grid->text(0, AdjustColumn::Adjustment), QStringLiteral("0"));
    QCOMPARE(grid->text(0, AdjustColumn::NewOnHand), QStringLiteral("150"));
    edit(1, QStringLiteral("4"));
    QCOMPARE(grid->text(1, AdjustColumn::NewOnHand), QStringLiteral("4"));
    QCOMPARE(drive::child<QLineEdit>(form, "txtTotalYards")->text(), QStringLiteral("4"));
    QCOMPARE(prompter_->messages.size(), 1);
    drive::type(form, "txtAdjDesc", QStringLiteral("found"));
    drive::click(form, "btnSave");
    QCOMPARE(fixture::journal(), QStringList{QStringLiteral("INV. ADJ: found=4@Main")});
    const QMap<QString, double> adjusted{{QStringLiteral("Xena@Main"), 150}, {QStringLiteral("Yarrow@Main"), 4}};
    QCOMPARE(fixture::onHand(), adjusted);
    QCOMPARE(fixture::rebuiltOnHand(), adjusted);
}
