// The order and shipping reports on the sales fixture (rows, floors to the access date, ends on the date),
// and the inventory, order, shipping, continuity and item sales dialogs through their controls: the menu,
// the defaults, the required choices and their order against the permission, joined lists, sentinel keys,
// which dialogs stay open.

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "MainMod.h"
#include "MenuTable.h"
#include "OrderReports.h"
#include "RegisterReportForms.h"
#include "Report.h"
#include "ReportDialog.h"
#include "ReportTestSupport.h"
#include "Rows.h"
#include "ShellFixture.h"
#include "frmShipmentDetailReport.h"
#include "Reports.h"
#include "SalesFixture.h"
#include "ScriptedPrompter.h"
#include "StockFixture.h"
#include "TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>

using MakeRequest = std::function<report::Request()>;
// Registers the callable alias with Qt's metatype system so QTest data rows can carry it. Each row
// holds a factory rather than a finished request, so orderReports builds the request only after it
// has set that row's access date.
Q_DECLARE_METATYPE(MakeRequest)

namespace {

// Setup hook passed to INVDESK_TEST_SETUP. It registers the reports first and then the report
// forms.
void registerForms()
{
    RegisterReports();
    RegisterReportForms();
}
INVDESK_TEST_SETUP(registerForms)

const QString kAllC = report::sentinel::kAllCustomers;
const QString kAllL = report::sentinel::kAllLocations;
const QString kAllT = report::sentinel::kAllTypes;
const QString kAllI = report::sentinel::kAllItems;
// The location most cases pick. It is also the prefix of the shipment detail range text checked in
// orderReportTexts.
const QString kMainW = QStringLiteral("Main Warehouse");

// The dialogs: menu control, form, caption, the permission the menu entry tests (empty: none).
struct Dialog {
    // Command name looked up through shellfixture::command.
    const char* control;
    // Passed to drive::openForm, and expected as the menu entry's target.
    const char* form;
    // Expected window title, read as UTF-8.
    const char* caption;
    // Compared with the entry's permission, with a null permission read as an empty string.
    const char* menuPermission;
};
// One entry per dialog, walked by menuOpensEachDialog. The two available-inventory forms share a
// caption and a permission but differ in control and form. The reorder entry's permission spells
// "Re-Order" unlike its caption.
const Dialog kDialogs[] = {
    {"InvOrdStatusReport", "frmInventoryAndOrderStatusReport", "Inventory And Order Status Report", ""},
    {"AvailableInventory", "frmAvailableInventoryReport", "Available Inventory Report", "Available Inventory Report"},
    {"mnuAvailableInventoryAsOf", "frmAvailableInventoryAsOfReport", "Available Inventory Report", "Available Inventory Report"},
    {"ReorderReport", "frmReorderReport", "Inventory Reorder Report", "Inventory Re-Order Report"},
    {"mnuItemContReport", "frmItemContinuityReport", "Item Continuity Report", "Item Entry"},
    {"mnuSalesByItemSummary", "frmItemSalesSummaryReport", "Item Sales Summary Report", "Sales By Item"},
    {"mnuOrdersEnteredByUser", "frmOrdersEnteredByUserReport", "Orders Entered By User Report", ""},
    {"mnuShippingReport", "frmShipmentReport", "Shipment Report", ""},
    {"mnuPromiseDateReport", "frmPromiseDateReport", "Promise Date Report", ""},
    {"mnuItemOrderShipDetailReport", "frmItemOrderShipDetailReport", "Item Order/Ship Detail Report", ""},
    {"ShipmentDetailReport", "frmShipmentDetailReport", "Shipment Detail Report", ""},
};

// Returns a column's values as strings in row order, so comparisons also check the order. An empty
// row set gives an empty list.
QStringList columnOf(const report::RowSet& rows, const QString& name)
{
    QStringList out;
    for (int i = 0; i < rows.rowCount(); ++i)
        out << rows.value(i, name).toString();
    return out;
}

double sumOf(const report::RowSet& rows, const QString& name)
{
    double t = 0;
    for (int i = 0; i < rows.rowCount(); ++i)
        t += rows.value(i, name).toDouble();
    return t;
}

} // namespace

