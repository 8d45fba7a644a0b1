/*
 * Drives frmItemEntry as a user would: each test opens it through forms::open or
 * handBack::openFor, fills boxes found by object name, clicks buttons, then checks the boxes, the
 * grids, the database and what the scripted prompter recorded. init runs PromptedTest::init and
 * adds the vendors, categories and customers the tests choose from. Answers queued with
 * prompter_->answer() are used by the next confirmations; once they are used up, a later
 * confirmation goes ahead, as the second Delete and order-cost clicks show.
 */
#include "ContinuityPeriods.h"
#include "CurrencyBox.h"
#include "Db.h"
#include "Fixture.h"
#include "Forms.h"
#include "Grid.h"
#include "HandBack.h"
#include "ItemList.h"
#include "ItemMaster.h"
#include "ItemsTests.h"
#include "MainMod.h"
#include "ScriptedPrompter.h"
#include "FormDriver.h"
#include "TestDb.h"
#include "frmItemEntry.h"
#include "frmLocationEntry.h"
#include "frmItemNameChange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

using namespace items;

namespace {

using namespace drive;

// Types a new item's fields into the form (name, category, vendor, description and a price).
void typeItem(frmItemEntry* f, const QString& name)
{
    auto* txtItem = child<QLineEdit>(f, "txtItem");
    txtItem->clear();
    QTest::keyClicks(txtItem, name);
    // Called directly because keyClicks leaves the focus in the box; this handler is what checks
    // the name against stored items and, for a new name, copies it trimmed into an empty vendor
    // part number.
    f->txtItem_LostFocus();
    choose(f, "cmbCategory", QStringLiteral("Fabric"));
    choose(f, "cmbVendor", QStringLiteral("Acme Mills"));
    QTest::keyClicks(child<QLineEdit>(f, "txtDescription"), QStringLiteral("Marine canvas"));
}

int idOf(const QString& name)
{
    // Callers treat a result above zero as the item existing.
    return db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name}).toInt();
}

} // namespace

void ItemFormTest::init()
{
    PromptedTest::init();
    fixture::addVendor(QStringLiteral("Acme Mills"));
    fixture::addVendor(QStringLiteral("Bay Textiles"));
    fixture::addCategory(QStringLiteral("Fabric"));
    fixture::addCategory(QStringLiteral("Vinyl"));
    fixture::addCustomer(QStringLiteral("Bolt Upholstery"));
    fixture::addCustomer(QStringLiteral("Cove Marine"));
    // Gone Fishing is inactive, so of these three customers only two are offered in the form's
    // customer box.
    fixture::addCustomer(QStringLiteral("Gone Fishing"), true);
}

