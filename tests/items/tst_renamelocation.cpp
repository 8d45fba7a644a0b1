/*
 * Tests for renaming an item with ItemRename::rename and for keeping locations with Locations,
 * both called directly and driven through their forms. The helpers in the anonymous namespace seed
 * rows that copy an item's or a location's name into other tables, so each test can act once and
 * then read back, table by table, which copies changed. prompter_ records every message shown and
 * gives the queued answers to questions, and the tests compare its last text and title. For the
 * transaction tests, fixture::TableAway makes one statement fail inside the change, and the test
 * then checks that earlier statements left nothing behind and that the same call later succeeds.
 */
#include "Db.h"
#include "Fixture.h"
#include "Forms.h"
#include "ItemRename.h"
#include "ItemsTests.h"
#include "Locations.h"
#include "ScriptedPrompter.h"
#include "FormDriver.h"
#include "TestDb.h"
#include "frmItemEntry.h"
#include "frmItemNameChange.h"
#include "frmLocationEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QClipboard>
#include <QtTest>

using namespace items;

namespace {

using namespace drive;

// An item with one line of each kind that copies its name, a roll and a receipt line.
int itemWithLines(const QString& name)
{
    // The new item's id keys every row below. namesOf looks those rows up by this id, so they must
    // all use it.
    const int id = fixture::addItem(name);
    const int order = fixture::addOrder(QStringLiteral("Main"), QStringLiteral("Regular"), QDate(2024, 1, 5));
    // Gives the item a line on the order that copies its name.
    fixture::addOrderLine(order, 1, id, name, 10);
    // PO 7 and item number 1 are fixed, so a second item gets rows with the same numbers. namesOf
    // filters on the item column, which keeps the two items apart.
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item, ItemName) VALUES (7, 1, ?, ?)"), {id, name});
    db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Item, ItemName) VALUES (3, ?, 1, ?, ?)"),
                {order, id, name});
    // The roll and the receipt line are the two copies the rename is expected to leave alone.
    db::execute(QStringLiteral("INSERT INTO RollSN (ItemID, ItemName) VALUES (?, ?)"), {id, name});
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderReceiptHistory (PO, ItemNumber, Item, ItemName) VALUES (7, 1, ?, ?)"),
                {id, name});
    // This table has no item column: the item id goes into ReqID, and namesOf reads it back with
    // the same id.
    db::execute(QStringLiteral("INSERT INTO OrderReqItems (ReqID, ItemNumber, ItemName) VALUES (?, 1, ?)"), {id, name});
    return id;
}

// The name the item's rows hold, in this order (written here, not taken from the rule): the item, its order,
// purchase order and shipment lines and its requisition line, which take a new name; its roll and its receipt
// line, which keep theirs.
QStringList namesOf(int id)
{
    // The list always has seven entries. Index 0 is the item, 1 to 4 are the order, purchase
    // order, shipment and requisition lines, 5 is the roll and 6 is the receipt line. So mid(0, 5)
    // covers the item and the renamed lines, and mid(1, 4) covers the lines only.
    QStringList out;
    out << fixture::value(QStringLiteral("SELECT Name FROM Item WHERE ID = ?"), {id});
    for (const char* sql : {"SELECT ItemName FROM OrderItems WHERE Item = ?", "SELECT ItemName FROM PurchaseOrderItems WHERE Item = ?",
                            "SELECT ItemName FROM ShipmentItems WHERE Item = ?", "SELECT ItemName FROM OrderReqItems WHERE ReqID = ?",
                            "SELECT ItemName FROM RollSN WHERE ItemID = ?",
                            "SELECT ItemName FROM PurchaseOrderReceiptHistory WHERE Item = ?"})
        out << fixture::value(QString::fromLatin1(sql), {id});
    return out;
}