// QtTest runs each private slot with init before it and cleanup after it. orderReports_data feeds
// one data row at a time to orderReports.
class StockDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void orderReports_data();
    void orderReports();
    void orderReportTexts();
    void menuOpensEachDialog();
    void statusDialogChecksTheWeeks();
    void statusDialogRunsAndCloses();
    void availableDialogsNeedALocation();
    void shipmentDetailTakesAPrice();
    void itemOrderShipDetailAsksForTheCustomerFirst();
    void dialogsThatStayOpen();
    void itemSalesSummaryNeedsItemsCustomersAndLocation();
    void continuitySortsByItemOrCustomer();
};

void StockDialogsTest::init()
{
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    setTestCompany();
    // Starts each test with no open forms, so forms::find and openForm see only what the test
    // itself opens.
    forms::closeAll();
    const salesfixture::Ids ids = salesfixture::load();
    // Who entered the orders, the text ship date of the shipped ones, promise dates.
    db::execute(QStringLiteral("UPDATE Orders SET EnteredBy = 'bob'"));
    // Every order was just set to bob. Only O1 and O2 go back to ann.
    for (const char* o : {"O1", "O2"})
        db::execute(QStringLiteral("UPDATE Orders SET EnteredBy = 'ann' WHERE ID = ?"), {ids.orders[QString::fromLatin1(o)]});
    for (const char* o : {"O1", "O2", "O3", "O6", "O7"})
        db::execute(QStringLiteral("UPDATE Orders SET ShipDate = '1/25/2024' WHERE ID = ?"), {ids.orders[QString::fromLatin1(o)]});
    // O1's first two lines get promises of 2/1 and 2/15, the two ends of the window the promise
    // date rows use.
    db::execute(QStringLiteral("UPDATE OrderItems SET PromiseDate = ? WHERE OrderID = ? AND ItemNumber = 1"),
                {QDate(2024, 2, 1), ids.orders["O1"]});
    db::execute(QStringLiteral("UPDATE OrderItems SET PromiseDate = ? WHERE OrderID = ? AND ItemNumber = 2"),
                {QDate(2024, 2, 15), ids.orders["O1"]});
    // O4's lines fall inside that window; O2's 1/31 promise falls one day before it.
    db::execute(QStringLiteral("UPDATE OrderItems SET PromiseDate = ? WHERE OrderID = ?"), {QDate(2024, 2, 10), ids.orders["O4"]});
    db::execute(QStringLiteral("UPDATE OrderItems SET PromiseDate = ? WHERE OrderID = ?"), {QDate(2024, 1, 31), ids.orders["O2"]});
}

void StockDialogsTest::cleanup()
{
    forms::closeAll();
}

