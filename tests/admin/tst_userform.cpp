// The user form: loading by name, a new user, the checks while typing, the type rule, moving permissions
// and customers, saving, deleting, the restricted mode, and a new user's whole first day.

#include "Db.h"
#include "Forms.h"
#include "MDI.h"
#include "MainMod.h"
#include "Permissions.h"
#include "ScriptedPrompter.h"
#include "ShellFixture.h"
#include "Startup.h"
#include "TestDb.h"
#include "UserAdmin.h"
#include "frmUserEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace shellfixture;

namespace {

// Collects the text of every entry in a list, top to bottom, so a whole list can be compared
// against an expected QStringList in one step.
QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Selects the entries of a list by text, the last one becoming the current entry.
void select(QListWidget* list, const QStringList& entries)
{
    // Earlier selections are cleared first, so only the named entries end up selected.
    list->clearSelection();
    for (const QString& e : entries) {
        // Matching is exact, so the text must equal an entry's text, including case.
        const auto found = list->findItems(e, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(e));
        found.first()->setSelected(true);
        // The Select flag makes each entry current without dropping the entries selected before
        // it. The last name given is therefore the current entry, which matters to buttons that
        // act only on the current entry.
        list->setCurrentItem(found.first(), QItemSelectionModel::Select);
    }
}

} // namespace

// Drives the user entry form against a database that is rebuilt before each test. Controls are
// reached by object name, and prompts are captured by a ScriptedPrompter instead of being shown.
class UserFormTest : public QObject {
    Q_OBJECT

private:
    // Owned by the test. Each open() replaces it, destroying any earlier form, and cleanup()
    // destroys it after every test.
    std::unique_ptr<frmUserEntry> form;

