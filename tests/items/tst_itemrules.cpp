/*
 * Tests the rules ItemMaster and ContinuityPeriods apply when an item is saved, removed or costed.
 * Each test builds rows through save, fixture helpers or direct SQL. It then calls one rule and
 * reads the Item table and its related tables back to see what was written or refused. Refusals
 * come back as an Outcome with text, a title and sometimes the form control to focus, and each
 * refused save is checked to leave the row count unchanged. A database failure inside a save
 * surfaces as db::DbError and undoes the item row along with it.
 */
#include "ContinuityPeriods.h"
#include "Db.h"
#include "Fixture.h"
#include "ItemMaster.h"
#include "ItemsTests.h"
#include "MainMod.h"
#include "Money.h"
#include "Permissions.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"

#include <QtTest>

using namespace items;

namespace {

// Fills only the fields a save requires, so each test sets just what it checks.
ItemValues complete(const QString& name)
{
    ItemValues v;
    v.name = name;
    v.category = QStringLiteral("Fabric");
    v.vendor = QStringLiteral("Acme Mills");
    v.vendorPartNumber = QStringLiteral("AM-1");
    v.description = QStringLiteral("Canvas");
    return v;
}

} // namespace

void ItemRulesTest::savesAndLoadsEveryField()
{
    // Blanks around the name are trimmed on save, while quotes and apostrophes in every text field
    // are kept as typed.
    ItemValues v = complete(QStringLiteral("  60\" x 5' roll  "));
    v.vendorPartNumber = QStringLiteral("O'Hara \"7\"");
    v.description = QStringLiteral("Duck canvas, 60\" wide");
    // Numbers may carry a dollar sign, thousands separators and accounting parentheses. $1,234.5
    // loads back as 1234.5, (3.10) as -3.1 and 1,200 as 1200.
    v.factoryCost = QStringLiteral("$1,234.5");
    v.landedCost = QStringLiteral("2.3456");
    v.fobPrice = QStringLiteral("(3.10)");
    v.warehousePrice = QStringLiteral("4");
    v.weight = QStringLiteral("0.75");
    v.yardsPerRoll = QStringLiteral("60");
    v.reorderPoint = QStringLiteral("1,200");
    v.inactive = true;
    v.nonRoll = true;
    v.hideOnPS = true;
    v.binLocation = QStringLiteral("B-12");
    v.notes = QStringLiteral("It's the \"good\" one");

    const ItemSaveResult saved = ItemMaster::save(v);
    QVERIFY2(saved.outcome.ok, qPrintable(saved.outcome.text));
    // A new item gets a positive ID.
    QVERIFY(saved.id > 0);

    const std::optional<ItemValues> back = ItemMaster::load(saved.id);
    QVERIFY(back);
    QCOMPARE(back->name, QStringLiteral("60\" x 5' roll"));
    QCOMPARE(back->vendorPartNumber, v.vendorPartNumber);
    QCOMPARE(back->description, v.description);
    QCOMPARE(back->factoryCost, QStringLiteral("1234.5"));
    QCOMPARE(back->landedCost, QStringLiteral("2.3456"));
    QCOMPARE(back->fobPrice, QStringLiteral("-3.1"));
    QCOMPARE(back->warehousePrice, QStringLiteral("4"));
    QCOMPARE(back->weight, QStringLiteral("0.75"));
    QCOMPARE(back->yardsPerRoll, QStringLiteral("60"));
    QCOMPARE(back->reorderPoint, QStringLiteral("1200"));
    QVERIFY(back->inactive);
    // Flags left unset load back false.
    QVERIFY(!back->nonInventory);
    QVERIFY(!back->discontinued);
    QVERIFY(back->nonRoll);
    QVERIFY(back->hideOnPS);
    QCOMPARE(back->binLocation, QStringLiteral("B-12"));
    QCOMPARE(back->notes, v.notes);
    // The save stamps today's date and the logged-in user, here ann.
    QCOMPARE(back->dateEntered, QDate::currentDate());
    QCOMPARE(back->enteredBy, QStringLiteral("ann"));

    // Saving again changes the row, not the count, and stamps the user who saved last.
    testdb::loginAs(QStringLiteral("bob"));
    ItemValues again = *back;
    again.description = QStringLiteral("Heavy duck");
    QVERIFY(ItemMaster::save(again).outcome.ok);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 1);
    QCOMPARE(ItemMaster::load(saved.id)->description, QStringLiteral("Heavy duck"));
    QCOMPARE(ItemMaster::load(saved.id)->enteredBy, QStringLiteral("bob"));
}