// Each row gives a request factory and the access date set before it runs. It then names a column
// compared value by value in order, the expected values, a column to sum (empty skips the sum) and
// the expected total.
void StockDialogsTest::orderReports_data()
{
    using namespace orderreports;
    QTest::addColumn<MakeRequest>("make");
    QTest::addColumn<QString>("accessDate");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("totalOf");
    QTest::addColumn<double>("total");
    // An access date earlier than every date these rows use, so it cannot raise any start date.
    const QString a2000 = QStringLiteral("1/1/2000");
    // Converts the char names to QString and appends one data row.
    auto row = [](const char* name, MakeRequest m, const QString& access, const char* key, QStringList keys, const char* totalOf,
                  double t) {
        QTest::newRow(name) << m << access << QString::fromLatin1(key) << keys << QString::fromLatin1(totalOf) << t;
    };
    // Orders entered by user: by user, customer, date; both ends included; never floored.
    row("entered by user: January", [] { return ordersEnteredByUser("1/1/2024", "1/31/2024"); }, a2000, "OrderNumber",
        {"SO-1001", "SO-1002", "SO-1005", "SO-1003", "SO-1004"}, "", 0);
    row("entered by user: ends on the end date", [] { return ordersEnteredByUser("1/9/2024", "1/15/2024"); }, a2000,
        "OrderNumber", {"SO-1002", "SO-1005"}, "", 0);
    // The access date 1/20 lies after both orders returned, yet the start stays at 1/1.
    row("entered by user: not floored", [] { return ordersEnteredByUser("1/1/2024", "1/8/2024"); }, "1/20/2024", "OrderNumber",
        {"SO-1001", "SO-1004"}, "", 0);
    // Shipping report: shipment lines by ship date; customer and order type filters; never floored.
    row("shipping: January", [=] { return shipping(kAllC, "1/1/2024", "1/31/2024", kAllT); }, a2000, "OrderNumber",
        {"SO-1001", "SO-1001", "SO-1003", "SO-1002"}, "Shipped", 131);
    // Runs with access date 2/1 and still returns four SO-1001 lines from the whole period, 91
    // shipped.
    row("shipping: one customer", [=] { return shipping("Acme Fabrics", "1/1/2024", "2/29/2024", kAllT); }, "2/1/2024",
        "OrderNumber", {"SO-1001", "SO-1001", "SO-1001", "SO-1001"}, "Shipped", 91);
    // Only SO-1002 carries the "Container" type, 50 shipped.
    row("shipping: one order type", [=] { return shipping(kAllC, "1/1/2024", "2/29/2024", "Container"); }, a2000, "OrderNumber",
        {"SO-1002"}, "Shipped", 50);
    // 1/20–1/25 keeps SO-1003 and SO-1002 for 70. Against the January row's 131, that leaves 61
    // for its two SO-1001 lines.
    row("shipping: ends on the end date", [=] { return shipping(kAllC, "1/20/2024", "1/25/2024", kAllT); }, a2000, "OrderNumber",
        {"SO-1003", "SO-1002"}, "Shipped", 70);
    // Promise date: a row per shipment of a line; unshipped lines once.
    row("promise date: all", [=] { return promiseDate(kAllI, kAllC, kAllL, "2/1/2024", "2/15/2024", ""); }, a2000, "ItemName",
        {"Cutting Charge", "Men's Twill", "Men's Twill", "Men's Twill", "Denim Blue"}, "QtyShipped", 91);
    // Same window with access date 2/5, so the start rises from 2/1 to 2/5. Only two rows remain
    // with 1 shipped, so the three Men's Twill rows (90) drop out.
    row("promise date: floored", [=] { return promiseDate(kAllI, kAllC, kAllL, "2/1/2024", "2/15/2024", ""); }, "2/5/2024",
        "ItemName", {"Cutting Charge", "Denim Blue"}, "QtyShipped", 1);
    // The item filter and "Twill" search keep the three Men's Twill rows, whose 90 matches the
    // amount the floored row lost.
    row("promise date: item and search", [=] { return promiseDate("Men's Twill", kAllC, kAllL, "1/1/2024", "2/29/2024", "Twill"); },
        a2000, "ItemName", {"Men's Twill", "Men's Twill", "Men's Twill"}, "QtyShipped", 90);
    row("promise date: search alone", [=] { return promiseDate(kAllI, kAllC, kAllL, "1/1/2024", "2/29/2024", "Canvas"); }, a2000,
        "ItemName", {"Canvas 10oz"}, "QtyShipped", 50);
    // Keyed on Description and summed on QtyOrdered, since this customer's line is checked by what
    // was ordered.
    row("promise date: customer", [=] { return promiseDate(kAllI, "Zephyr Textiles", kAllL, "1/1/2024", "2/29/2024", ""); },
        a2000, "Description", {"Denim Blue goods"}, "QtyOrdered", 30);
    // Item order/ship detail: shipped or open orders of the period, each shipment of each line.
    row("order/ship detail: January", [=] { return itemOrderShipDetail(kAllC, kAllL, "1/1/2024", "1/31/2024", true); }, a2000,
        "OrderNumber", {"SO-1001", "SO-1001", "SO-1001", "SO-1001", "SO-1003", "SO-1002", "SO-1004"}, "QuantityShipped", 161);
    // Access date 1/10 raises the start from 1/1. Two orders remain, 70 shipped.
    row("order/ship detail: floored", [=] { return itemOrderShipDetail(kAllC, kAllL, "1/1/2024", "1/31/2024", false); },
        "1/10/2024", "OrderNumber", {"SO-1003", "SO-1002"}, "QuantityShipped", 70);
    // No January rows at East Dock, so the key list is empty and the sum is 0.
    row("order/ship detail: another location", [=] { return itemOrderShipDetail(kAllC, "East Dock", "1/1/2024", "1/31/2024", true); },
        a2000, "OrderNumber", {}, "QuantityShipped", 0);
    row("order/ship detail: one customer, ends on the date",
        [=] { return itemOrderShipDetail("O'Brien Mills", kAllL, "1/1/2024", "1/15/2024", true); }, a2000, "OrderNumber",
        {"SO-1002"}, "QuantityShipped", 50);
    // Shipment detail: one location's shipment lines; customer type joins the customers.
    row("shipment detail: Main in January",
        [=] { return shipmentDetail(kMainW, QDate(2024, 1, 1), QDate(2024, 1, 31), 0.25, kAllT); }, a2000, "ShipmentID",
        {}, "Shipped", 131);
    row("shipment detail: East Dock",
        [=] { return shipmentDetail("East Dock", QDate(2024, 1, 1), QDate(2024, 2, 29), 0.25, kAllT); }, a2000, "OrderNumber",
        {"SO-1001"}, "Shipped", 40);
    // The Retail type keeps the two SO-1001 lines. Their 61 matches the SO-1001 share of the
    // January shipping total.
    row("shipment detail: retail customers",
        [=] { return shipmentDetail(kMainW, QDate(2024, 1, 1), QDate(2024, 1, 31), 1, "Retail"); }, a2000, "OrderNumber",
        {"SO-1001", "SO-1001"}, "Shipped", 61);
    // Access date 1/15 drops the SO-1001 lines. The report lists SO-1002 before SO-1003, the
    // reverse of the shipping report.
    row("shipment detail: floored", [=] { return shipmentDetail(kMainW, QDate(2024, 1, 1), QDate(2024, 1, 31), 1, kAllT); },
        "1/15/2024", "OrderNumber", {"SO-1002", "SO-1003"}, "Shipped", 70);
}

