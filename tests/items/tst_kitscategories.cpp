/*
 * Tests kits, the item and product category pick lists, and the customer part number
 * cross-reference, first through the Kits, PickList and CustomerPartNumbers calls and then through
 * their forms. Each test seeds rows with fixture helpers and raw db::execute, calls the layer, and
 * checks the result by reading tables back with fixture::value and fixture::count. Form tests open
 * a form with forms::open, find widgets by object name with child<>, and drive them with clicks or
 * QTest key input. Messages a form shows are read back from prompter_, which also supplies
 * scripted answers to questions.
 */
#include "CustomerPartNumbers.h"
#include "Db.h"
#include "Fixture.h"
#include "Forms.h"
#include "Grid.h"
#include "ItemsTests.h"
#include "Kits.h"
#include "PickList.h"
#include "ScriptedPrompter.h"
#include "FormDriver.h"
#include "TestDb.h"
#include "frmPickList.h"
#include "frmCustomerPartNumber.h"
#include "frmKitEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace items;

namespace {

using namespace drive;

// Collects the members' display texts in their stored order, so a whole member list can be checked
// with one QCOMPARE.
QStringList memberTexts(const Kit& k)
{
    QStringList out;
    for (const KitEntry& m : k.members)
        out << m.text;
    return out;
}

// Reads a list widget's rows from top to bottom; an empty widget gives an empty list.
QStringList listTexts(QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

} // namespace

void KitsCategoriesPartsTest::kitSaveAndReload()
{
    const int zinc = fixture::addItem(QStringLiteral("Zinc"));
    const int amber = fixture::addItem(QStringLiteral("Amber"));
    // The trailing true makes Old inactive, which is why activeItems below counts only two of the
    // three items.
    const int old = fixture::addItem(QStringLiteral("Old"), QStringLiteral("Acme Mills"), QStringLiteral("Fabric"), true);
    QCOMPARE(Kits::activeItems().size(), size_t(2));
    // Amber comes first although Zinc was added first, so active items are ordered by name and
    // shown as "name -- description".
    QCOMPARE(Kits::activeItems().front().text, QStringLiteral("Amber -- Amber description"));

    // The same item twice, and an item made inactive since: all stored, in the order of the item names.
    QVERIFY(Kits::save(QStringLiteral(" Boat 'n' Dock "), false, {zinc, amber, zinc, old}).ok);
    // The blanks around the typed name are gone from the stored name.
    QCOMPARE(Kits::names(), QStringList{QStringLiteral("Boat 'n' Dock")});
    QCOMPARE(fixture::value(QStringLiteral("SELECT Status FROM Kit"), {}), QStringLiteral("Active"));
    QCOMPARE(db::toDate(db::scalar(QStringLiteral("SELECT DateAdded FROM Kit"))), QDate::currentDate());
    // The lower-case name still finds the kit, so lookup ignores case.
    std::optional<Kit> kit = Kits::load(QStringLiteral("boat 'n' dock"));
    QVERIFY(kit);
    QVERIFY(!kit->inactive);
    // Four members: the repeated Zinc is kept twice, the inactive Old is kept, and they come back
    // sorted by text.
    QCOMPARE(memberTexts(*kit), (QStringList{"Amber -- Amber description", "Old -- Old description",
                                             "Zinc -- Zinc description", "Zinc -- Zinc description"}));

    // Saved again under the name in other case: the same kit, inactive now, one member fewer.
    db::execute(QStringLiteral("UPDATE Kit SET DateAdded = ?"), {QDate(2020, 1, 1)});
    QVERIFY(Kits::save(QStringLiteral("BOAT 'N' DOCK"), true, {amber, zinc}).ok);
    // Still one name in its first casing, so the second save updated the existing kit instead of
    // adding one.
    QCOMPARE(Kits::names(), QStringList{QStringLiteral("Boat 'n' Dock")});
    // The inactive flag is stored as the status text "InActive", with exactly this casing.
    QCOMPARE(fixture::value(QStringLiteral("SELECT Status FROM Kit"), {}), QStringLiteral("InActive"));
    // Back to today after the 2020 date set above, so saving an existing kit stamps DateAdded
    // again.
    QCOMPARE(db::toDate(db::scalar(QStringLiteral("SELECT DateAdded FROM Kit"))), QDate::currentDate());
    kit = Kits::load(QStringLiteral("Boat 'n' Dock"));
    QVERIFY(kit->inactive);
    QCOMPARE(kit->members.size(), size_t(2));
    // An unknown name gives an empty optional rather than an empty kit.
    QVERIFY(!Kits::load(QStringLiteral("Nothing")));

    // A kit left without members (from outside) loads empty.
    db::execute(QStringLiteral("INSERT INTO Kit (KitName, Status) VALUES ('Bare', 'Active')"));
    // A Kit row with no KitItems rows loads as a present kit with no members, unlike the missing
    // kit above.
    kit = Kits::load(QStringLiteral("Bare"));
    QVERIFY(kit);
    QVERIFY(kit->members.empty());
}

void KitsCategoriesPartsTest::kitRefusalsAndDelete()
{
    const int item = fixture::addItem(QStringLiteral("Amber"));
    // An empty member list is refused even with a valid name.
    Outcome o = Kits::save(QStringLiteral("Empty"), false, {});
    QCOMPARE(o.text, QStringLiteral("Kit Name and one or more items are required."));
    QCOMPARE(o.title, QStringLiteral("Required Fields"));
    // A name of blanks only counts as missing.
    o = Kits::save(QStringLiteral("   "), false, {item});
    QCOMPARE(o.text, QStringLiteral("Kit Name and one or more items are required."));
    // A user with no permissions: valid input is now refused for permission alone.
    fixture::loginUserWith({});
    o = Kits::save(QStringLiteral("Sampler"), false, {item});
    QCOMPARE(o.text, QStringLiteral("You do not have permission to save this record."));
    QCOMPARE(o.title, QStringLiteral("Invalid Permission"));
    // None of the three refused saves wrote a Kit row.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Kit")), 0);

    // Back to a user who may save.
    testdb::loginAs(QStringLiteral("ann"));
    QVERIFY(Kits::save(QStringLiteral("Sampler"), false, {item}).ok);
    QVERIFY(Kits::save(QStringLiteral("Keeper"), false, {item}).ok);
    // The lower-case name with a trailing blank still deletes Sampler, so removal trims and
    // ignores case.
    Kits::remove(QStringLiteral("sampler "));
    QCOMPARE(Kits::names(), QStringList{QStringLiteral("Keeper")});
    // Each kit had one member; one KitItems row is left, so removing Sampler also removed its
    // members.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM KitItems")), 1);
}

void KitsCategoriesPartsTest::kitMembersReplacedInOneTransaction()
{
    const int a = fixture::addItem(QStringLiteral("Amber"));
    const int b = fixture::addItem(QStringLiteral("Beryl"));
    QVERIFY(Kits::save(QStringLiteral("Sampler"), false, {a, b}).ok);
    // Backdated so that the check below can show whether the failed save's change to the Kit row
    // was undone.
    db::execute(QStringLiteral("UPDATE Kit SET DateAdded = ?"), {QDate(2020, 1, 1)});
    {
        fixture::TableAway away(QStringLiteral("KitItems"));
        // The save must throw db::DbError inside this block; the guard's scope ends at the closing
        // brace, before the checks below.
        QVERIFY_THROWS_EXCEPTION(db::DbError, Kits::save(QStringLiteral("Sampler"), true, {a}));
    }
    // Status, date and both members are as before the failed save, so the kit row update and the
    // member replacement are undone together.
    QCOMPARE(fixture::value(QStringLiteral("SELECT Status FROM Kit"), {}), QStringLiteral("Active"));
    QCOMPARE(db::toDate(db::scalar(QStringLiteral("SELECT DateAdded FROM Kit"))), QDate(2020, 1, 1));
    QCOMPARE(Kits::load(QStringLiteral("Sampler"))->members.size(), size_t(2));
}

void KitsCategoriesPartsTest::kitForm()
{
    const int amber = fixture::addItem(QStringLiteral("Amber"));
    fixture::addItem(QStringLiteral("Beryl"));
    fixture::addItem(QStringLiteral("Old"), QStringLiteral("Acme Mills"), QStringLiteral("Fabric"), true);
    db::execute(QStringLiteral("INSERT INTO Kit (KitName, Status) VALUES ('Retired', 'InActive')"));
    db::execute(QStringLiteral("INSERT INTO KitItems (KitName, ItemID) VALUES ('Retired', ?)"), {amber});

    auto* f = forms::open<frmKitEntry>();
    QCOMPARE(f->windowTitle(), QStringLiteral("Kit Entry/Edit"));
    auto* all = child<QListWidget>(f, "lstAllItems");
    auto* members = child<QListWidget>(f, "lstKitItems");
    auto* ids = child<QListWidget>(f, "lstKitItemsID");
    auto* name = child<QComboBox>(f, "cmbKitName");
    // Only active items are offered; Old is left out.
    QCOMPARE(listTexts(all), (QStringList{"Amber -- Amber description", "Beryl -- Beryl description"}));
    // The name list holds the inactive Retired kit, so inactive kits are listed too.
    QCOMPARE(name->count(), 1);

    // No row is selected in the item list yet.
    child<QPushButton>(f, "btnAdd")->click();
    QCOMPARE(prompter_->lastText(), QStringLiteral("No Item selected."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("No Item Selected"));

    // Typing the name of an existing kit shows it; another character empties the members.
    QTest::keyClicks(name, QStringLiteral("Retired"));
    // Typing the full name of an existing kit loads its members and sets the check box from its
    // InActive status.
    QCOMPARE(listTexts(members), QStringList{"Amber -- Amber description"});
    QVERIFY(child<QCheckBox>(f, "chkInActive")->isChecked());
    // The name becomes "Retired 2", which matches no kit.
    QTest::keyClicks(name, QStringLiteral(" 2"));
    QCOMPARE(members->count(), 0);
    QVERIFY(child<QCheckBox>(f, "chkInActive")->isChecked()); // kept until a kit is found or New

    // New clears the inactive check box that typing had kept.
    child<QPushButton>(f, "btnNew")->click();
    QVERIFY(!child<QCheckBox>(f, "chkInActive")->isChecked());
    QTest::keyClicks(name, QStringLiteral("Sampler"));
    // Rows 1, 0, 1 add Beryl, Amber, Beryl: members keep the order they were added in, and a
    // repeat is allowed.
    for (int row : {1, 0, 1}) {
        all->setCurrentRow(row);
        child<QPushButton>(f, "btnAdd")->click();
    }
    QCOMPARE(members->count(), 3);
    // Row 2 is the second Beryl.
    members->setCurrentRow(2);
    child<QPushButton>(f, "btnRemove")->click();
    QCOMPARE(listTexts(members), (QStringList{"Beryl -- Beryl description", "Amber -- Amber description"}));
    // The hidden id list shrinks with the member list, so the two stay row for row.
    QCOMPARE(ids->count(), 2);
    child<QPushButton>(f, "btnSave")->click();
    // Exactly one message after saving; on failure its text is shown.
    QVERIFY2(prompter_->messages.size() == 1, qPrintable(prompter_->lastText()));
    // After a save the form clears the name and members and lists the new kit.
    QCOMPARE(name->currentText(), QString());
    QCOMPARE(members->count(), 0);
    QCOMPARE(name->count(), 2);
    QCOMPARE(Kits::load(QStringLiteral("Sampler"))->members.size(), size_t(2));

    // Delete asks with the name; Yes removes the kit and its members.
    name->setEditText(QStringLiteral("Sampler"));
    child<QPushButton>(f, "btnDelete")->click();
    QCOMPARE(prompter_->lastText(), QStringLiteral("Are you sure you want to delete the 'Sampler' Kit?"));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Delete Confirmation"));
    // No answer was scripted, yet Sampler and its KitItems rows are gone, so the confirmation went
    // ahead.
    QCOMPARE(Kits::names(), QStringList{QStringLiteral("Retired")});
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM KitItems WHERE KitName = 'Sampler'")), 0);
    // The name was cleared by the delete, so a second delete finds no kit.
    child<QPushButton>(f, "btnDelete")->click();
    QCOMPARE(prompter_->lastText(), QStringLiteral("No Kit selected."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("No Kit Selected"));
}

// "name -- description" entries are shown whole: the lists are as wide as their entries (within reason) and
// every entry carries its whole text as its tip.
void KitsCategoriesPartsTest::kitListsShowEntriesWhole()
{
    const int id = fixture::addItem(QStringLiteral("Sunbrella 60"));
    db::execute(QStringLiteral("UPDATE Item SET Description = 'Solution-dyed acrylic marine canvas' WHERE ID = ?"), {id});
    auto* f = forms::open<frmKitEntry>();
    auto* all = child<QListWidget>(f, "lstAllItems");
    const QString entry = QStringLiteral("Sunbrella 60 -- Solution-dyed acrylic marine canvas");
    QCOMPARE(all->item(0)->text(), entry);
    QCOMPARE(all->item(0)->toolTip(), entry);
    // The list is at least as wide as the entry's text, so the whole entry fits.
    QVERIFY(all->minimumWidth() >= all->fontMetrics().horizontalAdvance(entry));
    all->setCurrentRow(0);
    child<QPushButton>(f, "btnAdd")->click();
    auto* members = child<QListWidget>(f, "lstKitItems");
    QCOMPARE(members->item(0)->toolTip(), entry);
    // The member list gets the same minimum width as the item list.
    QCOMPARE(members->minimumWidth(), all->minimumWidth());
}

// Each row pairs a typed category with the list expected after saving it next to an existing
// Fabric.
void KitsCategoriesPartsTest::categorySave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");
    // The "other case" and "leading blank" rows leave one Fabric, so a duplicate is found after
    // trimming and without regard to case; quotes and apostrophes are stored as typed.
    QTest::newRow("new, trimmed") << "  Vinyl " << QStringList{"Fabric", "Vinyl"};
    QTest::newRow("same") << "Fabric" << QStringList{"Fabric"};
    QTest::newRow("other case") << "fabric" << QStringList{"Fabric"};
    QTest::newRow("leading blank") << " Fabric" << QStringList{"Fabric"};
    QTest::newRow("apostrophe") << "Kid's \"Prints\"" << QStringList{"Fabric", "Kid's \"Prints\""};
}

void KitsCategoriesPartsTest::categorySave()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    fixture::addCategory(QStringLiteral("Fabric"));
    // The form name chooses which pick list find returns; the result is dereferenced without a
    // check.
    const PickList& categories = *PickList::find(QStringLiteral("frmCategoryEntry"));
    // Saving a value that already exists still reports ok; it just adds nothing.
    QVERIFY(categories.save(typed).ok);
    QCOMPARE(categories.values(), stored);
}

void KitsCategoriesPartsTest::categoryInUse()
{
    fixture::addCategory(QStringLiteral("Vinyl"));
    fixture::addItem(QStringLiteral("Zeta"), QStringLiteral("Acme Mills"), QStringLiteral("Vinyl"));
    // Alpha is inactive and carries "vinyl" in lower case, yet it blocks the delete below as well.
    fixture::addItem(QStringLiteral("Alpha"), QStringLiteral("Acme Mills"), QStringLiteral("vinyl"), true);
    const PickList& categories = *PickList::find(QStringLiteral("frmCategoryEntry"));
    const Outcome o = categories.remove(QStringLiteral("Vinyl"));
    QVERIFY(!o.ok);
    // Item names come in name order, each followed by CRLF.
    QCOMPARE(o.text, QStringLiteral("The category cannot be deleted because it is assigned to the following items:\r\n"
                                    "Alpha\r\nZeta\r\n"));
    QCOMPARE(o.title, QString());
    // The refused delete left Vinyl stored.
    QCOMPARE(categories.values(), QStringList{QStringLiteral("Vinyl")});

    // A product category is deleted whatever orders carry it.
    const PickList& products = *PickList::find(QStringLiteral("frmProductCategoryForContainerEntry"));
    QVERIFY(products.save(QStringLiteral("Tarps")).ok);
    db::execute(QStringLiteral("INSERT INTO Orders (OrderNumber, ProductCategory) VALUES ('1', 'Tarps')"));
    // An order carrying Tarps does not block this delete, and the order keeps its text.
    QVERIFY(products.remove(QStringLiteral("Tarps")).ok);
    QVERIFY(products.values().isEmpty());
    QCOMPARE(fixture::value(QStringLiteral("SELECT ProductCategory FROM Orders"), {}), QStringLiteral("Tarps"));
}

void KitsCategoriesPartsTest::deleteChecksInEachOrder()
{
    const PickList& categories = *PickList::find(QStringLiteral("frmCategoryEntry"));
    const PickList& products = *PickList::find(QStringLiteral("frmProductCategoryForContainerEntry"));
    fixture::loginUserWith({});
    // Starts true so the first check can show that mayDelete sets it to false.
    bool ask = true;
    // Item categories: an empty text does nothing at all, even without the permission.
    Outcome o = categories.mayDelete(QStringLiteral("  "), &ask);
    QVERIFY(o.ok);
    // Nothing to ask: the blank text is checked before the missing permission.
    QVERIFY(!ask);
    o = categories.mayDelete(QStringLiteral("Vinyl"), &ask);
    QCOMPARE(o.text, QStringLiteral("You do not have permission to save this record."));
    // Product categories: the permission first.
    o = products.mayDelete(QString(), &ask);
    QCOMPARE(o.text, QStringLiteral("You do not have permission to save this record."));
    QCOMPARE(o.title, QStringLiteral("Invalid Permission"));
    o = products.save(QStringLiteral("Tarps"));
    QCOMPARE(o.text, QStringLiteral("You do not have permission to save this record."));

    // Both permissions granted, so only the name checks remain.
    fixture::loginUserWith({QStringLiteral("ProductCategoryForContainer Entry"), QStringLiteral("Category Entry")});
    o = products.mayDelete(QStringLiteral(" "), &ask);
    QCOMPARE(o.text, QStringLiteral("Product Category Name is Required."));
    QCOMPARE(o.title, QStringLiteral("Required Fields"));
    o = products.save(QStringLiteral(" "));
    QCOMPARE(o.text, QStringLiteral("Product Category Name is Required."));
    o = categories.save(QString());
    QCOMPARE(o.text, QStringLiteral("Category Name is Required."));
    o = categories.mayDelete(QStringLiteral("Vinyl"), &ask);
    QVERIFY(o.ok);
    // A real item category passes and asks for confirmation.
    QVERIFY(ask);
}

void KitsCategoriesPartsTest::categoryForms()
{
    fixture::addCategory(QStringLiteral("Vinyl"));
    fixture::addItem(QStringLiteral("Zeta"), QStringLiteral("Acme Mills"), QStringLiteral("Vinyl"));
    // Both pick lists open by form name as the same frmPickList class.
    auto* f = qobject_cast<frmPickList*>(forms::open(QStringLiteral("frmCategoryEntry")));
    QCOMPARE(f->windowTitle(), QStringLiteral("Category Entry"));
    auto* combo = child<QComboBox>(f, "cmbCategory");
    QCOMPARE(combo->count(), 1);
    QTest::keyClicks(combo, QStringLiteral("Canvas"));
    // Return saves the typed text: one more entry, and the edit text is cleared.
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QString());

