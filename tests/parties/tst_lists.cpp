// Payment terms, ship methods, the six reference lists and customers' retained prices.

#include "Db.h"
#include "Forms.h"
#include "Grid.h"
#include "MainMod.h"
#include "PartiesFixture.h"
#include "Permissions.h"
#include "PriceHistory.h"
#include "PickList.h"
#include "ScriptedPrompter.h"
#include "ShipMethods.h"
#include "FormDriver.h"
#include "TestDb.h"
#include "Terms.h"
#include "frmCustomerPriceHistory.h"
#include "frmPickList.h"
#include "frmShipMethodEntry.h"
#include "frmTermsEntry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using namespace drive;

QStringList buttonsOf(QWidget* form)
{
    QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    QStringList captions;
    for (QPushButton* b : buttons)
        captions << b->text();
    return captions;
}

} // namespace

class ListTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with no forms open, a freshly reset database and the default login, so no
    // test sees rows, windows or a login left by another.
    void init()
    {
        forms::closeAll();
        testdb::reset();
        testdb::loginAs(QStringLiteral("ann"));
    }
    // Closes every form and lets the fixture dispose of the closed windows, so the next test's
    // forms::find cannot return a window from this one.
    void cleanup()
    {
        forms::closeAll();
        fixture::flushClosedWindows();
    }

    // ---- Payment terms

    void termsChecks_data()
    {
        // Each row feeds Terms::check one set of field texts; an empty expected message means the
        // entry passes every check.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("message");
        // A name of only blanks counts as missing, so names are trimmed before the required check.
        QTest::newRow("no name") << "  " << "30" << "0" << "0" << Terms::kRequired;
        QTest::newRow("no due days") << "Net 30" << "" << "0" << "0" << Terms::kRequired;
        QTest::newRow("due days text") << "Net 30" << "thirty" << "0" << "0" << Terms::kNotANumber;
        // Due days must be whole: "30.5" is a number, so it passes the number check but fails the
        // whole-days one.
        QTest::newRow("half a day") << "Net 30" << "30.5" << "0" << "0" << Terms::kNotWholeDays;
        QTest::newRow("discount text") << "2/10" << "30" << "10" << "two" << Terms::kNotANumber;
        QTest::newRow("discount without days") << "2/10" << "30" << "0" << "2" << Terms::kDiscountDaysRequired;
        QTest::newRow("days without discount") << "2/10" << "30" << "10" << "0" << Terms::kDiscountRequired;
        // "0.0" is read as the number zero, not as text, so ten discount days with it still lack a
        // discount.
        QTest::newRow("zero written 0.0") << "2/10" << "30" << "10" << "0.0" << Terms::kDiscountRequired;
        // Both discount fields blank is accepted as no discount at all, unlike "10" days with "0"
        // percent.
        QTest::newRow("empty discount fields") << "Net 30" << "30" << "" << "" << "";
        QTest::newRow("discount with days") << "2/10" << "30" << "10" << "2" << "";
        QTest::newRow("no discount") << "Net 30" << "30" << "0" << "0" << "";
    }
    void termsChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, due);
        QFETCH(QString, days);
        QFETCH(QString, percent);
        QFETCH(QString, message);
        // The fields go in the order name, description, due days, discount days, discount; the
        // description is left empty because no row checks it.
        QCOMPARE(Terms::check({name, QString(), due, days, percent}).text, message);
    }

    void termsSaveAndLoad()
    {
        // The leading and trailing blanks are trimmed, so this row is stored as "2% 10 Net 30".
        Terms::save({QStringLiteral(" 2% 10 Net 30 "), QStringLiteral("Early payment"), QStringLiteral("30"),
                     QStringLiteral("10"), QStringLiteral("2")});
        // A second save under the same name in other letters updates the first row instead of
        // adding one; the counts and percent change to 45 and 1.5.
        Terms::save({QStringLiteral("2% 10 NET 30"), QString(), QStringLiteral("45"), QStringLiteral("10"),
                     QStringLiteral("1.5")});
        // One row proves the name match is both trimmed and case-insensitive.
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Term")), 1);
        // The lookup ignores case too: "net" finds the row saved as "Net" and "NET".
        const auto t = Terms::load(QStringLiteral("2% 10 net 30"));
        QVERIFY(t);
        // The stored name keeps the casing of the first save, and the empty description of the
        // second save did not replace "Early payment".
        QCOMPARE(t->name, QStringLiteral("2% 10 Net 30"));
        QCOMPARE(t->description, QStringLiteral("Early payment"));
        QCOMPARE(t->dueDays, QStringLiteral("45"));
        QCOMPARE(t->discountDays, QStringLiteral("10"));
        QCOMPARE(t->discount, QStringLiteral("1.5"));
        Terms::save({QStringLiteral("COD"), QString(), QStringLiteral("0"), QString(), QString()});
        // fixture::count reads the first column as a number here, so this checks that the blank
        // discount days of the COD term come back as 0.
        QCOMPARE(fixture::count(QStringLiteral("SELECT DiscountDays FROM Term WHERE Name = 'COD'")), 0);
        QCOMPARE(fixture::value(QStringLiteral("SELECT Discount FROM Term WHERE Name = 'COD'")).toDouble(), 0.0);
    }

    void termsScreen()
    {
        ScriptedPrompter p;
        auto* f = forms::open<frmTermsEntry>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Terms Entry/Edit"));
        auto* name = child<QComboBox>(f, "cmbName");
        auto* due = child<QLineEdit>(f, "txtDueDays");
        // The due-days box of a fresh form starts at "0", not empty.
        QCOMPARE(due->text(), QStringLiteral("0"));
        // The apostrophe is refused as it is typed: the keystroke is dropped from the name and a
        // message explains why.
        QTest::keyClicks(name->lineEdit(), QStringLiteral("Net'"));
        QCOMPARE(name->currentText(), QStringLiteral("Net"));
        QCOMPARE(p.lastText(), QStringLiteral("You cannot use apostrophe in term names"));
        QTest::keyClicks(name->lineEdit(), QStringLiteral(" 30"));

        // Enter while a number box holds a non-number: refused at the save, nothing written.
        QApplication::setActiveWindow(f);
        due->setFocus();
        due->setText(QStringLiteral("thirty"));
        p.clear();
        // Enter in a field triggers the save, which checks the numbers first and shows
        // Terms::kNotANumber under the "Invalid Entry" title.
        QTest::keyClick(due, Qt::Key_Return);
        QCOMPARE(p.lastText(), Terms::kNotANumber);
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Entry"));
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Term")), 0);

        // Leaving the box turns a non-number into "0".
        child<QLineEdit>(f, "txtDiscountDays")->setFocus();
        // Moving focus out of the due-days box replaced "thirty" with "0" before any save.
        QCOMPARE(due->text(), QStringLiteral("0"));
        due->setText(QStringLiteral("30"));
        child<QPlainTextEdit>(f, "txtDescription")->setPlainText(QStringLiteral("Thirty days"));
        p.clear();
        // With a valid name, due days and description, Enter saves the term and closes the form.
        QTest::keyClick(due, Qt::Key_Return);
        QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
        QCOMPARE(fixture::count(QStringLiteral("SELECT DueDays FROM Term WHERE Name = 'Net 30'")), 30);
        // The closed form is disposed of first, so forms::find shows it is really gone and not
        // just hidden.
        fixture::flushClosedWindows();
        QVERIFY(!forms::find<frmTermsEntry>());

        // Reopened, picking the term shows it.
        f = forms::open<frmTermsEntry>();
        name = child<QComboBox>(f, "cmbName");
        // Choosing an existing name from the list loads its stored fields into the boxes.
        name->setCurrentIndex(name->findText(QStringLiteral("Net 30")));
        QCOMPARE(child<QLineEdit>(f, "txtDueDays")->text(), QStringLiteral("30"));
        QCOMPARE(child<QPlainTextEdit>(f, "txtDescription")->toPlainText(), QStringLiteral("Thirty days"));
    }

    // ---- Ship methods

    void shipMethodRenameReachesOrdersAndShipments()
    {
        // Two methods, one order for each, and a shipment on the first, so a rename can be traced
        // into every table that holds the name.
        db::execute(QStringLiteral("INSERT INTO ShipMethod (Name) VALUES ('Truck')"));
        db::execute(QStringLiteral("INSERT INTO ShipMethod (Name) VALUES ('UPS')"));
        db::execute(QStringLiteral("INSERT INTO Orders (OrderNumber, ShipMethod) VALUES ('1', 'Truck')"));
        db::execute(QStringLiteral("INSERT INTO Orders (OrderNumber, ShipMethod) VALUES ('2', 'UPS')"));
        db::execute(QStringLiteral("INSERT INTO Shipment (ShipMethod) VALUES ('Truck')"));

        // save(old, new) trims the new name and renames the old one, here "Truck" becoming
        // "Freight Truck" in ShipMethod, Orders and Shipment.
        ShipMethods::save(QStringLiteral("Truck"), QStringLiteral("  Freight Truck "));
        QCOMPARE(ShipMethods::names(), (QStringList{"Freight Truck", "UPS"}));
        QCOMPARE(fixture::value(QStringLiteral("SELECT ShipMethod FROM Orders WHERE OrderNumber = '1'")),
                 QStringLiteral("Freight Truck"));
        QCOMPARE(fixture::value(QStringLiteral("SELECT ShipMethod FROM Shipment")), QStringLiteral("Freight Truck"));

        // The name match for the carried rename is exact, so a change of case alone still updates
        // the order.
        ShipMethods::save(QStringLiteral("UPS"), QStringLiteral("ups")); // a change of case is carried too
        QCOMPARE(fixture::value(QStringLiteral("SELECT ShipMethod FROM Orders WHERE OrderNumber = '2'")),
                 QStringLiteral("ups"));

        // An empty old name means a new entry; no duplicate check is made, so the same name saved
        // twice leaves two rows.
        ShipMethods::save(QString(), QStringLiteral("Air"));
        ShipMethods::save(QString(), QStringLiteral("Air")); // no entry chosen: added again, as always
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM ShipMethod WHERE Name = 'Air'")), 2);

        // One transaction: a failing shipment update leaves the method and the orders as they were.
        {
            // While this guard is alive the Shipment table is out of the way, so the shipment step
            // inside save and remove fails with db::DbError.
            fixture::TableAway away(QStringLiteral("Shipment"));
            QVERIFY_THROWS_EXCEPTION(db::DbError, ShipMethods::save(QStringLiteral("ups"), QStringLiteral("Parcel")));
            QVERIFY_THROWS_EXCEPTION(db::DbError, ShipMethods::remove(QStringLiteral("ups")));
        }
        // Because the rename runs in one transaction, the order still carries "ups" and the method
        // list still holds it after the failed calls.
        QCOMPARE(fixture::value(QStringLiteral("SELECT ShipMethod FROM Orders WHERE OrderNumber = '2'")),
                 QStringLiteral("ups"));
        QVERIFY(ShipMethods::names().contains(QStringLiteral("ups")));

        // A second shipment on "Freight Truck", so remove must clear every shipment that uses the
        // name, not just the first one.
        db::execute(QStringLiteral("INSERT INTO Shipment (ShipMethod) VALUES ('Freight Truck')"));
        ShipMethods::remove(QStringLiteral("Freight Truck"));
        QVERIFY(!ShipMethods::names().contains(QStringLiteral("Freight Truck")));
        // Removing a method blanks its name on the orders and shipments that used it instead of
        // deleting those rows.
        QCOMPARE(fixture::value(QStringLiteral("SELECT ShipMethod FROM Orders WHERE OrderNumber = '1'")), QString());
        QCOMPARE(fixture::value(QStringLiteral("SELECT ShipMethod FROM Shipment")), QString());
    }

    void shipMethodScreen()
    {
        ScriptedPrompter p;
        db::execute(QStringLiteral("INSERT INTO ShipMethod (Name) VALUES ('Truck')"));
        auto* f = forms::open<frmShipMethodEntry>();
        // The title is compared exactly, including its double space.
        QCOMPARE(f->windowTitle(), QStringLiteral("Shipping Method  Entry"));
        // buttonsOf gives the captions in left-to-right screen order, so this checks the visible
        // layout.
        QCOMPARE(buttonsOf(f), (QStringList{"New", "Delete", "Save", "Exit"}));
        auto* list = child<QComboBox>(f, "cmbName");
        auto* name = child<QLineEdit>(f, "txtName");
        // Choosing a list entry copies its name into the text box, where it can be edited for a
        // rename.
        list->setCurrentIndex(0);
        QCOMPARE(name->text(), QStringLiteral("Truck"));
        // Enter in the name box acts as the New button: the list selection is dropped and the box
        // is cleared.
        QTest::keyClick(name, Qt::Key_Return); // Enter presses New
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(name->text(), QString());

        // A name of only blanks counts as missing and is refused with a message.
        name->setText(QStringLiteral("   "));
        child<QPushButton>(f, "btnSave")->click();
        QCOMPARE(p.lastText(), QStringLiteral("Shipping Name is Required."));
        // Saved with nothing chosen in the list, this adds a new method; the blanks are trimmed
        // and the apostrophe is accepted here, unlike in term names.
        name->setText(QStringLiteral(" O'Hare Courier "));
        p.clear();
        child<QPushButton>(f, "btnSave")->click();
        QVERIFY(p.messages.isEmpty());
        QCOMPARE(list->count(), 2);
        QVERIFY(list->findText(QStringLiteral("O'Hare Courier")) >= 0);

        // With no list entry chosen, Delete returns before asking anything.
        child<QPushButton>(f, "btnDelete")->click(); // nothing chosen: nothing asked
        QVERIFY(p.messages.isEmpty());
        list->setCurrentIndex(list->findText(QStringLiteral("Truck")));
        // The prompter answers yes to the next confirmation, so the delete goes ahead.
        p.answer({true});
        child<QPushButton>(f, "btnDelete")->click();
        QCOMPARE(p.lastText(), ShipMethods::kDeleteConfirm);
        QCOMPARE(list->count(), 1);
        QCOMPARE(name->text(), QStringLiteral("Truck")); // the deleted name stays in the box
    }

    // ---- Reference lists

    void referenceListScreens_data()
    {
        // All six screens are frmPickList forms opened by class name; they differ in title, combo
        // box name and button order.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("zones") << "frmZoneEntry" << "Shipping Zone  Entry" << "cmbName" << QStringList{"Save", "Exit"};
        QTest::newRow("territories") << "frmTerritoryEntry" << "Territory  Entry" << "cmbName" << QStringList{"Save", "Exit"};
        QTest::newRow("states") << "frmStateEntry" << "State Entry" << "cmbState" << QStringList{"Save", "Exit"};
        QTest::newRow("payment methods") << "frmPaymentMethodEntry" << "Payment Method  Entry" << "cmbName"
                                         << QStringList{"Save", "Delete", "Exit"};
        QTest::newRow("customer types") << "frmCustomerTypeEntry" << "Customer Type Entry" << "cmbCategory"
                                        << QStringList{"Delete", "Save", "Exit"};
        QTest::newRow("order types") << "frmOrderTypeEntry" << "Order Type Entry" << "cmbCategory"
                                     << QStringList{"Delete", "Save", "Exit"};
    }
    void referenceListScreens()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, box);
        QFETCH(QStringList, buttons);
        ScriptedPrompter p;
        // forms::open with a name returns a plain widget, so qobject_cast both converts it and
        // checks that the form is a frmPickList.
        auto* f = qobject_cast<frmPickList*>(forms::open(form));
        QVERIFY(f);
        // The form is resized to its size hint before buttonsOf reads the buttons' x positions.
        f->adjustSize();
        QCOMPARE(f->windowTitle(), caption);
        QCOMPARE(buttonsOf(f), buttons);
        // The temporary QByteArray from toLatin1 lives until the end of this statement, long
        // enough for child to use its characters.
        auto* combo = child<QComboBox>(f, box.toLatin1().constData());
        const int before = combo->count();

        // Typed with blanks around it, stored trimmed; saved again in other letters, not added twice.
        combo->setEditText(QStringLiteral("  North  "));
        // Save trims the typed text, adds it to the list and clears the edit text.
        f->btnSave_Click();
        QCOMPARE(combo->count(), before + 1);
        QCOMPARE(combo->currentText(), QString());
        // Saving the same name in other letters matches the existing entry without regard to case,
        // so the count stays at before + 1 and the first casing stays.
        combo->setEditText(QStringLiteral("NORTH"));
        f->btnSave_Click();
        QCOMPARE(combo->count(), before + 1);
        QVERIFY(combo->findText(QStringLiteral("North"), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0);
        QVERIFY(p.messages.isEmpty());

        // Blank text is refused with the text kept in the screen's list description, under the
        // "Required Fields" title.
        combo->setEditText(QStringLiteral("   "));
        f->btnSave_Click();
        QCOMPARE(p.lastText(), QString::fromLatin1(f->list().required));
        QCOMPARE(p.lastTitle(), QStringLiteral("Required Fields"));

        // Save on Enter only where Save is the default button.
        p.clear();
        combo->setEditText(QStringLiteral("South"));
        // Whether Enter saves depends on the screen: "South" is in the list after Enter only where
        // list().saveOnEnter is set, and either way no message appears.
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(combo->findText(QStringLiteral("South")) >= 0, f->list().saveOnEnter);
        QVERIFY2(p.messages.isEmpty(), qPrintable(p.texts().join('|')));
    }

    void stateNamesAreTwentyCharactersAtMost()
    {
        ScriptedPrompter p;
        auto* f = qobject_cast<frmPickList*>(forms::open(QStringLiteral("frmStateEntry")));
        auto* combo = child<QComboBox>(f, "cmbState");
        // One character over the limit: 21 characters are refused with a message and nothing is
        // stored.
        combo->setEditText(QString(21, QLatin1Char('X')));
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(p.lastText(), QStringLiteral("State Name cannot be longer than 20 characters. Please Re-Enter."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid State Name"));
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM State WHERE State = ?"), {QString(21, 'X')}), 0);
        // Exactly 20 characters is the largest name accepted, and Enter saves it.
        combo->setEditText(QString(20, QLatin1Char('X')));
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM State WHERE State = ?"), {QString(20, 'X')}), 1);
    }

    void guardedDeletesListTheRecordsInTheWay()
    {
        ScriptedPrompter p;
        // "Retail" will be in use by customers and "Spare" by none, so both outcomes of a guarded
        // delete can be seen.
        db::execute(QStringLiteral("INSERT INTO CustomerType (Name) VALUES ('Retail')"));
        db::execute(QStringLiteral("INSERT INTO CustomerType (Name) VALUES ('Spare')"));
        db::execute(QStringLiteral("INSERT INTO Zone (Name) VALUES ('East')"));
        fixture::customer(QStringLiteral("Zeta"));
        fixture::customer(QStringLiteral("Alpha"));
        // The first order names the type before the OrderType row exists and the second uses other
        // letters, yet both block the delete below.
        const int first = static_cast<int>(db::insert(QStringLiteral("INSERT INTO Orders (OrderNumber, OrderType) VALUES ('A', 'Bulk')")));
        db::execute(QStringLiteral("INSERT INTO OrderType (Name) VALUES ('Bulk')"));
        const int second = static_cast<int>(db::insert(QStringLiteral("INSERT INTO Orders (OrderNumber, OrderType) VALUES ('B', 'bulk')")));

        auto* types = qobject_cast<frmPickList*>(forms::open(QStringLiteral("frmCustomerTypeEntry")));
        auto* box = child<QComboBox>(types, "cmbCategory");
        box->setEditText(QStringLiteral("Retail"));
        p.answer({true});
        // The confirmation comes first; once it is answered yes, the customers that use the
        // category are checked.
        types->btnDelete_Click();
        QCOMPARE(p.messages.at(0).text, QStringLiteral("Are you sure you want to delete the selected category?"));
        // The blocking customers are listed in name order, each followed by CR LF, so "Alpha"
        // comes before "Zeta" although it was created second.
        QCOMPARE(p.lastText(), QStringLiteral("The category cannot be deleted because it is assigned to the following "
                                              "customers:\r\nAlpha\r\nZeta\r\n"));
        QCOMPARE(p.lastTitle(), QString());
        // A blocked delete keeps the entry in the box and the row in the table.
        QCOMPARE(box->currentText(), QStringLiteral("Retail"));
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerType")), 2);
        box->setEditText(QStringLiteral("Spare"));
        types->btnDelete_Click();
        // "Spare" has no customers, so its delete goes through and one category remains.
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerType")), 1);

        auto* orderTypes = qobject_cast<frmPickList*>(forms::open(QStringLiteral("frmOrderTypeEntry")));
        child<QComboBox>(orderTypes, "cmbCategory")->setEditText(QStringLiteral("Bulk"));
        orderTypes->btnDelete_Click();
        // The blocking orders are listed by the ids db::insert returned, matched without regard to
        // case ("Bulk" and "bulk").
        QCOMPARE(p.lastText(), QStringLiteral("The Order Type cannot be deleted because it is assigned to the following "
                                              "Orders:\r\n%1\r\n%2\r\n").arg(first).arg(second));

        // Without the permission: an empty box does nothing; a value is refused with the screen's text.
        testdb::loginAs(QStringLiteral("una"), QStringLiteral("User"));
        p.clear();
        child<QComboBox>(orderTypes, "cmbCategory")->setEditText(QString());
        orderTypes->btnDelete_Click();
        // On this screen an empty box returns before the permission is checked, so no message
        // appears.
        QVERIFY(p.messages.isEmpty());
        child<QComboBox>(orderTypes, "cmbCategory")->setEditText(QStringLiteral("Bulk"));
        orderTypes->btnDelete_Click();
        // A value in the box meets the permission check, which refuses with refusal::kDelete under
        // refusal::kTitle.
        QCOMPARE(p.lastText(), refusal::kDelete);
        QCOMPARE(p.lastTitle(), refusal::kTitle);
    }

    void paymentMethodDeleteIsUnguarded()
    {
        ScriptedPrompter p;
        db::execute(QStringLiteral("INSERT INTO PaymentType (PaymentType) VALUES ('Check')"));
        // A down payment uses "Check", yet the payment-method delete does not look at it.
        db::execute(QStringLiteral("INSERT INTO SODownPayment (PaymentMethod) VALUES ('Check')"));
        testdb::loginAs(QStringLiteral("una"), QStringLiteral("User"));
        auto* f = qobject_cast<frmPickList*>(forms::open(QStringLiteral("frmPaymentMethodEntry")));
        // On this screen the permission is checked before the box, so even an empty box gives
        // refusal::kSave, not the delete refusal.
        f->btnDelete_Click(); // empty box: the permission is asked first
        QCOMPARE(p.lastText(), refusal::kSave);
        // Once the permission is granted, the same empty box reaches the required-name check.
        fixture::grant(QStringLiteral("Paymentmethod Entry"));
        f->btnDelete_Click();
        QCOMPARE(p.lastText(), QStringLiteral("Payment Name is Required."));
        child<QComboBox>(f, "cmbName")->setEditText(QStringLiteral("Check"));
        p.answer({true});
        f->btnDelete_Click();
        QCOMPARE(p.lastText(), QStringLiteral("Are you sure you want to delete this Payment Method?"));
        // The method is gone while the down payment still names it, because this delete has no
        // guard.
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM PaymentType")), 0);
        QCOMPARE(fixture::value(QStringLiteral("SELECT PaymentMethod FROM SODownPayment")), QStringLiteral("Check"));
    }

    // ---- Customer price history

    void priceHistoryKeepsEveryLineThroughASave()
    {
        fixture::customer(QStringLiteral("Acme"));
        // Red gets item prices 10 and 8; Blue has no warehouse price and an FOB price of 6.5.
        const int red = fixture::item(QStringLiteral("Red"), QStringLiteral("10"), QStringLiteral("8"));
        const int blue = fixture::item(QStringLiteral("Blue"), QVariant(), QStringLiteral("6.5"));
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, WarehousePrice, FOBPrice) "
                                   "VALUES ('Acme', ?, 9.5, NULL)"), {red});
        // Item 9999 does not exist, so this line has no matching item record.
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, WarehousePrice, FOBPrice) "
                                   "VALUES ('Acme', 9999, 4, 3)")); // its item was deleted since
        // A row for another customer, which neither load nor save for this customer may touch.
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, WarehousePrice) "
                                   "VALUES ('Other', ?, 1)"), {red});

        // load returns only this customer's lines, including the one whose item is missing.
        auto lines = PriceHistory::load(QStringLiteral("Acme"));
        QCOMPARE(lines.size(), size_t(2));
        // A line with no item record comes back with an empty name but keeps its item id as text.
        const auto orphan = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.name.isEmpty(); });
        QVERIFY(orphan != lines.end());
        QCOMPARE(orphan->itemId, QStringLiteral("9999"));
        const auto redLine = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.name == "Red"; });
        // A customer price stored as NULL comes back as an empty string, and the item's own prices
        // are read from the item record.
        QCOMPARE(redLine->customerWarehousePrice, QStringLiteral("9.5"));
        QCOMPARE(redLine->customerFOBPrice, QString());
        QCOMPARE(redLine->itemWarehousePrice, QStringLiteral("10"));

        // newLine starts a line with the item's own prices: Blue's missing warehouse price gives
        // an empty string and its FOB price gives "6.5".
        lines.push_back(*PriceHistory::newLine(QStringLiteral("Blue")));
        QCOMPARE(lines.back().customerWarehousePrice, QString());
        QCOMPARE(lines.back().customerFOBPrice, QStringLiteral("6.5"));
        // Any fixed time works here; the check below compares the earliest Modified stamp with it.
        const QDateTime when(QDate(2024, 3, 1), QTime(9, 30));
        // save replaces the customer's stored lines with these three and stamps every row with the
        // given time.
        PriceHistory::save(QStringLiteral("Acme"), lines, when);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory WHERE Customer = 'Acme'")), 3);
        // The empty FOB price from load is written back as NULL, not as zero, so exactly one row
        // has a NULL FOB price.
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory WHERE Customer = 'Acme' "
                                               "AND FOBPrice IS NULL")), 1);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory WHERE ItemID = ?"), {blue}), 1);
        QCOMPARE(db::toDateTime(db::scalar(QStringLiteral("SELECT MIN(Modified) FROM CustomerPriceHistory "
                                                          "WHERE Customer = 'Acme'"))), when);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory WHERE Customer = 'Other'")), 1);

        // One transaction: a failing row leaves the stored list as it was.
        lines.push_back(lines.front()); // the same item twice breaks the one-row-per-item rule
        // The duplicate makes the save throw, and because the save runs in one transaction the
        // three stored rows stay as they were.
        QVERIFY_THROWS_EXCEPTION(db::DbError, PriceHistory::save(QStringLiteral("Acme"), lines, when));
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory WHERE Customer = 'Acme'")), 3);

        // Saving an empty list deletes every stored line of the customer.
        PriceHistory::save(QStringLiteral("Acme"), {}, when);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory WHERE Customer = 'Acme'")), 0);
    }

    void priceHistoryScreen()
    {
        ScriptedPrompter p;
        fixture::customer(QStringLiteral("Acme"));
        // Every customer is marked as retaining item prices before the form loads its customer
        // list.
        db::execute(QStringLiteral("UPDATE Customer SET RetainItemPrice = 1"));
        fixture::item(QStringLiteral("Red"), QStringLiteral("10"), QStringLiteral("8"));
        fixture::item(QStringLiteral("Blue"), QStringLiteral("12"), QStringLiteral("9"));
        auto* f = forms::open<frmCustomerPriceHistory>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Customer Price History"));
        auto* customer = child<QComboBox>(f, "cmbCustomer");
        auto* item = child<QComboBox>(f, "cmbItem");
        auto* grid = child<Grid>(f, "vsfgItems");

        // With no customer and no lines, Save shows the required message and writes nothing.
        child<QPushButton>(f, "btnSave")->click();
        QCOMPARE(p.lastText(), QStringLiteral("Customr Name and one or more items are required."));
        child<QPushButton>(f, "btnAdd")->click(); // nothing chosen: nothing happens
        // Add with no item chosen shows no message, so the message count is still one.
        QCOMPARE(p.messages.size(), 1);

        // Choosing a customer builds the eight-column grid.
        customer->setCurrentIndex(customer->findText(QStringLiteral("Acme")));
        QCOMPARE(grid->columnCount(), 8);
        QCOMPARE(grid->headings().at(3), QStringLiteral("Cust. FOB Price"));
        item->setCurrentIndex(item->findText(QStringLiteral("Red")));
        child<QPushButton>(f, "btnAdd")->click();
        QCOMPARE(grid->rowCount(), 1);
        // The new row shows 10, Red's item warehouse price, in the first customer price column,
        // and the item box is cleared for the next pick.
        QCOMPARE(grid->text(0, 3), QStringLiteral("10"));
        QCOMPARE(item->currentIndex(), -1);
        item->setCurrentIndex(item->findText(QStringLiteral("Red")));
        child<QPushButton>(f, "btnAdd")->click();
        // An item already in the grid is refused under the "Item Already Exists" title.
        QCOMPARE(p.lastTitle(), QStringLiteral("Item Already Exists"));
        item->setCurrentIndex(item->findText(QStringLiteral("Blue")));
        child<QPushButton>(f, "btnAdd")->click();
        QCOMPARE(grid->rowCount(), 2);

        // Only the customer's two prices can be edited; a non-number becomes 0.
        QVERIFY(grid->model()->flags(grid->model()->index(0, 3)) & Qt::ItemIsEditable);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 5)) & Qt::ItemIsEditable));
        // Column 4 is the other customer price column; the text "cheap" is stored as 0.
        grid->model()->setData(grid->model()->index(0, 4), QStringLiteral("cheap"), Qt::EditRole);
        QCOMPARE(grid->text(0, 4), QStringLiteral("0"));
        grid->model()->setData(grid->model()->index(0, 3), QStringLiteral("9.75"), Qt::EditRole);
        // The value is kept as the number 9.75 but shown as currency.
        QCOMPARE(grid->model()->data(grid->model()->index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("$9.75"));

        // The first confirmation is answered no and the second yes, so the first Delete leaves
        // both rows.
        p.answer({false, true});
        grid->selectRow(1);
        child<QPushButton>(f, "btnDelete")->click();
        QCOMPARE(grid->rowCount(), 2);
        child<QPushButton>(f, "btnDelete")->click();
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(p.lastText(), QStringLiteral("Are you sure you want to delete the selected Item?"));

        // The save writes one row, the edited Red line with column 3 as WarehousePrice 9.75 and
        // column 4 as FOBPrice 0, then resets the form, dropping the customer and every grid
        // column.
        child<QPushButton>(f, "btnSave")->click();
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory")), 1);
        QCOMPARE(fixture::value(QStringLiteral("SELECT WarehousePrice FROM CustomerPriceHistory")).toDouble(), 9.75);
        QCOMPARE(fixture::value(QStringLiteral("SELECT FOBPrice FROM CustomerPriceHistory")).toDouble(), 0.0);
        QCOMPARE(customer->currentIndex(), -1);
        QCOMPARE(grid->columnCount(), 0);

        // Without "Item Entry" the save is refused.
        testdb::loginAs(QStringLiteral("una"), QStringLiteral("User"));
        // A customer is chosen again, so the refusal can only come from the permission check.
        customer->setCurrentIndex(0);
        child<QPushButton>(f, "btnSave")->click();
        QCOMPARE(p.lastText(), refusal::kSave);
    }
};

INVDESK_TEST(ListTest)

#include "tst_lists.moc"
