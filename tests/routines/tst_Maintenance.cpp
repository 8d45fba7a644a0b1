// The five maintenance commands of the main window: registration under their menu targets, permissions,
// confirmation questions, and the work they do.

#include "Db.h"
#include "Fixture.h"
#include "Forms.h"
#include "Maintenance.h"
#include "MenuTable.h"
#include "Permissions.h"
#include "Schema.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"

#include <QtTest>

using namespace fixture;

namespace {

// Scans menu::entries() in table order and returns the target of the first entry whose control
// equals the given name. Entries with a null control are skipped. An unknown control gives an
// empty string, which registeredUnderMenuTarget rejects before anything runs.
QString targetOf(const QString& control)
{
    for (const menu::Entry& e : menu::entries())
        if (e.control && control == QLatin1String(e.control))
            return QString::fromUtf8(e.target);
    return {};
}

// Uses the same scan as targetOf but returns the entry's permission. A matched entry without a
// permission and an unknown control both give an empty string, so a caller cannot tell those two
// cases apart.
QString permissionOf(const QString& control)
{
    for (const menu::Entry& e : menu::entries())
        if (e.control && control == QLatin1String(e.control))
            return e.permission ? QString::fromUtf8(e.permission) : QString();
    return {};
}

// A small database on which every command has something to repair; `changed()` tells whether the
// command's own figure was repaired.
struct Scene {
    // ID of the invoice built below; changed() reads that row's Total and Paid by this ID.
    int invoice = 0;
    // ID of the single item that the stock row, the order line and the shipment all refer to.
    int item = 0;

    // Each step sets up one command's case. The figures in changed() follow from these inputs: 100
    // ordered less 40 shipped gives the SpokenFor of 60, and 40 shipped at a price of 1.00 gives
    // the invoice Total of 40.
    Scene()
    {
        // The location must exist before the stock row and the order name it.
        addLocation(QStringLiteral("Main"));
        item = addItem(QStringLiteral("Denim"), false, amount("0.5"), amount("60"));
        // The stock row starts with figures that differ from what the rebuild writes, so changed()
        // fails until the rebuild has run.
        addStock(item, QStringLiteral("Main"), amount("0"), amount("999"), amount("0"));
        // The order is "Open", the status named in the weights command's question, so that command
        // has a line to recalculate.
        const int order = addOrder(QStringLiteral("Main"), QStringLiteral("Open"));
        addOrderLine(order, 1, item, amount("100"), amount("1.00"));
        const int shipment = addShipment(order);
        addShipmentLine(shipment, order, 1, amount("40"));
        addShipmentDetail(shipment, order, 1, amount("1"), amount("40"));
        // The invoice is stored with a subtotal and total of 1, not 40, so the totals command has
        // a stale figure to replace.
        InvoiceParts stale;
        stale.subtotal = stale.total = amount("1");
        invoice = addInvoice(order, shipment, stale);
        // A payment of 25 is recorded, but Paid is forced to 7 with no WHERE clause; this scene
        // has only one invoice, so the payments command must restore 25.
        addPayment(invoice, amount("25"));
        db::execute(QStringLiteral("UPDATE Invoice SET Paid = 7"));
        // One scan roll with Deleted 0, which the clear-scans command is expected to set to 1.
        db::execute(QStringLiteral("INSERT INTO InventoryCountRoll (SN, Location, Deleted) VALUES (1, 'Main', 0)"));
    }

    // Maps each control to one query on its own figure. Any other control gives false, so a
    // misspelled name in a data row can never pass as repaired. Before a command runs, every
    // figure differs from its expected value, so a false result also shows that nothing was
    // written.
    bool changed(const QString& control) const
    {
        if (control == QLatin1String("mnuClearPrevInventoryScans"))
            return db::scalar(QStringLiteral("SELECT Deleted FROM InventoryCountRoll")).toInt() == 1;
        if (control == QLatin1String("RebuildInventoryNumbers"))
            return moneyAt(QStringLiteral("SELECT SpokenFor FROM ItemLocation")) == money("60");
        if (control == QLatin1String("UpdateWeights"))
            return moneyAt(QStringLiteral("SELECT WeightExt FROM OrderItems")) == money("50");
        if (control == QLatin1String("UpdateInvoiceTotalsMnu"))
            return moneyAt(QStringLiteral("SELECT Total FROM Invoice WHERE ID = ?"), {invoice}) == money("40");
        if (control == QLatin1String("mnuUpdateInvoicePayments"))
            return moneyAt(QStringLiteral("SELECT Paid FROM Invoice WHERE ID = ?"), {invoice}) == money("25");
        return false;
    }
};

// Grants by permission name through INSERT ... SELECT. A name with no row in Permission matches
// nothing, so nothing is inserted.
void grant(int userId, const QString& permission)
{
    db::execute(QStringLiteral("INSERT INTO UserPermission (UserID, PermissionID) SELECT ?, ID FROM Permission WHERE Name = ?"),
                {userId, permission});
}

} // namespace

// Covers the five maintenance commands as data-driven tests that share commandTable(). A fresh
// database and a fresh Scene are built for each data row.
class MaintenanceTest : public QObject {
    Q_OBJECT

