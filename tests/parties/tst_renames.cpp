// Customer and vendor renames carried into every record that holds the name, the vendor delete, and the
// vendor screen.

#include "Db.h"
#include "Forms.h"
#include "MainMod.h"
#include "PartiesFixture.h"
#include "Permissions.h"
#include "ScriptedPrompter.h"
#include "TestCallers.h"
#include "FormDriver.h"
#include "TestDb.h"
#include "VendorMaster.h"
#include "PartyRename.h"
#include "frmCustomerEntry.h"
#include "frmCustomerNameChange.h"
#include "frmVendorEntry.h"
#include "frmVendorNameChange.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using namespace drive;

// One row naming `customer` in every table that holds customer names.
void customerEverywhere(const QString& customer, int rep)
{
    // The item is named after the customer so that two calls, for Acme and Bolt, do not collide.
    // The invoice and its full payment of 10 both carry the customer.
    fixture::customer(customer, rep);
    const int itemId = fixture::item(customer + QStringLiteral(" Red"));
    const int invoice = fixture::invoice(customer, QDate::currentDate(), QStringLiteral("10"));
    fixture::payment(invoice, QStringLiteral("10"), QVariant(), customer);
    // The order number is the same for every customer; only the Customer column matters here.
    db::execute(QStringLiteral("INSERT INTO Orders (OrderNumber, Customer) VALUES ('1', ?)"), {customer});
    db::execute(QStringLiteral("INSERT INTO Shipment (Customer) VALUES (?)"), {customer});
    db::execute(QStringLiteral("INSERT INTO ReceivePayment (Customer) VALUES (?)"), {customer});
    db::execute(QStringLiteral("INSERT INTO ItemContinuity (ItemID, Customer) VALUES (?, ?)"), {itemId, customer});
    db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID) VALUES (?, ?)"), {customer, itemId});
    // The web-user row is keyed on gUserID, the logged-in user's ID as held by that global.
    db::execute(QStringLiteral("INSERT INTO WebUserCustomers (UserID, CustomerName) VALUES (?, ?)"), {gUserID, customer});
    db::execute(QStringLiteral("INSERT INTO OrderReqs (Customer) VALUES (?)"), {customer});
}

int holding(const QString& tableColumn, const QString& name)
{
    // "Invoice.Customer" splits into table Invoice and column Customer. Both are put into the SQL
    // text, and only the name is bound, so callers pass only the fixed lists below.
    const QString table = tableColumn.section('.', 0, 0), column = tableColumn.section('.', 1, 1);
    return fixture::count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {name});
}

// The columns each rename must carry the new name into, written here and not taken from the rule, so that a
// column dropped from the rule fails the test.
const QStringList kCustomerColumns = {
    QStringLiteral("Customer.Name"),         QStringLiteral("Invoice.Customer"),
    QStringLiteral("Orders.Customer"),       QStringLiteral("Payments.Customer"),
    QStringLiteral("Shipment.Customer"),     QStringLiteral("ReceivePayment.Customer"),
    QStringLiteral("ItemContinuity.Customer"), QStringLiteral("CustomerPriceHistory.Customer"),
    QStringLiteral("WebUserCustomers.CustomerName"), QStringLiteral("OrderReqs.Customer"),
};
// RollSN is left out on purpose: rolls keep the vendor name they were received under, which the
// tests check separately.
const QStringList kVendorColumns = {
    QStringLiteral("Vendor.Name"),
    QStringLiteral("Item.Vendor"),
    QStringLiteral("PurchaseOrder.Vendor"),
};

void vendorEverywhere(const QString& vendor)
{
    // The city Reading is checked later to show that a rename keeps the vendor's other fields.
    db::execute(QStringLiteral("INSERT INTO Vendor (Name, City) VALUES (?, 'Reading')"), {vendor});
    fixture::item(vendor + QStringLiteral(" Twill"), {}, {}, vendor);
    db::execute(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status) VALUES (?, 'Open')"), {vendor});
    db::execute(QStringLiteral("INSERT INTO RollSN (Vendor, Yards) VALUES (?, 60)"), {vendor});
}

} // namespace