void ItemRulesTest::newItemWithOptionalBoxesEmpty()
{
    const ItemSaveResult saved = ItemMaster::save(complete(QStringLiteral("Plain")));
    QVERIFY(saved.outcome.ok);
    // Empty optional numbers and an absent picture are stored as NULL, not as 0 or an empty
    // string.
    for (const char* column : {"FactoryCost", "LandedCost", "FOBPrice", "WarehousePrice", "Weight", "YardsPerRoll",
                               "ReorderPoint", "Image", "ImageBlob"})
        QVERIFY2(db::isNull(db::scalar(QStringLiteral("SELECT %1 FROM Item WHERE ID = ?").arg(QLatin1String(column)),
                                       {saved.id})),
                 column);
    // Unchecked flags are stored as 0.
    for (const char* column : {"Inactive", "NonInventory", "Discontinued", "NonRoll", "HideOnPS"})
        QCOMPARE(fixture::value(QStringLiteral("SELECT %1 FROM Item WHERE ID = ?").arg(QLatin1String(column)), {saved.id}),
                 QStringLiteral("0"));
    // BinLocation is read as text and comes back empty.
    QCOMPARE(fixture::value(QStringLiteral("SELECT BinLocation FROM Item WHERE ID = ?"), {saved.id}), QString());
}

void ItemRulesTest::emptiedBoxKeepsStoredValue()
{
    ItemValues v = complete(QStringLiteral("Keeps"));
    v.landedCost = QStringLiteral("5.25");
    v.binLocation = QStringLiteral("A-1");
    const int id = ItemMaster::save(v).id;
    ItemValues edit = *ItemMaster::load(id);
    edit.landedCost.clear();
    edit.binLocation.clear();
    QVERIFY(ItemMaster::save(edit).outcome.ok);
    const ItemValues back = *ItemMaster::load(id);
    QCOMPARE(back.landedCost, QStringLiteral("5.25")); // a cost cannot be erased from the form
    QCOMPARE(back.binLocation, QString());             // the bin is written every time
}

// The save writes the name only when it makes the row: a stored item is renamed by the rename alone, which
// carries the name into the lines.
void ItemRulesTest::saveLeavesAStoredNameAlone()
{
    const int id = ItemMaster::save(complete(QStringLiteral("Navy"))).id;
    ItemValues edit = *ItemMaster::load(id);
    edit.name = QStringLiteral("Midnight");
    edit.description = QStringLiteral("Changed");
    QVERIFY(ItemMaster::save(edit).outcome.ok);
    QCOMPARE(fixture::value(QStringLiteral("SELECT Name FROM Item WHERE ID = ?"), {id}), QStringLiteral("Navy"));
    QCOMPARE(fixture::value(QStringLiteral("SELECT Description FROM Item WHERE ID = ?"), {id}), QStringLiteral("Changed"));
}

void ItemRulesTest::requiredFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << "name";
    // A name made only of blanks counts as missing.
    QTest::newRow("name of blanks") << "blankname";
    QTest::newRow("category") << "category";
    QTest::newRow("vendor") << "vendor";
    QTest::newRow("description") << "description";
    QTest::newRow("vendor part number") << "vendorPartNumber";
}

void ItemRulesTest::requiredFields()
{
    QFETCH(QString, field);
    ItemValues v = complete(QStringLiteral("Needs"));
    if (field == "name") v.name.clear();
    if (field == "blankname") v.name = QStringLiteral("   ");
    if (field == "category") v.category.clear();
    if (field == "vendor") v.vendor.clear();
    if (field == "description") v.description.clear();
    if (field == "vendorPartNumber") v.vendorPartNumber.clear();
    const ItemSaveResult r = ItemMaster::save(v);
    QVERIFY(!r.outcome.ok);
    // Every data row expects the same combined message, whichever field is missing.
    QCOMPARE(r.outcome.text, QStringLiteral("Name, Category, Description, Vendor and Vendor Part Number are required."));
    QCOMPARE(r.outcome.title, QStringLiteral("Required Fields"));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);
}