    // The five commands: menu control, the permission the menu names, the question (empty: none).
    static void commandTable()
    {
        // An empty question means the command runs at once without asking;
        // askedFirstWhereManyRowsChange branches on this.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QString>("question");
        QTest::newRow("clear scans") << "mnuClearPrevInventoryScans" << "Inventory Adjustment"
                                     << "This will remove all previous inventory scans from the 'Holding' table. This "
                                        "cannot be undone. Are you sure you want to continue?";
        QTest::newRow("rebuild") << "RebuildInventoryNumbers" << "Rebuild Inventory Numbers"
                                 << "This will recalculate all On Order and Spoken For Numbers. This cannot be undone. "
                                    "Are you sure you want to continue?";
        QTest::newRow("weights") << "UpdateWeights" << "Update Weights And Yards On Open Orders"
                                 << "This will recalculate all Weights & Yards Per Roll for ALL Open Or Partially Shipped "
                                    "Orders. This cannot be undone. Are you sure you want to continue?";
        // The two invoice commands have no question: they run as soon as permission is granted.
        QTest::newRow("invoice totals") << "UpdateInvoiceTotalsMnu" << "Shipment Entry" << "";
        QTest::newRow("invoice payments") << "mnuUpdateInvoicePayments" << "Receive Payment" << "";
    }

private slots:
    // Registration happens once for the whole class; init() then resets the database before every
    // test function and data row.
    void initTestCase() { RegisterMaintenanceCommands(); }
    void init() { testdb::reset(); }

    void registeredUnderMenuTarget_data() { commandTable(); }
    void refusedWithoutPermission_data() { commandTable(); }
    void askedFirstWhereManyRowsChange_data() { commandTable(); }

    // The menu's target of each command runs it, with the permission the menu names.
    void registeredUnderMenuTarget()
    {
        // The data come from commandTable(), so every check below runs once for each of the five
        // commands.
        QFETCH(QString, control);
        QFETCH(QString, permission);
        const QString target = targetOf(control);
        // The control name is printed on failure, so it is clear which menu entry has no target.
        QVERIFY2(!target.isEmpty(), qPrintable(control));
        QVERIFY(commands::isRegistered(target));
        QCOMPARE(permissionOf(control), permission);

        // The scene is built after init() has reset the database, so the figures start stale for
        // every row.
        Scene scene;
        ScriptedPrompter prompter;
        testdb::loginAs(QStringLiteral("ann"), QStringLiteral("Admin"));
        // run's result must be true and the command's own figure must be repaired; both are
        // checked so a registered target that does nothing still fails.
        QVERIFY(commands::run(target));
        QVERIFY(scene.changed(control));
    }

    void refusedWithoutPermission()
    {
        QFETCH(QString, control);
        QFETCH(QString, permission);
        Scene scene;
        ScriptedPrompter prompter;
        const int user = testdb::loginAs(QStringLiteral("walt"), QStringLiteral("User"));
        // The user gets an unrelated grant, so the refusal comes from the missing permission and
        // not from having no grants at all.
        grant(user, QStringLiteral("Order Entry"));

        // The return value is not checked here; the outcome is judged by the prompter's messages
        // and the data.
        commands::run(targetOf(control));
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.lastText(), QStringLiteral("You do not have permission to view this screen."));
        QCOMPARE(prompter.lastTitle(), QStringLiteral("Invalid Permission"));
        // The refusal is a plain notice, not a question, so no scripted answer is consumed.
        QVERIFY(!prompter.messages.last().question);
        QVERIFY(!scene.changed(control));

        // Granted the named permission, a user who is not "Admin" may run it.
        grant(user, permission);
        // The recorded refusal is cleared, and every confirmation is answered yes, so commands
        // that ask still proceed.
        prompter.clear();
        prompter.defaultAnswer = true;
        commands::run(targetOf(control));
        QVERIFY(scene.changed(control));
    }

    void askedFirstWhereManyRowsChange()
    {
        QFETCH(QString, control);
        QFETCH(QString, question);
        Scene scene;
        ScriptedPrompter prompter;
        testdb::loginAs(QStringLiteral("ann"), QStringLiteral("Admin"));

        // The scripted No answers the confirmation when there is one; commands without a question
        // never read it and simply run.
        prompter.answer({false});
        commands::run(targetOf(control));
        if (question.isEmpty()) {
            QVERIFY(prompter.messages.isEmpty()); // no question, no message when done
            QVERIFY(scene.changed(control));
            return;
        }
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.last().question);
        QCOMPARE(prompter.lastText(), question);
        QCOMPARE(prompter.lastTitle(), QStringLiteral("Confirmation"));
        // No leaves the data exactly as the scene built it.
        QVERIFY(!scene.changed(control));

        prompter.clear();
        prompter.answer({true});
        commands::run(targetOf(control));
        QCOMPARE(prompter.messages.size(), 1); // the question only: nothing is said when it is done
        QVERIFY(scene.changed(control));
    }

    // A database failure is told plainly and leaves nothing of the command written.
    void failureIsTold()
    {
        Scene scene;
        ScriptedPrompter prompter;
        testdb::loginAs(QStringLiteral("ann"), QStringLiteral("Admin"));
        // Yes is scripted so the rebuild gets past its confirmation and reaches the database work.
        prompter.answer({true});
        {
            // The braces limit the TableAway object to the single run, so the checks below see the
            // database in its usual shape.
            fixture::TableAway away(QStringLiteral("RollSN"));
            commands::run(targetOf(QStringLiteral("RebuildInventoryNumbers")));
        }
        QCOMPARE(prompter.lastTitle(), QStringLiteral("Database Error"));
        QVERIFY(!scene.changed(QStringLiteral("RebuildInventoryNumbers")));
        // Scene never sets Shipped, so an empty Money() shows the failed rebuild left no partial
        // write on the order line.
        QCOMPARE(moneyAt(QStringLiteral("SELECT Shipped FROM OrderItems")), Money());
        // No override cursor may be left set after the error path.
        QVERIFY(!QApplication::overrideCursor());
    }
};

INVDESK_TEST(MaintenanceTest)

#include "tst_Maintenance.moc"
