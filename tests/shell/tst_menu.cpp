// The main window's menu: every item with its caption, the enabled state around login and log-off, the
// permission test of each command with its refusal, and the one instance of each screen.

#include "Forms.h"
#include "MDI.h"
#include "MainMod.h"
#include "Permissions.h"
#include "MenuTable.h"
#include "ScriptedPrompter.h"
#include "ShellFixture.h"
#include "Startup.h"
#include "TestDb.h"
#include "UnsavedChanges.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace shellfixture;

namespace {

// The refusal title, shared by all three texts below. Which text a command gives depends on the
// command, as refusesWithoutTheGrant_data lists.
const QString kTitle = QStringLiteral("Invalid Permission");
const QString kScreen = QStringLiteral("You do not have permission to view this screen.");
const QString kReport = QStringLiteral("You do not have permission to view this report.");
const QString kRun = QStringLiteral("You do not have permission to run this report.");

// Whether a target ran: a form is open, or a stand-in command counted a run since `before`.
bool ran(const QString& target, int before = 0)
{
    // Targets named "frm..." are forms and count as run while open. Any other target counts as run
    // when its commandRuns() count is greater than before.
    if (target.startsWith(QLatin1String("frm")))
        return forms::find(target) != nullptr;
    return commandRuns().value(target) > before;
}

// The caption as the menu shows it (access-key marks removed, "&&" shown as "&").
QString shown(const QAction* a)
{
    // Drops each "&" and keeps the character after it, so "&File" becomes "File" and "Inventory &&
    // Order" becomes "Inventory & Order". A lone "&" at the very end is kept.
    const QString t = a->text();
    QString out;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size())
            ++i;
        out += t[i];
    }
    return out;
}

} // namespace

// Each test gets a reset database and a fresh, active main window. Users are logged in either
// through the login form or through testdb::loginAs with setLoggedIn(true).
class MenuTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MDI> mdi;

    // Reuses an open login form or opens a new one, fills both fields and clicks Login. A failed
    // QVERIFY here returns only from this helper.
    void login(const QString& username, const QString& password)
    {
        QWidget* form = forms::find(QStringLiteral("frmLogin"));
        if (!form)
            form = forms::open(QStringLiteral("frmLogin"));
        QVERIFY(form);
        form->findChild<QLineEdit*>(QStringLiteral("txtUsername"))->setText(username);
        form->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
        form->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
    }

    // Lists, in menu-table order, the controls whose actions are enabled. Menu entries such as
    // "File" are included along with commands.
    QStringList enabledCommands() const
    {
        QStringList out;
        for (const auto& e : menu::entries())
            if (mdi->action(QString::fromUtf8(e.control))->isEnabled())
                out << QString::fromUtf8(e.control);
        return out;
    }

