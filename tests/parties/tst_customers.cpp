// The customer master: the save and load rules, and the customer screen driven as a user drives it.

#include "ApostropheGuard.h"
#include "CustomerRecord.h"
#include "CustomerSave.h"
#include "Db.h"
#include "Forms.h"
#include "MainMod.h"
#include "PartiesFixture.h"
#include "Permissions.h"
#include "ScriptedPrompter.h"
#include "TestCallers.h"
#include "FormDriver.h"
#include "TestDb.h"
#include "frmCustomerEntry.h"
#include "frmCustomerNameChange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using namespace drive;

// The name and the bill-to name carry surrounding spaces to exercise trimming, and the credit
// limit carries "$" and thousands separators; every required field is filled, so a test only has
// to change the field it is about.
CustomerRecord acme(int rep)
{
    CustomerRecord c;
    c.name = QStringLiteral("  Acme Fabrics  ");
    c.address1 = QStringLiteral("1 Mill Road");
    c.address2 = QStringLiteral("Suite 5");
    c.city = QStringLiteral("Albany");
    c.state = QStringLiteral("NY");
    c.zip = QStringLiteral("12207");
    c.contact = QStringLiteral("Jo Weaver");
    c.phone = QStringLiteral("518-555-0100");
    c.fax = QStringLiteral("518-555-0101");
    c.email = QStringLiteral("jo@acme.test");
    c.taxId = QStringLiteral("11-2233");
    c.taxRate = QStringLiteral("8.25");
    c.discount = QStringLiteral("2");
    c.terms = QStringLiteral("Net 30");
    c.salesRep = rep;
    c.freightRate = QStringLiteral("125.5");
    c.freightAcct = QStringLiteral("FX-1");
    c.memo = QStringLiteral("Call first");
    c.memo2 = QStringLiteral("Dock 4");
    c.zone = QStringLiteral("East");
    c.retainPrice = true;
    c.customerType = QStringLiteral("Retail");
    c.creditLimit = QStringLiteral("$5,000.00");
    c.notes = QStringLiteral("Pays by check.\nPrefers mornings.");
    c.bill = {QStringLiteral("  Acme Accounts "), QStringLiteral("PO Box 9"), QString(), QStringLiteral("Albany"),
              QStringLiteral("NY"), QStringLiteral("12201"), QStringLiteral("Pat Ledger"), QStringLiteral("518-555-0102"),
              QString()};
    c.ship = {QStringLiteral("Acme Warehouse"), QStringLiteral("9 Dock St"), QString(), QStringLiteral("Troy"),
              QStringLiteral("NY"), QStringLiteral("12180"), QStringLiteral("Lee Forklift"), QString(), QString()};
    return c;
}

} // namespace

class CustomerTest : public fixture::PartiesTest {
    Q_OBJECT

private slots:
    void saveThenLoadGivesBackWhatWasEntered()
    {
        // The save trims the name: "  Acme Fabrics  " comes back as "Acme Fabrics".
        const CustomerSave::Result r = CustomerSave::save(acme(rep));
        QVERIFY(r.created);
        QCOMPARE(r.name, QStringLiteral("Acme Fabrics"));

        // The test expects the lookup to ignore case and a trailing space.
        const auto c = customers::load(QStringLiteral("acme fabrics "));
        QVERIFY(c.has_value());
        QCOMPARE(c->name, QStringLiteral("Acme Fabrics"));
        QCOMPARE(c->address2, QStringLiteral("Suite 5"));
        QCOMPARE(c->taxRate, QStringLiteral("8.25"));
        QCOMPARE(c->discount, QStringLiteral("2"));
        QCOMPARE(c->freightRate, QStringLiteral("125.5"));
        // The credit limit entered as "$5,000.00" is expected back as plain "5000".
        QCOMPARE(c->creditLimit, QStringLiteral("5000"));
        QCOMPARE(c->salesRep.toInt(), rep);
        QCOMPARE(c->salesRepName, QStringLiteral("Sam Rep"));
        QVERIFY(c->retainPrice);
        QVERIFY(!c->inactive);
        QCOMPARE(c->notes, QStringLiteral("Pays by check.\nPrefers mornings."));
        QCOMPARE(c->bill.name, QStringLiteral("Acme Accounts"));
        QCOMPARE(c->bill.contact, QStringLiteral("Pat Ledger"));
        QCOMPARE(c->ship.city, QStringLiteral("Troy"));
        QCOMPARE(fixture::value(QStringLiteral("SELECT EnteredBy FROM Customer")), QStringLiteral("ann"));
        const QDateTime entered = db::toDateTime(db::scalar(QStringLiteral("SELECT DateEntered FROM Customer")));
        QVERIFY(entered.isValid());

        // A later save by another user keeps the entry date and the name, and names the last user.
        testdb::loginAs(QStringLiteral("bob"));
        // Reusing the record with only its ID set is what makes this an update and not a second
        // customer.
        CustomerRecord again = acme(rep);
        again.id = r.id; // saved as loaded, by its ID
        // The name differs only in case, and the test expects the stored name to stay unchanged
        // while City changes.
        again.name = QStringLiteral("ACME FABRICS");
        again.city = QStringLiteral("Troy");
        QVERIFY(!CustomerSave::save(again).created);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Customer")), 1);
        QCOMPARE(fixture::value(QStringLiteral("SELECT Name FROM Customer")), QStringLiteral("Acme Fabrics"));
        QCOMPARE(fixture::value(QStringLiteral("SELECT City FROM Customer")), QStringLiteral("Troy"));
        QCOMPARE(fixture::value(QStringLiteral("SELECT EnteredBy FROM Customer")), QStringLiteral("bob"));
        // EnteredBy follows the latest user, while DateEntered keeps the value from the first
        // save.
        QCOMPARE(db::toDateTime(db::scalar(QStringLiteral("SELECT DateEntered FROM Customer"))), entered);
    }

