// The purchase order browser: its filters (vendor, status, dates under the access date floor, a fragment of
// the number taken as text), the window's grids and buttons, and the lists of the two print dialogs.

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "Helpers.h"
#include "MainMod.h"
#include "PurchaseOrderBrowser.h"
#include "PurchasingReports.h"
#include "Report.h"
#include "RowSet.h"
#include "SqlLike.h"
#include "PurchasingFixture.h"
#include "PurchasingTests.h"
#include "TestDb.h"
#include "frmPurchaseOrderEntry.h"
#include "frmPurchaseOrderNavigator.h"
#include "frmPurchaseOrderReport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

using namespace purchasing;
using namespace fixture;

namespace {

// A purchase order row of `vendor` dated `date` with `status`; returns its number.
qint64 addOrder(const QString& vendor, const QDate& date, const QString& status)
{
    // Every row gets an empty ETA, ship-to Main and a total of 12.5, so orders differ only by
    // vendor, status and date, and the total can be checked as the text "12.5".
    return db::insert(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status, PODate, ETA, ShipToLocation, Total) "
                                     "VALUES (?, ?, ?, '', 'Main', 12.5)"),
                      {vendor, status, date}, QStringLiteral("PO"));
}

// Takes the first cell of each result row, the order number, so a comparison also checks the order
// of the rows.
QStringList numbers(const std::vector<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << r[0];
    return out;
}

// Order numbers as text, so the expected lists compare directly with the browser's rows.
QString n(qint64 po)
{
    return QString::number(po);
}

} // namespace

// Adds a second vendor for the vendor filters and sets gAccessDate to the same day that the filter
// cases pass as `access`.
void BrowserTest::init()
{
    PromptedTest::init();
    db::execute(QStringLiteral("INSERT INTO Vendor (Name) VALUES ('Baker Looms')"));
    gAccessDate = QStringLiteral("1/1/2026");
}

// gAccessDate is cleared so it does not stay set for the test classes that run after this one in
// the same executable.
void BrowserTest::cleanup()
{
    PromptedTest::cleanup();
    gAccessDate.clear();
}

// The order dated the day before the floor must be missing from every case; only its absence is
// checked, hence Q_UNUSED.
void BrowserTest::filters()
{
    const QDate access(2026, 1, 1);
    const qint64 old = addOrder(kVendor, QDate(2025, 12, 31), QStringLiteral("Open"));
    const qint64 a1 = addOrder(kVendor, QDate(2026, 2, 1), QStringLiteral("Open"));
    const qint64 b1 = addOrder(QStringLiteral("Baker Looms"), QDate(2026, 1, 1), QStringLiteral("Closed"));
    const qint64 a2 = addOrder(kVendor, QDate(2026, 3, 1), QStringLiteral("Void"));
    Q_UNUSED(old);

    struct Case {
        const char* name;
        PurchaseOrderFilter f;
        QStringList expected;
    };
    // The filter fields as these initializers fill them are vendor, status, number fragment, the
    // dates flag, start and end. With no filter the result is a1 and a2 (Acme Mills) before b1
    // (Baker Looms). With a start of 1/1/2025 raised to 1/1/2026 and an end of 2/1/2026, the
    // result is b1 (1/1) and a1 (2/1), so both ends are inclusive. A vendor name containing a
    // quote returns an empty list rather than failing.
    const QList<Case> cases{
        {"no filter: from the access date, by vendor then number", {}, {n(a1), n(a2), n(b1)}},
        {"vendor", {kVendor, {}, {}, false, {}, {}}, {n(a1), n(a2)}},
        {"status", {{}, QStringLiteral("Closed"), {}, false, {}, {}}, {n(b1)}},
        {"vendor and status", {kVendor, QStringLiteral("Void"), {}, false, {}, {}}, {n(a2)}},
        {"dates, start raised to the access date", {{}, {}, {}, true, QDate(2025, 1, 1), QDate(2026, 2, 1)}, {n(a1), n(b1)}},
        {"dates inside", {{}, {}, {}, true, QDate(2026, 2, 1), QDate(2026, 3, 1)}, {n(a1), n(a2)}},
        {"start after end", {{}, {}, {}, true, QDate(2026, 3, 1), QDate(2026, 2, 1)}, {}},
        {"number fragment", {{}, {}, n(a2), false, {}, {}}, {n(a2)}},
        {"vendor with a quote", {QStringLiteral("O'Brien"), {}, {}, false, {}, {}}, {}},
    };
    // The case name is the failure message, so a mismatch names its case.
    for (const Case& c : cases)
        QVERIFY2(numbers(findPurchaseOrders(c.f, access)) == c.expected, c.name);

    // Unfiltered, the first row is a1. It has one cell per heading, the vendor in cell 1, the date
    // as M/D/YYYY without leading zeros in cell 2 and the total in cell 7.
    const auto rows = findPurchaseOrders({}, access);
    QCOMPARE(rows[0].size(), orderHeadings().size());
    QCOMPARE(rows[0][1], kVendor);
    QCOMPARE(rows[0][2], QStringLiteral("2/1/2026"));
    QCOMPARE(rows[0][7], QStringLiteral("12.5"));
}