// One row per table that holds a location's name, for the cascade.
void locationRows(const QString& location)
{
    // Item 1 and serial 1 below are fixed numbers, so every location gets the same rows and
    // differs only by its name.
    db::execute(QStringLiteral("INSERT INTO Orders (OrderNumber, Location) VALUES ('A', ?)"), {location});
    db::execute(QStringLiteral("INSERT INTO Shipment (Location) VALUES (?)"), {location});
    // Both columns take the name, so the cascade test can show that ShipToLocation changes while
    // ShipTo keeps the old name.
    db::execute(QStringLiteral("INSERT INTO PurchaseOrder (ShipToLocation, ShipTo) VALUES (?, ?)"), {location, location});
    db::execute(QStringLiteral("INSERT INTO Adjustments (Item, Location) VALUES (1, ?)"), {location});
    // The quantity of 5 makes this a stock row. The delete removes such rows instead of renaming
    // them.
    db::execute(QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity) VALUES (1, ?, 5)"), {location});
    // This roll sets no Received, Shipped or Deleted flags, so it is the same in every data row of
    // the rolls-on-hand test.
    db::execute(QStringLiteral("INSERT INTO RollSN (ItemID, Location) VALUES (1, ?)"), {location});
    db::execute(QStringLiteral("INSERT INTO InventoryCountRoll (SN, Location) VALUES (1, ?)"), {location});
}

// Counts the rows in `table` whose `column` equals `location`. The table and column are pasted
// into the SQL text and only the location is bound, so callers pass only literal table and column
// names.
int rowsAt(const char* table, const char* column, const QString& location)
{
    return fixture::count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)),
                          {location});
}

} // namespace

// Two items get the same set of rows, so the check also proves that the rename only touches rows
// of its own id.
void RenameAndLocationTest::renameCarriesIntoLines()
{
    const int id = itemWithLines(QStringLiteral("Navy"));
    const int other = itemWithLines(QStringLiteral("Teal"));
    // The typed name has blanks at both ends, a double quote and an apostrophe. The confirmation
    // quotes it exactly as typed, while the stored name is trimmed, as the value compared below
    // shows.
    QVERIFY(ItemRename::rename(id, QStringLiteral("  Navy 60\" O'Neil  ")));
    // The first message is the confirmation question. The last one is the success notice.
    QCOMPARE(prompter_->messages.at(0).text, QStringLiteral("Are you sure you want to change this item's name to   Navy 60\" O'Neil  ?"));
    QCOMPARE(prompter_->messages.at(0).title, QStringLiteral("Confirm Change"));
    QCOMPARE(prompter_->lastText(), QStringLiteral("The item's name has been changed"));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Name Changed"));
    const QString renamed = QStringLiteral("Navy 60\" O'Neil");
    // Five copies take the trimmed name. The roll and the receipt line still say "Navy".
    QCOMPARE(namesOf(id), (QStringList{renamed, renamed, renamed, renamed, renamed, "Navy", "Navy"}));
    QCOMPARE(namesOf(other), (QStringList{"Teal", "Teal", "Teal", "Teal", "Teal", "Teal", "Teal"}));
}

// Each row gives the typed name, whether the user holds "Item Name Change", and the message text
// and title expected when the rename is refused.
void RenameAndLocationTest::renameRefusals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // The permission check comes before any check of the name: "Fresh" would otherwise be
    // accepted.
    QTest::newRow("no permission") << "Fresh" << false << "You do not have permission to save this record."
                                   << "Invalid Permission";
    QTest::newRow("empty") << "" << true << "New Name is a required field." << "Required Field";
    // Blanks alone count as empty, because the name is trimmed before the required check.
    QTest::newRow("blanks only") << "   " << true << "New Name is a required field." << "Required Field";
    const QString exists =
        QStringLiteral("The new item name you have entered already exists in the database.  Please choose another name.");
    // The item's own current name counts as already taken.
    QTest::newRow("its own name") << "Navy" << true << exists << "Item Exists";
    // " teal " still matches "Teal" once it is trimmed and compared without case, so this row
    // expects the Item Exists refusal.
    QTest::newRow("another item, other case, blanks") << " teal " << true << exists << "Item Exists";
    // Here every check passes, and the queued No answer is what stops the rename. So the last
    // message is the question itself.
    QTest::newRow("answered No") << "Fresh" << true << "Are you sure you want to change this item's name to Fresh?"
                                 << "Confirm Change";
}

void RenameAndLocationTest::renameRefusals()
{
    QFETCH(QString, typed);
    QFETCH(bool, granted);
    QFETCH(QString, text);
    QFETCH(QString, title);
    const int id = itemWithLines(QStringLiteral("Navy"));
    // Adds a second item only so the other-item row has a name to collide with.
    fixture::addItem(QStringLiteral("Teal"));
    fixture::loginUserWith(granted ? QStringList{QStringLiteral("Item Name Change")} : QStringList{});
    // Only the answered-No row gets as far as a question. In the other rows the queued answer is
    // never used.
    prompter_->answer({false});
    QVERIFY(!ItemRename::rename(id, typed));
    QCOMPARE(prompter_->lastText(), text);
    QCOMPARE(prompter_->lastTitle(), title);
    // Only the first five copies are compared. The roll and the receipt line never change anyway.
    QCOMPARE(namesOf(id).mid(0, 5), (QStringList{"Navy", "Navy", "Navy", "Navy", "Navy"}));
}