void StockDialogsTest::orderReports()
{
    QFETCH(MakeRequest, make);
    QFETCH(QString, accessDate);
    QFETCH(QString, keyColumn);
    QFETCH(QStringList, keys);
    QFETCH(QString, totalOf);
    QFETCH(double, total);
    // Must be set before make() runs, since the request is built from the current access date.
    gAccessDate = accessDate;
    const report::RowSet rows = make().query.fetch();
    // Only the ShipmentID row with an empty key list skips this comparison; every other row, empty
    // lists included, is compared.
    if (keyColumn != QLatin1String("ShipmentID") || !keys.isEmpty())
        QCOMPARE(columnOf(rows, keyColumn), keys);
    // Entered-by-user rows name no total column, so only their keys are checked.
    if (!totalOf.isEmpty())
        QCOMPARE(sumOf(rows, totalOf), total);
}

void StockDialogsTest::orderReportTexts()
{
    // With access 1/15, the range text below starts at 1/15 although the request asks from 1/1.
    gAccessDate = QStringLiteral("1/15/2024");
    QVERIFY(ShowShipmentDetailReport(kMainW, QDate(2024, 1, 1), QDate(2024, 1, 31), 0.25, kAllT));
    auto r = shownReport();
    QCOMPARE(r->text(QStringLiteral("txtRange")), QStringLiteral("Main Warehouse: 1/15/2024 - 1/31/2024"));
    // The shipment detail report leaves the company phone and website text empty. The
    // orders-entered-by-user report checked at the end fills it.
    QVERIFY(r->text(QStringLiteral("txtCompanyPhoneWebsite")).isEmpty());
    QCOMPARE(r->rows().value(0, QStringLiteral("PricePerYard")).toDouble(), 0.25);
    // Passing false shows the floored start date and suppresses both the Detail and OrderHeader
    // sections.
    QVERIFY(ShowItemOrderShipDetailReport(kAllC, kAllL, QStringLiteral("1/1/2024"), QStringLiteral("1/31/2024"), false));
    r = shownReport();
    QCOMPARE(r->text(QStringLiteral("txtStartDate")), QStringLiteral("1/15/2024"));
    QCOMPARE(r->text(QStringLiteral("txtCustomer")), kAllC);
    QVERIFY(r->isSuppressed(QStringLiteral("Detail")) && r->isSuppressed(QStringLiteral("OrderHeader")));
    // The period text keeps 1/1 although the access date is 1/15, so this report is not floored.
    QVERIFY(ShowOrdersEnteredByUserReport(QStringLiteral("1/1/2024"), QStringLiteral("1/31/2024")));
    QCOMPARE(shownReport()->text(QStringLiteral("txtPeriod")), QStringLiteral("1/1/2024 - 1/31/2024"));
    QVERIFY(!shownReport()->text(QStringLiteral("txtCompanyPhoneWebsite")).isEmpty());
}

