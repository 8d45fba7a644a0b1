// A new user's first session on the item side, driven through the main window's menu and the forms, then
// checked again after the windows were closed and opened anew.
// With INVDESK_SCREENSHOTS set to a folder, each screen is also saved there as a PNG.

#include "CurrencyBox.h"
#include "Db.h"
#include "Fixture.h"
#include "Forms.h"
#include "Grid.h"
#include "ItemsTests.h"
#include "MDI.h"
#include "MainMod.h"
#include "ScriptedPrompter.h"
#include "FormDriver.h"
#include "TestDb.h"
#include "frmPickList.h"
#include "frmCustomerPartNumber.h"
#include "frmItemEntry.h"
#include "frmItemNameChange.h"
#include "frmKitEntry.h"
#include "frmLocationEntry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

using namespace drive;

// Triggers the menu action named `control` and returns the open form of type T. If the form is
// missing, qFatal ends the whole run, because callers use the pointer without checking it.
template <class T>
T* openFromMenu(MDI& mdi, const char* control)
{
    mdi.trigger(QString::fromLatin1(control));
    T* form = forms::find<T>();
    if (!form)
        qFatal("%s did not open its form", control);
    return form;
}

// A pick list opened from the menu: its screen is registered under the list's form name.
frmPickList* openPickList(MDI& mdi, const char* control, const char* form)
{
    mdi.trigger(QString::fromLatin1(control));
    // Pick lists share the frmPickList type, so the form is found by its name. The cast returns
    // null if the widget found is not a pick list, and that also ends in qFatal.
    auto* list = qobject_cast<frmPickList*>(forms::find(QString::fromLatin1(form)));
    if (!list)
        qFatal("%s did not open its form", control);
    return list;
}

// Pairs each menu action's name with the name its form is found by. menuOpensEveryScreen walks all
// six pairs.
const struct {
    const char* control;
    const char* form;
} kMenuScreens[] = {
    {"ItemEntry", "frmItemEntry"},
    {"mnuItemCustomerCrossReference", "frmCustomerPartNumber"},
    {"KitEntry", "frmKitEntry"},
    {"CategoryEntry", "frmCategoryEntry"},
    {"LocationEntry", "frmLocationEntry"},
    {"ProductCategory", "frmProductCategoryForContainerEntry"},
};

} // namespace

void WalkthroughTest::init()
{
    // Every test starts from a reset database, a new prompter with no messages and a new temporary
    // folder.
    testdb::reset();
    prompter_ = std::make_unique<ScriptedPrompter>();
    // firstSession uses this folder for the photo and as the image directory.
    dir_ = std::make_unique<QTemporaryDir>();
}

void WalkthroughTest::cleanup()
{
    // Closes every form so the next test starts with no windows. Resetting the QTemporaryDir then
    // removes its folder.
    forms::closeAll();
    prompter_.reset();
    dir_.reset();
}