    // In use: the question, then the list of items; the text stays.
    combo->setEditText(QStringLiteral("Vinyl"));
    child<QPushButton>(f, "btnDelete")->click();
    // The question comes first; the last message lists the items using the category.
    QCOMPARE(prompter_->messages.at(0).text, QStringLiteral("Are you sure you want to delete the selected category?"));
    QCOMPARE(prompter_->messages.at(0).title, QStringLiteral("Delete Confirmation"));
    QVERIFY(prompter_->lastText().endsWith(QStringLiteral("Zeta\r\n")));
    QCOMPARE(combo->currentText(), QStringLiteral("Vinyl"));
    // Canvas is not used by any item, so it is deleted and the text cleared.
    combo->setEditText(QStringLiteral("Canvas"));
    child<QPushButton>(f, "btnDelete")->click();
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), QString());

    auto* p = qobject_cast<frmPickList*>(forms::open(QStringLiteral("frmProductCategoryForContainerEntry")));
    // The title is compared exactly, including the double blank.
    QCOMPARE(p->windowTitle(), QStringLiteral("Product Category for Container  Entry"));
    auto* name = child<QComboBox>(p, "cmbName");
    // Cleared so that the last message below comes from this form only.
    prompter_->clear();
    // The name is still empty here.
    child<QPushButton>(p, "btnDelete")->click();
    QCOMPARE(prompter_->lastText(), QStringLiteral("Product Category Name is Required."));
    QTest::keyClicks(name, QStringLiteral("Tarps"));
    child<QPushButton>(p, "btnSave")->click();
    QCOMPARE(name->count(), 1);
    name->setEditText(QStringLiteral("Tarps"));
    // Scripts No for the next question, so the delete leaves Tarps in the list and in the text.
    prompter_->answer({false});
    child<QPushButton>(p, "btnDelete")->click();
    QCOMPARE(prompter_->lastText(), QStringLiteral("Are you sure you want to delete this Product Category?"));
    QCOMPARE(name->count(), 1);
    QCOMPARE(name->currentText(), QStringLiteral("Tarps"));
}