void ItemRulesTest::duplicateNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("same") << "Red";
    QTest::newRow("other case") << "red";
    QTest::newRow("trailing blanks") << "Red  ";
    QTest::newRow("leading blank, other case") << " RED";
}

void ItemRulesTest::duplicateNames()
{
    QFETCH(QString, typed);
    const int red = ItemMaster::save(complete(QStringLiteral("Red"))).id;
    // nameTaken matches regardless of case and surrounding blanks; each data row is one such
    // variant of Red.
    QVERIFY(ItemMaster::nameTaken(typed));
    // Passing the item's own ID leaves that item out of the search.
    QVERIFY(!ItemMaster::nameTaken(typed, red)); // the item itself does not count

    const ItemSaveResult r = ItemMaster::save(complete(typed));
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, QStringLiteral("An item with this name already exists"));
    QCOMPARE(r.outcome.title, QStringLiteral("Item Exists"));
    // field names the form control to focus, here the name box.
    QCOMPARE(r.outcome.field, QStringLiteral("txtItem"));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 1);

    // The item itself saves under its own name, typed in other case or with blanks.
    ItemValues own = *ItemMaster::load(red);
    own.name = typed;
    // The save likewise leaves the item itself out of the name check, so a variant of its own name
    // passes.
    QVERIFY(ItemMaster::save(own).outcome.ok);
}

void ItemRulesTest::numbersAreChecked_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("factory cost") << "txtFactoryCost";
    QTest::newRow("whse price") << "txtWarehousePrice";
    QTest::newRow("weight") << "txtWeight";
    QTest::newRow("yards") << "txtYards";
    QTest::newRow("reorder point") << "txtReorderPoint";
}

void ItemRulesTest::numbersAreChecked()
{
    QFETCH(QString, control);
    ItemValues v = complete(QStringLiteral("Numbers"));
    // A number followed by text is refused as a whole.
    const QString bad = QStringLiteral("12 yds");
    if (control == "txtFactoryCost") v.factoryCost = bad;
    if (control == "txtWarehousePrice") v.warehousePrice = bad;
    if (control == "txtWeight") v.weight = bad;
    if (control == "txtYards") v.yardsPerRoll = bad;
    if (control == "txtReorderPoint") v.reorderPoint = bad;
    const ItemSaveResult r = ItemMaster::save(v);
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, QStringLiteral("This field must be numeric."));
    QCOMPARE(r.outcome.title, QStringLiteral("Invalid Entry"));
    // The outcome names the control whose value failed, which is how the data rows are keyed.
    QCOMPARE(r.outcome.field, control);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);
}

void ItemRulesTest::saveNeedsPermission()
{
    // A user holding only Item Name Change may not save.
    fixture::loginUserWith({QStringLiteral("Item Name Change")});
    ItemSaveResult r = ItemMaster::save(complete(QStringLiteral("Guarded")));
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, QStringLiteral("You do not have permission to save this record."));
    QCOMPARE(r.outcome.title, QStringLiteral("Invalid Permission"));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);

    fixture::loginUserWith({QStringLiteral("Item Entry")});
    r = ItemMaster::save(complete(QStringLiteral("Guarded")));
    QVERIFY(r.outcome.ok);
    // EnteredBy records the user logged in for this save, walt.
    QCOMPARE(fixture::value(QStringLiteral("SELECT EnteredBy FROM Item WHERE ID = ?"), {r.id}), QStringLiteral("walt"));
}

void ItemRulesTest::deleteRefusedWhileUsed_data()
{
    QTest::addColumn<QString>("insert");
    // Each row adds one referencing row in another table; any one of them blocks the delete.
    QTest::newRow("sales order line") << "INSERT INTO OrderItems (OrderID, ItemNumber, Item) VALUES (1, 1, ?)";
    // A stock row with quantity 0 still counts as use.
    QTest::newRow("stock row of 0") << "INSERT INTO ItemLocation (Item, Location, Quantity) VALUES (?, 'Main', 0)";
    QTest::newRow("purchase order line") << "INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item) VALUES (1, 1, ?)";
    QTest::newRow("shipment line") << "INSERT INTO ShipmentItems (ShipmentID, OrderLineItem, Item) VALUES (1, 1, ?)";
    QTest::newRow("roll") << "INSERT INTO RollSN (ItemID) VALUES (?)";
    QTest::newRow("journal") << "INSERT INTO Adjustments (Item, Location) VALUES (?, 'Main')";
}