void RenameAndLocationTest::renameRetriedAfterFailure()
{
    const int id = itemWithLines(QStringLiteral("Navy"));
    // The last of the four changes fails: none of them stays.
    {
        // While `away` exists, writing to ShipmentItems fails. The braces end its scope, so the
        // retry below can write that table again.
        fixture::TableAway away(QStringLiteral("ShipmentItems"));
        // The failure comes back as a db::DbError exception, not as a false result.
        QVERIFY_THROWS_EXCEPTION(db::DbError, ItemRename::rename(id, QStringLiteral("Midnight")));
    }
    // The item and the lines written before the failing statement still hold "Navy", so the
    // earlier changes were rolled back together.
    QCOMPARE(namesOf(id).mid(0, 5), (QStringList{"Navy", "Navy", "Navy", "Navy", "Navy"}));
    // The same name can be tried again, and now it lands everywhere.
    QVERIFY(ItemRename::rename(id, QStringLiteral("Midnight")));
    QCOMPARE(namesOf(id).mid(0, 5), (QStringList{"Midnight", "Midnight", "Midnight", "Midnight", "Midnight"}));
}

// Another workstation deleted the item after it was loaded: the user is told, nothing is written.
void RenameAndLocationTest::renameOfAnItemDeletedMeanwhile()
{
    const int id = itemWithLines(QStringLiteral("Navy"));
    // Only the Item row is deleted. The lines that copy its name are left in place.
    db::execute(QStringLiteral("DELETE FROM Item WHERE ID = ?"), {id});
    QVERIFY(!ItemRename::rename(id, QStringLiteral("Midnight")));
    QCOMPARE(prompter_->lastText(), kRenameGoneText);
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Item Not Found"));
    // Index 0 is skipped because the Item row is gone. The four lines keep "Navy", so nothing was
    // written.
    QCOMPARE(namesOf(id).mid(1, 4), (QStringList{"Navy", "Navy", "Navy", "Navy"}));
}

void RenameAndLocationTest::renameThroughForm()
{
    fixture::addVendor(QStringLiteral("Acme Mills"));
    fixture::addCategory(QStringLiteral("Fabric"));
    const int id = itemWithLines(QStringLiteral("Navy"));
    // The item form opens empty, on a new item.
    auto* items = forms::open<frmItemEntry>();
    child<QPushButton>(items, "btnChangeName")->click(); // a new item: nothing opens
    QVERIFY(!forms::find<frmItemNameChange>());

    child<QLineEdit>(items, "txtItemID")->setText(QString::number(id));
    // Loads the item whose id was just typed, so the change-name button has an item to work on.
    items->FillForm();
    child<QPushButton>(items, "btnChangeName")->click();
    // A QPointer becomes null when the form is destroyed, which lets the test see later whether
    // the form closed.
    QPointer<frmItemNameChange> rename = forms::find<frmItemNameChange>();
    QVERIFY(rename);
    QCOMPARE(rename->windowTitle(), QStringLiteral("Change Item Name"));
    QCOMPARE(child<QLineEdit>(rename, "txtOldName")->text(), QStringLiteral("Navy"));
    // The old name is shown but cannot be edited.
    QVERIFY(!child<QLineEdit>(rename, "txtOldName")->isEnabled());
    QCOMPARE(child<QLineEdit>(rename, "txtID")->text(), QString::number(id));

    // Refused with the item's own name: the form stays open with the text.
    auto* txtNewName = child<QLineEdit>(rename, "txtNewName");
    // Lower-case "navy" equals the item's own name once case is ignored, so this attempt is
    // refused as Item Exists.
    QTest::keyClicks(txtNewName, QStringLiteral("navy"));
    child<QPushButton>(rename, "btnChange")->click();
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Item Exists"));
    QVERIFY(forms::find<frmItemNameChange>());
    QCOMPARE(txtNewName->text(), QStringLiteral("navy"));

    txtNewName->setText(QStringLiteral("Midnight"));
    // Pressing Return in the new-name field starts the change the same way the button does.
    QTest::keyClick(txtNewName, Qt::Key_Return);
    QCOMPARE(prompter_->lastText(), QStringLiteral("The item's name has been changed"));
    // Polls while events are processed, because the form does not close at once.
    QTRY_VERIFY(rename.isNull());
    QCOMPARE(child<QLineEdit>(items, "txtItemID")->text(), QStringLiteral("0")); // the item form shows a new item
    QCOMPARE(child<QLineEdit>(items, "txtItem")->text(), QString());
    QCOMPARE(namesOf(id).first(), QStringLiteral("Midnight"));
}

