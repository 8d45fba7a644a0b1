// The dialogs whose reports other parts of the engine provide, with recording stand-ins for those reports:
// each dialog registers once its report is provided, and passes its controls' values in the report's order,
// after its permission and required choices.

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Helpers.h"
#include "MainMod.h"
#include "RegisterReportForms.h"
#include "Report.h"
#include "ReportCalls.h"
#include "ReportDialog.h"
#include "ReportTestSupport.h"
#include "Rows.h"
#include "Reports.h"
#include "SalesFixture.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

namespace {

QStringList calls;  // "Procedure|argument|argument..." of every call, in order

// Booleans are recorded as 1 or 0 so that a whole call fits in one string; for example, the item
// vendor dialog's defaults of false and true end in "|0|1".
QString flag(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Builds one entry from the procedure name and its arguments with a fold expression, joined by
// '|'. For example, record("ShowOpenInvoices", d, "**All Types**") gives "ShowOpenInvoices|d|**All
// Types**". Every argument must stream into a QStringList, so callers turn ints and bools into
// text first. An empty argument leaves an empty field between two bars.
template <class... A>
void record(const char* name, const A&... args)
{
    QStringList parts{QString::fromLatin1(name)};
    (parts << ... << args);
    calls << parts.join('|');
}

// Recording stand-ins in the places of the engine's own procedures (which every setup registers).
void setStandIns()
{
    reportcalls::Calls& c = reportcalls::calls();
    c.ShowItemPriceListing = [](const QString& ids) { return record("ShowItemPriceListing", ids), true; };
    c.ShowItemVendorReport = [](const QString& v, bool active, bool byVendor) {
        return record("ShowItemVendorReport", v, flag(active), flag(byVendor)), true;
    };
    c.ShowPurchasingReport = [](const QString& v, const QString& s, const QString& e, bool details, bool byReceipt) {
        return record("ShowPurchasingReport", v, s, e, flag(details), flag(byReceipt)), true;
    };
    c.ShowVendorPurchasesReport = [](const QString& v, const QString& s, const QString& e, bool detail) {
        return record("ShowVendorPurchasesReport", v, s, e, flag(detail)), true;
    };
    // The ticked vendors are joined with commas, so an empty list records an empty field, as in
    // "ShowOpenPOReport||**All Locations**".
    c.ShowOpenPOReport = [](const QStringList& vendors, const QString& loc) {
        return record("ShowOpenPOReport", vendors.join(','), loc), true;
    };
    c.ShowOpenInvoices = [](const QString& asOf, const QString& type) { return record("ShowOpenInvoices", asOf, type), true; };
    c.ShowOpenInvoicesByRep = [](const QString& asOf, const QString& type, const QString& key, const QString& name) {
        return record("ShowOpenInvoicesByRep", asOf, type, key, name), true;
    };
    c.ShowCustomerPaymentsReport = [](const QString& s, const QString& e) { return record("ShowCustomerPaymentsReport", s, e), true; };
    // The item id is recorded as a number; the dialog passes 0 when "**All Items**" is chosen, as
    // itemHistoryNeedsALocationAndRunsForAllItems expects.
    c.ShowItemHistoryReport = [](int id, const QString& item, const QString& loc, const QString& onHand, const QString& cat,
                                 const QString& search, const QString& s, const QString& e) {
        return record("ShowItemHistoryReport", QString::number(id), item, loc, onHand, cat, search, s, e), true;
    };
    c.ShowCustomersEnteredByDateReport = [](const QString& s, const QString& e) {
        return record("ShowCustomersEnteredByDateReport", s, e), true;
    };
    c.ShowItemsEnteredByDateReport = [](const QString& s, const QString& e) {
        return record("ShowItemsEnteredByDateReport", s, e), true;
    };
}

// Order matters here. RegisterReports installs the engine's procedures, setStandIns then
// overwrites them, and RegisterReportForms comes last, once every report it depends on is present.
void provideReports()
{
    RegisterReports();
    setStandIns();
    RegisterReportForms();
}
INVDESK_TEST_SETUP(provideReports)

const QString kToday = ShortDate(QDate::currentDate());
// The refusal text that each permission-checked dialog must show, and show alone.
const QString kRun = QStringLiteral("You do not have permission to run this report.");

} // namespace

class ProvidedDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Closes every form so that a dialog left open, such as the purchasing dialog, cannot be found
    // by forms::find in the next test.
    void cleanup() { forms::closeAll(); }
    void confirmedAtOnce_data();
    void confirmedAtOnce();
    void refusedWithoutTheirPermission();
    void repKeyIsTheChosenRepsID();
    void itemHistoryNeedsALocationAndRunsForAllItems();
    void priceListJoinsTheCheckedIds();
    void purchasingNeedsAVendorAndStaysOpen();
    void openPOJoinsTheTickedVendors();
    void purchasingReportsRunThroughTheirDialogs();
};