void ItemFormTest::typeSaveAndReadBack()
{
    auto* f = forms::open<frmItemEntry>();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Item Entry/Edit"));
    QCOMPARE(child<QLineEdit>(f, "txtItemID")->text(), QStringLiteral("0"));
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->count(), 2); // inactive customers are not offered

    // The trailing space is dropped when the box is left, so the vendor part number and the stored
    // name both read without it.
    typeItem(f, QStringLiteral("60\" x 5' roll "));
    QCOMPARE(child<QLineEdit>(f, "txtVendorPart")->text(), QStringLiteral("60\" x 5' roll"));
    child<CurrencyBox>(f, "txtLandedCost")->setText(QStringLiteral("2.5"));
    // A thousands separator is accepted: the value reads back raw as 1204.5 and shows as $1,204.50
    // in the list.
    child<CurrencyBox>(f, "txtWarehousePrice")->setText(QStringLiteral("1,204.5"));
    QTest::keyClicks(child<QLineEdit>(f, "txtYards"), QStringLiteral("60"));
    QTest::keyClicks(child<QLineEdit>(f, "txtWeight"), QStringLiteral("0.8"));
    child<QCheckBox>(f, "chkNonRoll")->setChecked(true);
    child<QPlainTextEdit>(f, "txtNotes")->setPlainText(QStringLiteral("Keep dry"));
    click(f, "btnSave");
    // On failure the text of the unexpected prompt is printed.
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));

    const int id = idOf(QStringLiteral("60\" x 5' roll"));
    QVERIFY(id > 0);
    QCOMPARE(fixture::value(QStringLiteral("SELECT Vendor FROM Item WHERE ID = ?"), {id}), QStringLiteral("Acme Mills"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT Notes FROM Item WHERE ID = ?"), {id}), QStringLiteral("Keep dry"));
    // The form is empty again for the next item, and the list shows the item after "Refresh".
    QCOMPARE(child<QLineEdit>(f, "txtItem")->text(), QString());
    QCOMPARE(child<QLineEdit>(f, "txtItemID")->text(), QStringLiteral("0"));
    auto* list = child<Grid>(f, "vsfgItems");
    // The save does not refill the list, which still holds the zero rows it had when the form
    // opened empty; Refresh then shows the one item.
    QCOMPARE(list->rowCount(), 0);
    click(f, "btnRefresh");
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->text(0, 1), QStringLiteral("60\" x 5' roll"));
    // Column 10 holds the warehouse price typed above, formatted as currency, and column 11 the
    // weight.
    QCOMPARE(list->text(0, 10), QStringLiteral("$1,204.50"));
    QCOMPARE(list->text(0, 11), QStringLiteral("0.8"));
    QCOMPARE(list->text(0, 7), QString()); // no factory cost

    // Choosing the row loads the record.
    list->chooseRow(0);
    QCOMPARE(child<QLineEdit>(f, "txtItemID")->text(), QString::number(id));
    QCOMPARE(child<QLineEdit>(f, "txtItem")->text(), QStringLiteral("60\" x 5' roll"));
    QVERIFY(!child<QLineEdit>(f, "txtItem")->isEnabled());
    QCOMPARE(child<QComboBox>(f, "cmbCategory")->currentText(), QStringLiteral("Fabric"));
    QCOMPARE(child<QComboBox>(f, "cmbVendor")->currentText(), QStringLiteral("Acme Mills"));
    // rawText is the number as stored, text the currency display of the same value.
    QCOMPARE(child<CurrencyBox>(f, "txtLandedCost")->rawText(), QStringLiteral("2.5"));
    QCOMPARE(child<CurrencyBox>(f, "txtLandedCost")->text(), QStringLiteral("$2.50"));
    QCOMPARE(child<CurrencyBox>(f, "txtWarehousePrice")->rawText(), QStringLiteral("1204.5"));
    QCOMPARE(child<QLineEdit>(f, "txtYards")->text(), QStringLiteral("60"));
    QCOMPARE(child<QLineEdit>(f, "txtWeight")->text(), QStringLiteral("0.8"));
    QVERIFY(child<QCheckBox>(f, "chkNonRoll")->isChecked());
    QVERIFY(!child<QCheckBox>(f, "chkInactive")->isChecked());
    QCOMPARE(child<QPlainTextEdit>(f, "txtNotes")->toPlainText(), QStringLiteral("Keep dry"));

    // An edit saved through the form lands on the same row.
    child<QCheckBox>(f, "chkHideCosts")->click();
    // Hiding the costs hides the box but keeps its value: the save below still stores a landed
    // cost of 2.5.
    QVERIFY(child<CurrencyBox>(f, "txtLandedCost")->isHidden());
    child<QLineEdit>(f, "txtDescription")->setText(QStringLiteral("Heavy canvas"));
    click(f, "btnSave");
    // Still one row, so the save updated the loaded item instead of inserting another.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 1);
    QCOMPARE(fixture::value(QStringLiteral("SELECT Description FROM Item WHERE ID = ?"), {id}), QStringLiteral("Heavy canvas"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT LandedCost FROM Item WHERE ID = ?"), {id}).toDouble(), 2.5);
}

void ItemFormTest::formRefusals()
{
    auto* f = forms::open<frmItemEntry>();
    // A vendor-less item is refused and nothing is written; the typed values stay.
    QTest::keyClicks(child<QLineEdit>(f, "txtItem"), QStringLiteral("Orphan"));
    f->txtItem_LostFocus();
    choose(f, "cmbCategory", QStringLiteral("Fabric"));
    QTest::keyClicks(child<QLineEdit>(f, "txtDescription"), QStringLiteral("No vendor"));
    click(f, "btnSave");
    // The message lists every required field even though only the vendor is missing.
    QCOMPARE(prompter_->lastText(), QStringLiteral("Name, Category, Description, Vendor and Vendor Part Number are required."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Required Fields"));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);
    QCOMPARE(child<QLineEdit>(f, "txtItem")->text(), QStringLiteral("Orphan"));

    // Without "Item Entry" the save is refused with the warning.
    fixture::loginUserWith({});
    choose(f, "cmbVendor", QStringLiteral("Acme Mills"));
    click(f, "btnSave");
    QCOMPARE(prompter_->lastText(), QStringLiteral("You do not have permission to save this record."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Invalid Permission"));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);

    // A cost that is no number is refused and the box gets the focus back.
    testdb::loginAs(QStringLiteral("ann"));
    child<CurrencyBox>(f, "txtFOBPrice")->setText(QStringLiteral("cheap"));
    click(f, "btnSave");
    QCOMPARE(prompter_->lastText(), QStringLiteral("This field must be numeric."));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);
}

void ItemFormTest::leavingTheNameBox()
{
    fixture::addItem(QStringLiteral("Red"));
    auto* f = forms::open<frmItemEntry>();
    auto* txtItem = child<QLineEdit>(f, "txtItem");
    auto* txtVendorPart = child<QLineEdit>(f, "txtVendorPart");
    // The stored name is "Red": case and trailing spaces are ignored in the duplicate check.
    QTest::keyClicks(txtItem, QStringLiteral("red  "));
    f->txtItem_LostFocus();
    QCOMPARE(prompter_->lastText(), QStringLiteral("An item with this name already exists"));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Item Exists"));
    // After the warning both the name and the vendor part number are emptied.
    QCOMPARE(txtItem->text(), QString());
    QCOMPARE(txtVendorPart->text(), QString());

    // A new name fills the empty vendor number once; a later change of the name does not copy it again.
    QTest::keyClicks(txtItem, QStringLiteral(" Blue "));
    f->txtItem_LostFocus();
    QCOMPARE(txtVendorPart->text(), QStringLiteral("Blue"));
    // The vendor number is filled only while empty, so "Cobalt" leaves "Blue" there.
    txtItem->setText(QStringLiteral("Cobalt"));
    f->txtItem_LostFocus();
    QCOMPARE(txtVendorPart->text(), QStringLiteral("Blue"));
    // Only the duplicate-name warning was shown in this test.
    QCOMPARE(prompter_->messages.size(), 1);
}

void ItemFormTest::leavingTheYardsBox()
{
    auto* f = forms::open<frmItemEntry>();
    auto* txtYards = child<QLineEdit>(f, "txtYards");
    txtYards->setText(QStringLiteral("sixty"));
    // The handler returns false for text that is not a number and true for a number or an empty
    // box; only the first case warns.
    QVERIFY(!f->txtYards_LostFocus());
    QCOMPARE(prompter_->lastText(), QStringLiteral("This field must be numeric."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Invalid Entry"));
    txtYards->setText(QStringLiteral("60"));
    QVERIFY(f->txtYards_LostFocus());
    txtYards->clear();
    QVERIFY(f->txtYards_LostFocus());
    QCOMPARE(prompter_->messages.size(), 1);
}

void ItemFormTest::listFiltersAndSearch()
{
    // Eight active items here plus Bay Duck make the nine active rows; Retired and Bay Old, both
    // inactive, bring the full count to 11.
    for (const char* name : {"Abaco", "abyss", "Canvas", "Denim", "Slab", "Twill", "Vinyl", "Zephyr"})
        fixture::addItem(QString::fromLatin1(name));
    fixture::addItem(QStringLiteral("Retired"), QStringLiteral("Acme Mills"), QStringLiteral("Fabric"), true);
    fixture::addItem(QStringLiteral("Bay Duck"), QStringLiteral("Bay Textiles"));
    fixture::addItem(QStringLiteral("Bay Old"), QStringLiteral("Bay Textiles"), QStringLiteral("Fabric"), true);

    auto* f = forms::open<frmItemEntry>();
    auto* list = child<Grid>(f, "vsfgItems");
    f->resize(900, 700);
    f->show();
    QCOMPARE(list->headings().size(), 14);
    QCOMPARE(list->rowCount(), 9);
    for (int r = 0; r < list->rowCount(); ++r)
        QCOMPARE(list->text(r, 3), QStringLiteral("Active"));

    child<QCheckBox>(f, "chkShowInactives")->setChecked(true);
    QCOMPARE(list->rowCount(), 9); // takes effect at the next fill
    click(f, "btnRefresh");
    QCOMPARE(list->rowCount(), 11);
    int retired = -1;
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->text(r, 1) == QLatin1String("Retired"))
            retired = r;
    QVERIFY(retired >= 0);
    QCOMPARE(list->text(retired, 3), QStringLiteral("Inactive"));
    // The inactive row's column 5 is drawn in red.
    QCOMPARE(list->model()->index(retired, 5).data(Qt::ForegroundRole).value<QColor>(), QColor(240, 0, 0));
    fixture::snapshot(f, QStringLiteral("frmItemEntry-inactives"));

    // The quick search scrolls to the first name that begins with the text; it selects nothing.
    list->setFixedHeight(list->horizontalHeader()->height() + list->verticalHeader()->defaultSectionSize() * 3 + 4);
    auto* txtSearch = child<QLineEdit>(f, "txtSearch");
    // "TW" finds "Twill": the match ignores case.
    QTest::keyClicks(txtSearch, QStringLiteral("TW"));
    QCOMPARE(list->text(list->verticalScrollBar()->value(), 1), QStringLiteral("Twill"));
    QCOMPARE(list->currentRowIndex(), -1);
    QCOMPARE(child<QLineEdit>(f, "txtItemID")->text(), QStringLiteral("0"));
    // "ab" begins both Abaco and abyss; the list stops at the first, Abaco.
    txtSearch->setText(QStringLiteral("ab"));
    QCOMPARE(list->text(list->verticalScrollBar()->value(), 1), QStringLiteral("Abaco"));
    txtSearch->setText(QStringLiteral("lab")); // Slab is not found: the list stays where it is
    QCOMPARE(list->text(list->verticalScrollBar()->value(), 1), QStringLiteral("Abaco"));
    txtSearch->setText(QStringLiteral("Zep"));
    // Zephyr is the last name, so the list scrolls off the top.
    QVERIFY(list->verticalScrollBar()->value() > 0);
    txtSearch->clear();
    QCOMPARE(list->verticalScrollBar()->value(), 0);

    // A purchase order's vendor limits the list to that vendor's active items, whatever "Show Inactives" says.
    f->SetPurchaseOrderVendor(QStringLiteral("Bay Textiles"));
    QVERIFY(!child<QComboBox>(f, "cmbVendor")->isEnabled());
    click(f, "btnRefresh");
    // Bay Old is inactive and left out even though Show Inactives is still ticked; Acme Mills
    // items are left out by the vendor.
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->text(0, 1), QStringLiteral("Bay Duck"));
}

void ItemFormTest::stockByLocation()
{
    const int item = fixture::addItem(QStringLiteral("Stocked"));
    // Arguments after the location are quantity, spoken for and on order, as the rows below show:
    // 10.5, 0 and 40 for Main.
    fixture::addStock(item, QStringLiteral("Main"), 10.5, 0, 40);
    fixture::addStock(item, QStringLiteral("North"), 20.25, 30, 0);
    fixture::addStock(item, QStringLiteral("South"), 100, 150, 0);
    fixture::addStock(fixture::addItem(QStringLiteral("Elsewhere")), QStringLiteral("Main"), 999, 0, 0);

    auto* f = forms::open<frmItemEntry>();
    auto* stock = child<Grid>(f, "vsfgLocations");
    QCOMPARE(stock->rowCount(), 0); // a new item has no stock rows
    child<QLineEdit>(f, "txtItemID")->setText(QString::number(item));
    f->FillForm();
    QCOMPARE(stock->headings(), (QStringList{"Location", "Quantity", "Spoken For", "Avail.", "On Order"}));
    // Three location rows plus a totals row; the Elsewhere item's stock is not counted.
    QCOMPARE(stock->rowCount(), 4);
    QMap<QString, QStringList> rows;
    // Rows are keyed by location so the test does not depend on their order.
    for (int r = 0; r < 3; ++r)
        rows.insert(stock->text(r, 0), stock->rowCells(r));
    QCOMPARE(rows.value("Main"), (QStringList{"Main", "10.5", "0", "10.5", "40"}));
    // Available is quantity minus spoken for: 20.25 - 30 = -9.75, and 100 - 150 = -50.
    QCOMPARE(rows.value("North"), (QStringList{"North", "20.25", "30", "-9.75", "0"}));
    QCOMPARE(rows.value("South"), (QStringList{"South", "100", "150", "-50", "0"}));
    // Totals are shown rounded: quantity 10.5 + 20.25 + 100 = 130.75 shows as 131, and available
    // 130.75 - 180 = -49.25 as -49.
    QCOMPARE(stock->rowCells(3).mid(1), (QStringList{"131", "180", "-49", "40"}));
    QCOMPARE(stock->model()->index(3, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(230, 250, 230));
    // An empty quantity counts as zero: 0 - 30 = -30.
    QCOMPARE(ItemList::available(QString(), QStringLiteral("30")), -30.0);
    // The stock tab is brought forward only for the screenshot.
    child<QTabWidget>(f, "SSTab1")->setCurrentIndex(1);
    f->show();
    fixture::snapshot(f, QStringLiteral("frmItemEntry-stock"));

    // "New" shows the empty grid again.
    click(f, "btnNew");
    QCOMPARE(stock->rowCount(), 0);
}

void ItemFormTest::copyTakesContinuity()
{
    const int source = fixture::addItem(QStringLiteral("Original"));
    for (const char* customer : {"Bolt Upholstery", "Cove Marine", "Bolt Upholstery"})
        QVERIFY(ContinuityPeriods::save(source, {0, QString::fromLatin1(customer), "1/1/2024", "12/31/2024", "n"}).ok);
    auto* f = forms::open<frmItemEntry>();
    child<QLineEdit>(f, "txtItemID")->setText(QString::number(source));
    f->FillForm();
    QCOMPARE(child<Grid>(f, "vsfgCont")->rowCount(), 3);

    click(f, "btnCopy");
    // The copy is pending until the next save: the form shows a new item (ID 0, name box open and
    // empty) carrying the source's other values.
    QVERIFY(f->copyPending());
    QCOMPARE(child<QLineEdit>(f, "txtItemID")->text(), QStringLiteral("0"));
    QVERIFY(child<QLineEdit>(f, "txtItem")->isEnabled());
    QCOMPARE(child<QLineEdit>(f, "txtItem")->text(), QString());
    QCOMPARE(child<QComboBox>(f, "cmbVendor")->currentText(), QStringLiteral("Acme Mills"));
    QTest::keyClicks(child<QLineEdit>(f, "txtItem"), QStringLiteral("Original II"));
    f->txtItem_LostFocus();
    click(f, "btnSave");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    const int copy = idOf(QStringLiteral("Original II"));
    QVERIFY(copy > 0 && copy != source);
    // The save gave the copy its own three periods and left the source's three in place.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity WHERE ItemID = ?"), {copy}), 3);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity WHERE ItemID = ?"), {source}), 3);
    // The vendor part number came over from the source; because the box was not empty, the new
    // name did not replace it.
    QCOMPARE(fixture::value(QStringLiteral("SELECT VendorPartNumber FROM Item WHERE ID = ?"), {copy}),
             QStringLiteral("Original"));
    QVERIFY(!f->copyPending());
}

void ItemFormTest::continuityTab()
{
    auto* f = forms::open<frmItemEntry>();
    auto* cont = child<Grid>(f, "vsfgCont");
    QCOMPARE(cont->headings(), (QStringList{"ID", "Customer", "Start Date", "End Date", "Notes", "Entered", "Edited"}));
    // The ID column is kept but hidden; choosing a row copies it into txtContID.
    QVERIFY(cont->isColumnHidden(0));
    choose(f, "cmbCustomer", QStringLiteral("Cove Marine"));
    child<QLineEdit>(f, "txtStartDate")->setText(QStringLiteral("1/1/2024"));
    child<QLineEdit>(f, "txtEndDate")->setText(QStringLiteral("6/30/2024"));
    click(f, "btnContinuityUpdate");
    // An unsaved item (ID 0) cannot take continuity.
    QCOMPARE(prompter_->lastText(), QStringLiteral("You must save the Item before adding Continuity."));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity")), 0);

    const int item = fixture::addItem(QStringLiteral("Carried"));
    child<QLineEdit>(f, "txtItemID")->setText(QString::number(item));
    f->FillForm();
    choose(f, "cmbCustomer", QStringLiteral("Cove Marine"));
    child<QLineEdit>(f, "txtStartDate")->setText(QStringLiteral("1/1/2024"));
    click(f, "btnContinuityUpdate");
    QCOMPARE(prompter_->lastText(), QStringLiteral("You must enter a Customer, Start Date, and End Date before saving."));
    child<QLineEdit>(f, "txtEndDate")->setText(QStringLiteral("6/30/2024"));
    click(f, "btnContinuityUpdate");
    QCOMPARE(cont->rowCount(), 1);
    QCOMPARE(cont->text(0, 1), QStringLiteral("Cove Marine"));
    // After a successful update the entry boxes are cleared for the next period.
    QCOMPARE(child<QLineEdit>(f, "txtStartDate")->text(), QString()); // the entry area is empty again

    // Selecting the row edits it.
    cont->chooseRow(0);
    QCOMPARE(child<QLineEdit>(f, "txtContID")->text(), cont->text(0, 0));
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentText(), QStringLiteral("Cove Marine"));
    child<QLineEdit>(f, "txtEndDate")->setText(QStringLiteral("12/31/2024"));
    click(f, "btnContinuityUpdate");
    // Still one row: with txtContID filled the update changed the period instead of adding one.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity")), 1);
    QCOMPARE(cont->text(0, 3), QStringLiteral("12/31/2024"));

    // Delete asks first; No keeps the row.
    cont->chooseRow(0);
    prompter_->answer({false});
    click(f, "btnContinuityDelete");
    QCOMPARE(prompter_->lastText(), QStringLiteral("Are you sure you want to delete the selected Continuity?"));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Delete Comfirmation"));
    QCOMPARE(cont->rowCount(), 1);
    // No answer is queued now, so this second Delete goes ahead.
    click(f, "btnContinuityDelete");
    QCOMPARE(cont->rowCount(), 0);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity")), 0);

    // Another workstation deleted the period being edited: the update says so and the typing stays.
    QVERIFY(ContinuityPeriods::save(item, {0, QStringLiteral("Cove Marine"), "1/1/2024", "6/30/2024", "n"}).ok);
    f->FillForm();
    cont->chooseRow(0);
    // The period is removed behind the form's back while its ID is still loaded in the entry area.
    db::execute(QStringLiteral("DELETE FROM ItemContinuity"));
    child<QLineEdit>(f, "txtEndDate")->setText(QStringLiteral("9/30/2024"));
    click(f, "btnContinuityUpdate");
    QCOMPARE(prompter_->lastText(), kContinuityGone);
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Continuity Not Found"));
    QCOMPARE(child<QLineEdit>(f, "txtEndDate")->text(), QStringLiteral("9/30/2024"));
    // The update does not write the period back.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity")), 0);
}

// A new item typed into the form stays there whatever moves the focus: Tab into the list, a window over the
// form closing, Refresh. Nothing is asked, since no row was chosen.
void ItemFormTest::typingSurvivesFocusMovesAndRefills()
{
    fixture::addItem(QStringLiteral("Canvas"));
    fixture::addItem(QStringLiteral("Denim"));
    auto* f = forms::open<frmItemEntry>();
    f->show();
    QApplication::setActiveWindow(f);
    // The window must be active for the focus moves and key clicks below to reach the list.
    QVERIFY(QTest::qWaitForWindowActive(f));
    auto* list = child<Grid>(f, "vsfgItems");
    QCOMPARE(list->rowCount(), 2);
    typeItem(f, QStringLiteral("Fresh Twill"));

    // Tabbing out of the last field into the list, and on: Tab leaves the list (as often as it comes back)
    // and never moves it to another row.
    for (int i = 0; i < 2 * list->model()->columnCount() + 2; ++i) {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
    }
    list->setFocus(Qt::BacktabFocusReason);
    auto* other = forms::open<frmLocationEntry>(); // a window over the form, closed again
    forms::close(other);
    QApplication::setActiveWindow(f);
    list->setFocus(Qt::ActiveWindowFocusReason);
    click(f, "btnRefresh");
    // Lets queued events run before the boxes are checked.
    QCoreApplication::processEvents();

    QCOMPARE(child<QLineEdit>(f, "txtItem")->text(), QStringLiteral("Fresh Twill"));
    QCOMPARE(child<QLineEdit>(f, "txtDescription")->text(), QStringLiteral("Marine canvas"));
    QCOMPARE(child<QLineEdit>(f, "txtItemID")->text(), QStringLiteral("0"));
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
}

// Choosing a row (a click, the keys, Enter) loads its item; over unsaved typing it asks first, and No keeps
// the typing. The continuity list behaves the same way.
void ItemFormTest::choosingAnotherRowAsksFirst()
{
    const int canvas = fixture::addItem(QStringLiteral("Canvas"));
    fixture::addItem(QStringLiteral("Denim"));
    QVERIFY(ContinuityPeriods::save(canvas, {0, QStringLiteral("Cove Marine"), "1/1/2024", "6/30/2024", "n"}).ok);
    auto* f = forms::open<frmItemEntry>();
    f->show();
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    auto* list = child<Grid>(f, "vsfgItems");

    // Without typing, a click loads at once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
    QCOMPARE(child<QLineEdit>(f, "txtItem")->text(), QStringLiteral("Canvas"));
    QVERIFY(prompter_->messages.isEmpty());

    // Typing, then the down arrow: asked; No keeps the typing and the list stays on the item shown.
    QTest::keyClicks(child<QLineEdit>(f, "txtDescription"), QStringLiteral(" (wide)"));
    // The queued No answers the question the Down key raises.
    prompter_->answer({false});
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(prompter_->lastText(), frmItemEntry::kDiscardItemText);
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Unsaved Changes"));
    QCOMPARE(child<QLineEdit>(f, "txtItem")->text(), QStringLiteral("Canvas"));
    QVERIFY(child<QLineEdit>(f, "txtDescription")->text().endsWith(QStringLiteral(" (wide)")));
    // The list stays on the row of the item shown.
    QCOMPARE(list->currentRowIndex(), 0);

    // The continuity entry: typing, then another choice of its row asks too.
    auto* cont = child<Grid>(f, "vsfgCont");
    QCOMPARE(cont->rowCount(), 1);
    child<QLineEdit>(f, "txtStartDate")->setText(QStringLiteral("2/1/2024"));
    prompter_->answer({false});
    cont->chooseRow(0);
    QCOMPARE(prompter_->lastText(), frmItemEntry::kDiscardContinuityText);
    QCOMPARE(child<QLineEdit>(f, "txtStartDate")->text(), QStringLiteral("2/1/2024"));

    // Yes (Enter on the next row) discards the typing and loads the chosen item.
    prompter_->clear();
    prompter_->answer({true});
    list->selectRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    // Selecting row 1 and pressing Enter together raise one question, not one for each.
    QCOMPARE(prompter_->messages.size(), 1);
    QCOMPARE(child<QLineEdit>(f, "txtItem")->text(), QStringLiteral("Denim"));
}

namespace {
// A form that asks the item form for a new item, as sales order and purchase order entry do.
class ItemAsker : public QWidget, public HandBackReceiver {
public:
    // Records each hand-back as "sender=value" so the tests can compare whole lists.
    void handBack(const QString& from, const QVariant& value) override { received << from + QLatin1Char('=') + value.toString(); }
    QStringList received;
};
} // namespace

void ItemFormTest::handBackToSalesOrder()
{
    ItemAsker order;
    // A QPointer becomes null when the form is deleted, which the check below waits for.
    QPointer<frmItemEntry> f = handBack::openFor<frmItemEntry>(&order);
    typeItem(f, QStringLiteral("Fresh "));
    click(f, "btnSave");
    // The handed-back value is the trimmed name, without the typed space.
    QCOMPARE(order.received, QStringList{QStringLiteral("frmItemEntry=Fresh")});
    // Retries while processing events, so a close that happens after the save returns is still
    // seen.
    QTRY_VERIFY(f.isNull()); // the item form closed itself
    QVERIFY(!forms::find<frmItemEntry>());
    QVERIFY(idOf(QStringLiteral("Fresh")) > 0);

    // Opened from the menu afterwards, a save hands nothing back and the form stays open.
    f = forms::open<frmItemEntry>();
    typeItem(f, QStringLiteral("Second"));
    click(f, "btnSave");
    // Still the one earlier hand-back: a form opened from the menu has no requester.
    QCOMPARE(order.received.size(), 1);
    QVERIFY(forms::find<frmItemEntry>());
}

void ItemFormTest::handBackToPurchaseOrder()
{
    ItemAsker po;
    auto* f = handBack::openFor<frmItemEntry>(&po);
    f->SetPurchaseOrderVendor(QStringLiteral("Bay Textiles"));
    auto* txtItem = child<QLineEdit>(f, "txtItem");
    QTest::keyClicks(txtItem, QStringLiteral("PO Duck"));
    f->txtItem_LostFocus();
    choose(f, "cmbCategory", QStringLiteral("Fabric"));
    QTest::keyClicks(child<QLineEdit>(f, "txtDescription"), QStringLiteral("Duck"));
    // "New" keeps the purchase order's vendor: the box cannot be changed.
    click(f, "btnNew");
    QCOMPARE(child<QComboBox>(f, "cmbVendor")->currentText(), QStringLiteral("Bay Textiles"));
    QTest::keyClicks(txtItem, QStringLiteral("PO Duck"));
    f->txtItem_LostFocus();
    choose(f, "cmbCategory", QStringLiteral("Fabric"));
    QTest::keyClicks(child<QLineEdit>(f, "txtDescription"), QStringLiteral("Duck"));
    click(f, "btnSave");
    QCOMPARE(po.received, QStringList{QStringLiteral("frmItemEntry=PO Duck")});
    QCOMPARE(fixture::value(QStringLiteral("SELECT Vendor FROM Item WHERE Name = 'PO Duck'"), {}), QStringLiteral("Bay Textiles"));
    QTRY_VERIFY(!forms::find<frmItemEntry>());

    // Closing the form without a save forgets the request: nothing is handed back.
    QPointer<frmItemEntry> again = handBack::openFor<frmItemEntry>(&po);
    QVERIFY(handBack::requester(again) == &po);
    click(again, "btnExit");
    // After Exit the form is either gone or no longer bound to the purchase order.
    QVERIFY(again.isNull() || handBack::requester(again) == nullptr);
    QCOMPARE(po.received.size(), 1);
}

void ItemFormTest::deleteThroughForm()
{
    const int used = fixture::addItem(QStringLiteral("Used"));
    const int spare = fixture::addItem(QStringLiteral("Spare"));
    // A stock row with zero quantities is enough for the item to count as used.
    fixture::addStock(used, QStringLiteral("Main"), 0, 0, 0);
    auto* f = forms::open<frmItemEntry>();
    auto* txtItemID = child<QLineEdit>(f, "txtItemID");

    click(f, "btnDelete"); // a new item: nothing is asked
    QVERIFY(prompter_->messages.isEmpty());

    txtItemID->setText(QString::number(used));
    f->FillForm();
    click(f, "btnDelete");
    // The confirmation, naming the item, comes first; it goes ahead with no answer queued, and
    // then the refusal follows.
    QCOMPARE(prompter_->messages.at(0).text, QStringLiteral("Are you sure you want to delete the selected Item: Used"));
    QCOMPARE(prompter_->messages.at(0).title, QStringLiteral("Delete Confirmation"));
    QCOMPARE(prompter_->lastText(), QStringLiteral("This Item has been used in a previous transaction. It cannot be deleted."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Cannot Delete Item"));

    txtItemID->setText(QString::number(spare));
    f->FillForm();
    prompter_->answer({false});
    click(f, "btnDelete");
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 2);
    click(f, "btnDelete");
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 1);
    // After a delete the form is empty again and the list holds only the remaining item.
    QCOMPARE(txtItemID->text(), QStringLiteral("0"));
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 1);
}

void ItemFormTest::orderCostThroughForm()
{
    ItemValues v;
    v.name = QStringLiteral("Costed");
    v.category = QStringLiteral("Fabric");
    v.vendor = QStringLiteral("Acme Mills");
    v.vendorPartNumber = QStringLiteral("C");
    v.description = QStringLiteral("C");
    v.landedCost = QStringLiteral("3");
    // Saved through ItemMaster so the item's only cost is a landed cost of 3.
    const int item = ItemMaster::save(v).id;
    const int order = fixture::addOrder(QStringLiteral("Main"), QStringLiteral("Regular"), QDate(2024, 5, 10));
    // The order date, 10 May, lies inside the range set below; the line's quantity is 2 and its
    // costs start at 9.
    fixture::addOrderLine(order, 1, item, QStringLiteral("Costed"), 2);

    auto* f = forms::open<frmItemEntry>();
    child<QLineEdit>(f, "txtItemID")->setText(QString::number(item));
    f->FillForm();
    child<QDateEdit>(f, "dtStartDate")->setDate(QDate(2024, 5, 1));
    child<QDateEdit>(f, "dtEndDate")->setDate(QDate(2024, 5, 31));
    prompter_->answer({false});
    click(f, "btnUpdateOrderCost");
    QCOMPARE(prompter_->lastText(),
             QStringLiteral("This will update the costs on all orders in the system. Are you sure you want to continue?"));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Confirmation"));
    // After No the cost is still the fixture's 9.
    QCOMPARE(fixture::value(QStringLiteral("SELECT CostEach FROM OrderItems"), {}).toDouble(), 9.0);
    click(f, "btnUpdateOrderCost");
    QCOMPARE(fixture::value(QStringLiteral("SELECT CostEach FROM OrderItems"), {}).toDouble(), 3.0);
    // CostEach takes the landed cost of 3, and CostExt is 3 × quantity 2 = 6.
    QCOMPARE(fixture::value(QStringLiteral("SELECT CostExt FROM OrderItems"), {}).toDouble(), 6.0);
}