void RenameAndLocationTest::locationSaveAndLoad()
{
    LocationValues v;
    // The blanks around the name are dropped on save, as names() shows next.
    v.name = QStringLiteral("  North Yard ");
    QVERIFY(Locations::save(v).ok);
    QCOMPARE(Locations::names(), QStringList{QStringLiteral("North Yard")});
    // The lookup ignores case: "north yard" finds "North Yard".
    std::optional<LocationValues> back = Locations::load(QStringLiteral("north yard"));
    QVERIFY(back);
    // Fields that were never set come back as empty strings.
    QCOMPARE(back->address1, QString());
    QCOMPARE(back->state, QString());
    QVERIFY(!back->inactive);

    // Starting from the loaded values keeps the same name, so the next saves update the existing
    // row. The count check below confirms that only one row exists.
    v = *back;
    v.address1 = QStringLiteral("1 Dock St");
    v.address2 = QStringLiteral("Gate 4");
    v.state = QStringLiteral("MS");
    v.inactive = true;
    QVERIFY(Locations::save(v).ok);
    v.address2.clear(); // an emptied field keeps what the row holds
    v.city = QStringLiteral("Biloxi");
    QVERIFY(Locations::save(v).ok);
    back = Locations::load(QStringLiteral("North Yard"));
    QCOMPARE(back->address1, QStringLiteral("1 Dock St"));
    // Address 2 still holds "Gate 4" from the earlier save, even though the last save sent it
    // empty.
    QCOMPARE(back->address2, QStringLiteral("Gate 4"));
    QCOMPARE(back->city, QStringLiteral("Biloxi"));
    QVERIFY(back->inactive);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Location")), 1);

    // Clears every field, so the blank-name check is not mixed with leftovers from before.
    v = {};
    v.name = QStringLiteral("   ");
    // Save returns an Outcome; a refusal carries the message text and title to show.
    Outcome o = Locations::save(v);
    QCOMPARE(o.text, QStringLiteral("Name is Required."));
    QCOMPARE(o.title, QStringLiteral("Required Fields"));

    // Saving and deleting are separate permissions: a user with only "Delete Location" cannot save
    // but may delete.
    fixture::loginUserWith({QStringLiteral("Delete Location")});
    v.name = QStringLiteral("South");
    o = Locations::save(v);
    QCOMPARE(o.text, QStringLiteral("You do not have permission to save this record."));
    QCOMPARE(o.title, QStringLiteral("Invalid Permission"));
    QVERIFY(Locations::mayDelete().ok);
    // A user with "Location Entry" only gets the opposite result.
    fixture::loginUserWith({QStringLiteral("Location Entry")});
    QCOMPARE(Locations::mayDelete().text, QStringLiteral("You do not have permission."));
    QCOMPARE(Locations::mayDelete().title, QStringLiteral("Permission Denied"));
    // Neither the blank name nor "South" was written.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Location")), 1);
}