void WalkthroughTest::menuOpensEveryScreen()
{
    MDI mdi;
    mdi.show();
    for (const auto& s : kMenuScreens)
        QVERIFY2(!mdi.action(QString::fromLatin1(s.control))->isEnabled(), s.control); // before login
    testdb::loginAs(QStringLiteral("ann"));
    // The login is recorded in the database and also told to the window. Only then are the actions
    // enabled.
    mdi.setLoggedIn(true);
    for (const auto& s : kMenuScreens) {
        QAction* a = mdi.action(QString::fromLatin1(s.control));
        QVERIFY2(a && a->isEnabled(), s.control);
        a->trigger();
        QWidget* form = forms::find(QString::fromLatin1(s.form));
        QVERIFY2(form, s.form);
        // Each screen opens inside an MDI subwindow placed at the top-left corner.
        QVERIFY(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        QCOMPARE(form->parentWidget()->pos(), QPoint(0, 0));
        // Opening it again gives the same window.
        const int windows = static_cast<int>(mdi.area()->subWindowList().size());
        a->trigger();
        QCOMPARE(static_cast<int>(mdi.area()->subWindowList().size()), windows);
        // The snapshot is saved only when the screenshot folder variable is set.
        fixture::snapshot(form, QString::fromLatin1(s.form));
    }
    // User "ann" was refused nothing and asked nothing.
    QVERIFY(prompter_->messages.isEmpty());
    forms::closeAll();

    // The item screens behind "Item Entry" refuse a user without it; the others open.
    fixture::loginUserWith({});
    // With no permissions, these three screens show the refusal message.
    for (const char* control : {"ItemEntry", "mnuItemCustomerCrossReference", "KitEntry"}) {
        prompter_->clear();
        mdi.trigger(QString::fromLatin1(control));
        QCOMPARE(prompter_->lastText(), QStringLiteral("You do not have permission to view this screen."));
        QCOMPARE(prompter_->lastTitle(), QStringLiteral("Invalid Permission"));
    }
    QVERIFY(!forms::find<frmItemEntry>());
    // The category screen opens without any permission.
    mdi.trigger(QStringLiteral("CategoryEntry"));
    QVERIFY(forms::find(QStringLiteral("frmCategoryEntry")));
}

void WalkthroughTest::firstSession()
{
    // What the other screens of the office keep: vendors and customers.
    fixture::addVendor(QStringLiteral("Acme Mills"));
    fixture::addVendor(QStringLiteral("Bay Textiles"));
    // The customer's id is kept to count its part-number rows at the end.
    const int bolt = fixture::addCustomer(QStringLiteral("Bolt Upholstery"));
    // The image directory ends in a backslash separator. The saved photo is expected later in its
    // "items" folder.
    gImageDirectory = dir_->path() + QStringLiteral("\\");
    QImage photo(1024, 768, QImage::Format_RGB32);
    photo.fill(QColor(200, 170, 90));
    const QString photoPath = dir_->path() + QStringLiteral("/canvas.jpg");
    // QImage picks the format from the ".jpg" suffix. The test stops here if the file could not be
    // written.
    QVERIFY(photo.save(photoPath));

    // Held by unique_ptr so the main window can be destroyed and built again for the restart.
    auto mdi = std::make_unique<MDI>();
    mdi->show();
    testdb::loginAs(QStringLiteral("ann"));
    mdi->setLoggedIn(true);

    // Two locations.
    for (const auto& [name, city] : {std::pair{"Main Warehouse", "Jackson"}, {"North Yard", "Tupelo"}}) {
        // Each pass opens the screen anew, because saving closes it.
        auto* loc = openFromMenu<frmLocationEntry>(*mdi, "LocationEntry");
        QTest::keyClicks(child<QComboBox>(loc, "cmbName"), QString::fromLatin1(name));
        child<QLineEdit>(loc, "txtCity")->setText(QString::fromLatin1(city));
        choose(loc, "cmbState", QStringLiteral("MS"));
        fixture::snapshot(loc, QStringLiteral("frmLocationEntry-typed"));
        click(loc, "btnSave");
        // Waits until the saved form has closed.
        QTRY_VERIFY(!forms::find<frmLocationEntry>());
    }

    // A category.
    auto* cat = openPickList(*mdi, "CategoryEntry", "frmCategoryEntry");
    QTest::keyClicks(child<QComboBox>(cat, "cmbCategory"), QStringLiteral("Marine Canvas"));
    click(cat, "btnSave");
    click(cat, "btnExit");

    // Items: the first without a vendor is refused with the message; then three items.
    auto* item = openFromMenu<frmItemEntry>(*mdi, "ItemEntry");
    auto* txtItem = child<QLineEdit>(item, "txtItem");
    QTest::keyClicks(txtItem, QStringLiteral("Sunbrella 60\""));
    // Called directly, to run what leaving the field does; key clicks alone do not move the focus.
    item->txtItem_LostFocus();
    choose(item, "cmbCategory", QStringLiteral("Marine Canvas"));
    QTest::keyClicks(child<QLineEdit>(item, "txtDescription"), QStringLiteral("Acrylic canvas, 60\" wide"));
    click(item, "btnSave");
    // No vendor was chosen, so the save is refused and no item row is written.
    QCOMPARE(prompter_->lastText(), QStringLiteral("Name, Category, Description, Vendor and Vendor Part Number are required."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Required Fields"));
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 0);

    const struct {
        const char* name;
        const char* vendor;
        const char* price;
        const char* yards;
    } items[] = {{"Sunbrella 60\"", "Acme Mills", "14.95", "60"},
                 {"Duck 10 oz", "Bay Textiles", "6.5", "100"},
                 {"Vinyl O'Marine", "Acme Mills", "9.25", "30"}};
    // On the first pass txtItem still holds the refused item's text, so only vendor and prices are
    // added. After each save it is empty, and the next item is typed in full.
    for (const auto& it : items) {
        if (txtItem->text().isEmpty()) {
            QTest::keyClicks(txtItem, QString::fromUtf8(it.name));
            item->txtItem_LostFocus();
            choose(item, "cmbCategory", QStringLiteral("Marine Canvas"));
            QTest::keyClicks(child<QLineEdit>(item, "txtDescription"), QString::fromUtf8(it.name) + " fabric");
        }
        choose(item, "cmbVendor", QString::fromLatin1(it.vendor));
        // Tab 1 holds the price fields.
        child<QTabWidget>(item, "SSTab1")->setCurrentIndex(1);
        child<CurrencyBox>(item, "txtWarehousePrice")->setText(QString::fromLatin1(it.price));
        child<CurrencyBox>(item, "txtFOBPrice")->setText(QString::fromLatin1(it.price));
        child<CurrencyBox>(item, "txtLandedCost")->setText(QStringLiteral("4"));
        child<QLineEdit>(item, "txtYards")->setText(QString::fromLatin1(it.yards));
        // Only the Bay Textiles item, "Duck 10 oz", gets a picture. Picking the image is on tab 0.
        if (QString::fromLatin1(it.vendor) == QLatin1String("Bay Textiles")) {
            child<QTabWidget>(item, "SSTab1")->setCurrentIndex(0);
            // Replaces the file dialog with a function that returns the photo's path.
            item->setImageChooser([photoPath] { return photoPath; });
            click(item, "btnSelect");
            fixture::snapshot(item, QStringLiteral("frmItemEntry-picture"));
        }
        click(item, "btnSave");
    }
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item")), 3);
    click(item, "btnRefresh");
    // The refreshed list shows all three saved items.
    QCOMPARE(child<Grid>(item, "vsfgItems")->rowCount(), 3);
    fixture::snapshot(item, QStringLiteral("frmItemEntry-list"));

    // A kit of two of them.
    auto* kit = openFromMenu<frmKitEntry>(*mdi, "KitEntry");
    QTest::keyClicks(child<QComboBox>(kit, "cmbKitName"), QStringLiteral("Boat Cover Starter"));
    auto* all = child<QListWidget>(kit, "lstAllItems");
    // Adds the first two items of the full list to the kit.
    for (int row : {0, 1}) {
        all->setCurrentRow(row);
        click(kit, "btnAdd");
    }
    fixture::snapshot(kit, QStringLiteral("frmKitEntry"));
    click(kit, "btnSave");

    // A customer part number.
    auto* parts = openFromMenu<frmCustomerPartNumber>(*mdi, "mnuItemCustomerCrossReference");
    choose(parts, "cmbCustomer", QStringLiteral("Bolt Upholstery"));
    // Run directly, as with the item name, to load the customer's grid.
    parts->cmbCustomer_LostFocus();
    auto* partGrid = child<Grid>(parts, "vsfgItems");
    // One row for each of the three items.
    QCOMPARE(partGrid->rowCount(), 3);
    // The part number goes into column 5 of row 0, the cell read back after the restart.
    partGrid->setText(0, 5, QStringLiteral("BU-DUCK"));
    fixture::snapshot(parts, QStringLiteral("frmCustomerPartNumber"));
    click(parts, "btnSave");

    // Rename an item from the item form.
    item->ShowSelectedItem(2);
    QCOMPARE(txtItem->text(), QStringLiteral("Vinyl O'Marine"));
    click(item, "btnChangeName");
    auto* rename = forms::find<frmItemNameChange>();
    QVERIFY(rename);
    QTest::keyClicks(child<QLineEdit>(rename, "txtNewName"), QStringLiteral("Vinyl O'Marine II"));
    fixture::snapshot(rename, QStringLiteral("frmItemNameChange"));
    click(rename, "btnChange");
    // Renaming through the form asked for confirmation and then showed the notice. Both titles
    // appear in the list at the end.
    QCOMPARE(prompter_->lastText(), QStringLiteral("The item's name has been changed"));

    // Delete a location.
    auto* loc = openFromMenu<frmLocationEntry>(*mdi, "LocationEntry");
    child<QComboBox>(loc, "cmbName")->setEditText(QStringLiteral("North Yard"));
    click(loc, "btnDelete");
    // After "North Yard" is deleted, the list holds only "Main Warehouse".
    QCOMPARE(child<QComboBox>(loc, "cmbName")->count(), 1);

    auto* products = openPickList(*mdi, "ProductCategory", "frmProductCategoryForContainerEntry");
    fixture::snapshot(products, QStringLiteral("frmProductCategoryForContainerEntry"));
    cat = openPickList(*mdi, "CategoryEntry", "frmCategoryEntry");
    fixture::snapshot(cat, QStringLiteral("frmCategoryEntry"));

    // "Restart": every window goes, a new main window comes, and everything reloads as entered.
    mdi.reset();
    mdi = std::make_unique<MDI>();
    mdi->show();
    // The login is not repeated. The user recorded earlier still holds, and only the window is
    // told.
    mdi->setLoggedIn(true);

    item = openFromMenu<frmItemEntry>(*mdi, "ItemEntry");
    auto* list = child<Grid>(item, "vsfgItems");
    QCOMPARE(list->rowCount(), 3);
    QStringList names;
    for (int r = 0; r < list->rowCount(); ++r)
        names << list->text(r, 1);
    // The list is alphabetical and shows the renamed item.
    QCOMPARE(names, (QStringList{"Duck 10 oz", "Sunbrella 60\"", "Vinyl O'Marine II"}));
    list->chooseRow(0);
    QCOMPARE(child<QComboBox>(item, "cmbVendor")->currentText(), QStringLiteral("Bay Textiles"));
    // The price reads back as typed, "6.5".
    QCOMPARE(child<CurrencyBox>(item, "txtWarehousePrice")->rawText(), QStringLiteral("6.5"));
    QCOMPARE(child<QLineEdit>(item, "txtYards")->text(), QStringLiteral("100"));
    // The item stores only the file name. The file itself was copied into the image directory's
    // "items" folder, as checked just below.
    QCOMPARE(child<QLineEdit>(item, "txtImage")->text(), QStringLiteral("canvas.jpg"));
    QVERIFY(!child<QLabel>(item, "ImageBox1")->pixmap().isNull());
    QVERIFY(QFile::exists(dir_->path() + QStringLiteral("/items/canvas.jpg")));
    list->chooseRow(1);
    QCOMPARE(child<QLineEdit>(item, "txtItem")->text(), QStringLiteral("Sunbrella 60\""));
    QCOMPARE(child<CurrencyBox>(item, "txtWarehousePrice")->rawText(), QStringLiteral("14.95"));
    QCOMPARE(child<QLineEdit>(item, "txtYards")->text(), QStringLiteral("60"));
    child<QTabWidget>(item, "SSTab1")->setCurrentIndex(1);
    // Tabs 1, 2 and 4 are shown only to save their snapshots.
    fixture::snapshot(item, QStringLiteral("frmItemEntry-pricing"));
    child<QTabWidget>(item, "SSTab1")->setCurrentIndex(2);
    fixture::snapshot(item, QStringLiteral("frmItemEntry-continuity"));
    child<QTabWidget>(item, "SSTab1")->setCurrentIndex(4);
    fixture::snapshot(item, QStringLiteral("frmItemEntry-costs"));

    kit = openFromMenu<frmKitEntry>(*mdi, "KitEntry");
    QTest::keyClicks(child<QComboBox>(kit, "cmbKitName"), QStringLiteral("Boat Cover Starter"));
    // The kit reloads with the two items added before.
    QCOMPARE(child<QListWidget>(kit, "lstKitItems")->count(), 2);

    parts = openFromMenu<frmCustomerPartNumber>(*mdi, "mnuItemCustomerCrossReference");
    choose(parts, "cmbCustomer", QStringLiteral("Bolt Upholstery"));
    parts->cmbCustomer_LostFocus();
    QCOMPARE(child<Grid>(parts, "vsfgItems")->text(0, 5), QStringLiteral("BU-DUCK"));
    // Exactly one part-number row was saved for the customer.
    QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ItemCustomerPartNumber WHERE CustomerID = ?"), {bolt}), 1);

    loc = openFromMenu<frmLocationEntry>(*mdi, "LocationEntry");
    auto* locName = child<QComboBox>(loc, "cmbName");
    // Only "Main Warehouse" is left; the deleted location stays gone.
    QCOMPARE(locName->count(), 1);
    QTest::keyClicks(locName, QStringLiteral("Main Warehouse"));
    QCOMPARE(child<QLineEdit>(loc, "txtCity")->text(), QStringLiteral("Jackson"));
    fixture::snapshot(loc, QStringLiteral("frmLocationEntry"));

    cat = openPickList(*mdi, "CategoryEntry", "frmCategoryEntry");
    QCOMPARE(child<QComboBox>(cat, "cmbCategory")->itemText(0), QStringLiteral("Marine Canvas"));
    fixture::snapshot(mdi->centralWidget(), QStringLiteral("MDI"));
    // Collects the title of every message recorded in the session.
    QStringList titles;
    for (const auto& m : prompter_->messages)
        titles << m.title;
    // Only four messages came up in the whole session: the refused item save, the two from the
    // rename and the delete confirmation. None of the other saves showed a message.
    QCOMPARE(titles, (QStringList{"Required Fields", "Confirm Change", "Name Changed", "Delete Confirmation"}));
}