void StockDialogsTest::menuOpensEachDialog()
{
    for (const Dialog& d : kDialogs) {
        const menu::Entry* entry = shellfixture::command(d.control);
        QVERIFY2(entry, d.control);
        QCOMPARE(QString::fromLatin1(entry->target), QString::fromLatin1(d.form));
        // A null permission counts as none, matching the empty strings in the table.
        QCOMPARE(QString::fromLatin1(entry->permission ? entry->permission : ""), QString::fromLatin1(d.menuPermission));
        QWidget* f = drive::openForm(d.form);
        QVERIFY2(f, d.form);
        QCOMPARE(f->windowTitle(), QString::fromUtf8(d.caption));
        // Opening a form that is already open returns the same widget rather than a second one.
        QCOMPARE(drive::openForm(d.form), f);
        // Every date edit starts on today, and every list starts with nothing checked.
        for (QDateEdit* date : f->findChildren<QDateEdit*>())
            QCOMPARE(date->date(), QDate::currentDate());
        for (QListWidget* l : f->findChildren<QListWidget*>())
            QVERIFY(ReportDialog::checkedEntries(l).isEmpty());
        drive::shoot(f, QString::fromLatin1(d.form));
    }
    // Also checked: ShowItemContinuitySummaryReport is registered as a command, though no dialog
    // in the table opens it.
    QVERIFY(commands::isRegistered(QStringLiteral("ShowItemContinuitySummaryReport")));
}

void StockDialogsTest::statusDialogChecksTheWeeks()
{
    QWidget* f = drive::openForm("frmInventoryAndOrderStatusReport");
    // Defaults: no location, the vendor sentinel, first and third averages of 4 and 12, reorder 8.
    QCOMPARE(drive::child<QComboBox>(f, "cmbLocation")->currentIndex(), -1);
    QCOMPARE(drive::child<QComboBox>(f, "cmbVendor")->currentText(), report::sentinel::kAllVendors3);
    QCOMPARE(drive::child<QLineEdit>(f, "txtAverage1")->text(), QStringLiteral("4"));
    QCOMPARE(drive::child<QLineEdit>(f, "txtAverage3")->text(), QStringLiteral("12"));
    QCOMPARE(drive::child<QLineEdit>(f, "txtReorder")->text(), QStringLiteral("8"));
    ScriptedPrompter p;
    const QString weeks = QStringLiteral("You must select a location and enter a quantity for all three weeks.");
    // Missing location and every bad week figure share one message.
    drive::click(f, "btnOK");  // no location
    QCOMPARE(p.lastText(), weeks);
    QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Selection"));
    drive::choose(f, "cmbLocation", kMainW);
    // Each box is tried with non-numeric, empty, zero, fractional and negative text. Each entry
    // must give exactly one message and leave the dialog open.
    for (const char* box : {"txtAverage2", "txtReorder"}) {
        for (const char* text : {"x", "", "0", "2.5", "-3"}) {
            p.clear();
            drive::type(f, box, QString::fromLatin1(text));
            drive::click(f, "btnOK");
            // Flushed before forms::find, as after every OK that may close a dialog.
            fixture::flushClosedWindows();
            QCOMPARE(p.texts(), QStringList{weeks});
            QCOMPARE(forms::find(QStringLiteral("frmInventoryAndOrderStatusReport")), f);
        }
        // Restores a valid value so the next box is the only bad one.
        drive::type(f, box, QStringLiteral("8"));
    }
    QVERIFY(!shownReport());
    // Without the permission, the refusal comes first.
    gUserID = salesfixture::addUser(QStringLiteral("bob"), {});
    gUserType = QStringLiteral("User");
    p.clear();
    drive::type(f, "txtAverage1", QStringLiteral("x"));
    drive::click(f, "btnOK");
    QCOMPARE(p.texts(), QStringList{QStringLiteral("You do not have permission to run this report.")});
}