void ProvidedDialogsTest::init()
{
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    setTestCompany();
    forms::closeAll();
    salesfixture::load();
    setStandIns();
    calls.clear();
}

// Each row gives a dialog, its expected caption, the one call its default controls produce on OK,
// and whether it stays open afterwards. The row lambda leaves that last flag false, so every
// dialog listed here must close.
void ProvidedDialogsTest::confirmedAtOnce_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("staysOpen");
    auto row = [](const char* form, const char* caption, const QString& call, bool stays = false) {
        QTest::newRow(form) << QString::fromLatin1(form) << QString::fromLatin1(caption) << call << stays;
    };
    row("frmOpenInvoicesReport", "Open Invoices Report", "ShowOpenInvoices|" + kToday + "|**All Types**");
    row("frmOpenInvoicesByRepReport", "Open Invoices By Rep Report",
        "ShowOpenInvoicesByRep|" + kToday + "|**All Types**|**All Sales Reps**|**All Sales Reps**");
    row("frmCustomerPaymentsReport", "Customer Payments Report", "ShowCustomerPaymentsReport|" + kToday + "|" + kToday);
    row("frmCustomersEnteredByDateReport", "Customers Entered By Date Report",
        "ShowCustomersEnteredByDateReport|" + kToday + "|" + kToday);
    row("frmItemsEnteredByDateReport", "Items Entered By Date Report", "ShowItemsEnteredByDateReport|" + kToday + "|" + kToday);
    // The item vendor dialog passes the three-asterisk vendor sentinel, while the vendor purchase
    // dialog passes the two-asterisk one; each string is matched exactly as its dialog sends it.
    row("frmItemVendorReport", "Item Vendor Report", QStringLiteral("ShowItemVendorReport|***All Vendors***|0|1"));
    row("frmVendorPurchaseReport", "Purchases By Vendor", "ShowVendorPurchasesReport|**All Vendors**|" + kToday + "|" + kToday + "|0");
    // With no vendor ticked, the open PO dialog still runs and records an empty vendor list.
    row("frmOpenPOReport", "Open PO Report", QStringLiteral("ShowOpenPOReport||**All Locations**"));
}

// Opens the dialog, checks its caption and clicks OK without changing anything. The
// ScriptedPrompter collects any message, and flushClosedWindows must run before forms::find so
// that a window that closed is really gone. The test then expects no message, exactly the row's
// call, and the row's open or closed state.
void ProvidedDialogsTest::confirmedAtOnce()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, call);
    QFETCH(bool, staysOpen);
    QWidget* f = drive::openForm(qPrintable(form));
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), caption);
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    QCOMPARE(calls, QStringList{call});
    QCOMPARE(forms::find(form) != nullptr, staysOpen);
}