// Each test gets its database, logged-in user and rep from fixture::PartiesTest.
class RenameTest : public fixture::PartiesTest {
    Q_OBJECT

private slots:
    void customerRenameReachesEveryHoldingTable()
    {
        // Bolt is written too, so every column must still hold exactly one untouched Bolt row
        // after Acme is renamed.
        customerEverywhere(QStringLiteral("Acme"), rep);
        customerEverywhere(QStringLiteral("Bolt"), rep);
        const PartyRename& r = PartyRename::customer();
        // The new name may carry leading and trailing blanks. Check accepts it, and the loop below
        // finds it stored trimmed as "Acme Textiles".
        QCOMPARE(r.check(QStringLiteral("Acme"), QStringLiteral("  Acme Textiles ")), renames::Check::Ok);
        QCOMPARE(r.apply(QStringLiteral("Acme"), QStringLiteral("  Acme Textiles ")).renamed, 1);
        for (const QString& column : kCustomerColumns) {
            // QVERIFY2 prints the column that failed.
            QVERIFY2(holding(column, QStringLiteral("Acme")) == 0, qPrintable(column));
            QVERIFY2(holding(column, QStringLiteral("Acme Textiles")) == 1, qPrintable(column));
            QVERIFY2(holding(column, QStringLiteral("Bolt")) == 1, qPrintable(column));
        }
    }

    void customerRenameChecks_data()
    {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << "Acme" << "" << int(renames::Check::Empty);
        // A name of blanks only counts as empty.
        QTest::newRow("blanks") << "Acme" << "   " << int(renames::Check::Empty);
        QTest::newRow("apostrophe") << "Acme" << "Acme's" << int(renames::Check::Apostrophe);
        // " bolt " clashes with Bolt, so the existence test trims and ignores case. "ACME" clashes
        // even with Acme itself.
        QTest::newRow("another customer's") << "Acme" << " bolt " << int(renames::Check::Exists);
        QTest::newRow("its own in other case") << "Acme" << "ACME" << int(renames::Check::Exists);
        // NotFound is returned when the old name is not an existing customer.
        QTest::newRow("no such customer") << "Nobody" << "Somebody" << int(renames::Check::NotFound);
        QTest::newRow("fine") << "Acme" << "Acme Textiles" << int(renames::Check::Ok);
    }
    void customerRenameChecks()
    {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(int, expected);
        fixture::customer(QStringLiteral("Acme"), rep);
        fixture::customer(QStringLiteral("Bolt"), rep);
        QCOMPARE(int(PartyRename::customer().check(oldName, newName)), expected);
    }

    // A statement that fails part-way leaves every holding table as it was.
    void customerRenameIsOneTransaction()
    {
        customerEverywhere(QStringLiteral("Acme"), rep);
        {
            // With OrderReqs away, the last holding table cannot be updated, and apply throws
            // DbError.
            fixture::TableAway away(QStringLiteral("OrderReqs"));
            QVERIFY_THROWS_EXCEPTION(db::DbError,
                                     PartyRename::customer().apply(QStringLiteral("Acme"), QStringLiteral("Acme Two")));
        }
        for (const QString& column : kCustomerColumns) {
            // OrderReqs is skipped here because it was the table taken away during the failed
            // rename.
            if (column.startsWith(QLatin1String("OrderReqs")))
                continue;
            // Every other table still holds Acme and none holds Acme Two, so the statements that
            // ran before the failure were rolled back.
            QVERIFY2(holding(column, QStringLiteral("Acme")) == 1, qPrintable(column));
            QVERIFY2(holding(column, QStringLiteral("Acme Two")) == 0, qPrintable(column));
        }
    }