void StockDialogsTest::statusDialogRunsAndCloses()
{
    QWidget* f = drive::openForm("frmInventoryAndOrderStatusReport");
    drive::choose(f, "cmbLocation", kMainW);
    // The padded " 6 " is accepted and arrives in the Sales subreport as 6.
    drive::type(f, "txtAverage1", QStringLiteral(" 6 "));
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    QCOMPARE(shownReport()->name(), QStringLiteral("crptInventoryAndOrderStatusReport"));
    QCOMPARE(shownReport()->subreportRows(QStringLiteral("Sales")).value(0, QStringLiteral("Average1")).toInt(), 6);
    // The status dialog closes once its report is shown.
    QVERIFY(!forms::find(QStringLiteral("frmInventoryAndOrderStatusReport")));
}

void StockDialogsTest::availableDialogsNeedALocation()
{
    // Both available-inventory dialogs default to sorting by name and refuse an empty location
    // list.
    for (const char* form : {"frmAvailableInventoryReport", "frmAvailableInventoryAsOfReport"}) {
        QWidget* f = drive::openForm(form);
        QVERIFY(drive::child<QRadioButton>(f, "optName")->isChecked());
        ScriptedPrompter p;
        drive::click(f, "btnOK");
        QCOMPARE(p.texts(), QStringList{QStringLiteral("You must select a location.")});
        QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Selection"));
        auto* list = drive::child<QListWidget>(f, "lstLocation");
        QCOMPARE(list->count(), 2);  // active locations only
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Checked);
        // Only the as-of form has dtDate. Its text is read before OK because the form is gone
        // afterwards.
        auto* asOf = f->findChild<QDateEdit*>(QStringLiteral("dtDate"));
        const QString asOfText = asOf ? ReportDialog::dateText(asOf) : QString();
        drive::click(f, "btnOK");
        fixture::flushClosedWindows();
        // Still the single refusal from before; the successful run adds none.
        QCOMPARE(p.messages.size(), 1);
        auto r = shownReport();
        // The checked locations come back quoted and comma-joined. The as-of form prefixes them
        // with its date text and " - ".
        const QString expected = QStringLiteral("'East Dock','Main Warehouse'");
        if (qstrcmp(form, "frmAvailableInventoryReport") == 0)
            QCOMPARE(r->text(QStringLiteral("txtLocations")), expected);
        else
            QCOMPARE(r->text(QStringLiteral("txtAsOf")), asOfText + " - " + expected);
        QVERIFY(!forms::find(QString::fromLatin1(form)));
    }
    // The reorder dialog picks its location from a combo but gives the same refusal.
    QWidget* f = drive::openForm("frmReorderReport");
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    QCOMPARE(p.texts(), QStringList{QStringLiteral("You must select a location.")});
    drive::choose(f, "cmbLocation", kMainW);
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(shownReport()->name(), QStringLiteral("crptReorderReport"));
}

