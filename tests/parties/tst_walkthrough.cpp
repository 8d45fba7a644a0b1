// A new office user's first session, driven through the main window's menu: terms, a ship method, zones,
// a customer type, a customer with its address blocks and sales rep, a vendor; both renamed; two retained
// prices; then everything reloaded in a new main window.
//
// With INVDESK_SCREENSHOTS naming a folder, every screen is also saved there as a PNG.

#include "CurrencyBox.h"
#include "Db.h"
#include "Forms.h"
#include "Grid.h"
#include "MDI.h"
#include "MainMod.h"
#include "PartiesFixture.h"
#include "ScriptedPrompter.h"
#include "FormDriver.h"
#include "TestDb.h"
#include "frmCustomerEntry.h"
#include "frmCustomerPastDue.h"
#include "frmCustomerPriceHistory.h"
#include "frmVendorEntry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

using namespace drive;

// The menu command names the first test walks through. Each name is passed both to mdi.action,
// which must return an enabled action, and to mdi.trigger, so each must match the name MDI gives
// that action exactly.
const QStringList kCommands = {"CustomerEntry",     "CustomerPriceHistory", "CustomerTypeEntry", "mnuOrderTypeEntry",
                               "PaymentMethodEntry", "ShipMethodEntry",     "StateEntry",        "TermsEntry",
                               "TerritoryEntry",     "VendorEntry",         "ZoneEntry"};

} // namespace