    // Finds a control of the given type by object name. A missing or wrongly typed control stops
    // the whole run with qFatal, so no test goes on to use a null pointer.
    template <class T>
    T* c(const char* name)
    {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QComboBox* combo(const char* name) { return c<QComboBox>(name); }
    QLineEdit* edit(const char* name) { return c<QLineEdit>(name); }
    QListWidget* list(const char* name) { return c<QListWidget>(name); }
    QPushButton* button(const char* name) { return c<QPushButton>(name); }
    QRadioButton* option(const char* name) { return c<QRadioButton>(name); }

    // Builds a fresh form under whoever is logged in at that moment; the form's restricted mode
    // follows the login.
    void open()
    {
        form = std::make_unique<frmUserEntry>();
    }

    // Types a name into the name box and leaves it, as a user would.
    void loadName(const QString& name)
    {
        // Setting the edit text alone does not load anything; FillForm is the step that looks the
        // name up and fills or clears the rest of the form.
        combo("cmbName")->setEditText(name);
        form->FillForm();
    }

    void choose(const char* comboName, const QString& text)
    {
        // findText uses exact, case-sensitive matching by default, so the text must equal an item.
        // A missing item fails the check and returns from this helper without changing the
        // selection.
        QComboBox* box = combo(comboName);
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
    }

    // Stores a fully filled Sales Rep through users::save, bypassing the form, and returns the new
    // ID. She has one permission and one web customer, so later tests can tell her stored lists
    // from the form's defaults.
    int addGina()
    {
        users::UserEntry e;
        e.name = QStringLiteral("Gina Park");
        e.username = QStringLiteral("gina");
        e.password = QStringLiteral("pw");
        e.type = QStringLiteral("Sales Rep");
        e.territory = QStringLiteral("East");
        e.state = QStringLiteral("NY");
        e.city = QStringLiteral("Albany");
        e.phone = QStringLiteral("(518) 555-0100");
        e.accessDate = QDate(2022, 5, 6);
        // Location IDs are assigned when init() inserts the rows, so the ID of "Main" is looked up
        // rather than assumed.
        e.defaultLocationId = db::scalar(QStringLiteral("SELECT ID FROM Location WHERE Name = 'Main'")).toInt();
        e.defaultSalesType = QStringLiteral("Regular");
        e.salesOrderPrintQty = QStringLiteral("2");
        e.webRole = users::WebRole::WebCustomer;
        e.webCustomers = {QStringLiteral("Bolt Brothers")};
        e.grantedPermissionIds = {permissionId(QStringLiteral("Order Entry"))};
        return users::save(e).userId;
    }

private slots:
    // Registers the core forms once for the run, so forms::open and the menu triggers can find
    // them by name.
    void initTestCase() { RegisterCoreForms(); }

    void init()
    {
        // Every test starts from a reset database with two territories, two locations, three
        // active customers and one inactive customer, logged in as an Admin.
        testdb::reset();
        db::execute(QStringLiteral("INSERT INTO Territory (Name) VALUES ('East')"));
        db::execute(QStringLiteral("INSERT INTO Territory (Name) VALUES ('West')"));
        db::execute(QStringLiteral("INSERT INTO Location (Name) VALUES ('Main')"));
        db::execute(QStringLiteral("INSERT INTO Location (Name) VALUES ('Annex')"));
        for (const char* name : {"Acme Drapery", "Bolt Brothers", "Cord & Co"})
            db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive) VALUES (?, 0)"), {QString::fromLatin1(name)});
        // The inactive customer lets the tests tell the customer list of an empty form from that
        // of a stored user.
        db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive) VALUES ('Closed Mills', 1)"));
        testdb::loginAs(QStringLiteral("admin"), QStringLiteral("Admin"));
    }

    void cleanup() { form.reset(); }

    // With nobody loaded, the name box is empty but already lists the stored users. The customer
    // list holds only the three active customers, and the date defaults to today.
    void opensEmptyWithEveryListFilled()
    {
        addGina();
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("User Entry/Edit"));
        QVERIFY(!form->isRestricted());
        QVERIFY(combo("cmbName")->currentText().isEmpty());
        QVERIFY(combo("cmbName")->findText(QStringLiteral("Gina Park")) >= 0);
        QCOMPARE(combo("cmbLocation")->count(), 2);
        // The three types are the ones exercised in typeRule: Sales Rep, User and Admin.
        QCOMPARE(combo("cmbType")->count(), 3);
        QCOMPARE(list("lstAllPermissions")->count(), users::allPermissions().size());
        QCOMPARE(texts(list("lstAllCustomers")), (QStringList{"Acme Drapery", "Bolt Brothers", "Cord & Co"}));
        QVERIFY(option("optNoWeb")->isChecked());
        QCOMPARE(c<QDateEdit>("dtDate")->date(), QDate::currentDate());
        // Territory, permission lists and customer lists start disabled.
        QVERIFY(!combo("cmbTerritory")->isEnabled());
        QVERIFY(!list("lstAllPermissions")->isEnabled());
        QVERIFY(!button("btnAddAll")->isEnabled());
        QVERIFY(!list("lstAllCustomers")->isEnabled());
        QVERIFY(!button("btnAddCustomer")->isEnabled());
    }

    void leavingTheNameBoxLoadsTheUser()
    {
        const int gina = addGina();
        open();
        form->show();
        // Real key events need an active window, so the test waits for it before typing.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        combo("cmbName")->setFocus();
        // The name is typed in lower case; the load still finds "Gina Park" and replaces the box
        // text with the stored spelling.
        QTest::keyClicks(combo("cmbName"), QStringLiteral("gina park"));
        // Tab moves focus out of the name box, and leaving the box is what triggers the load.
        QTest::keyClick(combo("cmbName"), Qt::Key_Tab);
        QCOMPARE(form->userId(), gina);
        QCOMPARE(combo("cmbName")->currentText(), QStringLiteral("Gina Park"));
        QCOMPARE(edit("txtUsername")->text(), QStringLiteral("gina"));
        QCOMPARE(edit("txtCity")->text(), QStringLiteral("Albany"));
        // displayText is compared because the phone box shows the number in its formatted form.
        QCOMPARE(edit("txtPhone")->displayText(), QStringLiteral("(518) 555-0100"));
        QCOMPARE(combo("cmbType")->currentText(), QStringLiteral("Sales Rep"));
        QCOMPARE(combo("cmbTerritory")->currentText(), QStringLiteral("East"));
        QCOMPARE(combo("cmbState")->currentText(), QStringLiteral("NY"));
        QCOMPARE(combo("cmbLocation")->currentText(), QStringLiteral("Main"));
        QCOMPARE(combo("cmbSaleType")->currentText(), QStringLiteral("Regular"));
        QCOMPARE(c<QDateEdit>("dtDate")->date(), QDate(2022, 5, 6));
        QCOMPARE(edit("txtSalesOrderPrintQty")->text(), QStringLiteral("2"));
        // Gina was saved without an invoice quantity, so an unset quantity shows as an empty box
        // rather than as 0.
        QVERIFY(edit("txtInvoicePrintQty")->text().isEmpty());
        QCOMPARE(texts(list("lstUserPermissions")), QStringList{"Order Entry"});
        QVERIFY(!texts(list("lstAllPermissions")).contains(QStringLiteral("Order Entry")));
        QVERIFY(option("optWebCustomer")->isChecked());
        QCOMPARE(texts(list("lstUserCustomers")), QStringList{"Bolt Brothers"});
        // A stored user is offered every customer not on the list, inactive ones included.
        QCOMPARE(texts(list("lstAllCustomers")), (QStringList{"Acme Drapery", "Closed Mills", "Cord & Co"}));
        // Loading a Sales Rep enables the territory box and the permission and customer lists that
        // start disabled.
        QVERIFY(combo("cmbTerritory")->isEnabled());
        QVERIFY(list("lstAllPermissions")->isEnabled());
        QVERIFY(list("lstAllCustomers")->isEnabled());
    }

    void aNameNoUserHasIsANewUser()
    {
        addGina();
        open();
        // Gina is loaded first so the test can show that none of her values carry over to the
        // unknown name.
        loadName(QStringLiteral("Gina Park"));
        loadName(QStringLiteral("Hal Newman"));
        QCOMPARE(combo("cmbName")->currentText(), QStringLiteral("Hal Newman"));
        // User ID 0 marks a user not yet stored; saving then creates a row.
        QCOMPARE(form->userId(), 0);
        QVERIFY(edit("txtUsername")->text().isEmpty());
        QVERIFY(edit("txtCity")->text().isEmpty());
        QCOMPARE(combo("cmbType")->currentIndex(), -1);
        QCOMPARE(combo("cmbLocation")->currentIndex(), -1);
        QCOMPARE(combo("cmbSaleType")->currentIndex(), -1);
        QVERIFY(option("optNoWeb")->isChecked());
        QCOMPARE(list("lstAllPermissions")->count(), users::allPermissions().size());
        QCOMPARE(list("lstUserPermissions")->count(), 0);
        // The unknown name gets the list an empty form has, with only active customers, unlike a
        // stored user.
        QCOMPARE(texts(list("lstAllCustomers")), (QStringList{"Acme Drapery", "Bolt Brothers", "Cord & Co"}));
    }

    void savingANewUserThroughTheForm()
    {
        // The prompter exists for the whole test. An empty message list at the end therefore
        // proves the save raised no prompt at all.
        ScriptedPrompter p;
        open();
        loadName(QStringLiteral("Hal Newman"));
        edit("txtUsername")->setText(QStringLiteral("hal"));
        edit("txtPassword")->setText(QStringLiteral("pw"));
        choose("cmbType", QStringLiteral("User"));
        choose("cmbState", QStringLiteral("VT"));
        choose("cmbLocation", QStringLiteral("Annex"));
        choose("cmbSaleType", QStringLiteral("Container"));
        // Ten digits are typed key by key; after saving they come back formatted as "(802)
        // 555-0199".
        QTest::keyClicks(edit("txtPhone"), QStringLiteral("8025550199"));
        edit("txtInvoicePrintQty")->setText(QStringLiteral("3"));
        // Selected in the order Item Entry, then Order Entry. Once added they appear in the
        // reverse order, matching the last-to-first walk noted in movingPermissions.
        select(list("lstAllPermissions"), {QStringLiteral("Item Entry"), QStringLiteral("Order Entry")});
        button("btnAdd")->click();
        QCOMPARE(texts(list("lstUserPermissions")), (QStringList{"Order Entry", "Item Entry"}));
        option("optWebSalesRep")->click();
        // With the web role set to sales rep the customer list is usable. Row 0 is "Acme Drapery",
        // the first active customer by name.
        list("lstAllCustomers")->setCurrentRow(0);
        button("btnAddCustomer")->click();
        button("btnSave")->click();
        QVERIFY(p.messages.isEmpty());

        const auto u = users::findByName(QStringLiteral("Hal Newman"));
        QVERIFY(u);
        QCOMPARE(u->username, QStringLiteral("hal"));
        QCOMPARE(u->type, QStringLiteral("User"));
        QCOMPARE(u->state, QStringLiteral("VT"));
        QCOMPARE(u->phone, QStringLiteral("(802) 555-0199"));
        QVERIFY(u->fax.isEmpty());
        // A new user saves the date the form showed, which defaults to today.
        QCOMPARE(u->accessDate, QDate::currentDate());
        QCOMPARE(u->defaultLocationId,
                 std::optional<int>(db::scalar(QStringLiteral("SELECT ID FROM Location WHERE Name = 'Annex'")).toInt()));
        QCOMPARE(u->defaultSalesType, QStringLiteral("Container"));
        QCOMPARE(u->invoicePrintQty, std::optional<int>(3));
        // The sales order quantity box was left empty, so it is stored as no value rather than 0.
        QVERIFY(!u->salesOrderPrintQty);
        QCOMPARE(u->webPermission, QStringLiteral("WebSalesRep"));
        QCOMPARE(u->webCustomers, QStringList{"Acme Drapery"});
        // Loading again lists the grants by name.
        QCOMPARE(u->granted.size(), 2);
        // The names are in order again after loading, although the form listed them as Order
        // Entry, Item Entry before the save.
        QCOMPARE(u->granted[0].name, QStringLiteral("Item Entry"));
    }

    void requiredFieldsAndDuplicateUsername()
    {
        ScriptedPrompter p;
        addGina();
        open();
        loadName(QStringLiteral("Hal Newman"));
        choose("cmbType", QStringLiteral("User"));
        // Only the type was filled in, so the save is refused and no row is created.
        button("btnSave")->click();
        QCOMPARE(p.lastText(), QStringLiteral("Name, State, and Type are Required."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Required Fields"));
        QVERIFY(!users::findByName(QStringLiteral("Hal Newman")));

        // Leaving the user name box with a name another user has.
        edit("txtUsername")->setText(QStringLiteral("GINA"));
        // The handler is called directly because the box never had focus here.
        form->txtUsername_LostFocus();
        QCOMPARE(p.lastText(), QStringLiteral("This username already exists.  Please choose a different username."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Username Exists"));
        // A duplicate user name is cleared from the box, not just reported.
        QVERIFY(edit("txtUsername")->text().isEmpty());

        // The loaded user's own user name passes.
        loadName(QStringLiteral("Gina Park"));
        p.clear();
        form->txtUsername_LostFocus();
        QVERIFY(p.messages.isEmpty());
        QCOMPARE(edit("txtUsername")->text(), QStringLiteral("gina"));
    }

    void anApostropheIsTakenOffCharacterByCharacter_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("messages");
        // The message counts fit one character dropped from the end per message while an
        // apostrophe remains: O'Neil, O'Nei, O'Ne, O'N, O' and O make five drops. A trailing
        // apostrophe costs one, and no apostrophe costs none.
        QTest::newRow("O'Neil") << "O'Neil" << "O" << 5;
        QTest::newRow("typed apostrophe") << "Dan'" << "Dan" << 1;
        QTest::newRow("none") << "Dana" << "Dana" << 0;
    }

    void anApostropheIsTakenOffCharacterByCharacter()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, left);
        QFETCH(int, messages);
        ScriptedPrompter p;
        open();
        // Setting the edit text is enough to run the check; no load or focus change is involved.
        combo("cmbName")->setEditText(pasted);
        QCOMPARE(combo("cmbName")->currentText(), left);
        QCOMPARE(p.messages.size(), messages);
        for (const auto& m : p.messages) {
            QCOMPARE(m.text, QStringLiteral("You cannot use apostrophe in user names"));
            QCOMPARE(m.title, QStringLiteral("Invalid Input"));
        }
    }

    void typeRule_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("territory");
        QTest::addColumn<bool>("permissions");
        // Territory needs a Sales Rep. Permissions need a Sales Rep or a User, and an Admin or no
        // type gets neither.
        QTest::newRow("Sales Rep") << "Sales Rep" << true << true;
        QTest::newRow("User") << "User" << false << true;
        QTest::newRow("Admin") << "Admin" << false << false;
        QTest::newRow("none") << "" << false << false;
    }

    void typeRule()
    {
        QFETCH(QString, type);
        QFETCH(bool, territory);
        QFETCH(bool, permissions);
        open();
        // Every row starts from Sales Rep, where everything is enabled, so each row checks what
        // the change to its own type switches off.
        choose("cmbType", QStringLiteral("Sales Rep"));
        // Index -1 is the no-type case, which choose cannot produce because it looks up a text.
        if (type.isEmpty())
            combo("cmbType")->setCurrentIndex(-1);
        else
            choose("cmbType", type);
        QCOMPARE(combo("cmbTerritory")->isEnabled(), territory);
        for (const char* w : {"lstAllPermissions", "lstUserPermissions"})
            QCOMPARE(list(w)->isEnabled(), permissions);
        for (const char* b : {"btnAdd", "btnRemove", "btnAddAll", "btnRemoveAll"})
            QCOMPARE(button(b)->isEnabled(), permissions);
    }

    void movingPermissions()
    {
        open();
        loadName(QStringLiteral("Hal Newman"));
        choose("cmbType", QStringLiteral("User"));
        QListWidget* all = list("lstAllPermissions");
        QListWidget* granted = list("lstUserPermissions");
        // Every permission starts on the left for a new user, so this count is the full number of
        // permissions.
        const int total = all->count();

        // Without a current entry "Add >" does nothing.
        all->setCurrentRow(-1);
        button("btnAdd")->click();
        QCOMPARE(granted->count(), 0);

        button("btnAddAll")->click();
        QCOMPARE(all->count(), 0);
        QCOMPARE(granted->count(), total);
        // Walked from the last entry to the first: the granted list is in reverse name order.
        QCOMPARE(granted->item(0)->text(), QStringLiteral("Zone Entry"));

        // Zone Entry is first in the granted list and Company Info near its end, so this moves two
        // entries from opposite ends.
        select(granted, {QStringLiteral("Zone Entry"), QStringLiteral("Company Info")});
        button("btnRemove")->click();
        // The two come back to the left list as Company Info, then Zone Entry, in name order,
        // whatever order they were selected in.
        QCOMPARE(texts(all), (QStringList{"Company Info", "Zone Entry"}));
        QCOMPARE(granted->count(), total - 2);

        button("btnRemoveAll")->click();
        QCOMPARE(all->count(), total);
        QCOMPARE(granted->count(), 0);
        // Each entry keeps its permission's ID wherever it moves.
        for (int i = 0; i < all->count(); ++i)
            QCOMPARE(all->item(i)->data(Qt::UserRole).toInt(), permissionId(all->item(i)->text()));
    }

    void grantsSavedThroughTheFormAndAdminKeepsNone()
    {
        const int gina = addGina();
        open();
        loadName(QStringLiteral("Gina Park"));
        button("btnAddAll")->click();
        // The click handler is called directly here; the effect on the stored grants is the same
        // as a button click.
        form->btnSave_Click();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM UserPermission WHERE UserID = ?"), {gina}).toInt(),
                 users::allPermissions().size());

        // Reopening proves the grants were stored: with all of them granted, the left list is
        // empty.
        open();
        loadName(QStringLiteral("Gina Park"));
        QCOMPARE(list("lstAllPermissions")->count(), 0);
        // Switching to Admin disables the permission lists, and the save then stores no grants
        // even though the granted list still holds every entry.
        choose("cmbType", QStringLiteral("Admin"));
        form->btnSave_Click();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM UserPermission WHERE UserID = ?"), {gina}).toInt(), 0);
    }

    void movingCustomersAndWebRoles()
    {
        const int gina = addGina();
        open();
        loadName(QStringLiteral("Gina Park"));
        QListWidget* all = list("lstAllCustomers");
        QListWidget* mine = list("lstUserCustomers");
        // Three selected: only the current one moves.
        select(all, {QStringLiteral("Acme Drapery"), QStringLiteral("Closed Mills"), QStringLiteral("Cord & Co")});
        button("btnAddCustomer")->click();
        QCOMPARE(texts(mine), (QStringList{"Bolt Brothers", "Cord & Co"}));
        QCOMPARE(texts(all), (QStringList{"Acme Drapery", "Closed Mills"}));

        // The Web Admin role disables the customer lists and their buttons; going back to the web
        // customer role enables them again.
        option("optWebAdmin")->click();
        QVERIFY(!all->isEnabled());
        QVERIFY(!button("btnRemoveCustomer")->isEnabled());
        option("optWebCustomer")->click();
        QVERIFY(all->isEnabled());

        // Emptying the list and saving removes the stored rows.
        mine->setCurrentRow(0);
        button("btnRemoveCustomer")->click();
        mine->setCurrentRow(0);
        button("btnRemoveCustomer")->click();
        QCOMPARE(mine->count(), 0);
        // Saving an empty customer list deletes Gina's stored customer rows. Her web role stays as
        // it was.
        form->btnSave_Click();
        QCOMPARE(users::findById(gina)->webCustomers, QStringList{});
        QCOMPARE(users::findById(gina)->webPermission, QStringLiteral("WebCustomer"));

        // "Web Admin" stores its word and keeps no customers.
        db::execute(QStringLiteral("INSERT INTO WebUserCustomers (UserID, CustomerName) VALUES (?, 'Acme Drapery')"), {gina});
        open();
        loadName(QStringLiteral("Gina Park"));
        option("optWebAdmin")->click();
        form->btnSave_Click();
        QCOMPARE(users::findById(gina)->webPermission, QStringLiteral("WebAdmin"));
        QCOMPARE(users::findById(gina)->webCustomers, QStringList{});

        // A stored word the form does not know shows "No Web Access".
        db::execute(QStringLiteral("UPDATE [User] SET WebPermission = 'Partner' WHERE ID = ?"), {gina});
        open();
        loadName(QStringLiteral("Gina Park"));
        QVERIFY(option("optNoWeb")->isChecked());
    }

    void theNextUserGetsNoneOfThePreviousUsersDefaults()
    {
        // Gina has a location, sale type and web role; Ida is stored with none of them.
        addGina();
        users::UserEntry bare;
        bare.name = QStringLiteral("Ida Bare");
        bare.state = QStringLiteral("NY");
        bare.type = QStringLiteral("User");
        bare.accessDate = QDate(2021, 1, 1);
        const int ida = users::save(bare).userId;

        open();
        loadName(QStringLiteral("Gina Park"));
        QCOMPARE(combo("cmbLocation")->currentText(), QStringLiteral("Main"));
        loadName(QStringLiteral("Ida Bare"));
        // After Gina is loaded, loading Ida must clear the combos to no selection rather than keep
        // Gina's choices.
        QCOMPARE(combo("cmbLocation")->currentIndex(), -1);
        QCOMPARE(combo("cmbSaleType")->currentIndex(), -1);
        QVERIFY(option("optNoWeb")->isChecked());
        form->btnSave_Click();
        // An empty location box is saved as NULL, not as 0 or as the previous user's location.
        QVERIFY(db::isNull(db::scalar(QStringLiteral("SELECT DefaultLocationID FROM [User] WHERE ID = ?"), {ida})));
        QCOMPARE(users::findById(ida)->defaultSalesType, QString());
        // The no-web option is stored as the word "None".
        QCOMPARE(users::findById(ida)->webPermission, QStringLiteral("None"));
    }

    void anEmptyAccessDateStaysEmptyUnlessChanged()
    {
        users::UserEntry e;
        e.name = QStringLiteral("Jo Nodate");
        e.state = QStringLiteral("NY");
        e.type = QStringLiteral("User");
        // Saved without an access date, so the stored date is invalid.
        const int jo = users::save(e).userId;
        QVERIFY(!users::findById(jo)->accessDate.isValid());

        open();
        loadName(QStringLiteral("Jo Nodate"));
        // The date edit cannot show an empty date, so a missing date appears as today.
        QCOMPARE(c<QDateEdit>("dtDate")->date(), QDate::currentDate());
        // Saving without touching the date keeps it empty, so the shown today is not written back.
        form->btnSave_Click();
        QVERIFY(!users::findById(jo)->accessDate.isValid());

        open();
        loadName(QStringLiteral("Jo Nodate"));
        // An explicit change to the date is saved.
        c<QDateEdit>("dtDate")->setDate(QDate(2020, 2, 2));
        form->btnSave_Click();
        QCOMPARE(users::findById(jo)->accessDate, QDate(2020, 2, 2));
    }

    void deletingThroughTheForm()
    {
        ScriptedPrompter p;
        const int gina = addGina();
        // An order with Gina as its sales rep lets the test check what happens to her orders when
        // she is deleted.
        db::execute(QStringLiteral("INSERT INTO Orders (SalesRep) VALUES (?)"), {gina});

        // Without "Delete User".
        const int kim = addUser(QStringLiteral("kim"), QStringLiteral("pw"), QStringLiteral("User"),
                                {QStringLiteral("User Entry")});
        // Kim holds User Entry but not Delete User, so the form opens unrestricted and the delete
        // is refused.
        testdb::loginAs(QStringLiteral("kim"), QStringLiteral("User"));
        open();
        loadName(QStringLiteral("Gina Park"));
        button("btnDelete")->click();
        QCOMPARE(p.lastText(), QStringLiteral("You do not have permission."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Permission Denied"));
        QVERIFY(users::findById(gina));

        // With it: No keeps the user, Yes deletes and empties the form.
        grant(kim, QStringLiteral("Delete User"));
        p.clear();
        // Queued answers reply to the confirmation in turn: false means No.
        p.answer({false});
        button("btnDelete")->click();
        QCOMPARE(p.lastText(), QStringLiteral("Are you sure you want to permanently delete the selected user?"));
        QCOMPARE(p.lastTitle(), QStringLiteral("Delete Confirmation"));
        QVERIFY(users::findById(gina));
        p.answer({true});
        button("btnDelete")->click();
        QVERIFY(!users::findById(gina));
        // Gina's order now points at user 34, which the test loads below as "House Account", so
        // her orders pass to the house user.
        QCOMPARE(db::scalar(QStringLiteral("SELECT SalesRep FROM Orders")).toInt(), 34);
        QCOMPARE(form->userId(), 0);
        QVERIFY(combo("cmbName")->currentText().isEmpty());
        // The deleted name is also removed from the name box's list.
        QCOMPARE(combo("cmbName")->findText(QStringLiteral("Gina Park")), -1);

        // The house user is refused before any question.
        loadName(QStringLiteral("House Account"));
        QCOMPARE(form->userId(), 34);
        p.clear();
        // Exactly one message, the refusal itself, means no confirmation was asked and nothing was
        // deleted.
        button("btnDelete")->click();
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(p.lastText(), users::kHouseUserKept);
        QVERIFY(users::findById(34));
    }

    void restrictedModeChangesOnlyTheOwnPassword()
    {
        ScriptedPrompter p;
        const int gina = addGina();
        // Gina is a Sales Rep without User Entry, so her form opens restricted and already loaded
        // with her own row.
        testdb::loginAs(QStringLiteral("gina"), QStringLiteral("Sales Rep"));
        open();
        QVERIFY(form->isRestricted());
        QCOMPARE(combo("cmbName")->currentText(), QStringLiteral("Gina Park"));
        QCOMPARE(form->userId(), gina);
        // Every editable control except the password box, Save and Exit must be disabled; other
        // widgets such as labels are not checked.
        for (QWidget* w : form->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name == QLatin1String("txtPassword") || name == QLatin1String("btnSave") || name == QLatin1String("btnExit"))
                QVERIFY2(w->isEnabled(), qPrintable(name));
            else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)
                     || qobject_cast<QListWidget*>(w) || qobject_cast<QDateEdit*>(w))
                QVERIFY2(!w->isEnabled(), qPrintable(name));
        }
        edit("txtPassword")->setText(QStringLiteral("n3w"));
        form->btnSave_Click();
        QVERIFY(p.messages.isEmpty());
        const auto u = users::findById(gina);
        QCOMPARE(u->password, QStringLiteral("n3w"));
        // The fields that could not be edited keep their stored values through the save, including
        // her lists and access date.
        QCOMPARE(u->state, QStringLiteral("NY"));
        QCOMPARE(u->accessDate, QDate(2022, 5, 6));
        QCOMPARE(u->webCustomers, QStringList{"Bolt Brothers"});
        QCOMPARE(u->granted.size(), 1);
    }

    // An administrator's user form left open when the administrator logs off cannot make the next clerk an
    // "Admin": Log Off closes it, forgets the administrator, and a save asks for the right when it is pressed.
    void logOffLeavesNothingUsable()
    {
        ScriptedPrompter p;
        addUser(QStringLiteral("boss"), QStringLiteral("pw"), QStringLiteral("Admin"));
        const int clerk = addUser(QStringLiteral("clerk"), QStringLiteral("pw"), QStringLiteral("User"));
        ResetGlobals();
        MDI mdi;
        // Reuses the login form if one is open, else opens one, then logs in with the shared test
        // password.
        auto login = [&](const QString& user) {
            QWidget* f = forms::find(QStringLiteral("frmLogin"));
            if (!f)
                f = forms::open(QStringLiteral("frmLogin"));
            f->findChild<QLineEdit*>(QStringLiteral("txtUsername"))->setText(user);
            f->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("pw"));
            f->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
        };
        login(QStringLiteral("boss"));
        QVERIFY(mdi.isLoggedIn());
        mdi.trigger(QStringLiteral("UserEntry"));
        // A QPointer becomes null once the form is destroyed, which is how the closing is detected
        // below.
        QPointer<frmUserEntry> adminsForm = forms::find<frmUserEntry>();
        QVERIFY(adminsForm);

        mdi.trigger(QStringLiteral("LogOff"));
        // QTRY_VERIFY keeps polling, because the form may be destroyed only after the event loop
        // runs.
        QTRY_VERIFY(!adminsForm);
        // Log Off clears the logged-in user's ID and type, so no permission check passes any more.
        QCOMPARE(gUserID, 0);
        QVERIFY(gUserType.isEmpty());
        QVERIFY(!HasPermission(QStringLiteral("User Entry")));

        // The clerk's own form is the restricted one.
        login(QStringLiteral("clerk"));
        QCOMPARE(gUserID, clerk);
        mdi.trigger(QStringLiteral("UserEntry"));
        // Opening the user form as a User without User Entry gives the restricted form.
        QVERIFY(forms::find<frmUserEntry>()->isRestricted());
        QVERIFY(p.messages.isEmpty());
    }

    // A form built while its user held "User Entry" asks again at the save: without the right only the
    // user's own password may change.
    void theSaveAsksForTheRightWhenPressed()
    {
        ScriptedPrompter p;
        const int clerk = addUser(QStringLiteral("clerk"), QStringLiteral("pw"), QStringLiteral("User"));
        const int other = addUser(QStringLiteral("other"), QStringLiteral("pw"), QStringLiteral("User"));
        // The form is built under the Admin login from init(), so it opens unrestricted.
        open(); // built for the administrator
        QVERIFY(!form->isRestricted());
        loadName(QStringLiteral("other"));
        choose("cmbType", QStringLiteral("Admin"));
        // The globals are swapped after the form is built. The save must check the rights at the
        // moment it runs, not those the form was built with.
        gUserID = clerk; // the rights are now the clerk's
        gUserType = QStringLiteral("User");
        gUserName = QStringLiteral("clerk");
        edit("txtPassword")->setText(QStringLiteral("changed"));
        button("btnSave")->click();
        // Only the refusal appears, and neither the type nor the password of the other user is
        // written.
        QCOMPARE(p.texts(), QStringList{QStringLiteral("You do not have permission to save this record.")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT Type FROM [User] WHERE ID = ?"), {other}).toString(),
                 QStringLiteral("User"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Password FROM [User] WHERE ID = ?"), {other}).toString(),
                 QStringLiteral("pw"));

        // Their own row: only the password changes.
        loadName(QStringLiteral("clerk"));
        choose("cmbType", QStringLiteral("Admin"));
        edit("txtPassword")->setText(QStringLiteral("changed"));
        // Saving the clerk's own row adds no new message (the count stays at one). It writes the
        // password and leaves the type the clerk chose unsaved.
        button("btnSave")->click();
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Type FROM [User] WHERE ID = ?"), {clerk}).toString(),
                 QStringLiteral("User"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Password FROM [User] WHERE ID = ?"), {clerk}).toString(),
                 QStringLiteral("changed"));
    }

    // A stored type, state, territory or sale type is shown by its exact text; one the list lacks is kept as
    // it is and saved back unchanged, never replaced by a look-alike.
    void storedValuesAreShownByExactText()
    {
        ScriptedPrompter p;
        // Inserted with SQL so the stored type, state and territory are in lower case, which the
        // form's lists do not contain.
        db::execute(QStringLiteral("INSERT INTO [User] (Name, Username, Password, Type, State, Territory, "
                                   "DefaultSalesType, Inactive) VALUES ('Odd One', 'odd', 'pw', 'admin', 'ny', "
                                   "'east', 'Regular', 0)"));
        open();
        loadName(QStringLiteral("Odd One"));
        QCOMPARE(combo("cmbType")->currentText(), QStringLiteral("admin"));
        QCOMPARE(combo("cmbState")->currentText(), QStringLiteral("ny"));
        QCOMPARE(combo("cmbSaleType")->currentText(), QStringLiteral("Regular"));
        // The type rule compares the exact text, so "admin" does not enable the territory.
        QVERIFY(!combo("cmbTerritory")->isEnabled()); // "admin" is not "Sales Rep"
        button("btnSave")->click();
        QVERIFY(p.messages.isEmpty());
        const auto u = users::findByName(QStringLiteral("Odd One"));
        QCOMPARE(u->type, QStringLiteral("admin"));
        QCOMPARE(u->state, QStringLiteral("ny"));
        ResetGlobals();
        testdb::loginAs(QStringLiteral("odd"), QStringLiteral("admin"));
        // Permission checks compare the type exactly too, so a user typed "admin" is not treated
        // as an Admin.
        QVERIFY(!HasPermission(QStringLiteral("User Entry"))); // "admin" is no "Admin"
    }

    // The form saves the user it loaded, by its ID: one deleted meanwhile at another workstation is not
    // created again.
    void aUserDeletedMeanwhileIsNotCreatedAgain()
    {
        ScriptedPrompter p;
        const int gina = addGina();
        open();
        loadName(QStringLiteral("Gina Park"));
        // The row is deleted behind the form's back after loading, as another workstation would
        // do.
        db::execute(QStringLiteral("DELETE FROM [User] WHERE ID = ?"), {gina});
        edit("txtCity")->setText(QStringLiteral("Troy"));
        button("btnSave")->click();
        // The save reports the user as gone and does not insert a new row under the loaded name.
        QCOMPARE(p.texts(), QStringList{users::kUserGone});
        QVERIFY(!users::findByName(QStringLiteral("Gina Park")));
        QCOMPARE(edit("txtCity")->text(), QStringLiteral("Troy")); // the form keeps what was typed
    }

    // An administrator creates a user with two grants; the user logs in, is refused elsewhere, changes their
    // own password and logs in with it.
    void aNewUsersFirstDay()
    {
        ScriptedPrompter p;
        // Both menu targets are set up; only Item Entry is granted to the new user below, and its
        // form name is kept to find it later.
        const QString itemTarget = ensureTarget(QStringLiteral("ItemEntry"));
        ensureTarget(QStringLiteral("ShipmentEntry"));
        addUser(QStringLiteral("boss"), QStringLiteral("pw"), QStringLiteral("Admin"));
        ResetGlobals();
        MDI mdi;
        auto login = [&](const QString& user, const QString& password) {
            QWidget* f = forms::find(QStringLiteral("frmLogin"));
            if (!f)
                f = forms::open(QStringLiteral("frmLogin"));
            f->findChild<QLineEdit*>(QStringLiteral("txtUsername"))->setText(user);
            f->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
            f->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
        };
        login(QStringLiteral("boss"), QStringLiteral("pw"));
        QVERIFY(mdi.isLoggedIn());

        mdi.trigger(QStringLiteral("UserEntry"));
        auto* f = forms::find<frmUserEntry>();
        QVERIFY(f);
        QVERIFY(!f->isRestricted());
        auto fc = [f](const char* name) { return f->findChild<QWidget*>(QString::fromLatin1(name)); };
        qobject_cast<QComboBox*>(fc("cmbName"))->setEditText(QStringLiteral("Lee Clerk"));
        // The load is called directly after setting the name, as loadName does, so the form treats
        // the name as a new user.
        f->FillForm();
        qobject_cast<QLineEdit*>(fc("txtUsername"))->setText(QStringLiteral("lee"));
        qobject_cast<QLineEdit*>(fc("txtPassword"))->setText(QStringLiteral("first"));
        auto* type = qobject_cast<QComboBox*>(fc("cmbType"));
        type->setCurrentIndex(type->findText(QStringLiteral("User")));
        auto* state = qobject_cast<QComboBox*>(fc("cmbState"));
        state->setCurrentIndex(state->findText(QStringLiteral("PA")));
        auto* all = qobject_cast<QListWidget*>(fc("lstAllPermissions"));
        select(all, {QStringLiteral("Item Entry"), QStringLiteral("Order Entry")});
        qobject_cast<QPushButton*>(fc("btnAdd"))->click();
        qobject_cast<QPushButton*>(fc("btnSave"))->click();
        QVERIFY(p.messages.isEmpty());
        // After a successful save the unrestricted form closes itself; the wait allows for a
        // deferred close.
        QTRY_VERIFY(!forms::find<frmUserEntry>());

        mdi.trigger(QStringLiteral("LogOff"));
        QVERIFY(!mdi.isLoggedIn());
        login(QStringLiteral("lee"), QStringLiteral("first"));
        QVERIFY(mdi.isLoggedIn());
        QCOMPARE(gUserName, QStringLiteral("lee"));

        // Refused where there is no grant, let in where there is.
        mdi.trigger(QStringLiteral("ShipmentEntry"));
        QCOMPARE(p.lastText(), QStringLiteral("You do not have permission to view this screen."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Permission"));
        // Company Info is not granted either, so it adds the second refusal; Item Entry then adds
        // none and its form opens.
        mdi.trigger(QStringLiteral("CompanyInfo"));
        QCOMPARE(p.messages.size(), 2);
        mdi.trigger(QStringLiteral("ItemEntry"));
        QCOMPARE(p.messages.size(), 2);
        QVERIFY(forms::find(itemTarget));

        // The user form shows only their own row; they change their password.
        mdi.trigger(QStringLiteral("UserEntry"));
        f = forms::find<frmUserEntry>();
        QVERIFY(f->isRestricted());
        QCOMPARE(qobject_cast<QComboBox*>(f->findChild<QWidget*>(QStringLiteral("cmbName")))->currentText(),
                 QStringLiteral("Lee Clerk"));
        auto* password = f->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
        // Selecting all before typing makes the typed text replace the old password instead of
        // being appended to it.
        password->selectAll();
        QTest::keyClicks(password, QStringLiteral("second"));
        f->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        // The restricted form also closes after a successful save.
        QTRY_VERIFY(!forms::find<frmUserEntry>());

        mdi.trigger(QStringLiteral("LogOff"));
        // The old password no longer works after the change, and the login stays on the login form
        // with an error.
        login(QStringLiteral("lee"), QStringLiteral("first"));
        QVERIFY(!mdi.isLoggedIn());
        QCOMPARE(p.lastText(), QStringLiteral("Your username and/or password is invalid."));
        login(QStringLiteral("lee"), QStringLiteral("second"));
        QVERIFY(mdi.isLoggedIn());
    }
};

INVDESK_TEST(UserFormTest)

#include "tst_userform.moc"