void ItemRulesTest::deleteRefusedWhileUsed()
{
    QFETCH(QString, insert);
    const int id = fixture::addItem(QStringLiteral("Used"));
    db::execute(insert, {id});
    const Outcome o = ItemMaster::remove(id);
    QVERIFY(!o.ok);
    QCOMPARE(o.text, QStringLiteral("This Item has been used in a previous transaction. It cannot be deleted."));
    QCOMPARE(o.title, QStringLiteral("Cannot Delete Item"));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item WHERE ID = ?"), {id}), 1);
}

// A kit must keep its members: deleting an item that kits hold is refused, naming the kits.
void ItemRulesTest::deleteRefusedWhileInAKit()
{
    const int id = fixture::addItem(QStringLiteral("Member"));
    const int other = fixture::addItem(QStringLiteral("Other"));
    for (const char* kit : {"Sampler", "Bundle"})
        db::execute(QStringLiteral("INSERT INTO KitItems (KitName, ItemID) VALUES (?, ?)"), {QString::fromLatin1(kit), id});
    db::execute(QStringLiteral("INSERT INTO KitItems (KitName, ItemID) VALUES ('Sampler', ?)"), {other});
    const Outcome o = ItemMaster::remove(id);
    QVERIFY(!o.ok);
    // Kits are listed in name order, Bundle before Sampler although inserted after it, each
    // followed by CRLF.
    QCOMPARE(o.text, QStringLiteral("This Item is a member of the following kits. Remove it from them before deleting "
                                    "it:\r\nBundle\r\nSampler\r\n"));
    QCOMPARE(o.title, QStringLiteral("Cannot Delete Item"));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item WHERE ID = ?"), {id}), 1);
    // The refusal leaves all three kit rows in place.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM KitItems")), 3);
}

void ItemRulesTest::deleteTakesDescriptiveRows()
{
    const int gone = fixture::addItem(QStringLiteral("Gone"));
    const int kept = fixture::addItem(QStringLiteral("Kept"));
    const int customer = fixture::addCustomer(QStringLiteral("Bolt Upholstery"));
    for (int id : {gone, kept}) {
        // Both items get one row in each descriptive table, so the delete can be shown to touch
        // only its own item's rows.
        QVERIFY(ContinuityPeriods::save(id, {0, QStringLiteral("Bolt Upholstery"), QStringLiteral("1/1/2024"),
                                             QStringLiteral("12/31/2024"), QString()}).ok);
        db::execute(QStringLiteral("INSERT INTO ItemCustomerPartNumber (ItemID, CustomerID, CustomerPartNumber1) VALUES (?, ?, 'X')"),
                    {id, customer});
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, WarehousePrice) VALUES ('Bolt Upholstery', ?, 3)"),
                    {id});
    }
    QVERIFY(ItemMaster::remove(gone).ok);
    // Continuity periods, customer part numbers and price history go with the deleted item, while
    // the other item's rows stay.
    for (const char* table : {"ItemContinuity", "ItemCustomerPartNumber", "CustomerPriceHistory"}) {
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ItemID = ?").arg(QLatin1String(table)), {gone}), 0);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ItemID = ?").arg(QLatin1String(table)), {kept}), 1);
    }
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 1);
}