    // A price left under the new name by an earlier rename gives way to the renamed customer's own.
    void renamedCustomersPricesReplaceStaleOnes()
    {
        fixture::customer(QStringLiteral("Acme"), rep);
        const int red = fixture::item(QStringLiteral("Red"));
        const int blue = fixture::item(QStringLiteral("Blue"));
        // Acme has Red at 5. Zed has Red at 9 and Blue at 7.
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, WarehousePrice) VALUES ('Acme', ?, 5)"), {red});
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, WarehousePrice) VALUES ('Zed', ?, 9)"), {red});
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, WarehousePrice) VALUES ('Zed', ?, 7)"), {blue});
        // Only Red is held by both, so Zed's Red row gives way and pricesReplaced is 1. Zed ends
        // with Red at 5 and Blue at 7: two rows.
        QCOMPARE(PartyRename::customer().apply(QStringLiteral("Acme"), QStringLiteral("Zed")).pricesReplaced, 1);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory WHERE Customer = 'Zed'")), 2);
        // Only one Red row is left, and its price of 5 is Acme's.
        QCOMPARE(fixture::value(QStringLiteral("SELECT WarehousePrice FROM CustomerPriceHistory WHERE ItemID = ?"), {red}).toDouble(),
                 5.0);
    }

    void customerRenameScreen()
    {
        ScriptedPrompter p;
        customerEverywhere(QStringLiteral("Acme"), rep);
        auto* entry = forms::open<frmCustomerEntry>();
        // Setting the combo's edit text names the customer that btnChangeName renames.
        child<QComboBox>(entry, "cmbCustomer")->setEditText(QStringLiteral("Acme"));
        child<QPushButton>(entry, "btnChangeName")->click();
        auto* rename = forms::find<frmCustomerNameChange>();
        QVERIFY(rename);
        auto* newName = child<QLineEdit>(rename, "txtNewName");
        auto* change = child<QPushButton>(rename, "btnChange");

        newName->setText(QStringLiteral("Acme's"));
        change->click();
        QCOMPARE(p.lastText(), QStringLiteral("You cannot use apostrophe in customer names"));
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Input"));

        newName->setText(QStringLiteral("acme"));
        change->click();
        // The screen shows the same message text as the rename rule, under its own title.
        QCOMPARE(p.lastText(), PartyRename::customer().exists);
        QCOMPARE(p.lastTitle(), QStringLiteral("Customer Exists"));

        p.clear();
        // The confirmation is scripted to be answered No.
        p.answer({false});
        newName->setText(QStringLiteral(" Acme Textiles "));
        change->click();
        // The question quotes the new name untrimmed, hence the two spaces before it.
        QCOMPARE(p.lastText(), QStringLiteral("Are you sure you want to change this customer's name to  Acme Textiles ?"));
        QCOMPARE(p.lastTitle(), QStringLiteral("Confirm Change"));
        // After No, nothing is renamed.
        QCOMPARE(holding(QStringLiteral("Customer.Name"), QStringLiteral("Acme")), 1);

        // A retained price left under the new name gives way to the customer's own, and the user is told.
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID) SELECT 'Acme Textiles', ItemID "
                                   "FROM CustomerPriceHistory WHERE Customer = 'Acme'"));
        p.clear();
        change->click();
        // mid(1) drops the confirmation question, leaving the two notices in the order they are
        // shown.
        QCOMPARE(p.texts().mid(1), (QStringList{QStringLiteral("The customer's name has been changed"),
                                         QStringLiteral("1 retained price(s) filed under the new name were replaced "
                                                        "by this customer's prices.")}));
        QCOMPARE(p.lastTitle(), QStringLiteral("Name Changed"));
        QCOMPARE(holding(QStringLiteral("Orders.Customer"), QStringLiteral("Acme Textiles")), 1);
        // The entry screen's combo switches to the new name and also lists it.
        QCOMPARE(child<QComboBox>(entry, "cmbCustomer")->currentText(), QStringLiteral("Acme Textiles"));
        QVERIFY(child<QComboBox>(entry, "cmbCustomer")->findText(QStringLiteral("Acme Textiles")) >= 0);
        // After a successful rename the name-change window closes itself; it is gone once closed
        // windows are flushed.
        fixture::flushClosedWindows();
        QVERIFY(!forms::find<frmCustomerNameChange>());
    }

    void renameScreensAskTheirPermission_data()
    {
        QTest::addColumn<bool>("vendor");
        QTest::newRow("customer") << false;
        QTest::newRow("vendor") << true;
    }
    void renameScreensAskTheirPermission()
    {
        QFETCH(bool, vendor);
        ScriptedPrompter p;
        // A plain User login, so neither rename screen has its permission yet.
        testdb::loginAs(QStringLiteral("una"), QStringLiteral("User"));
        fixture::customer(QStringLiteral("Acme"), rep);
        // Both screens share NameChangeForm, so one set of calls drives either.
        NameChangeForm* f = vendor ? static_cast<NameChangeForm*>(forms::open<frmVendorNameChange>())
                                   : static_cast<NameChangeForm*>(forms::open<frmCustomerNameChange>());
        f->setOldName(QStringLiteral("Acme"));
        child<QLineEdit>(f, "txtNewName")->setText(QStringLiteral("Zenith"));
        // With a new name typed and no permission, the save is refused with the shared refusal
        // text.
        f->btnChange_Click();
        QCOMPARE(p.lastText(), refusal::kSave);
        QCOMPARE(p.lastTitle(), refusal::kTitle);
        fixture::grant(vendor ? QStringLiteral("Vendor Name Change") : QStringLiteral("Customer Name Change"));
        child<QLineEdit>(f, "txtNewName")->clear();
        // After the grant, the same click reaches the check for a required field, with an empty
        // new name.
        f->btnChange_Click();
        QCOMPARE(p.lastText(), QStringLiteral("New Name is a required field."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Required Field"));
    }

    void vendorRenameReachesEveryHoldingTable()
    {
        vendorEverywhere(QStringLiteral("Loomco"));
        vendorEverywhere(QStringLiteral("Spinner"));
        const PartyRename& r = PartyRename::vendor();
        QCOMPARE(r.check(QStringLiteral("Loomco"), QStringLiteral("Spinner")), renames::Check::Exists);
        QCOMPARE(r.check(QStringLiteral("Loomco"), QStringLiteral("Loom's")), renames::Check::Apostrophe);
        QCOMPARE(r.check(QStringLiteral("Loomco"), QStringLiteral(" ")), renames::Check::Empty);
        QCOMPARE(r.check(QStringLiteral("Loomco"), QStringLiteral(" Loom Co ")), renames::Check::Ok);
        // As with customers, the padded name is accepted and stored trimmed.
        QCOMPARE(r.apply(QStringLiteral("Loomco"), QStringLiteral(" Loom Co ")).renamed, 1);
        for (const QString& column : kVendorColumns) {
            QVERIFY2(holding(column, QStringLiteral("Loomco")) == 0, qPrintable(column));
            QVERIFY2(holding(column, QStringLiteral("Loom Co")) == 1, qPrintable(column));
            QVERIFY2(holding(column, QStringLiteral("Spinner")) == 1, qPrintable(column));
        }
        // Rolls keep the vendor they were received from.
        QCOMPARE(holding(QStringLiteral("RollSN.Vendor"), QStringLiteral("Loomco")), 1);
        // RollSN was not renamed.
        QCOMPARE(holding(QStringLiteral("RollSN.Vendor"), QStringLiteral("Loom Co")), 0);

        {
            fixture::TableAway away(QStringLiteral("PurchaseOrder"));
            // With PurchaseOrder away, the second rename fails. The Vendor and Item rows still
            // read "Loom Co", so that rename was rolled back as a whole.
            QVERIFY_THROWS_EXCEPTION(db::DbError, r.apply(QStringLiteral("Loom Co"), QStringLiteral("Loomers")));
        }
        QCOMPARE(holding(QStringLiteral("Vendor.Name"), QStringLiteral("Loom Co")), 1);
        QCOMPARE(holding(QStringLiteral("Item.Vendor"), QStringLiteral("Loom Co")), 1);
    }

    void vendorDeleteMovesOrdersAndItemsToOther()
    {
        vendorEverywhere(QStringLiteral("Loomco"));
        vendorEverywhere(QStringLiteral("Spinner"));
        // The padded, lowercase name still finds Loomco, so remove trims and ignores case.
        VendorMaster::remove(QStringLiteral(" loomco "));
        QCOMPARE(holding(QStringLiteral("Vendor.Name"), QStringLiteral("Loomco")), 0);
        // Loomco's purchase order and item move to "Other", and its roll keeps the old name.
        // Spinner's purchase order is untouched.
        QCOMPARE(holding(QStringLiteral("PurchaseOrder.Vendor"), QStringLiteral("Other")), 1);
        QCOMPARE(holding(QStringLiteral("Item.Vendor"), QStringLiteral("Other")), 1);
        QCOMPARE(holding(QStringLiteral("RollSN.Vendor"), QStringLiteral("Loomco")), 1);
        QCOMPARE(holding(QStringLiteral("PurchaseOrder.Vendor"), QStringLiteral("Spinner")), 1);

        // One transaction: the purchase orders stay with their vendor when a later step fails.
        {
            fixture::TableAway away(QStringLiteral("Item"));
            // With Item away, removing Spinner throws, and its vendor row and purchase order are
            // both left in place.
            QVERIFY_THROWS_EXCEPTION(db::DbError, VendorMaster::remove(QStringLiteral("Spinner")));
        }
        QCOMPARE(holding(QStringLiteral("PurchaseOrder.Vendor"), QStringLiteral("Spinner")), 1);
        QCOMPARE(holding(QStringLiteral("Vendor.Name"), QStringLiteral("Spinner")), 1);
    }

    void vendorSaveLoadAndEmptiedFields()
    {
        VendorRecord v;
        v.name = QStringLiteral("  Loomco ");
        v.address1 = QStringLiteral("3 Shuttle Way");
        v.address2 = QStringLiteral("Unit B");
        v.state = QStringLiteral("PA");
        v.phone = QStringLiteral("(610) 555-0199");
        // Save trims the name and returns the name as stored.
        QCOMPARE(VendorMaster::save(v), QStringLiteral("Loomco"));
        v.name = QStringLiteral("LOOMCO");
        v.address2.clear();
        v.city = QStringLiteral("Reading");
        // "LOOMCO" finds the same row, so the record is updated and not added. The stored spelling
        // "Loomco" is returned.
        QCOMPARE(VendorMaster::save(v), QStringLiteral("Loomco"));
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Vendor")), 1);
        // Load matches regardless of case.
        const auto stored = VendorMaster::load(QStringLiteral("loomco"));
        QVERIFY(stored);
        // Address2 was cleared before the second save but keeps "Unit B", so an emptied field
        // leaves the stored value as it was. The newly set city is saved.
        QCOMPARE(stored->address2, QStringLiteral("Unit B"));
        QCOMPARE(stored->city, QStringLiteral("Reading"));
        QCOMPARE(stored->phone, QStringLiteral("(610) 555-0199"));
    }

    void vendorScreen()
    {
        ScriptedPrompter p;
        auto* po = qobject_cast<TestPurchaseOrderEntry*>(forms::open(QStringLiteral("frmPurchaseOrderEntry")));
        // The vendor screen is opened for the purchase-order form, which is later handed the saved
        // vendor through binds and cmbVendor.
        auto* f = handBack::openFor<frmVendorEntry>(po);
        QCOMPARE(f->windowTitle(), QStringLiteral("Vendor Entry/Edit"));
        auto* name = child<QComboBox>(f, "cmbName");
        QTest::keyClicks(name->lineEdit(), QStringLiteral("Bob's"));
        // The apostrophe is removed as it is typed, and the user is told once.
        QCOMPARE(name->currentText(), QStringLiteral("Bobs")); // the apostrophe went, the letter after it stayed
        QCOMPARE(p.texts(), QStringList{QStringLiteral("You cannot use apostrophe in vendor names")});
        name->setEditText(QStringLiteral(" Weavers Inc "));
        child<QLineEdit>(f, "txtCity")->setText(QStringLiteral("Fall River"));
        // Ten typed digits are stored as "(508) 555-0123".
        QTest::keyClicks(child<QLineEdit>(f, "txtPhone"), QStringLiteral("5085550123"));
        p.clear();
        QTest::keyClick(child<QLineEdit>(f, "txtCity"), Qt::Key_Return); // Save And Close is the default button
        // A good save shows no message at all, and the stored name is trimmed.
        QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
        QCOMPARE(fixture::value(QStringLiteral("SELECT Phone FROM Vendor WHERE Name = 'Weavers Inc'")),
                 QStringLiteral("(508) 555-0123"));
        // The purchase-order form is bound once and shows the new vendor.
        QCOMPARE(po->binds, 1);
        QCOMPARE(po->cmbVendor->currentText(), QStringLiteral("Weavers Inc"));
        fixture::flushClosedWindows();
        QVERIFY(!forms::find<frmVendorEntry>());

        // Delete asks "Delete Location", then confirms.
        testdb::loginAs(QStringLiteral("una"), QStringLiteral("User"));
        f = forms::open<frmVendorEntry>();
        name = child<QComboBox>(f, "cmbName");
        name->setEditText(QStringLiteral("Weavers Inc"));
        // Typing an existing vendor's name loads its record; the city shows it.
        QCOMPARE(child<QLineEdit>(f, "txtCity")->text(), QStringLiteral("Fall River"));
        QVERIFY(!child<QPushButton>(f, "btnChangeName")->isHidden());
        child<QPushButton>(f, "btnDelete")->click();
        QCOMPARE(p.lastText(), QStringLiteral("You do not have permission."));
        QCOMPARE(p.lastTitle(), QStringLiteral("Permission Denied"));
        fixture::grant(QStringLiteral("Delete Location"));
        // The delete confirmation is scripted to be answered Yes.
        p.answer({true});
        child<QPushButton>(f, "btnDelete")->click();
        QCOMPARE(p.lastTitle(), QStringLiteral("Delete Confirmation"));
        // After the delete, the vendor row is gone and the name combo is emptied, with no entries
        // left.
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Vendor")), 0);
        QCOMPARE(name->currentText(), QString());
        QCOMPARE(name->count(), 0);
    }

    void vendorRenameScreenShowsTheNewNameOnTheVendorScreen()
    {
        ScriptedPrompter p;
        vendorEverywhere(QStringLiteral("Loomco"));
        auto* f = forms::open<frmVendorEntry>();
        // The vendor screen's current name is the one the rename window is opened for.
        child<QComboBox>(f, "cmbName")->setEditText(QStringLiteral("Loomco"));
        child<QPushButton>(f, "btnChangeName")->click();
        auto* rename = forms::find<frmVendorNameChange>();
        QVERIFY(rename);
        QCOMPARE(rename->windowTitle(), QStringLiteral("Change Vendor Name"));
        QTest::keyClicks(child<QLineEdit>(rename, "txtNewName"), QStringLiteral("Loom Co"));
        // Return in the new-name box starts the change. The confirmation is the first message and
        // the success notice the last.
        QTest::keyClick(child<QLineEdit>(rename, "txtNewName"), Qt::Key_Return);
        QCOMPARE(p.messages.at(0).text, QStringLiteral("Are you sure you want to change this Vendor's name to Loom Co?"));
        QCOMPARE(p.lastText(), QStringLiteral("The Vendor's name has been changed"));
        // The vendor screen shows the new name and still has the same record's city, and the roll
        // keeps the old vendor name.
        QCOMPARE(child<QComboBox>(f, "cmbName")->currentText(), QStringLiteral("Loom Co"));
        QCOMPARE(child<QLineEdit>(f, "txtCity")->text(), QStringLiteral("Reading"));
        QCOMPARE(holding(QStringLiteral("RollSN.Vendor"), QStringLiteral("Loomco")), 1);
    }
};

INVDESK_TEST(RenameTest)

#include "tst_renames.moc"