// Holds two tests that share one database life cycle. init closes every screen, empties the
// database and logs in as "ann". cleanup closes every screen again, so no window outlives its
// test.
class WalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Screens are closed before the database is reset, so none is still open over rows that
        // reset removes.
        forms::closeAll();
        testdb::reset();
        // The past-due threshold is 10 days. The walkthrough's invoice is dated 25 days back,
        // which is older than that, and the test expects frmCustomerPastDue to appear for that
        // customer.
        gPastDueDays = 10;
        testdb::loginAs(QStringLiteral("ann"));
    }
    void cleanup()
    {
        forms::closeAll();
        // After closing the forms, windows already closed are flushed, so the next test starts
        // with none left over.
        fixture::flushClosedWindows();
    }

    // For each command the test makes four checks. Triggering it must make a subwindow active
    // whose title copies its screen's title. The subwindow must sit at the origin. Focus must rest
    // on the screen's focus proxy. Triggering it a second time must reuse that window rather than
    // add another.
    void everyMenuCommandOpensItsScreen()
    {
        MDI mdi;
        mdi.setLoggedIn(true);
        mdi.show();
        // The main window is made active so that QApplication::focusWidget reports the focus
        // inside its subwindows.
        QApplication::setActiveWindow(&mdi);
        for (const QString& control : kCommands) {
            QAction* a = mdi.action(control);
            QVERIFY2(a && a->isEnabled(), qPrintable(control));
            mdi.trigger(control);
            // The screen that trigger just opened is expected to be the active subwindow.
            QMdiSubWindow* sub = mdi.area()->activeSubWindow();
            QVERIFY2(sub && sub->widget(), qPrintable(control));
            QCOMPARE(sub->windowTitle(), sub->widget()->windowTitle());
            QCOMPARE(sub->pos(), QPoint(0, 0));
            // The first box has the focus, ready for typing.
            QWidget* focus = QApplication::focusWidget();
            // Focus must be inside the screen and must be exactly the widget the screen names as
            // its focus proxy.
            QVERIFY2(focus && sub->widget()->isAncestorOf(focus) && focus == sub->widget()->focusProxy(),
                     qPrintable(control));
            // A PNG is written only when INVDESK_SCREENSHOTS names a folder. The file is named
            // after the screen's object name.
            shoot(sub->widget(), sub->widget()->objectName());
            // Choosing it again shows the same window.
            const int open = mdi.area()->subWindowList().size();
            mdi.trigger(control);
            // An equal count of subwindows means the second trigger brought back the open screen
            // instead of creating one.
            QCOMPARE(mdi.area()->subWindowList().size(), open);
        }
    }

    // The first MDI lives only inside the inner block. Everything entered there must survive that
    // window's destruction and reload from the database in a second MDI. The customer and vendor
    // renames must also reach every table checked at the end.
    void aNewUsersFirstSession()
    {
        // The prompter records every message shown during the test. Checks of p.messages after
        // each save catch an unexpected prompt. By the end of the inner block exactly four
        // messages are expected.
        ScriptedPrompter p;
        // Two items for the price history screen. The UPDATE of Item further on sets a vendor on
        // every item row, and the final count expects exactly two rows carrying the renamed
        // vendor.
        const int item1 = fixture::item(QStringLiteral("Canvas 60"), QStringLiteral("12.5"), QStringLiteral("9"));
        const int item2 = fixture::item(QStringLiteral("Denim 58"), QStringLiteral("8"), QStringLiteral("6.25"));
        // An active user of type Sales Rep, so that "Rita Rep" can be chosen in the customer's
        // cmbSalesRep.
        db::execute(QStringLiteral("INSERT INTO [User] (Name, Username, Password, Type, Inactive) "
                                   "VALUES ('Rita Rep', 'rita', 'x', 'Sales Rep', 0)"));
        {
            MDI mdi;
            mdi.setLoggedIn(true);
            mdi.resize(1100, 780);
            mdi.show();

            // Terms with an early-payment discount.
            mdi.trigger(QStringLiteral("TermsEntry"));
            // The screen opened by trigger is found by its object name.
            QWidget* terms = forms::find(QStringLiteral("frmTermsEntry"));
            // Typing into the editable combo's line edit enters a new name instead of picking an
            // existing one.
            QTest::keyClicks(child<QComboBox>(terms, "cmbName")->lineEdit(), QStringLiteral("2% 10 Net 30"));
            child<QPlainTextEdit>(terms, "txtDescription")->setPlainText(QStringLiteral("2% off within 10 days"));
            type(terms, "txtDueDays", QStringLiteral("30"));
            type(terms, "txtDiscountDays", QStringLiteral("10"));
            type(terms, "txtDiscountPercent", QStringLiteral("2"));
            shoot(terms, QStringLiteral("walk-terms"));
            // Return in the discount percent field saves the terms. The reload at the end reads
            // back the discount days and percent.
            QTest::keyClick(child<QLineEdit>(terms, "txtDiscountPercent"), Qt::Key_Return);
            QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));

            // A ship method.
            mdi.trigger(QStringLiteral("ShipMethodEntry"));
            QWidget* ship = forms::find(QStringLiteral("frmShipMethodEntry"));
            type(ship, "txtName", QStringLiteral("Freight Line"));
            // "Freight Line" is also written into the order further on, and the final check
            // expects it unchanged by the renames.
            child<QPushButton>(ship, "btnSave")->click();
            shoot(ship, QStringLiteral("walk-shipmethod"));

            // Zones and a customer type.
            mdi.trigger(QStringLiteral("ZoneEntry"));
            QWidget* zones = forms::find(QStringLiteral("frmZoneEntry"));
            // Both zones are entered in the one screen: each name is typed, then Return is pressed
            // on the combo. "East" is chosen for the customer below.
            for (const QString& z : {QStringLiteral("East"), QStringLiteral("West")}) {
                QTest::keyClicks(child<QComboBox>(zones, "cmbName")->lineEdit(), z);
                QTest::keyClick(child<QComboBox>(zones, "cmbName"), Qt::Key_Return);
            }
            mdi.trigger(QStringLiteral("CustomerTypeEntry"));
            QWidget* types = forms::find(QStringLiteral("frmCustomerTypeEntry"));
            QTest::keyClicks(child<QComboBox>(types, "cmbCategory")->lineEdit(), QStringLiteral("Wholesale"));
            child<QPushButton>(types, "btnSave")->click();
            // The zone count is added to the failure text to show how many zones were saved.
            QVERIFY2(p.messages.isEmpty(), qPrintable(p.texts().join('|') + fixture::value("SELECT COUNT(*) FROM Zone")));

            // A customer with its blocks, rep and retained prices.
            mdi.trigger(QStringLiteral("CustomerEntry"));
            QWidget* cust = forms::find(QStringLiteral("frmCustomerEntry"));
            QTest::keyClicks(child<QComboBox>(cust, "cmbCustomer")->lineEdit(), QStringLiteral("Harbor Upholstery"));
            type(cust, "txtAddress1", QStringLiteral("40 Wharf St"));
            type(cust, "txtCity", QStringLiteral("Portland"));
            choose(cust, "cmbState", QStringLiteral("ME"));
            type(cust, "txtZip", QStringLiteral("04101"));
            type(cust, "txtContact", QStringLiteral("Nell Stitch"));
            type(cust, "txtPhone", QStringLiteral("207-555-0142"));
            type(cust, "txtTaxRate", QStringLiteral("5.5"));
            choose(cust, "cmbTerms", QStringLiteral("2% 10 Net 30"));
            type(cust, "txtCreditLimit", QStringLiteral("7500"));
            choose(cust, "cmbSalesRep", QStringLiteral("Rita Rep"));
            choose(cust, "cmbZone", QStringLiteral("East"));
            // The freight rate goes into a CurrencyBox. On reload its raw text is expected to be
            // "140" and its shown text "$140.00".
            type(cust, "txtFreightRate", QStringLiteral("140"));
            choose(cust, "cmbType", QStringLiteral("Wholesale"));
            child<QCheckBox>(cust, "chkRetainPrice")->setChecked(true);
            // With chkSameBill set, the bill-to block is filled from the customer's own name and
            // address. After the rename, the reload still expects txtBillTo to show the old name
            // "Harbor Upholstery".
            child<QCheckBox>(cust, "chkSameBill")->setChecked(true);
            // The second tab is shown before its ship-to fields are filled and the screen is shot.
            child<QTabWidget>(cust, "tabCustomer")->setCurrentIndex(1);
            type(cust, "txtShipto", QStringLiteral("Harbor Upholstery - Shop"));
            type(cust, "txtShipAddress1", QStringLiteral("2 Dock Rd"));
            type(cust, "txtShipCity", QStringLiteral("South Portland"));
            choose(cust, "cmbShipState", QStringLiteral("ME"));
            type(cust, "txtShipZip", QStringLiteral("04106"));
            shoot(cust, QStringLiteral("walk-customer"));
            child<QPushButton>(cust, "btnSave")->click();
            QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));

            // Business under the name before the rename.
            db::execute(QStringLiteral("INSERT INTO Orders (OrderNumber, Customer, ShipMethod) "
                                       "VALUES ('1001', 'Harbor Upholstery', 'Freight Line')"));
            // An invoice of 300 dated 25 days back, under the old name. It is what the past-due
            // check below finds, and the final query expects it carried over to the new name.
            fixture::invoice(QStringLiteral("Harbor Upholstery"), QDate::currentDate().addDays(-25), QStringLiteral("300"));

            // A vendor.
            mdi.trigger(QStringLiteral("VendorEntry"));
            QWidget* vend = forms::find(QStringLiteral("frmVendorEntry"));
            QTest::keyClicks(child<QComboBox>(vend, "cmbName")->lineEdit(), QStringLiteral("Coastal Mills"));
            type(vend, "txtAddress1", QStringLiteral("9 Spindle Ave"));
            type(vend, "txtCity", QStringLiteral("Fall River"));
            choose(vend, "cmbState", QStringLiteral("MA"));
            // Ten digits typed into the phone field. The reload expects them shown as "(508)
            // 555-0188".
            QTest::keyClicks(child<QLineEdit>(vend, "txtPhone"), QStringLiteral("5085550188"));
            shoot(vend, QStringLiteral("walk-vendor"));
            child<QPushButton>(vend, "btnSave")->click();
            QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
            // Every item and a new purchase order point at the vendor's old name, so the rename
            // has to reach both Item and PurchaseOrder.
            db::execute(QStringLiteral("UPDATE Item SET Vendor = 'Coastal Mills'"));
            db::execute(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status) VALUES ('Coastal Mills', 'Open')"));
            fixture::flushClosedWindows();

            // Rename the customer from its screen.
            mdi.trigger(QStringLiteral("CustomerEntry"));
            // Triggering CustomerEntry again brings back the screen already open, which is looked
            // up again before the rename.
            cust = forms::find(QStringLiteral("frmCustomerEntry"));
            choose(cust, "cmbCustomer", QStringLiteral("Harbor Upholstery"));
            child<QPushButton>(cust, "btnChangeName")->click();
            QWidget* rename = forms::find(QStringLiteral("frmCustomerNameChange"));
            QTest::keyClicks(child<QLineEdit>(rename, "txtNewName"), QStringLiteral("Harbor Home Upholstery"));
            shoot(rename, QStringLiteral("walk-customer-rename"));
            child<QPushButton>(rename, "btnChange")->click();
            // The rename reports success through the prompter. The screen then shows the new name
            // and keeps the rest of the record, such as the city.
            QCOMPARE(p.lastText(), QStringLiteral("The customer's name has been changed"));
            QCOMPARE(child<QComboBox>(cust, "cmbCustomer")->currentText(), QStringLiteral("Harbor Home Upholstery"));
            QCOMPARE(child<QLineEdit>(cust, "txtCity")->text(), QStringLiteral("Portland"));

            // Rename the vendor from its screen.
            mdi.trigger(QStringLiteral("VendorEntry"));
            vend = forms::find(QStringLiteral("frmVendorEntry"));
            choose(vend, "cmbName", QStringLiteral("Coastal Mills"));
            child<QPushButton>(vend, "btnChangeName")->click();
            rename = forms::find(QStringLiteral("frmVendorNameChange"));
            QTest::keyClicks(child<QLineEdit>(rename, "txtNewName"), QStringLiteral("Coastal Textile Mills"));
            child<QPushButton>(rename, "btnChange")->click();
            // The message text is compared exactly, including the capital V in "Vendor's".
            QCOMPARE(p.lastText(), QStringLiteral("The Vendor's name has been changed"));
            fixture::flushClosedWindows();

            // Two retained prices.
            mdi.trigger(QStringLiteral("CustomerPriceHistory"));
            QWidget* prices = forms::find(QStringLiteral("frmCustomerPriceHistory"));
            // The customer is chosen by its new name, so the price history screen must already
            // list that name after the rename.
            choose(prices, "cmbCustomer", QStringLiteral("Harbor Home Upholstery"));
            for (const QString& i : {QStringLiteral("Canvas 60"), QStringLiteral("Denim 58")}) {
                choose(prices, "cmbItem", i);
                // Each click of btnAdd adds the chosen item as a row in order: Canvas 60 in row 0
                // and Denim 58 in row 1. The cell edits below rely on that order.
                child<QPushButton>(prices, "btnAdd")->click();
            }
            auto* grid = child<Grid>(prices, "vsfgItems");
            // Values are set directly in the model cells. The reload expects them back at row 0
            // column 3 and row 1 column 4.
            grid->model()->setData(grid->model()->index(0, 3), QStringLiteral("11.75"), Qt::EditRole);
            grid->model()->setData(grid->model()->index(1, 4), QStringLiteral("5.9"), Qt::EditRole);
            shoot(prices, QStringLiteral("walk-price-history"));
            child<QPushButton>(prices, "btnSave")->click();

            // The past-due warning order entry will meet for this customer.
            QWidget* order = forms::open(QStringLiteral("frmOrderEntry"));
            // The order screen is disabled while the warning is up. Cancelling the warning must
            // enable it again.
            order->setEnabled(false);
            frmCustomerPastDue::CheckCustomer(QStringLiteral("Harbor Home Upholstery"), QStringLiteral("OrderEntry"));
            QWidget* warning = forms::find(QStringLiteral("frmCustomerPastDue"));
            QVERIFY(warning);
            shoot(warning, QStringLiteral("walk-past-due"));
            shoot(&mdi, QStringLiteral("walk-main-window"));
            child<QPushButton>(warning, "btnCancel")->click();
            QVERIFY(order->isEnabled());
            // Four messages in all by this point.
            QVERIFY2(p.messages.size() == 4, qPrintable(p.texts().join('|')));
        }
        // The first MDI is gone, and every form is closed and flushed, so the screens below open
        // fresh and read only what the database holds.
        forms::closeAll();
        fixture::flushClosedWindows();

        // "Restart": a new main window; everything reloads as entered, under the new names.
        MDI mdi;
        mdi.setLoggedIn(true);
        mdi.show();
        mdi.trigger(QStringLiteral("CustomerEntry"));
        QWidget* cust = forms::find(QStringLiteral("frmCustomerEntry"));
        auto* names = child<QComboBox>(cust, "cmbCustomer");
        // The old customer name must no longer be listed at all; -1 means findText found no entry.
        QCOMPARE(names->findText(QStringLiteral("Harbor Upholstery")), -1);
        choose(cust, "cmbCustomer", QStringLiteral("Harbor Home Upholstery"));
        QCOMPARE(child<QLineEdit>(cust, "txtAddress1")->text(), QStringLiteral("40 Wharf St"));
        QCOMPARE(child<QComboBox>(cust, "cmbState")->currentText(), QStringLiteral("ME"));
        QCOMPARE(child<QLineEdit>(cust, "txtTaxRate")->text(), QStringLiteral("5.5"));
        QCOMPARE(child<QLineEdit>(cust, "txtCreditLimit")->text(), QStringLiteral("7500"));
        QCOMPARE(child<CurrencyBox>(cust, "txtFreightRate")->rawText(), QStringLiteral("140"));
        QCOMPARE(child<CurrencyBox>(cust, "txtFreightRate")->text(), QStringLiteral("$140.00"));
        QCOMPARE(child<QComboBox>(cust, "cmbTerms")->currentText(), QStringLiteral("2% 10 Net 30"));
        QCOMPARE(child<QComboBox>(cust, "cmbSalesRep")->currentText(), QStringLiteral("Rita Rep"));
        QCOMPARE(child<QComboBox>(cust, "cmbZone")->currentText(), QStringLiteral("East"));
        QCOMPARE(child<QComboBox>(cust, "cmbType")->currentText(), QStringLiteral("Wholesale"));
        QVERIFY(child<QCheckBox>(cust, "chkRetainPrice")->isChecked());
        QCOMPARE(child<QLineEdit>(cust, "txtBillTo")->text(), QStringLiteral("Harbor Upholstery"));
        QCOMPARE(child<QLineEdit>(cust, "txtBillAddress1")->text(), QStringLiteral("40 Wharf St"));
        QCOMPARE(child<QLineEdit>(cust, "txtShipto")->text(), QStringLiteral("Harbor Upholstery - Shop"));
        QCOMPARE(child<QLineEdit>(cust, "txtShipCity")->text(), QStringLiteral("South Portland"));
        QCOMPARE(child<QComboBox>(cust, "cmbShipState")->currentText(), QStringLiteral("ME"));
        shoot(cust, QStringLiteral("walk-customer-reloaded"));

        mdi.trigger(QStringLiteral("VendorEntry"));
        QWidget* vend = forms::find(QStringLiteral("frmVendorEntry"));
        choose(vend, "cmbName", QStringLiteral("Coastal Textile Mills"));
        QCOMPARE(child<QLineEdit>(vend, "txtCity")->text(), QStringLiteral("Fall River"));
        // The vendor's phone comes back formatted, although it was typed as bare digits.
        QCOMPARE(child<QLineEdit>(vend, "txtPhone")->text(), QStringLiteral("(508) 555-0188"));

        mdi.trigger(QStringLiteral("TermsEntry"));
        QWidget* terms = forms::find(QStringLiteral("frmTermsEntry"));
        choose(terms, "cmbName", QStringLiteral("2% 10 Net 30"));
        QCOMPARE(child<QLineEdit>(terms, "txtDiscountDays")->text(), QStringLiteral("10"));
        QCOMPARE(child<QLineEdit>(terms, "txtDiscountPercent")->text(), QStringLiteral("2"));

        mdi.trigger(QStringLiteral("CustomerPriceHistory"));
        QWidget* prices = forms::find(QStringLiteral("frmCustomerPriceHistory"));
        choose(prices, "cmbCustomer", QStringLiteral("Harbor Home Upholstery"));
        auto* grid = child<Grid>(prices, "vsfgItems");
        // Exactly the two retained prices, in the order they were added.
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->text(0, 1), QStringLiteral("Canvas 60"));
        QCOMPARE(grid->text(0, 3), QStringLiteral("11.75"));
        QCOMPARE(grid->text(1, 4), QStringLiteral("5.9"));
        shoot(prices, QStringLiteral("walk-price-history-reloaded"));

        // The new names everywhere the old ones were.
        QCOMPARE(fixture::value(QStringLiteral("SELECT Customer FROM Orders")), QStringLiteral("Harbor Home Upholstery"));
        QCOMPARE(fixture::value(QStringLiteral("SELECT Customer FROM Invoice")), QStringLiteral("Harbor Home Upholstery"));
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory WHERE Customer = ?"),
                                {QStringLiteral("Harbor Home Upholstery")}), 2);
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Item WHERE Vendor = 'Coastal Textile Mills'")), 2);
        QCOMPARE(fixture::value(QStringLiteral("SELECT Vendor FROM PurchaseOrder")), QStringLiteral("Coastal Textile Mills"));
        QCOMPARE(fixture::value(QStringLiteral("SELECT ShipMethod FROM Orders")), QStringLiteral("Freight Line"));
        // The item ids are not needed after setup; the items are chosen by name.
        Q_UNUSED(item1);
        Q_UNUSED(item2);
    }
};

INVDESK_TEST(WalkthroughTest)

#include "tst_walkthrough.moc"