// The new user bob is given no rights, and gUserType is set to "User" so no admin bypass applies.
// Each listed dialog must refuse with kRun alone and keep the same widget open.
void ProvidedDialogsTest::refusedWithoutTheirPermission()
{
    gUserID = salesfixture::addUser(QStringLiteral("bob"), {});
    gUserType = QStringLiteral("User");
    ScriptedPrompter p;
    for (const char* form : {"frmOpenInvoicesReport", "frmOpenInvoicesByRepReport", "frmCustomerPaymentsReport",
                             "frmCustomersEnteredByDateReport", "frmItemsEnteredByDateReport", "frmItemVendorReport",
                             "frmVendorPurchaseReport", "frmPurchasingReport", "frmItemHistoryReport"}) {
        // The prompter is cleared on each pass so that every dialog's messages are compared on
        // their own.
        p.clear();
        QWidget* f = drive::openForm(form);
        drive::click(f, "btnOK");
        QCOMPARE(p.texts(), QStringList{kRun});
        QCOMPARE(forms::find(QString::fromLatin1(form)), f);
    }
    // The open purchase orders and price list test nothing on OK (their menu entries do).
    p.clear();
    drive::click(drive::openForm("frmOpenPOReport"), "btnOK");
    QVERIFY(p.messages.isEmpty());
    // This single entry is the open PO call, which shows that the dialog ran even though bob has
    // no rights.
    QCOMPARE(calls.size(), 1);
}

// The rep combo shows a name, but the key passed on is that user's database ID. The recorded order
// is as-of date, type, key and then name.
void ProvidedDialogsTest::repKeyIsTheChosenRepsID()
{
    QWidget* f = drive::openForm("frmOpenInvoicesByRepReport");
    const int sam = db::scalar(QStringLiteral("SELECT ID FROM [User] WHERE Name = 'Sam Seller'")).toInt();
    drive::choose(f, "cmbSalesRep", QStringLiteral("Sam Seller"));
    drive::choose(f, "cmbType", QStringLiteral("Retail"));
    drive::click(f, "btnOK");
    QCOMPARE(calls, QStringList{QStringLiteral("ShowOpenInvoicesByRep|%1|Retail|%2|Sam Seller").arg(kToday).arg(sam)});
}