void ItemRulesTest::orderCostUpdate()
{
    ItemValues v = complete(QStringLiteral("Costed"));
    v.factoryCost = QStringLiteral("1.5");
    v.landedCost = QStringLiteral("2.25");
    const int item = ItemMaster::save(v).id;
    const int other = fixture::addItem(QStringLiteral("Other"));
    // The range is inclusive: orders dated March 1 and March 31 are updated, while those of
    // February 29 and April 1 are not.
    const QDate from(2024, 3, 1), to(2024, 3, 31);
    const int regular = fixture::addOrder(QStringLiteral("Main"), QStringLiteral("Regular"), from);
    const int fob = fixture::addOrder(QStringLiteral("Main"), QStringLiteral("FOB"), to);
    const int voided = fixture::addOrder(QStringLiteral("Main"), QStringLiteral("Regular"), QDate(2024, 3, 15),
                                         QStringLiteral("Void"));
    const int before = fixture::addOrder(QStringLiteral("Main"), QStringLiteral("Regular"), QDate(2024, 2, 29));
    const int after = fixture::addOrder(QStringLiteral("Main"), QStringLiteral("Regular"), QDate(2024, 4, 1));
    fixture::addOrderLine(regular, 1, item, QStringLiteral("Costed"), 10);
    fixture::addOrderLine(regular, 2, other, QStringLiteral("Other"), 10);
    fixture::addOrderLine(fob, 1, item, QStringLiteral("Costed"), 4);
    // The void order's line has a NULL quantity.
    fixture::addOrderLine(voided, 1, item, QStringLiteral("Costed"), QVariant());
    fixture::addOrderLine(before, 1, item, QStringLiteral("Costed"), 10);
    fixture::addOrderLine(after, 1, item, QStringLiteral("Costed"), 10);

    // Three lines change: the regular, FOB and void lines in range. The other item's line and the
    // out-of-range orders are skipped.
    QCOMPARE(ItemMaster::updateOrderCost(item, from, to), 3);
    auto cost = [](int order, int line, const char* column) {
        return Money::fromVariant(db::scalar(QStringLiteral("SELECT %1 FROM OrderItems WHERE OrderID = ? AND ItemNumber = ?")
                                                 .arg(QLatin1String(column)),
                                             {order, line}));
    };
    // A Regular order takes the landed cost: 2.25 each, and 2.25 x 10 = 22.5 extended.
    QCOMPARE(cost(regular, 1, "CostEach"), Money::fromString("2.25"));
    QCOMPARE(cost(regular, 1, "CostExt"), Money::fromString("22.5"));
    // An FOB order takes the factory cost: 1.5 each, and 1.5 x 4 = 6 extended.
    QCOMPARE(cost(fob, 1, "CostEach"), Money::fromString("1.5"));
    QCOMPARE(cost(fob, 1, "CostExt"), Money::fromString("6"));
    QCOMPARE(cost(voided, 1, "CostEach"), Money::fromString("2.25"));
    // The void line still gets CostEach, but with no quantity its extended cost compares equal to
    // a default Money.
    QCOMPARE(cost(voided, 1, "CostExt"), Money());
    for (auto [order, line] : {std::pair{regular, 2}, {before, 1}, {after, 1}}) {
        // Lines the update skipped keep the 9 they held before it.
        QCOMPARE(cost(order, line, "CostEach"), Money::fromString("9"));
        QCOMPARE(cost(order, line, "CostExt"), Money::fromString("9"));
    }
    // An item without a cost gives its lines 0.
    const int bare = fixture::addItem(QStringLiteral("Bare"));
    fixture::addOrderLine(regular, 3, bare, QStringLiteral("Bare"), 5);
    // The line still counts as updated, and its CostEach compares equal to a default Money.
    QCOMPARE(ItemMaster::updateOrderCost(bare, from, to), 1);
    QCOMPARE(cost(regular, 3, "CostEach"), Money());
}