    // The emptied fields split three ways: address2, tax rate and bill-to contact keep their
    // stored values; memo, memo2 and freight account are cleared; credit limit and freight rate
    // are stored as zero.
    void emptiedBoxesKeepOrClearTheirColumns()
    {
        const int id = CustomerSave::save(acme(rep)).id;
        CustomerRecord c = acme(rep);
        c.id = id;
        c.address2.clear();
        c.memo.clear();
        c.freightAcct.clear();
        c.memo2.clear();
        c.creditLimit.clear();
        c.freightRate.clear();
        c.taxRate.clear();
        c.bill.contact.clear();
        CustomerSave::save(c);
        const auto stored = customers::load(QStringLiteral("Acme Fabrics"));
        QCOMPARE(stored->address2, QStringLiteral("Suite 5"));
        QCOMPARE(stored->taxRate, QStringLiteral("8.25"));
        QCOMPARE(stored->bill.contact, QStringLiteral("Pat Ledger"));
        QCOMPARE(stored->memo, QString());
        QCOMPARE(stored->memo2, QString());
        QCOMPARE(stored->freightAcct, QString());
        QCOMPARE(stored->creditLimit, QStringLiteral("0"));
        QCOMPARE(stored->freightRate, QStringLiteral("0"));
    }

    // With sameBill set, the bill-to block is copied from the main fields at the time of saving:
    // the trimmed name, the new address1, zip 12207 and contact Jo Weaver, while the ship-to block
    // is left as saved.
    void sameAsAboveStoresTheMainBlockAtTheSave()
    {
        const int id = CustomerSave::save(acme(rep)).id;
        CustomerRecord c = acme(rep);
        c.id = id;
        c.sameBill = true;
        c.address1 = QStringLiteral("2 New Street");
        c.address2.clear(); // an empty main field leaves the bill-to column as stored
        CustomerSave::save(c);
        const auto stored = customers::load(QStringLiteral("Acme Fabrics"));
        QCOMPARE(stored->bill.name, QStringLiteral("Acme Fabrics"));
        QCOMPARE(stored->bill.address1, QStringLiteral("2 New Street"));
        QCOMPARE(stored->bill.zip, QStringLiteral("12207"));
        QCOMPARE(stored->bill.contact, QStringLiteral("Jo Weaver"));
        QCOMPARE(stored->ship.name, QStringLiteral("Acme Warehouse"));
    }