void RenameAndLocationTest::locationDeleteCascade()
{
    // Two locations, each with one row in every table the cascade touches, so the test can tell
    // which rows change and that the other location keeps its own.
    for (const char* name : {"Main", "Annex"}) {
        LocationValues v;
        v.name = QString::fromLatin1(name);
        QVERIFY(Locations::save(v).ok);
        locationRows(v.name);
    }
    // Blanks and case are ignored: " main " removes "Main".
    QVERIFY(Locations::remove(QStringLiteral(" main ")));
    QCOMPARE(Locations::names(), QStringList{QStringLiteral("Annex")});
    // In these tables the reference is renamed to "DELETED", not removed.
    QCOMPARE(rowsAt("Orders", "Location", QStringLiteral("DELETED")), 1);
    QCOMPARE(rowsAt("Shipment", "Location", QStringLiteral("DELETED")), 1);
    QCOMPARE(rowsAt("PurchaseOrder", "ShipToLocation", QStringLiteral("DELETED")), 1);
    QCOMPARE(rowsAt("Adjustments", "Location", QStringLiteral("DELETED")), 1);
    // Stock rows at the location are deleted outright.
    QCOMPARE(rowsAt("ItemLocation", "Location", QStringLiteral("Main")), 0);
    // The purchase order's ship-to name, the rolls and the count scans keep the old name.
    QCOMPARE(rowsAt("PurchaseOrder", "ShipTo", QStringLiteral("Main")), 1);
    QCOMPARE(rowsAt("RollSN", "Location", QStringLiteral("Main")), 1);
    QCOMPARE(rowsAt("InventoryCountRoll", "Location", QStringLiteral("Main")), 1);
    // The other location is untouched.
    for (auto [table, column] : {std::pair{"Orders", "Location"}, {"Shipment", "Location"},
                                 {"PurchaseOrder", "ShipToLocation"}, {"Adjustments", "Location"},
                                 {"ItemLocation", "Location"}})
        QCOMPARE(rowsAt(table, column, QStringLiteral("Annex")), 1);
}