private slots:
    void initTestCase() { RegisterCoreForms(); }

    void init()
    {
        testdb::reset();
        mdi = std::make_unique<MDI>();
        mdi->show();
        // The window must be active so that triggered actions and the login form behave as they
        // would on screen.
        QVERIFY(QTest::qWaitForWindowActive(mdi.get()));
    }

    void cleanup() { mdi.reset(); }

    void menuHoldsEveryItemInOrder()
    {
        QStringList bar;
        for (QAction* a : mdi->menuBar()->actions())
            bar << shown(a);
        QCOMPARE(bar, (QStringList{"File", "Sales Orders", "Shipments", "Purchase Orders", "Accounts Receivable",
                                   "Inventory", "Administrative", "Reports", "Help"}));
        QStringList reports;
        for (QAction* a : mdi->menu(QStringLiteral("Reports"))->actions())
            reports << shown(a);
        QCOMPARE(reports, (QStringList{"Sales", "Sales Orders", "Shipments", "Accounts Receivable", "Purchasing",
                                       "Administrative", "Inventory"}));

        // Every entry is either a command or a menu, so the two counts together make up the whole
        // table.
        int commands = 0, menus = 0;
        for (const auto& e : menu::entries())
            (e.kind == menu::Kind::Command ? commands : menus)++;
        QCOMPARE(commands, 110);
        QCOMPARE(menus, 16);

        // Stored spellings stay as they are; "&&" and an "&" before a blank both show one "&".
        QCOMPARE(shown(mdi->action(QStringLiteral("PurhcaseOrderNavigator"))), QStringLiteral("Purchase Order Navigator"));
        QCOMPARE(shown(mdi->action(QStringLiteral("ProductCategory"))), QStringLiteral("Product Categoy for Container Entry"));
        QCOMPARE(shown(mdi->action(QStringLiteral("SalesOrderBO"))), QStringLiteral("Sales Order Back Order "));
        QCOMPARE(shown(mdi->action(QStringLiteral("InvOrdStatusReport"))), QStringLiteral("Inventory & Order Status Report"));
        QCOMPARE(shown(mdi->action(QStringLiteral("UpdateWeights"))), QStringLiteral("Update Weights & Yards On Open Orders"));
        QCOMPARE(shown(mdi->action(QStringLiteral("ItemListingDetailReport2"))),
                 QStringLiteral("Item Listing Detail - Yards & Weight"));
        QVERIFY(mdi->menu(QStringLiteral("SalesOrderS")));
        QVERIFY(mdi->action(QStringLiteral("mnuSalesByCategoryAndcustomer")));
        QCOMPARE(shown(mdi->action(QStringLiteral("SalesByCustomer"))), QStringLiteral("Sales By Customer"));
        QCOMPARE(mdi->windowTitle(), QStringLiteral(" Inventory Management Software"));
    }

    void beforeLoginOnlyExitIsEnabled()
    {
        // Before login, only the File menu and its Exit command are enabled.
        QCOMPARE(enabledCommands(), (QStringList{"File", "Exit"}));
        // These are menu object names, which differ from some captions, for example "AR" for
        // "Accounts Receivable".
        for (const char* m : {"Orders", "Shipments", "PurchaseOrders", "AR", "Inventory", "Administrative", "Reports", "Help"})
            QVERIFY2(!mdi->menu(QString::fromLatin1(m))->isEnabled(), m);
        // A greyed command does nothing.
        ScriptedPrompter p;
        // Triggering a disabled action must neither open the form nor show a message.
        mdi->trigger(QStringLiteral("About"));
        QVERIFY(!forms::find(QStringLiteral("frmAbout")));
        QVERIFY(p.messages.isEmpty());
    }

    void loginEnablesBuiltCommandsAndLogOffDisablesThem()
    {
        ScriptedPrompter p;
        addUser(QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("Admin"));
        login(QStringLiteral("ann"), QStringLiteral("pw"));
        QVERIFY(mdi->isLoggedIn());
        // The login form closes later, so the check polls.
        QTRY_VERIFY(!forms::find(QStringLiteral("frmLogin")));

        // Every command whose screen, report or routine is part of this build can be chosen; the others stay
        // greyed until their part of the program is there.
        for (const auto& e : menu::entries()) {
            const QString control = QString::fromUtf8(e.control);
            if (e.kind == menu::Kind::Menu) {
                QVERIFY2(mdi->action(control)->isEnabled(), e.control);
                continue;
            }
            const QString target = QString::fromUtf8(e.target);
            // LogOff and CloseAndEnd count as built even though they are neither registered forms
            // nor registered commands.
            const bool built = forms::isRegistered(target) || commands::isRegistered(target)
                               || target == QLatin1String("LogOff") || target == QLatin1String("CloseAndEnd");
            QCOMPARE(mdi->action(control)->isEnabled(), built);
        }
        for (const char* c : {"CompanyInfo", "LogOff", "Exit", "UserEntry", "About"})
            QVERIFY2(mdi->action(QString::fromLatin1(c))->isEnabled(), c);
        // OrderEntry stays disabled because its target is not registered in this executable.
        QVERIFY(!mdi->action(QStringLiteral("OrderEntry"))->isEnabled());

        // Log Off greys everything but File > Exit again, opens the login form empty, closes the open
        // windows and forgets the user, so that nothing of the user's rights stays usable.
        mdi->trigger(QStringLiteral("About"));
        QVERIFY(forms::find(QStringLiteral("frmAbout")));
        mdi->trigger(QStringLiteral("LogOff"));
        QCOMPARE(enabledCommands(), (QStringList{"File", "Exit"}));
        QVERIFY(!mdi->isLoggedIn());
        QWidget* loginForm = forms::find(QStringLiteral("frmLogin"));
        QVERIFY(loginForm);
        QVERIFY(loginForm->findChild<QLineEdit*>(QStringLiteral("txtUsername"))->text().isEmpty());
        QVERIFY(!forms::find(QStringLiteral("frmAbout")));
        // Log Off clears the global user name and ID, and after that no permission check passes.
        QCOMPARE(gUserName, QString());
        QCOMPARE(gUserID, 0);
        QVERIFY(!HasPermission(QStringLiteral("Company Info")));
        QVERIFY(p.messages.isEmpty());
    }

    // Log Off with windows holding unsaved changes: each asks in turn; Cancel on any keeps every window open
    // with its changes and the user logged in; No gives a window's changes up, Yes saves them.
    void logOffAsksEachWindowHoldingChanges()
    {
        ScriptedPrompter p;
        addUser(QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("Admin"));
        login(QStringLiteral("ann"), QStringLiteral("pw"));
        QTRY_VERIFY(!forms::find(QStringLiteral("frmLogin")));
        // Static, so the captureless save callback can count saves; it is reset to 0 on each run
        // of the test.
        static int saves;
        saves = 0;
        // Registers a form with one line edit. Unsaved-change tracking asks the given question
        // and, on Yes, counts a save, marks the form clean and returns true.
        forms::registerForm(QStringLiteral("frmNoteEntry"), [] {
            auto* form = new QWidget;
            auto* note = new QLineEdit(form);
            note->setObjectName(QStringLiteral("txtNote"));
            unsaved::watch(
                form, [] { return QStringLiteral("Save changes to note?"); },
                [form] {
                    ++saves;
                    unsaved::markClean(form);
                    return true;
                });
            return form;
        });
        mdi->trigger(QStringLiteral("UserEntry"));
        QWidget* users = forms::find(QStringLiteral("frmUserEntry"));
        QVERIFY(users);
        QWidget* notes = forms::open(QStringLiteral("frmNoteEntry"));
        // The About box holds no document, so Log Off asks it nothing; only two questions are
        // expected.
        mdi->trigger(QStringLiteral("About")); // a window without a document
        users->findChild<QLineEdit*>(QStringLiteral("txtAddress1"))->setText(QStringLiteral("1 Main St"));
        notes->findChild<QLineEdit*>(QStringLiteral("txtNote"))->setText(QStringLiteral("call back"));

        // Answers are used in order: No to the user window, then Cancel to the note window, which
        // stops the log-off.
        p.answerChoices({Prompter::Choice::No, Prompter::Choice::Cancel});
        mdi->trigger(QStringLiteral("LogOff"));
        QCOMPARE(p.texts(), (QStringList{QStringLiteral("Save the new user?"), QStringLiteral("Save changes to note?")}));
        QVERIFY(mdi->isLoggedIn());
        QCOMPARE(gUserName, QStringLiteral("ann"));
        QCOMPARE(forms::find(QStringLiteral("frmUserEntry")), users);
        QCOMPARE(forms::find(QStringLiteral("frmNoteEntry")), notes);
        QVERIFY(forms::find(QStringLiteral("frmAbout")));
        QCOMPARE(users->findChild<QLineEdit*>(QStringLiteral("txtAddress1"))->text(), QStringLiteral("1 Main St"));
        QVERIFY(unsaved::isDirty(users)); // the No is not kept once the log-off stopped
        QCOMPARE(saves, 0);

        p.clear();
        // No gives up the user's changes and Yes saves the note, so saves reaches 1 and every
        // window closes with the log-off.
        p.answerChoices({Prompter::Choice::No, Prompter::Choice::Yes});
        mdi->trigger(QStringLiteral("LogOff"));
        QCOMPARE(p.texts().size(), 2);
        QCOMPARE(saves, 1);
        QVERIFY(!mdi->isLoggedIn());
        QVERIFY(!forms::find(QStringLiteral("frmUserEntry")));
        QVERIFY(!forms::find(QStringLiteral("frmNoteEntry")));
        QVERIFY(!forms::find(QStringLiteral("frmAbout")));
    }

    void refusesWithoutTheGrant_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Setup") << "CompanyInfo" << "Company Info" << kScreen;
        QTest::newRow("Sales Order Navigator") << "OrderNavigator" << "Order Navigator" << kReport;
        QTest::newRow("Item History Navigator") << "ItemHistoryNavigator" << "Item History Navigator" << kReport;
        QTest::newRow("Item Listing Detail") << "ItemListing" << "Item Detail Report" << kReport;
        QTest::newRow("Scan Log - Differences Only") << "mnuRollInventoryScanLogDiffOnly"
                                                     << "Available Inventory Report" << kReport;
        QTest::newRow("Customers Entered By Date") << "mnuCustomersEnteredByDate"
                                                   << "Customers Entered By Date Report" << kScreen;
        QTest::newRow("Item Continuity Summary Report") << "mnuItemContinuitySummaryReport" << "Item Entry" << kScreen;
        QTest::newRow("PO Report") << "POReport" << "Purchase Order Navigator" << kScreen;
        QTest::newRow("Update Invoice Totals") << "UpdateInvoiceTotalsMnu" << "Shipment Entry" << kScreen;
        QTest::newRow("Update Weights") << "UpdateWeights" << "Update Weights And Yards On Open Orders" << kScreen;
        QTest::newRow("Sales By Item Summary") << "mnuSalesByItemSummary" << "Sales By Item" << kRun;
    }

    void refusesWithoutTheGrant()
    {
        QFETCH(QString, control);
        QFETCH(QString, permission);
        QFETCH(QString, refusal);
        // ensureTarget returns the control's target, which ran() and commandRuns() are keyed on.
        const QString target = ensureTarget(control);
        ScriptedPrompter p;

        // A user without the grant: the refusal, and nothing else happens.
        const int bob = addUser(QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("User"),
                                {QStringLiteral("Order Entry")});
        testdb::loginAs(QStringLiteral("bob"), QStringLiteral("User"));
        // Enables the menu without going through the login form.
        mdi->setLoggedIn(true);
        // Counts are taken before the trigger so that earlier runs in the same process do not
        // count.
        const int before = commandRuns().value(target);
        mdi->trigger(control);
        QCOMPARE(p.messages.size(), 1);
        QCOMPARE(p.lastText(), refusal);
        QCOMPARE(p.lastTitle(), kTitle);
        // Besides the refusal, the target must not have run.
        QVERIFY(!ran(target, before));

        // With the grant the command runs.
        grant(bob, permission);
        p.clear();
        mdi->trigger(control);
        QVERIFY(p.messages.isEmpty());
        QVERIFY(ran(target, before));
        forms::closeAll();

        // An "Admin" holds every permission without grants; "admin" in other letters does not.
        testdb::loginAs(QStringLiteral("root"), QStringLiteral("Admin"));
        const int beforeAdmin = commandRuns().value(target);
        mdi->trigger(control);
        QVERIFY(p.messages.isEmpty());
        QVERIFY(ran(target, beforeAdmin));
        forms::closeAll();
        // The role "admin" in lower case is refused, so the "Admin" check is case-sensitive.
        testdb::loginAs(QStringLiteral("lower"), QStringLiteral("admin"));
        mdi->trigger(control);
        QCOMPARE(p.lastText(), refusal);
    }

    // Each row is one permission and every menu control it guards.
    void oneGrantOpensEveryItemItGuards_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("Item Entry") << "Item Entry"
                                    << QStringList{"ItemEntry", "KitEntry", "mnuItemCustomerCrossReference",
                                                   "mnuItemContReport", "mnuItemContinuitySummaryReport"};
        QTest::newRow("Item Navigator") << "Item Navigator" << QStringList{"ItemNavigator", "mnuRollNavigator"};
        QTest::newRow("Inventory Roll Split") << "Inventory Roll Split" << QStringList{"mnuRollSplit", "mnuShipRollScan"};
        QTest::newRow("Purchase Order Navigator")
            << "Purchase Order Navigator"
            << QStringList{"PurhcaseOrderNavigator", "POReport", "POReceiptReport", "mnuOpenPOReport"};
        QTest::newRow("Available Inventory Report")
            << "Available Inventory Report"
            << QStringList{"AvailableInventory", "mnuAvailableInventoryAsOf", "mnuRollInventoryByVendor",
                           "mnuRollInventoryScanLog", "mnuRollInventoryScanLogDiffOnly"};
        QTest::newRow("Receive Payment") << "Receive Payment"
                                         << QStringList{"ReceivePayment", "mnuAdjustInvoice", "mnuUpdateInvoicePayments"};
        QTest::newRow("Inventory Adjustment")
            << "Inventory Adjustment"
            << QStringList{"AdjustInventory", "mnuAdjustInventoryRoll", "mnuClearPrevInventoryScans"};
        QTest::newRow("Order Navigator") << "Order Navigator" << QStringList{"OrderNavigator", "ReqNav"};
        QTest::newRow("Shipment Entry") << "Shipment Entry" << QStringList{"ShipmentEntry", "UpdateInvoiceTotalsMnu"};
    }

    void oneGrantOpensEveryItemItGuards()
    {
        QFETCH(QString, permission);
        QFETCH(QStringList, controls);
        for (const QString& c : controls)
            ensureTarget(c);
        ScriptedPrompter p;
        const int cy = addUser(QStringLiteral("cy"), QStringLiteral("pw"), QStringLiteral("User"));
        testdb::loginAs(QStringLiteral("cy"), QStringLiteral("User"));
        mdi->setLoggedIn(true);
        // Without the grant each control is refused, one message per control.
        for (const QString& c : controls)
            mdi->trigger(c);
        QCOMPARE(p.messages.size(), controls.size());

        grant(cy, permission);
        p.clear();
        for (const QString& c : controls) {
            // ensureTarget is called again only to get the target for the run count.
            const QString target = ensureTarget(c);
            const int before = commandRuns().value(target);
            mdi->trigger(c);
            QVERIFY2(ran(target, before), qPrintable(c));
        }
        QVERIFY(p.messages.isEmpty());
    }

    void commandsWithoutPermissionOpenForEveryone()
    {
        ScriptedPrompter p;
        addUser(QStringLiteral("dee"), QStringLiteral("pw"), QStringLiteral("User"));
        testdb::loginAs(QStringLiteral("dee"), QStringLiteral("User"));
        mdi->setLoggedIn(true);
        // UserEntry and About name no permission, so a plain user without grants opens both.
        mdi->trigger(QStringLiteral("UserEntry"));
        mdi->trigger(QStringLiteral("About"));
        QVERIFY(forms::find(QStringLiteral("frmUserEntry")));
        QVERIFY(forms::find(QStringLiteral("frmAbout")));
        QVERIFY(p.messages.isEmpty());
    }

    void openingAnOpenScreenDoesNothing()
    {
        ScriptedPrompter p;
        testdb::loginAs(QStringLiteral("eve"), QStringLiteral("Admin"));
        mdi->setLoggedIn(true);
        mdi->trigger(QStringLiteral("About"));
        QWidget* about = forms::find(QStringLiteral("frmAbout"));
        QVERIFY(about);
        auto* version = about->findChild<QLabel*>(QStringLiteral("lblVersion"));
        // The label is changed on screen, so a reload of the form would show up as the original
        // text coming back.
        version->setText(QStringLiteral("changed on screen"));
        mdi->trigger(QStringLiteral("UserEntry"));
        QMdiSubWindow* userWindow = mdi->area()->activeSubWindow();
        QVERIFY(userWindow);
        QCOMPARE(userWindow->widget(), forms::find(QStringLiteral("frmUserEntry")));

        // Choosing About again: no second window, no reload, and the window is not brought to the front.
        mdi->trigger(QStringLiteral("About"));
        QCOMPARE(forms::find(QStringLiteral("frmAbout")), about);
        QCOMPARE(version->text(), QStringLiteral("changed on screen"));
        // Two sub-windows (About and user entry) show that no second About was opened; the user
        // window also stays active.
        QCOMPARE(mdi->area()->subWindowList().size(), 2);
        QCOMPARE(mdi->area()->activeSubWindow(), userWindow);
    }
};

INVDESK_TEST(MenuTest)

#include "tst_menu.moc"