// LikeContains wraps the text in % and puts ! before each of % _ ! [. For example, "1%_![" becomes
// "%1!%!_!!![%".
void BrowserTest::numberFragmentIsText()
{
    QCOMPARE(LikeContains(QStringLiteral("1")), QStringLiteral("%1%"));
    QCOMPARE(LikeContains(QStringLiteral("1%_![")), QStringLiteral("%1!%!_!!![%"));
    addOrder(kVendor, QDate(2026, 2, 1), QStringLiteral("Open"));
    addOrder(kVendor, QDate(2026, 2, 2), QStringLiteral("Open"));
    // Two orders exist, so any of these fragments taken as a pattern or as SQL would have rows to
    // match; taken literally, none can occur in an order number.
    for (const char* typed : {"%", "_", "1%", "[1]", "' OR 1=1 --"}) {
        PurchaseOrderFilter f;
        f.poNumber = QString::fromLatin1(typed);
        QVERIFY2(findPurchaseOrders(f, QDate(2026, 1, 1)).empty(), typed);
    }
}

void BrowserTest::navigatorWindow()
{
    // Canvas 10 at 3 plus Denim 4 at the default price 2 gives lines of 30 and 8 and an order
    // total of 38.
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"), QStringLiteral("3")));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("4")));
    const qint64 po = save(d);

    // Opening sets gPurchaseOrderNavigatorOpen; closing the window at the end must clear it again.
    auto* nav = forms::open<frmPurchaseOrderNavigator>();
    QVERIFY(nav);
    QVERIFY(gPurchaseOrderNavigatorOpen);
    auto* orders = nav->findChild<Grid*>(QStringLiteral("vsfgOrders"));
    auto* items = nav->findChild<Grid*>(QStringLiteral("vsfgItems"));
    QCOMPARE(orders->rowCount(), 0); // no search at opening
    nav->btnCopy_Click();             // nothing selected: nothing happens
    QVERIFY(!forms::find<frmPurchaseOrderEntry>());

    // Find with every field empty lists the single saved order.
    nav->btnFind_Click();
    QCOMPARE(orders->rowCount(), 1);
    QCOMPARE(orders->text(0, 0), n(po));
    orders->selectRow(0);
    // Loads the lines of the selected order into the lower grid and names the order in the Frame3
    // caption.
    nav->ShowOrderItems(0);
    QCOMPARE(items->rowCount(), 2);
    QCOMPARE(items->text(0, 1), QString::number(itemId(QStringLiteral("Canvas")))); // the item's number
    // Prices show in dollars and cents.
    const auto shown = [](Grid* g, int row, int column) { return g->model()->index(row, column).data(Qt::DisplayRole).toString(); };
    // The amounts are 3.00 each, 10 × 3 = 30.00 extended and 30 + 4 × 2 = 38.00 for the order.
    QCOMPARE(shown(items, 0, kLinePriceEachColumn), QStringLiteral("$3.00"));
    QCOMPARE(shown(items, 0, kLinePriceExtColumn), QStringLiteral("$30.00"));
    QCOMPARE(shown(orders, 0, kOrderTotalColumn), QStringLiteral("$38.00"));
    QCOMPARE(nav->findChild<QGroupBox*>(QStringLiteral("Frame3"))->title(), QStringLiteral("PO %1 Line Items").arg(po));
    drive::shoot(nav, QStringLiteral("purchase-order-navigator"));

    // A search empties the lines; the caption keeps naming the order until Clear.
    nav->UpdateGrids();
    QCOMPARE(items->rowCount(), 0);
    QCOMPARE(nav->findChild<QGroupBox*>(QStringLiteral("Frame3"))->title(), QStringLiteral("PO %1 Line Items").arg(po));

    // Copy opens a new order copied from the selected one.
    orders->selectRow(0);
    // Row 0 is selected again first, because Copy does nothing without a selection, as checked at
    // opening.
    nav->btnCopy_Click();
    auto* entry = forms::find<frmPurchaseOrderEntry>();
    QVERIFY(entry);
    // The copy is an unsaved draft carrying both lines; closing its window must clear
    // gCopyingPurchaseOrder.
    QVERIFY(entry->draft().isNew());
    QCOMPARE(entry->draft().lines.size(), size_t(2));
    forms::close(entry);
    QVERIFY(!gCopyingPurchaseOrder);

    // Clear empties the orders grid and sets the caption back to plain "Line Items".
    nav->btnClear_Click();
    QCOMPARE(orders->rowCount(), 0);
    QCOMPARE(nav->findChild<QGroupBox*>(QStringLiteral("Frame3"))->title(), QStringLiteral("Line Items"));
    forms::close(nav);
    QVERIFY(!gPurchaseOrderNavigatorOpen);
}

