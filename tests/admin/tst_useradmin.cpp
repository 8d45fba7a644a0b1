// User administration rules: save and load, what an empty box leaves alone, the refusals, grants, web
// roles and customer lists, and deleting a user with the hand-over to the house user.

#include "Db.h"
#include "SchemaDef.h"
#include "Schema.h"
#include "Rows.h"
#include "ShellFixture.h"
#include "TestDb.h"
#include "UserAdmin.h"

#include <QtTest>

#include <optional>

using namespace shellfixture;

namespace {

// Builds an entry with every field set to a distinct value, so a round trip can tell the fields
// apart. The print quantities are text that save must parse. It grants two permissions looked up
// by name and lists one web customer that init creates. defaultLocationId is left unset so each
// test can choose it.
users::UserEntry fullEntry()
{
    users::UserEntry e;
    e.name = QStringLiteral("Gina Park");
    e.username = QStringLiteral("gina");
    e.password = QStringLiteral("s3cret");
    e.type = QStringLiteral("Sales Rep");
    e.territory = QStringLiteral("East");
    e.address1 = QStringLiteral("1 Mill Road");
    e.address2 = QStringLiteral("Suite 2");
    e.city = QStringLiteral("Albany");
    e.state = QStringLiteral("NY");
    e.zip = QStringLiteral("12207");
    e.phone = QStringLiteral("(518) 555-0100");
    e.fax = QStringLiteral("(518) 555-0101");
    e.email = QStringLiteral("gina@example.com");
    e.inactive = false;
    e.accessDate = QDate(2023, 3, 1);
    e.defaultSalesType = QStringLiteral("Regular");
    e.salesOrderPrintQty = QStringLiteral("2");
    e.invoicePrintQty = QStringLiteral("3");
    e.packingSlipPrintQty = QStringLiteral("1");
    e.pickTicketPrintQty = QStringLiteral("4");
    e.webRole = users::WebRole::WebSalesRep;
    e.grantedPermissionIds = {permissionId(QStringLiteral("Order Entry")), permissionId(QStringLiteral("Item Entry"))};
    e.webCustomers = {QStringLiteral("Acme Drapery")};
    return e;
}

// Reads a single value with bound parameters and turns it into an int, so tests check table rows
// directly instead of going through the users API.
int count(const QString& sql, std::initializer_list<QVariant> values)
{
    return db::scalar(sql, values).toInt();
}

// Keeps the order that the loaded list arrives in, so a comparison checks both which permissions
// are present and how they are sorted.
QStringList names(const QList<users::Permission>& list)
{
    QStringList out;
    for (const auto& p : list)
        out << p.name;
    return out;
}

// A salesRep of 0 means no rep and is written as SQL NULL through an empty QVariant, not as 0. The
// inactive flag is stored as 1 or 0.
void addCustomer(const QString& name, bool inactive = false, int salesRep = 0)
{
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive, SalesRep) VALUES (?, ?, ?)"),
                {name, inactive ? 1 : 0, salesRep ? QVariant(salesRep) : QVariant()});
}

} // namespace

class UserAdminTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test slot on a freshly reset database. Territory East matches fullEntry's
    // territory. The third customer is inactive, which the customer-list checks below depend on.
    void init()
    {
        testdb::reset();
        db::execute(QStringLiteral("INSERT INTO Territory (Name) VALUES ('East')"));
        db::execute(QStringLiteral("INSERT INTO Location (Name) VALUES ('Main')"));
        addCustomer(QStringLiteral("Acme Drapery"));
        addCustomer(QStringLiteral("Bolt Brothers"));
        addCustomer(QStringLiteral("Closed Mills"), true);
    }

    void saveAndLoadRoundTrip()
    {
        users::UserEntry e = fullEntry();
        // The location's ID is read back because it is generated by the database and not fixed.
        const int location = db::scalar(QStringLiteral("SELECT ID FROM Location WHERE Name = 'Main'")).toInt();
        e.defaultLocationId = location;
        const users::Outcome saved = users::save(e);
        QVERIFY(saved.ok);
        QVERIFY(saved.userId > 0);

        // The lower-case lookup finds "Gina Park", so findByName matches without regard to case.
        const auto u = users::findByName(QStringLiteral("gina park"));
        QVERIFY(u);
        QCOMPARE(u->id, saved.userId);
        QCOMPARE(u->name, QStringLiteral("Gina Park"));
        QCOMPARE(u->username, QStringLiteral("gina"));
        QCOMPARE(u->password, QStringLiteral("s3cret"));
        QCOMPARE(u->type, QStringLiteral("Sales Rep"));
        QCOMPARE(u->territory, QStringLiteral("East"));
        QCOMPARE(u->address1, QStringLiteral("1 Mill Road"));
        QCOMPARE(u->address2, QStringLiteral("Suite 2"));
        QCOMPARE(u->city, QStringLiteral("Albany"));
        QCOMPARE(u->state, QStringLiteral("NY"));
        QCOMPARE(u->zip, QStringLiteral("12207"));
        QCOMPARE(u->phone, QStringLiteral("(518) 555-0100"));
        QCOMPARE(u->fax, QStringLiteral("(518) 555-0101"));
        QCOMPARE(u->email, QStringLiteral("gina@example.com"));
        QCOMPARE(u->inactive, false);
        QCOMPARE(u->accessDate, QDate(2023, 3, 1));
        QCOMPARE(u->defaultLocationId, std::optional<int>(location));
        QCOMPARE(u->defaultSalesType, QStringLiteral("Regular"));
        QCOMPARE(u->salesOrderPrintQty, std::optional<int>(2));
        QCOMPARE(u->invoicePrintQty, std::optional<int>(3));
        QCOMPARE(u->packingSlipPrintQty, std::optional<int>(1));
        QCOMPARE(u->pickTicketPrintQty, std::optional<int>(4));
        QCOMPARE(u->webPermission, QStringLiteral("WebSalesRep"));
        // The granted list comes back sorted by name: "Item Entry" comes before "Order Entry",
        // although fullEntry listed them the other way round.
        QCOMPARE(names(u->granted), (QStringList{"Item Entry", "Order Entry"}));
        // notGranted holds the remaining permissions. With two granted, its size is the total less
        // 2.
        QCOMPARE(u->notGranted.size(), users::allPermissions().size() - 2);
        QCOMPARE(u->webCustomers, QStringList{"Acme Drapery"});
        // Every customer not on the list, inactive ones included.
        QCOMPARE(u->otherCustomers, (QStringList{"Bolt Brothers", "Closed Mills"}));
        // DateEntered is not part of the entry; save sets it to the current date.
        QCOMPARE(db::toDate(db::scalar(QStringLiteral("SELECT DateEntered FROM [User] WHERE ID = ?"), {u->id})),
                 QDate::currentDate());
        QCOMPARE(users::findById(u->id)->name, QStringLiteral("Gina Park"));
    }

    // A name that differs only in case and surrounding spaces finds the existing user. The save
    // edits that user: it keeps the same ID, there is still one row named "Gina Park", and the
    // city is updated.
    void savingUnderAnExistingNameEditsThatUser()
    {
        const int first = users::save(fullEntry()).userId;
        users::UserEntry e = fullEntry();
        e.name = QStringLiteral("  gina park ");
        e.city = QStringLiteral("Troy");
        const users::Outcome again = users::save(e);
        QVERIFY(again.ok);
        QCOMPARE(again.userId, first);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM [User] WHERE Name = ?"), {QStringLiteral("Gina Park")}), 1);
        QCOMPARE(users::findById(first)->city, QStringLiteral("Troy"));
    }

    // Each row pairs the three overridden inputs with the expected message and title. "blank name"
    // shows that a name of only spaces counts as empty. The apostrophe rule applies to Name; a
    // username with an apostrophe is accepted in namesWithApostrophesAreOnlyValues.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString required = QStringLiteral("Name, State, and Type are Required.");
        QTest::newRow("no name") << "" << "NY" << "User" << required << "Required Fields";
        QTest::newRow("blank name") << "   " << "NY" << "User" << required << "Required Fields";
        QTest::newRow("no state") << "Hal" << "" << "User" << required << "Required Fields";
        QTest::newRow("no type") << "Hal" << "NY" << "" << required << "Required Fields";
        QTest::newRow("apostrophe") << "O'Neil" << "NY" << "User" << "You cannot use apostrophe in user names"
                                    << "Invalid Input";
    }

    // Apart from the three fetched fields, the entry is complete, so only the field under test can
    // cause the refusal. The unchanged row count shows that the refusal happens before anything is
    // written.
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, state);
        QFETCH(QString, type);
        QFETCH(QString, message);
        QFETCH(QString, title);
        users::UserEntry e = fullEntry();
        e.name = name;
        e.state = state;
        e.type = type;
        const int before = count(QStringLiteral("SELECT COUNT(*) FROM [User]"), {});
        const users::Outcome o = users::save(e);
        QVERIFY(!o.ok);
        QCOMPARE(o.message, message);
        QCOMPARE(o.title, title);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM [User]"), {}), before);
    }

    // usernameTaken ignores case, since "GINA" matches the stored "gina". Its second argument
    // excludes one user ID, so an edit does not collide with itself. "Other Gina" has a new name
    // but the same username, so saving it would add a second user, and the save is refused.
    void userNamesAreUnique()
    {
        const int gina = users::save(fullEntry()).userId;
        QVERIFY(users::usernameTaken(QStringLiteral("GINA")));
        QVERIFY(!users::usernameTaken(QStringLiteral("gina"), gina));  // the loaded user's own name passes
        QVERIFY(!users::usernameTaken(QStringLiteral("o'neil")));       // an apostrophe is only text

        users::UserEntry other = fullEntry();
        other.name = QStringLiteral("Other Gina");
        const users::Outcome o = users::save(other);
        QVERIFY(!o.ok);
        QCOMPARE(o.message, QStringLiteral("This username already exists.  Please choose a different username."));
        QCOMPARE(o.title, QStringLiteral("Username Exists"));
        QVERIFY(!users::findByName(QStringLiteral("Other Gina")));
        // Saving the same user again with its own user name is fine.
        QVERIFY(users::save(fullEntry()).ok);
    }

    // On an existing user, a blank or spaces-only address, username, password or phone leaves the
    // stored value unchanged. Type, sales type and the inactive flag are written as given.
    void emptyBoxesLeaveStoredValues()
    {
        const int id = users::save(fullEntry()).userId;
        users::UserEntry e = fullEntry();
        e.address1.clear();
        e.username.clear();
        e.password = QStringLiteral("   ");
        e.phone.clear();
        // "two" does not parse as a number, so the stored 2 stays. "5" does parse and replaces the
        // stored 3.
        e.salesOrderPrintQty = QStringLiteral("two");
        e.invoicePrintQty = QStringLiteral("5");
        e.type = QStringLiteral("User");  // a former sales rep keeps the stored territory
        e.territory.clear();
        e.defaultLocationId.reset();
        e.defaultSalesType.clear();  // always written
        e.inactive = true;
        QVERIFY(users::save(e).ok);
        const auto u = users::findById(id);
        QCOMPARE(u->address1, QStringLiteral("1 Mill Road"));
        QCOMPARE(u->username, QStringLiteral("gina"));
        QCOMPARE(u->password, QStringLiteral("s3cret"));
        QCOMPARE(u->phone, QStringLiteral("(518) 555-0100"));
        QCOMPARE(u->salesOrderPrintQty, std::optional<int>(2));
        QCOMPARE(u->invoicePrintQty, std::optional<int>(5));
        QCOMPARE(u->type, QStringLiteral("User"));
        QCOMPARE(u->territory, QStringLiteral("East"));
        QCOMPARE(u->defaultSalesType, QString());
        QCOMPARE(u->inactive, true);
    }

    // An invalid QDate is stored as SQL NULL, and a NULL loads back as an invalid date rather than
    // as some default date.
    void anEmptyAccessDateStaysEmpty()
    {
        users::UserEntry e = fullEntry();
        e.accessDate = QDate();
        const int id = users::save(e).userId;
        QVERIFY(db::isNull(db::scalar(QStringLiteral("SELECT AccessDate FROM [User] WHERE ID = ?"), {id})));
        QVERIFY(!users::findById(id)->accessDate.isValid());
    }

    // Each save replaces the user's UserPermission rows completely: first all permissions, then
    // only "Zone Entry", then none. Nothing from the earlier grants remains.
    void grantsAreReplacedAndAnAdminKeepsNone()
    {
        users::UserEntry e = fullEntry();
        e.type = QStringLiteral("User");
        e.grantedPermissionIds.clear();
        for (const auto& p : users::allPermissions())
            e.grantedPermissionIds << p.id;
        const int id = users::save(e).userId;
        // One row per permission: the count equals the full permission list, with no duplicates.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM UserPermission WHERE UserID = ?"), {id}),
                 users::allPermissions().size());
        QVERIFY(users::findById(id)->notGranted.isEmpty());

        e.grantedPermissionIds = {permissionId(QStringLiteral("Zone Entry"))};
        users::save(e);
        QCOMPARE(names(users::findById(id)->granted), QStringList{"Zone Entry"});

        e.grantedPermissionIds.clear();
        users::save(e);
        QVERIFY(users::findById(id)->granted.isEmpty());

        // An "Admin" holds every permission: the save removes the grants and writes none.
        e.type = QStringLiteral("Admin");
        // Permission IDs are given here, but the Admin type still leaves zero rows, so the type
        // decides and the ID list is ignored.
        e.grantedPermissionIds = {permissionId(QStringLiteral("Zone Entry")), permissionId(QStringLiteral("Item Entry"))};
        users::save(e);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM UserPermission WHERE UserID = ?"), {id}), 0);
    }

    // A UserPermission row whose PermissionID matches no permission is left out of granted. Only
    // the two real grants are listed, so the list is built from permissions that exist.
    void aGrantOfAVanishedPermissionIsNotListed()
    {
        const int id = users::save(fullEntry()).userId;
        db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) VALUES (?, 99999)"), {id});
        QCOMPARE(names(users::findById(id)->granted), (QStringList{"Item Entry", "Order Entry"}));
    }

    // Each row gives a role, the customer list sent with it, the word expected in webPermission
    // and the list expected afterwards. WebSalesRep and WebCustomer store the list they are given,
    // including the inactive "Closed Mills". An empty list clears it. WebAdmin and None clear it
    // whatever list is sent.
    void webRolesAndCustomerLists_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("sales rep replaces") << int(users::WebRole::WebSalesRep) << QStringList{"Bolt Brothers", "Closed Mills"}
                                            << "WebSalesRep" << QStringList{"Bolt Brothers", "Closed Mills"};
        QTest::newRow("customer replaces") << int(users::WebRole::WebCustomer) << QStringList{"Bolt Brothers"}
                                           << "WebCustomer" << QStringList{"Bolt Brothers"};
        QTest::newRow("emptied list removes") << int(users::WebRole::WebCustomer) << QStringList{} << "WebCustomer"
                                              << QStringList{};
        QTest::newRow("web admin removes") << int(users::WebRole::WebAdmin) << QStringList{"Bolt Brothers"} << "WebAdmin"
                                           << QStringList{};
        QTest::newRow("no web access removes") << int(users::WebRole::None) << QStringList{"Bolt Brothers"} << "None"
                                               << QStringList{};
    }

    // Every row starts from a saved web sales rep who sees "Acme Drapery". That way both replacing
    // and clearing show up in the stored list.
    void webRolesAndCustomerLists()
    {
        QFETCH(int, role);
        QFETCH(QStringList, list);
        QFETCH(QString, word);
        QFETCH(QStringList, stored);
        // The second save uses the same name, so it edits this user instead of adding a new one.
        const int id = users::save(fullEntry()).userId;  // a web sales rep seeing "Acme Drapery"
        users::UserEntry e = fullEntry();
        e.webRole = users::WebRole(role);
        e.webCustomers = list;
        QVERIFY(users::save(e).ok);
        const auto u = users::findById(id);
        QCOMPARE(u->webPermission, word);
        QCOMPARE(u->webCustomers, stored);
    }

    // Only the four exact words map to roles. Matching is case-sensitive, so "webadmin" and an
    // empty string both fall back to None.
    void webRoleWords()
    {
        QCOMPARE(users::webRoleFromWord(QStringLiteral("WebAdmin")), users::WebRole::WebAdmin);
        QCOMPARE(users::webRoleFromWord(QStringLiteral("WebSalesRep")), users::WebRole::WebSalesRep);
        QCOMPARE(users::webRoleFromWord(QStringLiteral("WebCustomer")), users::WebRole::WebCustomer);
        QCOMPARE(users::webRoleFromWord(QStringLiteral("None")), users::WebRole::None);
        QCOMPARE(users::webRoleFromWord(QStringLiteral("webadmin")), users::WebRole::None);
        QCOMPARE(users::webRoleFromWord(QString()), users::WebRole::None);
    }

    // Apostrophes in a web customer name and in a username are stored and read back unchanged. A
    // customer on the user's list is also left out of otherCustomers. A name shaped like an SQL
    // condition finds no user, because names are compared as values.
    void namesWithApostrophesAreOnlyValues()
    {
        addCustomer(QStringLiteral("O'Brien Fabrics"));
        users::UserEntry e = fullEntry();
        e.webCustomers = {QStringLiteral("O'Brien Fabrics")};
        e.username = QStringLiteral("o'hara");
        const int id = users::save(e).userId;
        const auto u = users::findById(id);
        QCOMPARE(u->webCustomers, QStringList{"O'Brien Fabrics"});
        QCOMPARE(u->username, QStringLiteral("o'hara"));
        QVERIFY(!u->otherCustomers.contains(QStringLiteral("O'Brien Fabrics")));
        QVERIFY(!users::findByName(QStringLiteral("x' OR '1'='1")));
    }

    // userNames leaves out "Osgrave Works" even though it was saved successfully. activeCustomers
    // drops the inactive "Closed Mills" and returns names in alphabetical order. userTypes lists
    // its three types in alphabetical order.
    void pickLists()
    {
        users::UserEntry hidden = fullEntry();
        hidden.name = QStringLiteral("Osgrave Works");
        hidden.username = QStringLiteral("osgrave");
        users::save(hidden);
        users::save(fullEntry());
        const QStringList listed = users::userNames();
        QVERIFY(listed.contains(QStringLiteral("Gina Park")));
        QVERIFY(listed.contains(QStringLiteral("House Account")));  // inactive users are listed too
        QVERIFY(!listed.contains(QStringLiteral("Osgrave Works")));
        QVERIFY(users::findByName(QStringLiteral("Osgrave Works")));  // it can still be loaded by name
        QCOMPARE(users::activeCustomers(), (QStringList{"Acme Drapery", "Bolt Brothers"}));
        QCOMPARE(users::userTypes(), (QStringList{"Admin", "Sales Rep", "User"}));
    }

    // The password is trimmed, so " n3w " is stored as "n3w". Only the password is written: the
    // state, both grants and the web customer stay as saved.
    void changeOwnPasswordTouchesNothingElse()
    {
        const int id = users::save(fullEntry()).userId;
        users::changeOwnPassword(id, QStringLiteral(" n3w "));
        users::changeOwnPassword(id, QString());  // an empty box changes nothing
        const auto u = users::findById(id);
        QCOMPARE(u->password, QStringLiteral("n3w"));
        QCOMPARE(u->state, QStringLiteral("NY"));
        QCOMPARE(u->granted.size(), 2);
        QCOMPARE(u->webCustomers.size(), 1);
    }

    // Deleting the user moves their orders and customers to row ID 34 and removes their grants and
    // web customer rows. The counts at 34 equal the two orders and one customer added here.
    // Deleting ID 0 reports success without changing anything.
    void deleteHandsOverToTheHouseUser()
    {
        const int gina = users::save(fullEntry()).userId;
        addCustomer(QStringLiteral("Gina's Account"), false, gina);
        db::execute(QStringLiteral("INSERT INTO Orders (SalesRep, Customer) VALUES (?, 'Acme Drapery')"), {gina});
        db::execute(QStringLiteral("INSERT INTO Orders (SalesRep, Customer) VALUES (?, 'Acme Drapery')"), {gina});
        const users::Outcome o = users::deleteUser(gina);
        QVERIFY(o.ok);
        QVERIFY(!users::findById(gina));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders WHERE SalesRep = 34"), {}), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE SalesRep = 34"), {}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM UserPermission WHERE UserID = ?"), {gina}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM WebUserCustomers WHERE UserID = ?"), {gina}), 0);
        QVERIFY(users::deleteUser(0).ok);  // nothing loaded: nothing deleted
    }

    // Deleting kHouseUserId is refused with the "Delete User" title, and its row remains.
    void deleteRefusesTheHouseUserAndNeedsIt()
    {
        const int gina = users::save(fullEntry()).userId;
        users::Outcome o = users::deleteUser(users::kHouseUserId);
        QVERIFY(!o.ok);
        QCOMPARE(o.title, QStringLiteral("Delete User"));
        QVERIFY(users::findById(users::kHouseUserId));

        db::execute(QStringLiteral("INSERT INTO Orders (SalesRep) VALUES (?)"), {gina});
        // Removing row 34 directly in SQL makes the next delete report kHouseUserMissing.
        // Afterwards the user still exists and the order is still theirs, so this check happens
        // before any order is reassigned.
        db::execute(QStringLiteral("DELETE FROM [User] WHERE ID = 34"));
        o = users::deleteUser(gina);
        QVERIFY(!o.ok);
        QCOMPARE(o.message, users::kHouseUserMissing);
        QVERIFY(users::findById(gina));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders WHERE SalesRep = ?"), {gina}), 1);
    }

    // TableAway makes any statement that uses WebUserCustomers fail, so both deleteUser and save
    // throw DbError. The counts show the earlier steps were undone as well: the order is still
    // hers, both grants remain and the user row is still there.
    void aFailedDeleteOrSaveLeavesNothingWritten()
    {
        const int gina = users::save(fullEntry()).userId;
        db::execute(QStringLiteral("INSERT INTO Orders (SalesRep) VALUES (?)"), {gina});
        // Make the last statements of both fail: the web customer table is gone.
        std::optional<fixture::TableAway> away(std::in_place, QStringLiteral("WebUserCustomers"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, users::deleteUser(gina));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders WHERE SalesRep = ?"), {gina}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM UserPermission WHERE UserID = ?"), {gina}), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM [User] WHERE ID = ?"), {gina}), 1);

        users::UserEntry e = fullEntry();
        e.name = QStringLiteral("Hal");
        e.username = QStringLiteral("hal");
        // A new user "Hal" with grants fails in the same way. The total grant count below stays at
        // gina's two, so Hal's grant rows were not kept either.
        QVERIFY_THROWS_EXCEPTION(db::DbError, users::save(e));
        // Ends the TableAway before the lookups below, which read users again.
        away.reset();
        QVERIFY(!users::findByName(QStringLiteral("Hal")));
        QVERIFY(users::findById(gina));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM UserPermission"), {}), 2);
    }
};

INVDESK_TEST(UserAdminTest)

#include "tst_useradmin.moc"