void StockDialogsTest::shipmentDetailTakesAPrice()
{
    struct Price {
        const char* text;
        bool ok;
        double value;
    };
    // readPrice accepts a leading $, thousands separators and parentheses as a negative, e.g.
    // "($1.50)" gives -1.5. It refuses empty text, letters and a bare $.
    for (const Price& c : {Price{"$0.25", true, 0.25}, Price{"0.25", true, 0.25}, Price{"$1,234.50", true, 1234.5},
                           Price{"($1.50)", true, -1.5}, Price{"", false, 0}, Price{"abc", false, 0}, Price{"$", false, 0}}) {
        double v = 0;
        QCOMPARE(frmShipmentDetailReport::readPrice(QString::fromLatin1(c.text), &v), c.ok);
        if (c.ok)
            QCOMPARE(v, c.value);
    }
    const QString missing = QStringLiteral("You must select a Location and enter a Price Per Yard.");
    QWidget* f = drive::openForm("frmShipmentDetailReport");
    QCOMPARE(drive::child<QComboBox>(f, "cmbLocation")->currentIndex(), -1);
    QCOMPARE(drive::child<QComboBox>(f, "cmbType")->currentText(), kAllT);
    ScriptedPrompter p;
    // The permission is tested before the location and price.
    gUserID = salesfixture::addUser(QStringLiteral("bob"), {});
    gUserType = QStringLiteral("User");
    drive::click(f, "btnOK");
    QCOMPARE(p.texts(), QStringList{QStringLiteral("You do not have permission to run this report.")});
    // Back as ann, the next OK passes the permission and reaches the location and price check.
    testdb::loginAs(QStringLiteral("ann"));
    p.clear();
    drive::click(f, "btnOK");
    QCOMPARE(p.lastText(), missing);
    drive::choose(f, "cmbLocation", kMainW);
    drive::type(f, "txtPrice", QStringLiteral("abc"));
    drive::click(f, "btnOK");
    // With a location chosen, an unreadable price still gives the same combined message.
    QCOMPARE(p.texts(), (QStringList{missing, missing}));
    drive::type(f, "txtPrice", QStringLiteral("$0.25"));
    drive::child<QDateEdit>(f, "dtStart")->setDate(QDate(2024, 1, 1));
    drive::child<QDateEdit>(f, "dtEnd")->setDate(QDate(2024, 1, 31));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    // Still the two messages from before; the successful run adds none.
    QCOMPARE(p.messages.size(), 2);
    auto r = shownReport();
    QCOMPARE(r->name(), QStringLiteral("crptShipmentDetailReport"));
    QCOMPARE(r->rows().value(0, QStringLiteral("PricePerYard")).toDouble(), 0.25);
    // 131 matches the "Main in January" data row. The dialog then closes.
    QCOMPARE(sumOf(r->rows(), QStringLiteral("Shipped")), 131.0);
    QVERIFY(!forms::find(QStringLiteral("frmShipmentDetailReport")));
}

void StockDialogsTest::itemOrderShipDetailAsksForTheCustomerFirst()
{
    // bob has no permissions, yet the empty customer is refused first under the title "Invalid
    // Customer". The permission refusal comes only once a customer is chosen.
    gUserID = salesfixture::addUser(QStringLiteral("bob"), {});
    gUserType = QStringLiteral("User");
    QWidget* f = drive::openForm("frmItemOrderShipDetailReport");
    drive::child<QComboBox>(f, "cmbCustomer")->setCurrentIndex(-1);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    QCOMPARE(p.texts(), QStringList{QStringLiteral("You must select a customer.")});
    QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Customer"));
    drive::choose(f, "cmbCustomer", kAllC);
    drive::click(f, "btnOK");
    QCOMPARE(p.lastText(), QStringLiteral("You do not have permission to run this report."));
    testdb::loginAs(QStringLiteral("ann"));
    drive::child<QDateEdit>(f, "dtStart")->setDate(QDate(2024, 1, 1));
    drive::child<QDateEdit>(f, "dtEnd")->setDate(QDate(2024, 1, 31));
    // With detail checked, all seven January rows appear (as in the data row) and the Detail
    // section is shown.
    drive::child<QCheckBox>(f, "chkDetail")->setChecked(true);
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(shownReport()->name(), QStringLiteral("crptItemOrderShipDetailReport"));
    QCOMPARE(shownReport()->rows().rowCount(), 7);
    QVERIFY(!shownReport()->isSuppressed(QStringLiteral("Detail")));
}