void RenameAndLocationTest::locationDeleteOnlyWhenItExists()
{
    // Rows still name a location whose Location row is gone (a delete left half done): the cascade runs.
    locationRows(QStringLiteral("Ghost"));
    // There is no Location row named "Ghost", yet the call returns true because other rows still
    // refer to it, and the cascade runs on them.
    QVERIFY(Locations::remove(QStringLiteral("Ghost")));
    QCOMPARE(rowsAt("Orders", "Location", QStringLiteral("Ghost")), 0);
    QCOMPARE(rowsAt("ItemLocation", "Location", QStringLiteral("Ghost")), 0);
    QCOMPARE(rowsAt("Orders", "Location", QStringLiteral("DELETED")), 1);
    QCOMPARE(rowsAt("Adjustments", "Location", QStringLiteral("DELETED")), 1);
    // Nothing names it any more, or no name: nothing to do.
    QVERIFY(!Locations::remove(QStringLiteral("Ghost")));
    QVERIFY(!Locations::remove(QString()));

    // The screen says so and keeps what it shows.
    auto* f = forms::open<frmLocationEntry>();
    // "Nowhere" is used by no row at all.
    child<QComboBox>(f, "cmbName")->setEditText(QStringLiteral("Nowhere"));
    child<QLineEdit>(f, "txtCity")->setText(QStringLiteral("Jackson"));
    // The confirmation is answered Yes, so the message checked next comes from the delete itself.
    prompter_->answer({true});
    child<QPushButton>(f, "btnDelete")->click();
    QCOMPARE(prompter_->lastText(), QStringLiteral("There is no location named Nowhere; nothing was deleted."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Location Not Found"));
    // A refused delete leaves the fields as they were typed.
    QCOMPARE(child<QLineEdit>(f, "txtCity")->text(), QStringLiteral("Jackson"));
}

void RenameAndLocationTest::locationDeleteIsOneTransaction()
{
    LocationValues v;
    v.name = QStringLiteral("Main");
    QVERIFY(Locations::save(v).ok);
    locationRows(v.name);
    {
        // ItemLocation is out of reach, so the cascade fails part way through.
        fixture::TableAway away(QStringLiteral("ItemLocation"));
        // Remove throws db::DbError instead of returning false.
        QVERIFY_THROWS_EXCEPTION(db::DbError, Locations::remove(QStringLiteral("Main")));
    }
    // The statements before the failing one were taken back with it.
    QCOMPARE(rowsAt("Shipment", "Location", QStringLiteral("Main")), 1);
    QCOMPARE(rowsAt("PurchaseOrder", "ShipToLocation", QStringLiteral("Main")), 1);
    QCOMPARE(rowsAt("Orders", "Location", QStringLiteral("Main")), 1);
    QCOMPARE(rowsAt("Adjustments", "Location", QStringLiteral("Main")), 1);
    // The Location row itself is still there.
    QCOMPARE(Locations::names(), QStringList{QStringLiteral("Main")});
    // With the table back, the same delete goes through completely.
    QVERIFY(Locations::remove(QStringLiteral("Main")));
    QCOMPARE(rowsAt("Orders", "Location", QStringLiteral("DELETED")), 1);
}

// Each row sets the Received, Shipped and Deleted flags for both rolls, and whether the delete
// must be refused. Only a received roll that is neither shipped nor deleted counts as on hand.
void RenameAndLocationTest::locationWithRollsOnHand_data()
{
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("shipped");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("refused");
    QTest::newRow("received, on hand") << 1 << 0 << 0 << true;
    QTest::newRow("labelled, not received") << 0 << 0 << 0 << false;
    QTest::newRow("received and shipped") << 1 << 1 << 0 << false;
    QTest::newRow("received and deleted") << 1 << 0 << 1 << false;
}

// Rolls on hand at a location keep it: the delete is refused through the form, saying how many, and writes
// nothing. Rolls not on hand there do not stop it.
void RenameAndLocationTest::locationWithRollsOnHand()
{
    QFETCH(int, received);
    QFETCH(int, shipped);
    QFETCH(int, deleted);
    QFETCH(bool, refused);
    LocationValues v;
    v.name = QStringLiteral("Main");
    QVERIFY(Locations::save(v).ok);
    locationRows(v.name);
    // Two rolls with the same flags: when they are on hand, the message counts 2.
    for (int i = 0; i < 2; ++i)
        db::execute(QStringLiteral("INSERT INTO RollSN (ItemID, Location, Yards, Received, Shipped, Deleted) "
                                   "VALUES (1, 'Main', 50, ?, ?, ?)"),
                    {received, shipped, deleted});

    auto* f = forms::open<frmLocationEntry>();
    child<QComboBox>(f, "cmbName")->setEditText(QStringLiteral("Main"));
    // Yes to the confirmation, so any refusal comes from the roll check.
    prompter_->answer({true});
    child<QPushButton>(f, "btnDelete")->click();
    // When the delete is allowed, the location is gone and the cascade has renamed the order
    // reference.
    if (!refused) {
        QCOMPARE(Locations::names(), QStringList{});
        QCOMPARE(rowsAt("Orders", "Location", QStringLiteral("DELETED")), 1);
        return;
    }
    // The count in the message is plural for 2 rolls. The singular form is checked at the end.
    QCOMPARE(prompter_->lastText(),
             QStringLiteral("Location Main cannot be deleted: 2 rolls are on hand there. Ship, move or delete those rolls "
                            "first. Nothing was deleted."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Rolls On Hand"));
    // The form keeps showing the name whose delete was refused.
    QCOMPARE(child<QComboBox>(f, "cmbName")->currentText(), QStringLiteral("Main"));
    QCOMPARE(Locations::names(), QStringList{QStringLiteral("Main")});
    for (auto [table, column] : {std::pair{"Orders", "Location"}, {"Shipment", "Location"},
                                 {"PurchaseOrder", "ShipToLocation"}, {"Adjustments", "Location"},
                                 {"ItemLocation", "Location"}})
        QCOMPARE(rowsAt(table, column, QStringLiteral("Main")), 1);
    // No reference was renamed, so the refusal happened before any cascade write.
    QCOMPARE(rowsAt("Orders", "Location", QStringLiteral("DELETED")), 0);

    // One roll left on hand is named as one.
    db::execute(QStringLiteral("UPDATE RollSN SET Shipped = 1 WHERE ID = (SELECT MIN(ID) FROM RollSN WHERE Received = 1)"));
    // Called directly, a refusal comes as a thrown Refused, whose outcome carries the message. A
    // normal return ends the test with QFAIL.
    try {
        Locations::remove(QStringLiteral("Main"));
        QFAIL("the delete was not refused");
    } catch (const Refused& r) {
        QVERIFY(r.outcome().text.contains(QStringLiteral(": 1 roll is on hand there.")));
    }
}

void RenameAndLocationTest::locationForm()
{
    LocationValues main;
    main.name = QStringLiteral("Main");
    main.city = QStringLiteral("Jackson");
    main.state = QStringLiteral("MS");
    // One saved location, with a city and a state the form should show.
    QVERIFY(Locations::save(main).ok);

    // QPointer, so the test can see the form close after saving.
    QPointer<frmLocationEntry> f = forms::open<frmLocationEntry>();
    QCOMPARE(f->windowTitle(), QStringLiteral("Location Entry/Edit"));
    auto* cmbName = child<QComboBox>(f, "cmbName");
    QCOMPARE(cmbName->count(), 1);
    // The state list holds one entry per row of the State table.
    QCOMPARE(child<QComboBox>(f, "cmbState")->count(), fixture::count(QStringLiteral("SELECT COUNT(*) FROM State")));

    // Typing the full name of a location shows it; one more character empties the fields again.
    QTest::keyClicks(cmbName, QStringLiteral("Main"));
    // Typing the full name loaded the saved city and state.
    QCOMPARE(child<QLineEdit>(f, "txtCity")->text(), QStringLiteral("Jackson"));
    QCOMPARE(child<QComboBox>(f, "cmbState")->currentText(), QStringLiteral("MS"));
    // "Mains" matches no location, so the fields are cleared again.
    QTest::keyClicks(cmbName, QStringLiteral("s"));
    QCOMPARE(child<QLineEdit>(f, "txtCity")->text(), QString());

    // An apostrophe is refused while it is typed; pasted inside a text, characters go until it is gone.
    cmbName->setEditText(QString());
    QTest::keyClicks(cmbName, QStringLiteral("Bob'"));
    // The typed apostrophe was dropped and one message was shown.
    QCOMPARE(cmbName->currentText(), QStringLiteral("Bob"));
    QCOMPARE(prompter_->messages.size(), 1);
    QCOMPARE(prompter_->lastText(), QStringLiteral("You cannot use apostrophe in location names"));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Invalid Input"));
    // Clears the recorded messages, so the paste below is counted from zero.
    prompter_->clear();
    cmbName->setEditText(QString());
    QApplication::clipboard()->setText(QStringLiteral("O'Neil"));
    cmbName->lineEdit()->paste();
    // Of "O'Neil" only "O" remains: the five characters from the apostrophe on were dropped.
    QCOMPARE(cmbName->currentText(), QStringLiteral("O"));
    // Five messages were recorded for the paste, the same as the number of characters dropped.
    QCOMPARE(prompter_->messages.size(), 5);

    // A new location saved through the form; the form closes.
    cmbName->setEditText(QStringLiteral("Annex"));
    child<QLineEdit>(f, "txtAddress1")->setText(QStringLiteral("9 Pier Rd"));
    child<QPlainTextEdit>(f, "txtDescription")->setPlainText(QStringLiteral("Overflow"));
    child<QCheckBox>(f, "chkInActive")->setChecked(true);
    child<QPushButton>(f, "btnSave")->click();
    // Saving a new location closes the form.
    QTRY_VERIFY(f.isNull());
    std::optional<LocationValues> annex = Locations::load(QStringLiteral("Annex"));
    QVERIFY(annex);
    QCOMPARE(annex->address1, QStringLiteral("9 Pier Rd"));
    QCOMPARE(annex->description, QStringLiteral("Overflow"));
    QVERIFY(annex->inactive);

    // Delete asks, cascades, and leaves the form open and blank.
    f = forms::open<frmLocationEntry>();
    // The new form has its own children, so the combo box is looked up again.
    cmbName = child<QComboBox>(f, "cmbName");
    cmbName->setEditText(QStringLiteral("Main"));
    prompter_->clear();
    child<QPushButton>(f, "btnDelete")->click();
    // The delete asked for confirmation first.
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Delete Confirmation"));
    QVERIFY(prompter_->lastText().startsWith(QStringLiteral("Are you sure you want to permanently delete the selected Location?")));
    QCOMPARE(Locations::names(), QStringList{QStringLiteral("Annex")});
    // After the delete the form stays open with a blank name. The list shrinks to "Annex".
    QCOMPARE(cmbName->currentText(), QString());
    QCOMPARE(cmbName->count(), 1);
    QCOMPARE(child<QLineEdit>(f, "txtCity")->text(), QString());
    QVERIFY(forms::find<frmLocationEntry>());

    // Without "Delete Location" nothing is asked.
    fixture::loginUserWith({QStringLiteral("Location Entry")});
    prompter_->clear();
    cmbName->setEditText(QStringLiteral("Annex"));
    child<QPushButton>(f, "btnDelete")->click();
    // Only the permission message appears; no confirmation was asked.
    QCOMPARE(prompter_->messages.size(), 1);
    QCOMPARE(prompter_->lastText(), QStringLiteral("You do not have permission."));
    QCOMPARE(Locations::names(), QStringList{QStringLiteral("Annex")});
}