// Both item combos start at "**All Items**". Clicking OK with no location gives the "Invalid
// Selection" message and makes no call. After a location is chosen, the call carries item id 0,
// onHand 0, all categories, an empty search and today for both dates, and the dialog closes. The
// second run checks that the chosen item's ID, the ticked on-hand box (1) and the typed search are
// passed through.
void ProvidedDialogsTest::itemHistoryNeedsALocationAndRunsForAllItems()
{
    QWidget* f = drive::openForm("frmItemHistoryReport");
    QCOMPARE(drive::child<QComboBox>(f, "cmbItem")->currentText(), QStringLiteral("**All Items**"));
    QCOMPARE(drive::child<QComboBox>(f, "cmbItemID")->currentText(), QStringLiteral("**All Items**"));
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    QCOMPARE(p.texts(), QStringList{QStringLiteral("You must select an Item and Location.")});
    QCOMPARE(p.lastTitle(), QStringLiteral("Invalid Selection"));
    drive::choose(f, "cmbLocation", QStringLiteral("East Dock"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(calls.last(), QStringLiteral("ShowItemHistoryReport|0|**All Items**|East Dock|0|**All Categories**||%1|%1").arg(kToday));
    QVERIFY(!forms::find(QStringLiteral("frmItemHistoryReport")));
    f = drive::openForm("frmItemHistoryReport");
    // The apostrophe is doubled here because the name is written inline in the SQL text.
    const int twill = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Men''s Twill'")).toInt();
    drive::choose(f, "cmbLocation", QStringLiteral("Main Warehouse"));
    drive::choose(f, "cmbItem", QStringLiteral("Men's Twill"));
    drive::child<QCheckBox>(f, "chkOnHand")->setChecked(true);
    drive::type(f, "txtSearch", QStringLiteral("Tw"));
    drive::click(f, "btnOK");
    QCOMPARE(calls.last(),
             QStringLiteral("ShowItemHistoryReport|%1|Men's Twill|Main Warehouse|1|**All Categories**|Tw|%2|%2").arg(twill).arg(kToday));
}

// Clicking OK with nothing checked gives the item message and makes no call. Two items are then
// checked, and their IDs are collected in list order, which is the order the dialog is expected to
// join them with commas.
void ProvidedDialogsTest::priceListJoinsTheCheckedIds()
{
    QWidget* f = drive::openForm("frmItemPriceListReport");
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    QCOMPARE(p.texts(), QStringList{QStringLiteral("You must select an Item.")});
    auto* items = drive::child<QListWidget>(f, "lstItem");
    QStringList ids;
    for (int i = 0; i < items->count(); ++i)
        if (items->item(i)->text() == QLatin1String("Denim Blue") || items->item(i)->text() == QLatin1String("Men's Twill")) {
            items->item(i)->setCheckState(Qt::Checked);
            // A bound parameter is used here, so the apostrophe in Men's Twill needs no escaping.
            ids << db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {items->item(i)->text()}).toString();
        }
    drive::click(f, "btnOK");
    QCOMPARE(calls, QStringList{QStringLiteral("ShowItemPriceListing|") + ids.join(',')});
}

// The vendor combo starts with no selection (index -1), and receipt date is the default basis.
// Without a vendor the dialog shows "No Vendor Selected". The first run records details 0 and
// byReceipt 1. Switching to PO date with details ticked records 1 and 0. The dialog stays open
// after both runs.
void ProvidedDialogsTest::purchasingNeedsAVendorAndStaysOpen()
{
    QWidget* f = drive::openForm("frmPurchasingReport");
    QCOMPARE(drive::child<QComboBox>(f, "cmbVendor")->currentIndex(), -1);
    QVERIFY(drive::child<QRadioButton>(f, "optReceiptDate")->isChecked());
    ScriptedPrompter p;
    drive::click(f, "btnOK");
    QCOMPARE(p.texts(), QStringList{QStringLiteral("You must select a vendor")});
    QCOMPARE(p.lastTitle(), QStringLiteral("No Vendor Selected"));
    drive::choose(f, "cmbVendor", QStringLiteral("***All Vendors***"));
    drive::click(f, "btnOK");
    drive::child<QRadioButton>(f, "optPODate")->setChecked(true);
    drive::child<QCheckBox>(f, "chkDetails")->setChecked(true);
    drive::choose(f, "cmbVendor", QStringLiteral("Millhouse"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(calls, (QStringList{QStringLiteral("ShowPurchasingReport|***All Vendors***|%1|%1|0|1").arg(kToday),
                                 QStringLiteral("ShowPurchasingReport|Millhouse|%1|%1|1|0").arg(kToday)}));
    QCOMPARE(forms::find(QStringLiteral("frmPurchasingReport")), f);
}

void ProvidedDialogsTest::openPOJoinsTheTickedVendors()
{
    QWidget* f = drive::openForm("frmOpenPOReport");
    // The select-all button ticks every vendor, and the expected list shows the fixture's two
    // vendors joined in list order.
    drive::click(f, "btnSelectAllCustomer");
    drive::choose(f, "cmbLocation", QStringLiteral("East Dock"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QCOMPARE(calls, QStringList{QStringLiteral("ShowOpenPOReport|Loomworks,Millhouse|East Dock")});
}

// The engine's own purchasing reports behind the dialogs, as the menu runs them: the report previewed holds the
// rows the dialog's choices select.
void ProvidedDialogsTest::purchasingReportsRunThroughTheirDialogs()
{
    RegisterReports();  // the engine's procedures in place of the stand-ins
    const QDate today = QDate::currentDate();
    // Inserts an order dated today with a single line priced at 2, so its extension is quantity ×
    // 2. It returns the new order's key so that rows can be matched back to it.
    auto addPO = [&](const QString& vendor, const QString& status, const QString& location, const char* item,
                     double quantity, double received) {
        const qint64 po = db::insert(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status, PODate, ShipToLocation, Total) "
                                                    "VALUES (?, ?, ?, ?, 100)"),
                                     {vendor, status, today, location}, QStringLiteral("PO"));
        db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item, ItemName, Quantity, Received, PriceEach, "
                                   "PriceExt) SELECT ?, 1, ID, Name, ?, ?, 2, ? FROM Item WHERE Name = ?"),
                    {po, quantity, received, quantity * 2, QString::fromUtf8(item)});
        return po;
    };
    // 100 ordered with 30 received leaves a balance of 70, which is the value checked against the
    // report row.
    const qint64 openPO = addPO(QStringLiteral("Loomworks"), QStringLiteral("Open"), QStringLiteral("East Dock"), "Men's Twill", 100, 30);
    addPO(QStringLiteral("Millhouse"), QStringLiteral("Open"), QStringLiteral("Main Warehouse"), "Canvas 10oz", 10, 0);
    // A closed order at the same location; the open PO report must leave it out because of its
    // status alone.
    addPO(QStringLiteral("Loomworks"), QStringLiteral("Closed"), QStringLiteral("East Dock"), "Denim Blue", 5, 5);
    // One receipt of 30 yards dated today on the open order. It is the only row the purchasing
    // report should find.
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderReceiptHistory (PO, ReceiptDate, PODateCount, ItemNumber, Item, ItemName, "
                               "Received, PriceEach, PriceExt) SELECT ?, ?, 1, 1, ID, Name, 30, 2, 60 FROM Item WHERE Name = ?"),
                {openPO, today, QStringLiteral("Men's Twill")});
    ScriptedPrompter p;

    QWidget* f = drive::openForm("frmOpenPOReport");
    drive::choose(f, "cmbLocation", QStringLiteral("East Dock"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    auto r = shownReport();
    QVERIFY(r);
    QCOMPARE(r->name(), QStringLiteral("crptOpenPOReport"));
    QCOMPARE(r->rows().rowCount(), 1);  // the closed order and the other location's are left out
    QCOMPARE(r->rows().value(0, QStringLiteral("PO")).toLongLong(), openPO);
    QCOMPARE(r->rows().value(0, QStringLiteral("Balance")).toDouble(), 70.0);
    // The screenshot is taken only when a viewer window was found; the test does not fail without
    // one.
    if (QWidget* viewer = forms::find(QStringLiteral("Viewer"))) {
        viewer->resize(1100, 800);
        drive::shoot(viewer, QStringLiteral("Viewer-OpenPOReport"));
    }

    f = drive::openForm("frmVendorPurchaseReport");
    drive::choose(f, "cmbVendor", QStringLiteral("Loomworks"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    r = shownReport();
    QCOMPARE(r->name(), QStringLiteral("crptVendorPurchasesReport"));
    QCOMPARE(r->rows().rowCount(), 2);  // both of the vendor's orders of today

    f = drive::openForm("frmPurchasingReport");
    drive::choose(f, "cmbVendor", QStringLiteral("***All Vendors***"));
    drive::click(f, "btnOK");
    fixture::flushClosedWindows();
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    r = shownReport();
    QCOMPARE(r->name(), QStringLiteral("crptPurchasingReport"));
    QCOMPARE(r->rows().rowCount(), 1);  // today's one receipt
    QCOMPARE(r->rows().value(0, QStringLiteral("Received")).toDouble(), 30.0);
    QVERIFY(calls.isEmpty());           // no stand-in ran
}

static testdb::TestRegistrar providedDialogs([] { return new ProvidedDialogsTest; });
#include "tst_provideddialogs.moc"