void BrowserTest::printDialogs()
{
    // One order lies before the access date floor and one after. The later order has two receipts
    // on 2/3/2026, counted 1 and 2, and the earlier one has a single receipt.
    const qint64 old = addOrder(kVendor, QDate(2025, 6, 1), QStringLiteral("Open"));
    const qint64 recent = addOrder(kVendor, QDate(2026, 2, 1), QStringLiteral("Open"));
    for (int count : {1, 2})
        db::execute(QStringLiteral("INSERT INTO PurchaseOrderReceiptHistory (PO, ReceiptDate, PODateCount, ItemNumber, Received) "
                                   "VALUES (?, ?, ?, 1, 3)"),
                    {recent, QDate(2026, 2, 3), count});
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderReceiptHistory (PO, ReceiptDate, PODateCount, ItemNumber, Received) "
                               "VALUES (?, ?, 1, 1, 3)"),
                {old, QDate(2025, 6, 5)});

    // The order list holds only the order dated after the floor, and nothing is preselected.
    auto* report = forms::open<frmPurchaseOrderReport>();
    auto* cmbPO = report->findChild<QComboBox*>(QStringLiteral("cmbPO"));
    QCOMPARE(cmbPO->count(), 1);
    QCOMPARE(cmbPO->itemText(0), n(recent));
    QCOMPARE(cmbPO->currentIndex(), -1);
    drive::shoot(report, QStringLiteral("purchase-order-report"));
    // OK without a choice warns and leaves the dialog open.
    report->btnOK_Click();
    QCOMPARE(prompter_->lastText(), QStringLiteral("You must select a Purchase Order."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Invalid Selection"));
    QVERIFY(forms::find<frmPurchaseOrderReport>()); // stays open

    // There is one entry per receipt of the later order, as "number  -  date  -  count"; the
    // earlier order's receipt is left out.
    auto* receipts = forms::open<frmPurchaseOrderReceiptPrint>();
    auto* cmbOrder = receipts->findChild<QComboBox*>(QStringLiteral("cmbOrder"));
    QCOMPARE(cmbOrder->count(), 2);
    QCOMPARE(cmbOrder->itemText(0), QStringLiteral("%1  -  2/3/2026  -  1").arg(recent));
    QCOMPARE(cmbOrder->itemText(1), QStringLiteral("%1  -  2/3/2026  -  2").arg(recent));
    cmbOrder->setCurrentIndex(1);
    drive::shoot(receipts, QStringLiteral("purchase-order-receipt-print"));
    // The selection is cleared so that OK meets no choice.
    cmbOrder->setCurrentIndex(-1);
    receipts->btnOK_Click();
    QCOMPARE(prompter_->lastText(), QStringLiteral("You must select a Purchase Order Receipt."));
    receipts->btnCancel_Click();
    QVERIFY(!receipts->isVisible());
}

void BrowserTest::purchasingReports()
{
    // All four orders ship to Main. open1 has Canvas 10 of 10 received and Denim 3 of 8, so its
    // balances are 0 and 5; bare has no lines.
    const qint64 open1 = addOrder(kVendor, QDate(2026, 2, 1), QStringLiteral("Open"));
    const qint64 bare = addOrder(QStringLiteral("Baker Looms"), QDate(2026, 2, 2), QStringLiteral("Open"));
    const qint64 closed = addOrder(kVendor, QDate(2026, 2, 3), QStringLiteral("Closed"));
    const qint64 voided = addOrder(kVendor, QDate(2026, 2, 4), QStringLiteral("Void"));
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item, ItemName, Quantity, Received) "
                               "VALUES (?, 1, ?, 'Canvas', 10, 10), (?, 2, ?, 'Denim', 8, 3)"),
                {open1, itemId(QStringLiteral("Canvas")), open1, itemId(QStringLiteral("Denim"))});
    db::execute(QStringLiteral("INSERT INTO PurchaseOrderReceiptHistory (PO, ReceiptDate, PODateCount, ItemNumber, Item, "
                               "ItemName, Received, PriceExt) VALUES (?, ?, 1, 1, ?, 'Canvas', 10, 20)"),
                {open1, QDate(2026, 3, 10), itemId(QStringLiteral("Canvas"))});

    // Open purchase orders: every vendor, a fully received line with balance 0, an order without lines once.
    report::RowSet rows = purchasingreports::openPurchaseOrders({}, report::sentinel::kAllLocations).query.fetch();
    QCOMPARE(rows.rowCount(), 3);
    QCOMPARE(rows.value(0, QStringLiteral("PO")).toLongLong(), open1);
    QCOMPARE(rows.value(0, QStringLiteral("Balance")).toDouble(), 0.0);
    QCOMPARE(rows.value(1, QStringLiteral("Balance")).toDouble(), 5.0);
    QCOMPARE(rows.value(2, QStringLiteral("PO")).toLongLong(), bare);
    QCOMPARE(rows.value(2, QStringLiteral("Quantity")).toDouble(), 0.0);
    // The only Baker Looms order ships to Main, so asking for North finds nothing.
    rows = purchasingreports::openPurchaseOrders({QStringLiteral("Baker Looms")}, QStringLiteral("North")).query.fetch();
    QCOMPARE(rows.rowCount(), 0);

    // Purchases by vendor: void orders never, closed ones do; only the two-asterisk entry means all vendors.
    rows = purchasingreports::vendorPurchases(report::sentinel::kAllVendors, QStringLiteral("1/1/2026"),
                                              QStringLiteral("12/31/2026"), true).query.fetch();
    QStringList found;
    for (int i = 0; i < rows.rowCount(); ++i)
        found << rows.value(i, QStringLiteral("PO")).toString();
    // Both Acme Mills orders come before the Baker Looms order.
    QCOMPARE(found, (QStringList{n(open1), n(closed), n(bare)}));
    QVERIFY(!found.contains(n(voided)));
    // The vendorPurchases report takes kAllVendors3 as a vendor and finds no order.
    QCOMPARE(purchasingreports::vendorPurchases(report::sentinel::kAllVendors3, QStringLiteral("1/1/2026"),
                                                QStringLiteral("12/31/2026"), true).query.fetch().rowCount(), 0);

    // Purchasing report: by order date the March receipt of a February order counts in February; by receipt
    // date it does not.
    const auto receipts = [](bool byReceipt) {
        return purchasingreports::purchasingReport(report::sentinel::kAllVendors3, QStringLiteral("2/1/2026"),
                                                   QStringLiteral("2/28/2026"), true, byReceipt).query.fetch().rowCount();
    };
    // The order dated 2/1 falls inside 2/1–2/28, so its receipt of 3/10 counts. By receipt date,
    // 3/10 lies outside the range, so nothing is found.
    QCOMPARE(receipts(false), 1);
    QCOMPARE(receipts(true), 0);

    // The layouts fill without complaint, details hidden when asked.
    for (const report::Request& r : {purchasingreports::openPurchaseOrders({}, report::sentinel::kAllLocations),
                                     purchasingreports::vendorPurchases(kVendor, QStringLiteral("1/1/2026"),
                                                                        QStringLiteral("12/31/2026"), false),
                                     purchasingreports::purchasingReport(kVendor, QStringLiteral("1/1/2026"),
                                                                         QStringLiteral("12/31/2026"), false, false)}) {
        report::Report rep(r.layout());
        rep.setData(r.query.fetch());
        if (r.fill)
            r.fill(rep);
        QVERIFY(rep.pageCount() >= 1);
    }
}
