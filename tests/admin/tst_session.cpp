// Login, the permission check, the user's defaults and the company settings, through the rules and the forms.

#include "CompanySettings.h"
#include "Db.h"
#include "Forms.h"
#include "MDI.h"
#include "MainMod.h"
#include "Permissions.h"
#include "HoldingWriter.h"
#include "Schema.h"
#include "ScriptedPrompter.h"
#include "Session.h"
#include "Startup.h"
#include "TestDb.h"
#include "frmCompanyInfo.h"
#include "frmLogin.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Inserts a user whose display name is the username plus " Person" and returns the new row's ID.
// Left at their defaults, accessDate and invoiceQty give the user no value of their own, which
// loginSetsUserValues relies on for ann.
int addUser(const QString& username, const QString& password, const QString& type, int inactive = 0,
            const QVariant& accessDate = {}, const QVariant& invoiceQty = {})
{
    return static_cast<int>(db::insert(
        "INSERT INTO [User] (Name, Username, Password, Type, Inactive, AccessDate, InvoicePrintQty) VALUES (?,?,?,?,?,?,?)",
        {username + " Person", username, password, type, inactive, accessDate, invoiceQty}));
}

// Grants by permission name: the ID is looked up first, so tests name permissions as the
// Permission table holds them.
void grant(int userId, const QString& permission)
{
    const int pid = db::scalar("SELECT ID FROM Permission WHERE Name = ?", {permission}).toInt();
    db::execute("INSERT INTO UserPermission (UserID, PermissionID) VALUES (?, ?)", {userId, pid});
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a reset database with three users: ann, an active Admin; bob, an
    // active User with his own access date and an own invoice copy count of 0; and cy, an inactive
    // User.
    void init()
    {
        testdb::reset();
        addUser("ann", "Secret1", "Admin");
        addUser("bob", "pw", "User", 0, QDate(2024, 3, 1), 0);
        addUser("cy", "pw", "User", 1);
    }

    void login_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("outcome");
        using O = session::LoginOutcome;
        // Outcomes are stored as int so that the enum needs no metatype registration for the data
        // table.
        QTest::newRow("right") << "ann" << "Secret1" << int(O::Ok);
        // The typed name is trimmed and matched regardless of case, while the password must match
        // exactly, as the next two rows show.
        QTest::newRow("name typed with blanks and other case") << "  ANN " << "Secret1" << int(O::Ok);
        QTest::newRow("wrong password") << "ann" << "secret2" << int(O::Invalid);
        QTest::newRow("password in other case") << "ann" << "secret1" << int(O::Invalid);
        QTest::newRow("inactive user") << "cy" << "pw" << int(O::Invalid);
        QTest::newRow("unknown user") << "dan" << "pw" << int(O::Invalid);
        // An empty password answers EmptyPassword for this name, just as it does for ann below.
        QTest::newRow("house user") << "house" << "" << int(O::EmptyPassword);
        // With a password given, an empty name answers EmptyUsername.
        QTest::newRow("empty name") << "" << "pw" << int(O::EmptyUsername);
        QTest::newRow("empty password") << "ann" << "" << int(O::EmptyPassword);
        // Quote-laden text in either box must fail like any wrong password rather than match a
        // row.
        QTest::newRow("injection in password") << "ann" << "' OR '1'='1" << int(O::Invalid);
        QTest::newRow("injection in name") << "' OR '1'='1' --" << "x" << int(O::Invalid);
    }

    void login()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, outcome);
        QCOMPARE(int(session::login(user, password)), outcome);
        // On success the global holds the name as stored; on failure no user ID is left behind.
        if (outcome == int(session::LoginOutcome::Ok))
            QCOMPARE(gUserName, QStringLiteral("ann")); // as stored, not as typed
        else
            QCOMPARE(gUserID, 0);
    }

    // Login copies the user's type and access date into globals. A user's own invoice copy count
    // replaces the company's only when one is stored, and a stored 0 still replaces it.
    void loginSetsUserValues()
    {
        // These are preset as if company settings had been loaded, so the test can see which
        // values login keeps and which it overwrites.
        gSalesOrderPrintQty = 2;
        gInvoicePrintQty = 3;
        QCOMPARE(session::login("ann", "Secret1"), session::LoginOutcome::Ok);
        QCOMPARE(gUserType, QStringLiteral("Admin"));
        // ann has no access date, so a fixed default text stands in for it.
        QCOMPARE(gAccessDate, QStringLiteral("1/1/2000")); // no access date
        QCOMPARE(gInvoicePrintQty, 3);                     // no own count: the company's stays
        QCOMPARE(session::login("bob", "pw"), session::LoginOutcome::Ok);
        // bob's stored date comes back as month/day/year without leading zeros.
        QCOMPARE(gAccessDate, QStringLiteral("3/1/2024"));
        QCOMPARE(gInvoicePrintQty, 0); // an own 0 replaces the company's count
        // addUser never sets a sales-order count, so bob's login leaves the preset one untouched.
        QCOMPARE(gSalesOrderPrintQty, 2);
    }

    void loginLoadsDefaults()
    {
        // The user row holds the location by ID, and login turns it into the location's name.
        const qint64 loc = db::insert("INSERT INTO Location (Name) VALUES (?)", {QStringLiteral("Main Warehouse")});
        db::execute("UPDATE [User] SET DefaultLocationID = ?, DefaultSalesType = ? WHERE Username = ?",
                    {loc, QStringLiteral("Container"), QStringLiteral("bob")});
        QCOMPARE(session::login("bob", "pw"), session::LoginOutcome::Ok);
        QCOMPARE(gDefaultLocation, QStringLiteral("Main Warehouse"));
        QCOMPARE(gDefaultSalesType, QStringLiteral("Container"));
    }

    void hasPermission_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("expected");
        // Only the exact type "Admin" grants everything, even permission names that do not exist;
        // "admin" in lower case counts as an ordinary user.
        QTest::newRow("admin, any") << "Admin" << "Order Entry" << false << true;
        QTest::newRow("admin, unknown name") << "Admin" << "No Such Permission" << false << true;
        QTest::newRow("lower-case admin is no admin") << "admin" << "Order Entry" << false << false;
        QTest::newRow("user with grant") << "User" << "Order Entry" << true << true;
        QTest::newRow("user without grant") << "User" << "Order Entry" << false << false;
        QTest::newRow("user, unknown name") << "User" << "No Such Permission" << false << false;
        // A name with an apostrophe must not break the look-up; the answer is simply false.
        QTest::newRow("name with apostrophe") << "User" << "Don't" << false << false;
    }

    void hasPermission()
    {
        QFETCH(QString, type);
        QFETCH(QString, permission);
        QFETCH(bool, granted);
        QFETCH(bool, expected);
        // loginAs returns the ID that grant links the permission to, so the grant applies to the
        // user now logged in.
        const int id = testdb::loginAs("perm", type);
        if (granted)
            grant(id, permission);
        QCOMPARE(HasPermission(permission), expected);
    }

    void nobodyHoldsAnythingBeforeLogin()
    {
        // After the globals are reset no user is logged in, and the check answers false rather
        // than failing.
        ResetGlobals();
        QVERIFY(!HasPermission("Order Entry"));
    }

    void firstAdministrator()
    {
        // Deleting every row but one by ID leaves the table in the state that counts as needing a
        // first administrator.
        db::execute("DELETE FROM [User] WHERE ID <> 34");
        QVERIFY(session::needsFirstAdministrator());
        // A refusal returns a non-empty message and an empty string means the user was created;
        // the blank name shows that the name is trimmed before it is checked.
        QVERIFY(!session::createFirstAdministrator("Boss", "boss", "a", "b").isEmpty()); // passwords differ
        QVERIFY(!session::createFirstAdministrator("Boss", "  ", "a", "a").isEmpty());   // no name
        QCOMPARE(session::createFirstAdministrator("Boss", "boss", "Pa55", "Pa55"), QString());
        QVERIFY(!session::needsFirstAdministrator());
        // Once an administrator exists, a second call is refused.
        QVERIFY(!session::createFirstAdministrator("Other", "other", "x", "x").isEmpty()); // only once
        QCOMPARE(session::login("boss", "Pa55"), session::LoginOutcome::Ok);
        QCOMPARE(gUserType, QStringLiteral("Admin"));
    }

    void loginFormMessagesAndMenus()
    {
        ScriptedPrompter p;
        RegisterCoreForms();
        MDI mdi;
        ShowLogin();
        auto* form = forms::find<frmLogin>();
        QVERIFY(form);
        // Before login, company information is disabled while Exit stays available.
        QVERIFY(!mdi.action("CompanyInfo")->isEnabled());
        QVERIFY(mdi.action("Exit")->isEnabled());

        // With both boxes empty, the missing name is reported first.
        form->findChild<QPushButton*>("btnLogin")->click();
        QCOMPARE(p.lastText(), frmLogin::kNoUsername);
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Username"));

        auto* user = form->findChild<QLineEdit*>("txtUsername");
        auto* password = form->findChild<QLineEdit*>("txtPassword");
        QTest::keyClicks(user, "ann");
        form->findChild<QPushButton*>("btnLogin")->click();
        QCOMPARE(p.lastText(), QStringLiteral("You must enter a password"));

        QTest::keyClicks(password, "wrong");
        // Return in the password box acts as the Login button.
        QTest::keyClick(password, Qt::Key_Return); // Enter presses Login
        QCOMPARE(p.lastText(), QStringLiteral("Your username and/or password is invalid."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Username/Password"));
        // A failed login empties both boxes, so the user types both again.
        QVERIFY(user->text().isEmpty() && password->text().isEmpty());

        QTest::keyClicks(user, "ann");
        QTest::keyClicks(password, "Secret1");
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY(mdi.isLoggedIn());
        QVERIFY(mdi.action("CompanyInfo")->isEnabled());
        QVERIFY(mdi.action("LogOff")->isEnabled());
        // The login form goes away only once events are processed, so the check polls until it is
        // gone.
        QTRY_VERIFY(!forms::find<frmLogin>());

        // Log Off disables the menus again, shows the login form, and clears the user name at once
        // rather than when the form appears.
        mdi.trigger("LogOff");
        QVERIFY(!mdi.isLoggedIn());
        QVERIFY(!mdi.action("CompanyInfo")->isEnabled());
        QVERIFY(forms::find<frmLogin>());
        QCOMPARE(gUserName, QString()); // forgotten at once
    }

    // Blank or missing passwords never open a session, whatever is typed.
    void emptyPasswordsNeverLogIn_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("outcome");
        const int ok = int(session::LoginOutcome::Ok);
        const int invalid = int(session::LoginOutcome::Invalid);
        const int empty = int(session::LoginOutcome::EmptyPassword);
        // Typed passwords are trimmed, so blanks count as empty and answer EmptyPassword. Against
        // an empty, null or blank stored password, any typed text answers Invalid, and case still
        // matters.
        QTest::newRow("stored empty, typed blanks") << QVariant(QString()) << "   " << empty;
        QTest::newRow("stored empty, typed text") << QVariant(QString()) << "x" << invalid;
        QTest::newRow("stored null, typed blanks") << QVariant() << " " << empty;
        QTest::newRow("stored null, typed text") << QVariant() << "anything" << invalid;
        QTest::newRow("stored blanks, typed blanks") << QVariant(QStringLiteral("  ")) << "  " << empty;
        QTest::newRow("stored blanks, typed text") << QVariant(QStringLiteral("  ")) << "a" << invalid;
        QTest::newRow("stored, typed the same") << QVariant(QStringLiteral("pw9")) << "pw9" << ok;
        QTest::newRow("stored, typed with blanks") << QVariant(QStringLiteral("pw9")) << " pw9 " << ok;
        QTest::newRow("stored, other case") << QVariant(QStringLiteral("pw9")) << "PW9" << invalid;
    }
    void emptyPasswordsNeverLogIn()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, typed);
        QFETCH(int, outcome);
        // The stored password is bound as a parameter, so a null QVariant row stores no password
        // at all.
        db::execute("INSERT INTO [User] (Name, Username, Password, Type, Inactive) VALUES (?, ?, ?, 'Admin', 0)",
                    {QStringLiteral("Dee Person"), QStringLiteral("dee"), stored});
        // Resetting the globals clears any user left by an earlier row, so gUserID reflects only
        // this login.
        ResetGlobals();
        QCOMPARE(int(session::login("dee", typed)), outcome);
        // A user ID is set exactly when the outcome is Ok.
        QCOMPARE(gUserID != 0, outcome == int(session::LoginOutcome::Ok));
    }

    // The first administrator is offered only to a database that holds nobody but the house user.
    void firstAdministratorOnlyOnAnEmptyUserTable()
    {
        db::execute("DELETE FROM [User] WHERE ID <> 34");
        QVERIFY(session::needsFirstAdministrator());
        // A user who cannot log in (inactive, no password) still means the database is set up.
        db::execute("INSERT INTO [User] (Name, Username, Password, Type, Inactive) VALUES ('Old', 'old', '', 'User', 1)");
        QVERIFY(!session::needsFirstAdministrator());
        // The refusal comes back as this exact message.
        QCOMPARE(session::createFirstAdministrator("Boss", "boss", "Pa55", "Pa55"),
                 QStringLiteral("An administrator already exists."));
        // No row of type Admin exists afterwards, which shows the refused call wrote nothing.
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM [User] WHERE Type = 'Admin'").toInt(), 0);
    }

    // A permission look-up that fails is a database error, not a "no".
    void permissionCheckFailureIsADatabaseError()
    {
        // bob is a plain User, so his answer has to come from the UserPermission table that is
        // dropped next.
        session::login("bob", "pw");
        QVERIFY(runUnprepared("DROP TABLE UserPermission").isValid());
        bool answered = false;
        try {
            // The check must throw db::DbError; returning any value, true or false, fails the
            // test.
            answered = HasPermission("Order Entry");
            QFAIL("answered instead of failing");
        } catch (const db::DbError& e) {
            QVERIFY(!e.message().isEmpty());
        }
        QVERIFY(!answered);
        // Reapplying the schema recreates the dropped table before the next test.
        schema::apply(); // the table comes back for the next tests
    }

    // Typing into a box that is entered again replaces what it holds.
    void loginBoxesSelectTheirTextOnEntry()
    {
        ScriptedPrompter p;
        RegisterCoreForms();
        frmLogin form;
        form.show();
        // Focus events reach the boxes only while the window is active, so the test waits for
        // activation before it moves the focus.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* user = form.findChild<QLineEdit*>("txtUsername");
        auto* password = form.findChild<QLineEdit*>("txtPassword");
        user->setFocus();
        QTest::keyClicks(user, "ann");
        password->setFocus();
        QTest::keyClicks(password, "old");
        // Entered by a click as well as by Tab.
        QTest::mouseClick(user, Qt::LeftButton);
        // The selection may follow after the click's own events, so the comparison polls.
        QTRY_COMPARE(user->selectedText(), QStringLiteral("ann"));
        QTest::mouseClick(password, Qt::LeftButton);
        QTRY_COMPARE(password->selectedText(), QStringLiteral("old"));
        QTest::keyClicks(password, "new");
        // The typed text replaced the selected text instead of being appended to it.
        QCOMPARE(password->text(), QStringLiteral("new"));
        // Selecting on entry shows no message.
        QVERIFY(p.messages.isEmpty());
    }

    // Leaving a number box and saving the form hold a box to one rule: whatever the leave check lets pass,
    // the save takes.
    void companyLeaveAndSaveChecksAgree_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        // Copy counts must be whole numbers of at least 1, while the key-press delay may be a
        // fraction as long as it is not below 1.
        QTest::newRow("copies with letters") << "txtSalesOrderPrintQty" << "2x" << true;
        QTest::newRow("copies, a fraction") << "txtInvoicePrintQty" << "1.5" << true;
        QTest::newRow("copies, none") << "txtPackingSlipPrintQty" << "0" << true;
        QTest::newRow("copies, two") << "txtPickTicketPrintQty" << "2" << false;
        QTest::newRow("delay below one") << "txtKeyPressDelay" << "0.5" << true;
        QTest::newRow("delay, a fraction") << "txtKeyPressDelay" << "1.5" << false;
    }
    void companyLeaveAndSaveChecksAgree()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        ScriptedPrompter p;
        RegisterCoreForms();
        testdb::loginAs("boss", "Admin");
        frmCompanyInfo form;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Every number box starts valid, and a company name and state are filled in, so only the
        // box under test can block the save.
        for (const char* name : {"txtKeyPressDelay", "txtSalesOrderPrintQty", "txtInvoicePrintQty",
                                 "txtPackingSlipPrintQty", "txtPickTicketPrintQty"})
            form.findChild<QLineEdit*>(name)->setText("1");
        form.findChild<QLineEdit*>("txtCompany")->setText("Mill End");
        auto* state = form.findChild<QComboBox*>("cmbState");
        state->setCurrentIndex(state->findText("GA"));
        auto* edit = form.findChild<QLineEdit*>(box);
        edit->setFocus();
        // The text is set while the box has focus; moving the focus away then runs the leave
        // check.
        edit->setText(text);
        form.findChild<QLineEdit*>("txtCompany")->setFocus(); // leaves the box
        // The leave check shows one message exactly when the row expects a refusal.
        QCOMPARE(p.messages.size(), refused ? 1 : 0);
        p.clear();
        form.btnSave_Click();
        // The save gives the same verdict: a refused box stops the save with one message and no
        // Company row, and an accepted one stores the row.
        QCOMPARE(p.messages.size(), refused ? 1 : 0);
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Company").toInt(), refused ? 0 : 1);
    }

    // The tab order runs through the copy counts to Save And Close and Exit; the notification box comes last.
    void companyTabOrder()
    {
        ScriptedPrompter p;
        RegisterCoreForms();
        frmCompanyInfo form;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* last = form.findChild<QLineEdit*>("txtPickTicketPrintQty");
        last->setText("1");
        last->setFocus();
        QStringList visited;
        // Three Tabs from the last copy count reach Save, then Exit, then the notification box.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"btnSave", "btnExit", "txtEmailNotification"}));
        QVERIFY(p.messages.isEmpty());
    }

    // A new database offers the least delay and copy counts, so that the first save needs only the company's
    // name and state; a stored company shows its own.
    void companyNewDatabaseDefaults()
    {
        ScriptedPrompter p;
        RegisterCoreForms();
        testdb::loginAs("boss", "Admin");
        const char* numbers[] = {"txtKeyPressDelay", "txtSalesOrderPrintQty", "txtInvoicePrintQty",
                                 "txtPackingSlipPrintQty", "txtPickTicketPrintQty"};
        {
            frmCompanyInfo form;
            // A new database offers 1 in the delay and in every copy count, which are values the
            // checks accept.
            for (const char* name : numbers)
                QCOMPARE(form.findChild<QLineEdit*>(name)->text(), QStringLiteral("1"));
            form.findChild<QLineEdit*>("txtCompany")->setText("Mill End");
            auto* state = form.findChild<QComboBox*>("cmbState");
            state->setCurrentIndex(state->findText("GA"));
            // With only a name and state added, the save passes without a message.
            form.btnSave_Click();
            QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
        }
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Company").toInt(), 1);
        // Saving also refreshes the globals from what was stored.
        QCOMPARE(gSalesOrderPrintQty, 1);
        QCOMPARE(gKeyPressDelay, 1.0);
        db::execute("UPDATE Company SET InvoicePrintQty = 3");
        frmCompanyInfo again;
        // A freshly opened form reads the stored count rather than the default 1.
        QCOMPARE(again.findChild<QLineEdit*>("txtInvoicePrintQty")->text(), QStringLiteral("3"));
    }

    void companySaveAndReload()
    {
        ScriptedPrompter p;
        CompanyValues v;
        // load answers false while the Company table is still empty.
        QVERIFY(!company::load(v));
        v.name = "Mill End Textiles";
        v.state = "GA";
        v.city = "Dalton";
        v.keyPressDelay = "1.5";
        v.salesOrderPrintQty = "2";
        v.invoicePrintQty = "3";
        v.packingSlipPrintQty = "1";
        v.pickTicketPrintQty = "1";
        v.imageDirectory = "/srv/pictures";
        // validate names no control when every value is valid.
        QCOMPARE(company::validate(v).control, QString());
        company::save(v);
        // The second save updates the one row instead of adding another, as the count below
        // confirms.
        company::save(v); // the second save edits the one row
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Company").toInt(), 1);
        QVERIFY(LoadCompanySettings());
        QCOMPARE(gCompanyName, v.name);
        QCOMPARE(gKeyPressDelay, 1.5);
        QCOMPARE(gInvoicePrintQty, 3);
        // Loading the settings gives the image directory a trailing separator.
        QCOMPARE(gImageDirectory, QStringLiteral("/srv/pictures/"));
    }

    void companyValidation_data()
    {
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("badControl");
        // Each row makes at most one field bad, so the control named is that field's box; an empty
        // string means the values pass.
        QTest::newRow("all good") << "1" << "2" << "";
        QTest::newRow("delay below one") << "0.5" << "2" << "txtKeyPressDelay";
        QTest::newRow("delay letters") << "abc" << "2" << "txtKeyPressDelay";
        QTest::newRow("quantity zero") << "1" << "0" << "txtSalesOrderPrintQty";
        QTest::newRow("quantity empty") << "1" << "" << "txtSalesOrderPrintQty";
        QTest::newRow("quantity with letters") << "1" << "2x" << "txtSalesOrderPrintQty";
        QTest::newRow("quantity fraction") << "1" << "1.5" << "txtSalesOrderPrintQty";
    }

    void companyValidation()
    {
        QFETCH(QString, delay);
        QFETCH(QString, qty);
        QFETCH(QString, badControl);
        CompanyValues v;
        v.keyPressDelay = delay;
        v.salesOrderPrintQty = qty;
        // The other copy counts are fixed at "1", so only the sales-order count varies between
        // rows.
        v.invoicePrintQty = v.packingSlipPrintQty = v.pickTicketPrintQty = "1";
        QCOMPARE(company::validate(v).control, badControl);
    }

    void imageDirectory_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // An empty directory stays empty with no separator added. Otherwise a trailing separator
        // of the path's own kind is added once: a backslash for the drive path and a slash for the
        // other.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("windows, no separator") << "P:\\Pictures" << "P:\\Pictures\\";
        QTest::newRow("windows, with separator") << "P:\\Pictures\\" << "P:\\Pictures\\";
        QTest::newRow("unix, no separator") << "/srv/pictures" << "/srv/pictures/";
    }

    void imageDirectory()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(company::normalizedImageDirectory(typed), stored);
    }

    void companyFormRefusesAndValidates()
    {
        ScriptedPrompter p;
        RegisterCoreForms();
        // A user of type User may open the form but not save it.
        testdb::loginAs("clerk", "User");
        frmCompanyInfo form;
        form.findChild<QLineEdit*>("txtCompany")->setText("Mill End");
        form.btnSave_Click();
        // The refusal message and its title are the shared refusal texts.
        QCOMPARE(p.lastText(), refusal::kSave);
        QCOMPARE(p.lastTitle(), refusal::kTitle);

        // After switching to an Admin on the same form, the save gets past the permission check
        // and stops at the missing state.
        testdb::loginAs("boss", "Admin");
        form.btnSave_Click();
        QCOMPARE(p.lastText(), frmCompanyInfo::kRequired); // no state chosen

        auto* state = form.findChild<QComboBox*>("cmbState");
        state->setCurrentIndex(state->findText("GA"));
        form.findChild<QLineEdit*>("txtKeyPressDelay")->setText("1");
        for (const char* box : {"txtSalesOrderPrintQty", "txtInvoicePrintQty", "txtPackingSlipPrintQty"})
            form.findChild<QLineEdit*>(box)->setText("1");
        form.findChild<QLineEdit*>("txtPickTicketPrintQty")->setText("none");
        form.btnSave_Click();
        // A copy count that is no number stops the save with the print-quantity message, and
        // nothing is written.
        QCOMPARE(p.lastText(), company::kPrintQtyMessage);
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Entry"));
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM Company").toInt(), 0);

        form.findChild<QLineEdit*>("txtPickTicketPrintQty")->setText("4");
        form.btnSave_Click();
        // Once every value passes, the row is written and the company globals take the new name
        // and state.
        QCOMPARE(db::scalar("SELECT PickTicketPrintQty FROM Company").toInt(), 4);
        QCOMPARE(gCompanyName, QStringLiteral("Mill End"));
        QCOMPARE(gCompanyState, QStringLiteral("GA"));
    }
};

INVDESK_TEST(SessionTest)
#include "tst_session.moc"