void ItemRulesTest::continuityPeriods()
{
    ContinuityEntry e{0, QStringLiteral("Bolt Upholstery"), QStringLiteral("spring"), QStringLiteral("12/31/2024"),
                      QStringLiteral("O'Brien's line")};
    // Item ID 0 means the item is not saved yet, so no period can be added.
    Outcome o = ContinuityPeriods::save(0, e);
    QCOMPARE(o.text, QStringLiteral("You must save the Item before adding Continuity."));
    QCOMPARE(o.title, QStringLiteral("Required Information"));

    const int item = fixture::addItem(QStringLiteral("Carried"));
    ContinuityEntry missing = e;
    missing.endDate.clear();
    // A missing end date refuses the entry and writes no row.
    o = ContinuityPeriods::save(item, missing);
    QCOMPARE(o.text, QStringLiteral("You must enter a Customer, Start Date, and End Date before saving."));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity")), 0);

    // Dates are kept as typed text; spring is accepted and read back unchanged.
    QVERIFY(ContinuityPeriods::save(item, e).ok);
    std::vector<QStringList> rows = ContinuityPeriods::rows(item);
    QCOMPARE(rows.size(), size_t(1));
    // rows gives each period as its ID, the four entered values, then an entered column beginning
    // with the user name and a dash.
    QCOMPARE(rows[0].mid(1, 4), (QStringList{"Bolt Upholstery", "spring", "12/31/2024", "O'Brien's line"}));
    QVERIFY(rows[0][5].startsWith(QStringLiteral("ann - ")));
    const int id = rows[0][0].toInt();
    // Backdating both stamps lets the edit below show that the entry stamps stay while the edit
    // stamps move to today.
    db::execute(QStringLiteral("UPDATE ItemContinuity SET EnteredDate = ?, EditedDate = ? WHERE ID = ?"),
                {QDateTime(QDate(2020, 1, 2), QTime(8, 0)), QDateTime(QDate(2020, 1, 2), QTime(8, 0)), id});

    testdb::loginAs(QStringLiteral("bob"));
    // A nonzero id updates that period instead of adding another.
    e.id = id;
    e.endDate = QStringLiteral("6/30/2025");
    QVERIFY(ContinuityPeriods::save(item, e).ok);
    QCOMPARE(fixture::value(QStringLiteral("SELECT EnteredBy FROM ItemContinuity WHERE ID = ?"), {id}), QStringLiteral("ann"));
    QCOMPARE(db::toDateTime(db::scalar(QStringLiteral("SELECT EnteredDate FROM ItemContinuity WHERE ID = ?"), {id})).date(),
             QDate(2020, 1, 2));
    QCOMPARE(fixture::value(QStringLiteral("SELECT EditedBy FROM ItemContinuity WHERE ID = ?"), {id}), QStringLiteral("bob"));
    QCOMPARE(db::toDateTime(db::scalar(QStringLiteral("SELECT EditedDate FROM ItemContinuity WHERE ID = ?"), {id})).date(),
             QDate::currentDate());
    QCOMPARE(fixture::value(QStringLiteral("SELECT EndDate FROM ItemContinuity WHERE ID = ?"), {id}), QStringLiteral("6/30/2025"));

    // remove takes the period ID read from rows, not the item ID.
    ContinuityPeriods::remove(id);
    QVERIFY(ContinuityPeriods::rows(item).empty());
}

void ItemRulesTest::copySavesContinuityInOneGo()
{
    const int source = ItemMaster::save(complete(QStringLiteral("Source"))).id;
    // The third period's dates are x and y, yet all three are written, so copied periods are
    // stored as given.
    std::vector<ContinuityCopy> rows = {{"Bolt Upholstery", "1/1/2024", "6/30/2024", ""},
                                        {"Cove Marine", "2/1/2024", "3/1/2024", "trial"},
                                        {"Dune Awning", "x", "y", "notes"}};
    ItemValues copy = *ItemMaster::load(source);
    // Clearing the ID makes the save add a new row rather than update the source.
    copy.id = 0;
    copy.name = QStringLiteral("Source copy");
    // The third argument carries continuity periods that are written for the new item within the
    // same save.
    const ItemSaveResult saved = ItemMaster::save(copy, {}, rows);
    QVERIFY(saved.outcome.ok);
    QVERIFY(saved.id != source);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity WHERE ItemID = ?"), {saved.id}), 3);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity WHERE ItemID = ?"), {source}), 0);

    // A copy refused for its name writes neither the item nor its periods.
    copy.name = QStringLiteral("SOURCE");
    // SOURCE clashes with Source regardless of case, so nothing is written.
    QVERIFY(!ItemMaster::save(copy, {}, rows).outcome.ok);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemContinuity")), 3);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 2);

    // A period that cannot be written takes the new item back with it.
    {
        // With ItemContinuity unusable the period insert throws, and the item row written earlier
        // in the save is undone.
        fixture::TableAway away(QStringLiteral("ItemContinuity"));
        copy.name = QStringLiteral("Third");
        QVERIFY_THROWS_EXCEPTION(db::DbError, ItemMaster::save(copy, {}, rows));
    }
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 2);
    // With the table back, the same copy saves, so the failed attempt left nothing under the name
    // Third.
    QVERIFY(ItemMaster::save(copy, {}, rows).outcome.ok);
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 3);
}