    // An empty message means check must pass; control names the widget the failure points at,
    // empty for required-field failures.
    void requiredAndNumberChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("control");
        const QString required = CustomerSave::kRequired;
        const QString number = CustomerSave::kNotANumber;
        QTest::newRow("empty name") << "name" << "" << required << "";
        QTest::newRow("blank name") << "name" << "   " << required << "";
        QTest::newRow("no type") << "type" << "" << required << "";
        QTest::newRow("no zone") << "zone" << "" << required << "";
        QTest::newRow("no terms") << "terms" << "" << required << "";
        QTest::newRow("no state") << "state" << "" << required << "";
        QTest::newRow("no rep") << "rep" << "" << required << "";
        QTest::newRow("tax text") << "tax" << "abc" << number << "txtTaxRate";
        QTest::newRow("discount two points") << "discount" << "1.2.3" << number << "txtDiscount";
        QTest::newRow("credit text") << "credit" << "abc" << number << "txtCreditLimit";
        QTest::newRow("rate with letters") << "rate" << "12abc" << number << "txtFreightRate";
        // Currency separators, an empty credit limit and a negative tax rate all pass the number
        // check.
        QTest::newRow("credit with separators") << "credit" << "$1,200.50" << "" << "";
        QTest::newRow("empty credit") << "credit" << "" << "" << "";
        QTest::newRow("negative tax") << "tax" << "-1" << "" << "";
        // Beyond what the columns hold: refused, never wrapped to another amount.
        QTest::newRow("credit of 15 digits") << "credit" << "100000000000000" << number << "txtCreditLimit";
        QTest::newRow("rate of 20 digits") << "rate" << "12345678901234567890" << number << "txtFreightRate";
        QTest::newRow("credit of 14 digits") << "credit" << "99999999999999.99" << "" << "";
    }
    // Each row changes only its own field of an otherwise valid record; the "rep" row ignores its
    // value and clears salesRep to an invalid QVariant.
    void requiredAndNumberChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, control);
        CustomerRecord c = acme(rep);
        if (field == "name") c.name = value;
        if (field == "type") c.customerType = value;
        if (field == "zone") c.zone = value;
        if (field == "terms") c.terms = value;
        if (field == "state") c.state = value;
        if (field == "rep") c.salesRep = QVariant();
        if (field == "tax") c.taxRate = value;
        if (field == "discount") c.discount = value;
        if (field == "credit") c.creditLimit = value;
        if (field == "rate") c.freightRate = value;
        const Outcome p = CustomerSave::check(c);
        QCOMPARE(p.ok, message.isEmpty());
        QCOMPARE(p.text, message);
        QCOMPARE(p.field, control);
        if (!message.isEmpty())
            QCOMPARE(p.title, message == CustomerSave::kRequired ? QStringLiteral("Required Fields")
                                                                 : QStringLiteral("Invalid Entry"));
    }

    // The screen: a user types a new customer, saves it, and finds it again.
    void formRoundTrip()
    {
        // The scripted prompter collects every message box the screen raises, so a test can assert
        // that none appeared or read the last one.
        ScriptedPrompter p;
        auto* f = forms::open<frmCustomerEntry>();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Customer Entry/Edit"));
        auto* name = child<QComboBox>(f, "cmbCustomer");
        // Typing into the combo's line edit goes through the same key handling a user's typing
        // does.
        QTest::keyClicks(name->lineEdit(), QStringLiteral("Bolt Mills"));
        QTest::keyClicks(child<QLineEdit>(f, "txtAddress1"), QStringLiteral("7 Loom Lane"));
        QTest::keyClicks(child<QLineEdit>(f, "txtCity"), QStringLiteral("Lowell"));
        choose(f, "cmbState", QStringLiteral("MA"));
        QTest::keyClicks(child<QLineEdit>(f, "txtContact"), QStringLiteral("Ada"));
        choose(f, "cmbTerms", QStringLiteral("Net 30"));
        choose(f, "cmbSalesRep", QStringLiteral("Sam Rep"));
        choose(f, "cmbZone", QStringLiteral("East"));
        choose(f, "cmbType", QStringLiteral("Retail"));
        child<QLineEdit>(f, "txtTaxRate")->setText(QStringLiteral("6"));
        // Checking the box fills the ship-to fields from the main block at once, before any save.
        child<QCheckBox>(f, "chkSameShip")->setChecked(true);
        QCOMPARE(child<QLineEdit>(f, "txtShipto")->text(), QStringLiteral("Bolt Mills"));
        QCOMPARE(child<QLineEdit>(f, "txtShipCity")->text(), QStringLiteral("Lowell"));
        QCOMPARE(child<QComboBox>(f, "cmbShipState")->currentText(), QStringLiteral("MA"));
        child<QPlainTextEdit>(f, "txtNotes")->setPlainText(QStringLiteral("New account"));
        child<QPushButton>(f, "btnSave")->click();
        // On failure the last message text is shown to explain why the save did not go through.
        QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));

        QCOMPARE(fixture::value(QStringLiteral("SELECT ShipCity FROM Customer WHERE Name = 'Bolt Mills'")),
                 QStringLiteral("Lowell"));
        // The stored SalesRep column must equal the rep's user ID.
        QCOMPARE(fixture::count(QStringLiteral("SELECT SalesRep FROM Customer WHERE Name = 'Bolt Mills'")), rep);
        // The screen is empty again, open, and lists the new customer.
        QCOMPARE(name->currentText(), QString());
        QCOMPARE(child<QLineEdit>(f, "txtAddress1")->text(), QString());
        // After the save the tax rate box resets to "0", not to empty.
        QCOMPARE(child<QLineEdit>(f, "txtTaxRate")->text(), QStringLiteral("0"));
        QVERIFY(!child<QCheckBox>(f, "chkSameShip")->isChecked());
        QCOMPARE(child<QLineEdit>(f, "txtShipto")->text(), QString());
        QVERIFY(name->findText(QStringLiteral("Bolt Mills")) >= 0);

        // Picking it shows the stored row and offers Change Name.
        name->setCurrentIndex(name->findText(QStringLiteral("Bolt Mills")));
        QCOMPARE(child<QLineEdit>(f, "txtAddress1")->text(), QStringLiteral("7 Loom Lane"));
        QCOMPARE(child<QLineEdit>(f, "txtTaxRate")->text(), QStringLiteral("6"));
        QCOMPARE(child<QComboBox>(f, "cmbSalesRep")->currentText(), QStringLiteral("Sam Rep"));
        QCOMPARE(child<QPlainTextEdit>(f, "txtNotes")->toPlainText(), QStringLiteral("New account"));
        QVERIFY(!child<QPushButton>(f, "btnChangeName")->isHidden());

        // One more letter: a name of no customer empties the fields; the rename button stays.
        QTest::keyClick(name->lineEdit(), Qt::Key_S);
        QCOMPARE(child<QLineEdit>(f, "txtAddress1")->text(), QString());
        QCOMPARE(child<QComboBox>(f, "cmbSalesRep")->currentIndex(), -1);
        QVERIFY(!child<QPushButton>(f, "btnChangeName")->isHidden());
    }

    void formRefusesBadNumbersWithoutWriting()
    {
        ScriptedPrompter p;
        auto* f = forms::open<frmCustomerEntry>();
        child<QComboBox>(f, "cmbCustomer")->setEditText(QStringLiteral("Cord Co"));
        choose(f, "cmbState", QStringLiteral("NY"));
        choose(f, "cmbTerms", QStringLiteral("Net 30"));
        choose(f, "cmbSalesRep", QStringLiteral("Sam Rep"));
        choose(f, "cmbZone", QStringLiteral("East"));
        choose(f, "cmbType", QStringLiteral("Retail"));
        // "two" is not a number, so the save stops at the number check.
        child<QLineEdit>(f, "txtDiscount")->setText(QStringLiteral("two"));
        child<QPushButton>(f, "btnSave")->click();
        QCOMPARE(p.lastText(), QStringLiteral("You must enter a numeric value."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Entry"));
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Customer")), 0);
        // A refused save leaves what the user typed in place, so it can be corrected.
        QCOMPARE(child<QLineEdit>(f, "txtDiscount")->text(), QStringLiteral("two"));
        QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentText(), QStringLiteral("Cord Co"));
    }

    void apostropheIsRefusedOneCharacterPerMessage()
    {
        ScriptedPrompter p;
        auto* f = forms::open<frmCustomerEntry>();
        auto* name = child<QComboBox>(f, "cmbCustomer");
        // The apostrophe is dropped as it is typed, and a single message names customer names.
        QTest::keyClicks(name->lineEdit(), QStringLiteral("O'"));
        QCOMPARE(name->currentText(), QStringLiteral("O"));
        QCOMPARE(p.texts(), QStringList{QStringLiteral("You cannot use apostrophe in customer names")});
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Input"));

        p.clear();
        name->lineEdit()->selectAll();
        // The test expects this one paste to leave only "O" and to raise six messages.
        name->lineEdit()->insert(QStringLiteral("O'Brien")); // pasted over the name
        QCOMPARE(name->currentText(), QStringLiteral("O"));
        QCOMPARE(p.messages.size(), 6);

        p.clear();
        auto* contact = child<QLineEdit>(f, "txtContact");
        // The contact box keeps only "Jo", and the test expects two messages with a wording that
        // does not mention customer names.
        contact->insert(QStringLiteral("Jo's"));
        QCOMPARE(contact->text(), QStringLiteral("Jo"));
        QCOMPARE(p.texts(), QStringList(2, QStringLiteral("You cannot use apostrophe.")));
        // The bill-to and ship-to names and contacts are guarded the same way.
        for (const char* guarded : {"txtBillTo", "txtShipto", "txtBillContact", "txtShipContact"}) {
            QTest::keyClicks(child<QLineEdit>(f, guarded), QStringLiteral("a'"));
            QCOMPARE(child<QLineEdit>(f, guarded)->text(), QStringLiteral("a"));
        }
        // Other boxes take an apostrophe.
        p.clear();
        // Address fields take an apostrophe without any message.
        QTest::keyClicks(child<QLineEdit>(f, "txtAddress1"), QStringLiteral("St. Mary's Rd"));
        QCOMPARE(child<QLineEdit>(f, "txtAddress1")->text(), QStringLiteral("St. Mary's Rd"));
        QVERIFY(p.messages.isEmpty());

        // A stored value is shown as stored: nothing is cut from it behind the user's back.
        fixture::customer(QStringLiteral("Quilt Co"), rep);
        // Doubled quotes are SQL escaping, so the stored values contain one apostrophe each.
        db::execute(QStringLiteral("UPDATE Customer SET Contact = 'Jo''s Desk', ShipTo = 'Quilt''s Dock'"));
        // Loading a stored row must bypass the guard: the values appear whole and no message is
        // raised.
        name->setEditText(QStringLiteral("Quilt Co"));
        QCOMPARE(child<QLineEdit>(f, "txtContact")->text(), QStringLiteral("Jo's Desk"));
        QCOMPARE(child<QLineEdit>(f, "txtShipto")->text(), QStringLiteral("Quilt's Dock"));
        QVERIFY(p.messages.isEmpty());
    }

    void permissionsShapeAndRefuse()
    {
        ScriptedPrompter p;
        // A plain "User" with no grants may open the screen but may neither change the inactive
        // flag nor save.
        testdb::loginAs(QStringLiteral("una"), QStringLiteral("User"));
        {
            auto* f = forms::open<frmCustomerEntry>();
            QVERIFY(!child<QCheckBox>(f, "chkInActive")->isEnabled());
            child<QComboBox>(f, "cmbCustomer")->setEditText(QStringLiteral("Dye Works"));
            child<QPushButton>(f, "btnSave")->click();
            QCOMPARE(p.lastText(), refusal::kSave);
            QCOMPARE(p.lastTitle(), refusal::kTitle);
            QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Customer")), 0);
            // The refused screen is closed before the grants are added.
            forms::closeAll();
        }
        fixture::grant(QStringLiteral("Customer Entry"));
        fixture::grant(QStringLiteral("Customer Status Change"));
        auto* f = forms::open<frmCustomerEntry>();
        QVERIFY(child<QCheckBox>(f, "chkInActive")->isEnabled());
        child<QComboBox>(f, "cmbCustomer")->setEditText(QStringLiteral("Dye Works"));
        p.clear();
        child<QPushButton>(f, "btnSave")->click();
        // With both grants the save passes the permission check and reaches the field checks; the
        // record holds only a name, so the required-field message follows.
        QCOMPARE(p.lastText(), CustomerSave::kRequired);
    }

    // Showing one customer after another does not pile the rep into the list again and again.
    void salesRepListHoldsEachRepOnce()
    {
        // The inactive former rep is not among the reps offered when the screen opens.
        const int former = static_cast<int>(db::insert(QStringLiteral(
            "INSERT INTO [User] (Name, Username, Password, Type, Inactive) VALUES ('Old Rep', 'old', 'x', 'User', 1)")));
        fixture::customer(QStringLiteral("Alpha"), former);
        fixture::customer(QStringLiteral("Beta"), former);
        fixture::customer(QStringLiteral("Gamma"), rep);
        fixture::customer(QStringLiteral("Orphan"), 9999);
        auto* f = forms::open<frmCustomerEntry>();
        auto* name = child<QComboBox>(f, "cmbCustomer");
        auto* reps = child<QComboBox>(f, "cmbSalesRep");
        const int offered = reps->count();
        // Showing the former rep's customers again and again must add that rep to the list only
        // once, hence offered + 1.
        for (const char* n : {"Alpha", "Beta", "Gamma", "Alpha", "Beta"})
            name->setEditText(QString::fromLatin1(n));
        QCOMPARE(reps->count(), offered + 1);
        QCOMPARE(reps->currentText(), QStringLiteral("Old Rep"));
        // The selection also has to read back as the former rep's ID, not just show the name.
        QCOMPARE(f->values().salesRep.toInt(), former);
        // Rep 9999 has no user row, so nothing can be selected for it.
        name->setEditText(QStringLiteral("Orphan"));
        QCOMPARE(reps->currentIndex(), -1);
    }

    // Opened from order entry's "(Add New Customer)": the save hands the name back and closes.
    void saveHandsTheNewCustomerBackToOrderEntry()
    {
        ScriptedPrompter p;
        auto* order = qobject_cast<TestOrderEntry*>(forms::open(QStringLiteral("frmOrderEntry")));
        QVERIFY(order);
        // The first bind makes binds 1; the handed-back save rebinds once more, so 2 means exactly
        // one hand-back.
        order->BindCustomers();
        auto* f = handBack::openFor<frmCustomerEntry>(order);
        child<QComboBox>(f, "cmbCustomer")->setEditText(QStringLiteral("  Weft & Warp "));
        choose(f, "cmbState", QStringLiteral("NY"));
        choose(f, "cmbTerms", QStringLiteral("Net 30"));
        choose(f, "cmbSalesRep", QStringLiteral("Sam Rep"));
        choose(f, "cmbZone", QStringLiteral("East"));
        choose(f, "cmbType", QStringLiteral("Retail"));
        child<QPushButton>(f, "btnSave")->click();
        QVERIFY(p.messages.isEmpty());
        QCOMPARE(order->binds, 2);
        // The handed-back name arrives trimmed.
        QCOMPARE(order->cmbCustomer->currentText(), QStringLiteral("Weft & Warp"));
        fixture::flushClosedWindows();
        QVERIFY(!forms::find<frmCustomerEntry>());

        // Opened from the menu afterwards, a save hands nothing back and the screen stays open.
        f = forms::open<frmCustomerEntry>();
        child<QComboBox>(f, "cmbCustomer")->setEditText(QStringLiteral("Weft & Warp"));
        child<QPushButton>(f, "btnSave")->click();
        QCOMPARE(order->binds, 2);
        fixture::flushClosedWindows();
        QVERIFY(forms::find<frmCustomerEntry>());

        // Closing with Exit forgets the request and hands nothing back.
        handBack::request(f, order);
        child<QPushButton>(f, "btnExit")->click();
        QVERIFY(!handBack::requester(f));
        QCOMPARE(order->binds, 2);
    }

    void changeNameOpensTheRenameScreenWithTheName()
    {
        fixture::customer(QStringLiteral("Acme"), rep);
        auto* f = forms::open<frmCustomerEntry>();
        auto* changeName = child<QPushButton>(f, "btnChangeName");
        // The rename button stays hidden until a stored customer is shown.
        QVERIFY(changeName->isHidden());
        child<QComboBox>(f, "cmbCustomer")->setEditText(QStringLiteral("Acme"));
        QVERIFY(!changeName->isHidden());
        changeName->click();
        auto* rename = forms::find<frmCustomerNameChange>();
        QVERIFY(rename);
        QCOMPARE(rename->windowTitle(), QStringLiteral("Change Customer Name"));
        QCOMPARE(child<QLineEdit>(rename, "txtOldName")->text(), QStringLiteral("Acme"));
        // The old name is shown in a disabled box, so the rename screen only edits the new name.
        QVERIFY(!child<QLineEdit>(rename, "txtOldName")->isEnabled());
    }
};

INVDESK_TEST(CustomerTest)

#include "tst_customers.moc"