void StockDialogsTest::dialogsThatStayOpen()
{
    struct Case {
        const char* form;
        bool staysOpen;
    };
    ScriptedPrompter p;
    // Shipment and continuity stay open after a run and can run again with the same choices.
    // Orders-entered-by-user and promise date close.
    for (const Case& c : {Case{"frmShipmentReport", true}, Case{"frmOrdersEnteredByUserReport", false},
                          Case{"frmPromiseDateReport", false}, Case{"frmItemContinuityReport", true}}) {
        QWidget* f = drive::openForm(c.form);
        drive::click(f, "btnOK");
        fixture::flushClosedWindows();
        QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
        QCOMPARE(forms::find(QString::fromLatin1(c.form)) != nullptr, c.staysOpen);
        if (c.staysOpen) {
            drive::click(f, "btnOK");  // again, with the same choices
            fixture::flushClosedWindows();
            QVERIFY(p.messages.isEmpty());
            // Cancel closes a dialog that stayed open.
            drive::click(f, "btnCancel");
            fixture::flushClosedWindows();
            QVERIFY(!forms::find(QString::fromLatin1(c.form)));
        }
    }
    // The order dialogs test their permissions on OK.
    gUserID = salesfixture::addUser(QStringLiteral("bob"), {QStringLiteral("Order Entry")});
    gUserType = QStringLiteral("User");
    for (const char* form : {"frmShipmentReport", "frmPromiseDateReport", "frmShipmentDetailReport"}) {
        p.clear();
        drive::click(drive::openForm(form), "btnOK");
        QCOMPARE(p.texts(), QStringList{QStringLiteral("You do not have permission to run this report.")});
    }
    p.clear();
    drive::click(drive::openForm("frmOrdersEnteredByUserReport"), "btnOK");
    QVERIFY(p.messages.isEmpty());
}

void StockDialogsTest::itemSalesSummaryNeedsItemsCustomersAndLocation()
{
    QWidget* f = drive::openForm("frmItemSalesSummaryReport");
    ScriptedPrompter p;
    const QString missing = QStringLiteral("You must select an Item, Customer, and Location.");
    // Items and location are set but no customer is checked, so the first refusal follows.
    // Clearing items after checking a customer gives the second.
    drive::click(f, "btnSelectAllItem");
    drive::choose(f, "cmbLocation", kMainW);
    drive::click(f, "btnOK");
    QCOMPARE(p.texts(), QStringList{missing});
    auto* customers = drive::child<QListWidget>(f, "lstCustomer");
    customers->item(0)->setCheckState(Qt::Checked);
    drive::click(f, "btnSelectNoneItem");
    drive::click(f, "btnOK");
    QCOMPARE(p.texts(), (QStringList{missing, missing}));
    drive::click(f, "btnSelectAllItem");
    drive::child<QDateEdit>(f, "dtStart")->setDate(QDate(2024, 1, 1));
    drive::child<QDateEdit>(f, "dtEnd")->setDate(QDate(2024, 1, 31));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    // Still the two refusals; the successful run adds none.
    QCOMPARE(p.messages.size(), 2);
    // Every item, with Acme Fabrics' January shipments from Main Warehouse.
    auto r = shownReport();
    // One row per item in the Item table, including items with no January shipments; shipped
    // totals 61.
    QCOMPARE(r->rows().rowCount(), db::scalar(QStringLiteral("SELECT COUNT(*) FROM Item")).toInt());
    QCOMPARE(sumOf(r->rows(), QStringLiteral("Shipped")), 61.0);
    // The dialog stays open after the report is shown.
    QCOMPARE(forms::find(QStringLiteral("frmItemSalesSummaryReport")), f);
}

void StockDialogsTest::continuitySortsByItemOrCustomer()
{
    QWidget* f = drive::openForm("frmItemContinuityReport");
    QVERIFY(drive::child<QRadioButton>(f, "optSortByItem")->isChecked());
    QCOMPARE(drive::child<QComboBox>(f, "cmbItem")->currentText(), kAllI);
    QCOMPARE(drive::child<QComboBox>(f, "cmbCategory")->currentText(), report::sentinel::kAllCategories);
    // Defaults: sort by item, every item, every category and no location chosen. OK still runs
    // with no location and no message.
    QCOMPARE(drive::child<QComboBox>(f, "cmbLocation")->currentIndex(), -1);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    QCOMPARE(shownReport()->name(), QStringLiteral("crptItemContinuityByItemReport"));
    // The radio button alone picks between the by-item and by-customer reports on the same open
    // dialog.
    drive::child<QRadioButton>(f, "optSortByCustomer")->setChecked(true);
    drive::click(f, "btnOK");
    QCOMPARE(shownReport()->name(), QStringLiteral("crptItemContinuityByCustomerReport"));
    QVERIFY(p.messages.isEmpty());
}

// The lambda builds a new StockDialogsTest each time it is called.
static testdb::TestRegistrar stockDialogs([] { return new StockDialogsTest; });
#include "tst_stockdialogs.moc"