void KitsCategoriesPartsTest::partNumbersRowByRow()
{
    const int bolt = fixture::addCustomer(QStringLiteral("Bolt Upholstery"));
    const int cove = fixture::addCustomer(QStringLiteral("Cove Marine"));
    // Inactive customer, which customers() leaves out below.
    fixture::addCustomer(QStringLiteral("Gone"), true);
    const int amber = fixture::addItem(QStringLiteral("Amber"));
    const int beryl = fixture::addItem(QStringLiteral("Beryl"));
    const int old = fixture::addItem(QStringLiteral("Old"), QStringLiteral("Acme Mills"), QStringLiteral("Fabric"), true);
    // A stored part number for the inactive item, which must survive the saves below.
    db::execute(QStringLiteral("INSERT INTO ItemCustomerPartNumber (ItemID, CustomerID, CustomerPartNumber1) VALUES (?, ?, 'OLD-1')"),
                {old, bolt});
    QCOMPARE(CustomerPartNumbers::customers().size(), size_t(2));

    std::vector<PartNumberRow> rows = CustomerPartNumbers::rows(bolt);
    QCOMPARE(rows.size(), size_t(2)); // inactive items are not listed
    QCOMPARE(rows[0].itemName, QStringLiteral("Amber"));
    // An empty id marks an item with no stored row for this customer.
    QVERIFY(rows[0].id.isEmpty());

    // One typed part number makes exactly one row, stamped.
    rows[0].number2 = QStringLiteral(" B'42 ");
    // Two rows for Bolt: Old's row plus the new Amber row; Beryl has no numbers and gets none.
    CustomerPartNumbers::save(bolt, rows);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemCustomerPartNumber WHERE CustomerID = ?"), {bolt}), 2);
    const QString id = fixture::value(QStringLiteral("SELECT ID FROM ItemCustomerPartNumber WHERE ItemID = ?"), {amber});
    // Blanks and the apostrophe are stored as typed, without trimming.
    QCOMPARE(fixture::value(QStringLiteral("SELECT CustomerPartNumber2 FROM ItemCustomerPartNumber WHERE ID = ?"), {id}),
             QStringLiteral(" B'42 "));
    QCOMPARE(fixture::value(QStringLiteral("SELECT CustomerPartNumber1 FROM ItemCustomerPartNumber WHERE ID = ?"), {id}), QString());
    // A new row gets both the entered and the edited stamp.
    QCOMPARE(fixture::value(QStringLiteral("SELECT EnteredBy FROM ItemCustomerPartNumber WHERE ID = ?"), {id}), QStringLiteral("ann"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT EditedBy FROM ItemCustomerPartNumber WHERE ID = ?"), {id}), QStringLiteral("ann"));

    // The same grid saved again (a second workstation's stale rows) does not store the pair twice.
    CustomerPartNumbers::save(bolt, rows);
    // The stale vector still has an empty id for Amber, yet no second row is added.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemCustomerPartNumber WHERE ItemID = ?"), {amber}), 1);

    // Cleared part numbers keep the row with empty texts and a new edited stamp.
    testdb::loginAs(QStringLiteral("bob"));
    rows = CustomerPartNumbers::rows(bolt);
    // Read again, the row now carries the stored id.
    QCOMPARE(rows[0].id, id);
    rows[0].number2.clear();
    CustomerPartNumbers::save(bolt, rows);
    QCOMPARE(fixture::value(QStringLiteral("SELECT CustomerPartNumber2 FROM ItemCustomerPartNumber WHERE ID = ?"), {id}), QString());
    QCOMPARE(fixture::value(QStringLiteral("SELECT EditedBy FROM ItemCustomerPartNumber WHERE ID = ?"), {id}), QStringLiteral("bob"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT EnteredBy FROM ItemCustomerPartNumber WHERE ID = ?"), {id}), QStringLiteral("ann"));
    // The other customer and the inactive item's row are untouched.
    QVERIFY(CustomerPartNumbers::rows(cove)[0].id.isEmpty());
    QCOMPARE(fixture::value(QStringLiteral("SELECT CustomerPartNumber1 FROM ItemCustomerPartNumber WHERE ItemID = ?"), {old}),
             QStringLiteral("OLD-1"));
    // A row whose part numbers are all empty writes nothing.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemCustomerPartNumber WHERE ItemID = ?"), {beryl}), 0);
}

void KitsCategoriesPartsTest::partNumberForm()
{
    fixture::addCustomer(QStringLiteral("Bolt Upholstery"));
    const int cove = fixture::addCustomer(QStringLiteral("Cove Marine"));
    fixture::addItem(QStringLiteral("Amber"));
    fixture::addItem(QStringLiteral("Beryl"));
    auto* f = forms::open<frmCustomerPartNumber>();
    QCOMPARE(f->windowTitle(), QStringLiteral("Customer Part Number Cross Reference"));
    auto* grid = child<Grid>(f, "vsfgItems");
    auto* customer = child<QComboBox>(f, "cmbCustomer");
    // The grid stays empty until a customer is chosen.
    QCOMPARE(grid->rowCount(), 0);

    // Save with no customer writes nothing.
    child<QPushButton>(f, "btnSave")->click();
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemCustomerPartNumber")), 0);

    customer->setCurrentIndex(customer->findText(QStringLiteral("Cove Marine")));
    // Loading is driven by the lost-focus handler, called here directly after choosing a customer.
    f->cmbCustomer_LostFocus();
    QCOMPARE(grid->rowCount(), 2);
    // Columns 0, 1 and 4 are hidden.
    for (int c : {0, 1, 4})
        QVERIFY(grid->isColumnHidden(c));
    // Column 5 is shaded (238, 238, 238); column 6 is editable and column 2 is not.
    QCOMPARE(grid->model()->index(0, 5).data(Qt::BackgroundRole).value<QColor>(), QColor(238, 238, 238));
    QVERIFY(grid->model()->flags(grid->model()->index(0, 6)) & Qt::ItemIsEditable);
    QVERIFY(!(grid->model()->flags(grid->model()->index(0, 2)) & Qt::ItemIsEditable));

    // A part number typed into a cell; leaving the customer list again keeps it.
    f->show();
    grid->setCurrentIndex(grid->model()->index(1, 5));
    grid->edit(grid->model()->index(1, 5));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("CM-77"));
    f->cmbCustomer_LostFocus();
    child<QPushButton>(f, "btnSave")->click();
    // Only the typed cell was stored, under Cove.
    QCOMPARE(fixture::value(QStringLiteral("SELECT CustomerPartNumber1 FROM ItemCustomerPartNumber WHERE CustomerID = ?"), {cove}),
             QStringLiteral("CM-77"));
    QCOMPARE(grid->text(1, 5), QStringLiteral("CM-77"));
    // After the save the hidden column 0 of that row holds a value.
    QVERIFY(!grid->text(1, 0).isEmpty());

    // Another customer shows its own (empty) part numbers.
    customer->setCurrentIndex(customer->findText(QStringLiteral("Bolt Upholstery")));
    f->cmbCustomer_LostFocus();
    // Bolt's grid shows its own empty cell, not Cove's number.
    QCOMPARE(grid->text(1, 5), QString());
}
