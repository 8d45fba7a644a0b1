// The two navigators driven as a user drives them: Find, summary rows, tabs, double-clicks and prints.

#include "FieldDefinitionFolder.h"
#include "Forms.h"
#include "Grid.h"
#include "Db.h"
#include "InquiryFixture.h"
#include "InquiryTests.h"
#include "ItemInquiry.h"
#include "ItemReports.h"
#include "Report.h"
#include "ReportPrinting.h"
#include "ScriptedPrompter.h"
#include "StockArea.h"
#include "TestDb.h"
#include "Values.h"
#include "frmItemHistoryNavigator.h"
#include "frmItemNavigator.h"
#include "Report.h"
#include "ReportRenderer.h"
#include "Viewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QDialog>
#include <QTest>
#include <QTimer>

using namespace inquiry;

namespace {

// The date of every dated row in init; the purchase order's receipt falls three days after it.
const QDate kDay(2024, 3, 5);

// Scans rows top to bottom and returns the first whose cell in that column equals the text
// exactly, or -1; the tests use it to find an item's summary row, which its location rows follow.
int firstRowOf(const Grid* g, int column, const QString& text)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->text(r, column) == text)
            return r;
    return -1;
}

// Records what would reach the printer: the printer choice, the layout's name and the copy count.
class RecordingPrinter : public report::PrintService {
public:
    // Installs itself as the report print service for as long as it lives; the destructor clears
    // it, so no print after the test reaches this object.
    RecordingPrinter() { report::setPrintService(this); }
    ~RecordingPrinter() override { report::setPrintService(nullptr); }
    bool setup() override
    {
        calls << QStringLiteral("printer setup");
        // Returning true lets printing go on past the printer choice.
        return true;
    }
    void print(const report::Report& r, int copies) override
    {
        // Each print is recorded as, e.g., "crptPickTicketReport x1 rows1": the layout name, the
        // copy count and the row count of the report's data.
        calls << QStringLiteral("%1 x%2 rows%3").arg(r.name()).arg(copies).arg(r.rows().rowCount());
    }
    // Dialog printing records nothing and reports failure.
    bool printWithDialog(const report::Report&, QWidget*) override { return false; }
    QStringList calls;
};

} // namespace

void FormsTest::init()
{
    // Each entry form is registered under its name as an EntryStandIn, so a navigator opening it
    // by name gets a recorder; isRegistered keeps later inits from registering it again.
    for (const QString form : {QStringLiteral("frmItemEntry"), QStringLiteral("frmOrderEntry"),
                               QStringLiteral("frmPurchaseOrderEntry"), QStringLiteral("frmShipmentEntry")})
        if (!forms::isRegistered(form))
            forms::registerForm(form, [form] { return new EntryStandIn(form); });
    EntryStandIn::calls.clear();
    testdb::reset();
    fixture::addInquiryRows();
    // Message boxes the navigators show land in this prompter, where the tests read their text and
    // title; cleanup destroys it.
    prompter_ = std::make_unique<ScriptedPrompter>();
    const int xena = fixture::addItem(QStringLiteral("Xena"));
    const int baker = fixture::addItem(QStringLiteral("Baker's Twill"));
    // Xena has stock at Main (10.5 on hand, 3 committed) and North (10.1, 3.2), so its North row
    // shows 10.1 - 3.2 = 6.9 available.
    fixture::addStock(xena, QStringLiteral("Main"), 10.5, 3, 0);
    fixture::addStock(xena, QStringLiteral("North"), 10.1, 3.2, 0);
    fixture::addStock(baker, QStringLiteral("North"), 1, 0, 0);
    const qint64 order = fixture::addOrder(kDay);
    // 10 ordered and 4 shipped leave 6 open on the Sales Orders tab.
    fixture::addOrderLine(order, 1, xena, 10, 4);
    // An explicit PO number above 32767, so the double-click test sees it handed whole to the
    // purchase order form.
    db::execute(QStringLiteral("INSERT INTO PurchaseOrder (PO, Vendor, Status, PODate, ShipDate, ShipToLocation) "
                               "VALUES (40000, 'Acme Mills', 'Open', ?, ?, 'Main')"),
                {kDay, kDay});
    // 100 ordered and 20 received, with one receipt of 20 three days later for the history grid.
    fixture::addPurchaseLine(40000, 1, xena, 100, 20);
    fixture::addReceipt(40000, 1, kDay.addDays(3), 20);
    // One received, unshipped, undeleted roll at Main: the single row of the rolls grid.
    fixture::addRoll(xena, 55, QStringLiteral("Main"), 1, 0, 0);
    const qint64 shipment = fixture::addShipment(kDay, order);
    fixture::addShipmentLine(shipment, 1, xena, 6);
    // Two journal rows, of which the history grid shows only the roll edit, not the order posting.
    fixture::addJournal(xena, kDay, 2, QStringLiteral("Roll Edit: SN 1"));
    fixture::addJournal(xena, kDay, 6, QStringLiteral("Order SO-1"));
}

void FormsTest::cleanup()
{
    // Closes every form and flushes the closed windows before the prompter goes, so the next test
    // starts with no navigator open.
    forms::closeAll();
    fixture::flushClosedWindows();
    prompter_.reset();
}

void FormsTest::navigatorFindAndTabs()
{
    auto* nav = forms::open<frmItemNavigator>();
    QVERIFY(nav);
    Grid* items = nav->stock()->vsfgItems;
    // The grid stays empty until UpdateItemGrid runs the Find.
    QCOMPARE(items->rowCount(), 0); // nothing runs at load
    // "'s" is part of Baker's Twill's name only, so the Find gives its summary row and its one
    // North row.
    nav->stock()->txtPartNumber->setText(QStringLiteral("'s"));
    nav->UpdateItemGrid();
    QCOMPARE(items->rowCount(), 2);
    QVERIFY(items->isSummaryRow(0));
    QVERIFY(!items->isSummaryRow(1));
    QCOMPARE(items->text(0, StockColumn::Item), QStringLiteral("Baker's Twill"));

    nav->stock()->txtPartNumber->clear();
    nav->UpdateItemGrid();
    // With the filter cleared every item returns; Xena's summary row is followed by its Main row
    // (xena + 1) and its North row (xena + 2).
    const int xena = firstRowOf(items, StockColumn::Item, QStringLiteral("Xena"));
    QVERIFY(items->isSummaryRow(xena));
    QCOMPARE(items->text(xena + 2, StockColumn::Avail), QStringLiteral("6.9"));
    QVERIFY(items->isColumnHidden(StockColumn::ID));
    QVERIFY(!items->isColumnHidden(StockColumn::FactoryCost));
    // A long description is cut short, so that the stock figures stand beside the item.
    db::execute(QStringLiteral("UPDATE Item SET Description = ? WHERE Name = 'Xena'"), {QString(120, QLatin1Char('w'))});
    nav->UpdateItemGrid();
    // The cut description column must be narrower than 200 but still visible.
    QVERIFY(items->columnWidth(StockColumn::Description) <= 200);
    QVERIFY(items->columnWidth(StockColumn::Description) > 40);
    items->chooseRow(xena); // a summary row selects its item
    // Choosing Xena fills the detail grids: one sales line open 10 - 4 = 6, one purchase line and
    // one roll.
    QCOMPARE(nav->vsfgSalesOrders->rowCount(), 1);
    QCOMPARE(nav->vsfgSalesOrders->text(0, SalesLineColumn::QtyOpen), QStringLiteral("6"));
    QCOMPARE(nav->vsfgPurchaseOrders->rowCount(), 1);
    QCOMPARE(nav->vsfgRolls->rowCount(), 1);
    QVERIFY(nav->vsfgSalesOrders->isColumnHidden(SalesLineColumn::OrderId));

    // "Hide Pricing" counts from the next Find.
    nav->stock()->chkHidePrice->setChecked(true);
    // Checking the box alone changes nothing; the columns hide at the next UpdateItemGrid.
    QVERIFY(!items->isColumnHidden(StockColumn::FOBPrice));
    nav->UpdateItemGrid();
    QVERIFY(items->isColumnHidden(StockColumn::FOBPrice));
    QVERIFY(items->isColumnHidden(StockColumn::WarehousePrice));

    // Clear empties the four grids and the filters.
    nav->stock()->btnClear->click();
    QCOMPARE(items->rowCount(), 0);
    QCOMPARE(nav->vsfgSalesOrders->rowCount(), 0);
    // After Clear the rolls grid has no columns at all, not just no rows.
    QCOMPARE(nav->vsfgRolls->columnCount(), 0);
    QVERIFY(nav->stock()->txtPartNumber->text().isEmpty());
}

void FormsTest::withoutItemEntry()
{
    // As a plain "User" the costs and the purchase line totals are hidden, while FOB price and the
    // sales line totals stay visible.
    testdb::loginAs(QStringLiteral("bob"), QStringLiteral("User"));
    auto* nav = forms::open<frmItemNavigator>();
    nav->UpdateItemGrid();
    Grid* items = nav->stock()->vsfgItems;
    QVERIFY(items->isColumnHidden(StockColumn::FactoryCost));
    QVERIFY(items->isColumnHidden(StockColumn::LandedCost));
    QVERIFY(!items->isColumnHidden(StockColumn::FOBPrice));
    items->chooseRow(firstRowOf(items, StockColumn::Item, QStringLiteral("Xena")));
    QVERIFY(nav->vsfgPurchaseOrders->isColumnHidden(PurchaseLineColumn::Total));
    QVERIFY(!nav->vsfgSalesOrders->isColumnHidden(SalesLineColumn::Total));

    // Double-clicks without permission open nothing and say why.
    nav->vsfgSalesOrders->selectRow(0);
    nav->vsfgSalesOrders_DblClick();
    QCOMPARE(prompter_->lastText(), QStringLiteral("You do not have permission to view this screen."));
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Invalid Permission"));
    prompter_->clear();
    nav->vsfgPurchaseOrders_DblClick();
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Invalid Permission"));
    QVERIFY(EntryStandIn::calls.isEmpty());
    QVERIFY(!forms::find(QStringLiteral("frmOrderEntry")));
}

void FormsTest::doubleClicks()
{
    auto* nav = forms::open<frmItemNavigator>();
    nav->UpdateItemGrid();
    Grid* items = nav->stock()->vsfgItems;
    const int xena = firstRowOf(items, StockColumn::Item, QStringLiteral("Xena"));
    items->chooseRow(xena);

    // The summary row carries the item's ID, which item entry receives.
    const QString xenaId = items->text(xena, StockColumn::ID);
    const QString order = nav->vsfgSalesOrders->text(0, SalesLineColumn::OrderId);
    nav->vsfgPurchaseOrders->selectRow(0);
    nav->vsfgPurchaseOrders_DblClick(); // above 32767
    nav->vsfgSalesOrders->selectRow(0);
    nav->vsfgSalesOrders_DblClick();
    nav->vsfgItems_DblClick(-1); // no row: nothing
    // Both the summary row and its Main row open item entry with the same ID, since location rows
    // carry their item's ID.
    nav->vsfgItems_DblClick(xena);
    nav->vsfgItems_DblClick(xena + 1);
    // The calls come in click order; the -1 double-click added none.
    QCOMPARE(EntryStandIn::calls,
             (QStringList{"frmPurchaseOrderEntry:OpenPurchaseOrder:40000", "frmOrderEntry:OpenOrder:" + order,
                          "frmItemEntry:ShowItem:" + xenaId, "frmItemEntry:ShowItem:" + xenaId}));

    // With no data row the order and the purchase order forms are handed 0, as the user would expect of an
    // empty list: they show nothing.
    EntryStandIn::calls.clear();
    nav->stock()->btnClear->click();
    nav->vsfgSalesOrders_DblClick();
    nav->vsfgPurchaseOrders_DblClick();
    QCOMPARE(EntryStandIn::calls,
             (QStringList{"frmOrderEntry:OpenOrder:0", "frmPurchaseOrderEntry:OpenPurchaseOrder:0"}));
}

void FormsTest::printsOnEmptyGrids()
{
    auto* nav = forms::open<frmItemNavigator>();
    // Nothing found yet: the prints do nothing and say nothing.
    nav->btnPrintSO_Click();
    // Command1_Click is the "Print SO Grid" button, whose effect on the columns the second half
    // checks.
    nav->Command1_Click();
    nav->btnPrintRollGrid_Click();
    nav->btnPrintPickTicket_Click();
    QVERIFY(prompter_->messages.isEmpty());

    // "Print SO Grid" leaves the grid's columns as they were.
    nav->UpdateItemGrid();
    nav->stock()->vsfgItems->chooseRow(firstRowOf(nav->stock()->vsfgItems, StockColumn::Item, QStringLiteral("Xena")));
    // Records the hidden state of every sales column before printing, to compare after.
    QList<bool> before;
    for (int c = 0; c < SalesLineColumn::Count; ++c)
        before << nav->vsfgSalesOrders->isColumnHidden(c);
    // The print dialog is cancelled (or the missing printer told); either way the columns come back.
    QTimer closer;
    // The print opens a modal dialog whose event loop would block the test; this timer rejects
    // whatever modal dialog is active, which stands for Cancel.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    // Started before the click, because the click only returns once the dialog closes; the timer
    // fires inside the dialog's loop.
    closer.start(50);
    nav->Command1_Click();
    closer.stop();
    QList<bool> after;
    for (int c = 0; c < SalesLineColumn::Count; ++c)
        after << nav->vsfgSalesOrders->isColumnHidden(c);
    QCOMPARE(after, before);
}

void FormsTest::printPickTicket()
{
    // "Print PT" prints the pick ticket of the order under the cursor, one copy without a preview after the
    // printer choice, and marks it.
    RecordingPrinter printer;
    auto* nav = forms::open<frmItemNavigator>();
    nav->UpdateItemGrid();
    nav->stock()->vsfgItems->chooseRow(firstRowOf(nav->stock()->vsfgItems, StockColumn::Item, QStringLiteral("Xena")));
    nav->vsfgSalesOrders->selectRow(0);
    // The order ID comes from the hidden OrderId column of the selected line.
    const QString order = nav->vsfgSalesOrders->text(0, SalesLineColumn::OrderId);
    nav->btnPrintPickTicket_Click();
    // On failure the message shown by the navigator is printed.
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    // One printer choice, then one copy of the pick ticket whose data holds the one order.
    QCOMPARE(printer.calls, (QStringList{QStringLiteral("printer setup"), QStringLiteral("crptPickTicketReport x1 rows1")}));
    // Printing marks the order: its PickTicketPrinted flag is set.
    QVERIFY(db::flag(db::scalar(QStringLiteral("SELECT PickTicketPrinted FROM Orders WHERE ID = ?"), {order.toLongLong()})));
}

void FormsTest::soReportRows()
{
    const int xena = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Xena'")).toInt();
    // A void order is left out; an order dated a day earlier with 5 ordered and 6 shipped is open
    // -1 and sorts first as the oldest.
    const qint64 voided = fixture::addOrder(kDay, QStringLiteral("Void"));
    fixture::addOrderLine(voided, 1, xena, 5, 0);
    const qint64 over = fixture::addOrder(kDay.addDays(-1));
    fixture::addOrderLine(over, 1, xena, 5, 6);
    // The request behind the SO grid print; its query is run here directly, binding its values in
    // order.
    const report::Request r = itemNavSalesOrders(xena, QStringLiteral("Xena"));
    QStringList open;
    db::Query q(r.query.text());
    for (const QVariant& v : r.query.values())
        q.bind(v);
    q.exec();
    while (q.next())
        open << db::numberText(q.value(QStringLiteral("QtyOpen")));
    // As the "Sales Orders" tab: oldest first, the over-shipped line, no void order.
    QCOMPARE(open, (QStringList{"-1", "6"}));
    // The print has as many rows as the tab's look-up.
    QCOMPARE(open.size(), int(ItemInquiry::salesLines(xena).size()));
}

void FormsTest::historyNavigator()
{
    auto* nav = forms::open<frmItemHistoryNavigator>();
    QVERIFY(nav);
    nav->UpdateItemGrid();
    Grid* items = nav->stock()->vsfgItems;
    // The history grid stops before the roll-yards column, leaving 13.
    QCOMPARE(items->columnCount(), 13);
    const int xena = firstRowOf(items, StockColumn::Item, QStringLiteral("Xena"));
    // A location row selects its item as the summary row does.
    items->chooseRow(xena + 1);
    QCOMPARE(nav->vsfgShipments->rowCount(), 1);
    QCOMPARE(nav->vsfgPurchaseOrders->rowCount(), 1);
    QCOMPARE(nav->vsfgAdjustments->rowCount(), 1); // the roll edit, not the order posting
    QCOMPARE(nav->vsfgAdjustments->text(0, AdjustmentColumn::Notes), QStringLiteral("Roll Edit: SN 1"));

    const QString shipment = nav->vsfgShipments->text(0, ShipmentColumn::Shipment);
    nav->vsfgPurchaseOrders->selectRow(0);
    nav->vsfgPurchaseOrders_DblClick();
    nav->vsfgShipments->selectRow(0);
    nav->vsfgShipments_DblClick();
    QCOMPARE(EntryStandIn::calls, (QStringList{"frmPurchaseOrderEntry:OpenPurchaseOrder:40000",
                                               "frmShipmentEntry:OpenShipment:" + shipment}));
    EntryStandIn::calls.clear();

    // Forms are closed and flushed before switching user, so the navigator opens anew under bob's
    // permissions.
    forms::closeAll();
    fixture::flushClosedWindows();
    testdb::loginAs(QStringLiteral("bob"), QStringLiteral("User"));
    nav = forms::open<frmItemHistoryNavigator>();
    // Without any Find there are no rows, yet the permission message still comes: two messages in
    // all and no form call.
    nav->vsfgShipments_DblClick();
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Invalid Permission"));
    nav->vsfgPurchaseOrders_DblClick();
    QCOMPARE(prompter_->messages.size(), 2);
    QVERIFY(EntryStandIn::calls.isEmpty());
}

void FormsTest::itemDetailListings()
{
    // Aster is inactive and discontinued; Zinnia is active and discontinued.
    const int old = fixture::addItem(QStringLiteral("Aster"));
    db::execute(QStringLiteral("UPDATE Item SET Inactive = 1, Discontinued = 1 WHERE ID = ?"), {old});
    const int fading = fixture::addItem(QStringLiteral("Zinnia"));
    db::execute(QStringLiteral("UPDATE Item SET Discontinued = 1 WHERE ID = ?"), {fading});
    // Runs a request's query with its bound values and collects the Name column of each row.
    const auto names = [](const report::Request& r) {
        QStringList out;
        db::Query q(r.query.text());
        for (const QVariant& v : r.query.values())
            q.bind(v);
        q.exec();
        while (q.next())
            out << db::text(q.value(QStringLiteral("Name")));
        return out;
    };
    // Active items, discontinued or not, by name; discontinued items, active or not.
    QCOMPARE(names(itemDetailListing(ItemDetailKind::Detail)), (QStringList{"Baker's Twill", "Xena", "Zinnia"}));
    QCOMPARE(names(itemDetailListing(ItemDetailKind::YardsAndWeight)),
             (QStringList{"Baker's Twill", "Xena", "Zinnia"}));
    QCOMPARE(names(itemDetailListing(ItemDetailKind::Discontinued)), (QStringList{"Aster", "Zinnia"}));
    // The price listing: the picked items, inactive ones too; no item gives no row (not a failing query).
    const QString ids = QString::number(old) + QStringLiteral(",") + QString::number(fading);
    QCOMPARE(names(itemPriceListing(ids)), (QStringList{"Aster", "Zinnia"}));
    QCOMPARE(names(itemPriceListing(QString())), QStringList{});
    {
        // The price listing's field-definition file names every column its layout may bind, the picture last.
        FieldDefinitionFolder ttx;
        QVERIFY(ShowItemPriceListing(ids));
        QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
        // Both sides are lowered, so only the names and their order count, not their case.
        QCOMPARE(ttx.names(QStringLiteral("ItemPriceListing.ttx")).join(',').toLower(),
                 QStringLiteral("ID,Name,Category,Description,Image,Vendor,VendorPartNumber,FactoryCost,LandedCost,"
                                "FOBPrice,WarehousePrice,Weight,YardsPerRoll,ReorderPoint,Inactive,DateEntered,"
                                "EnteredBy,ImageBlob")
                     .toLower());
    }
    // Zinnia gets the vendor, so the vendor listing finds it alone.
    db::execute(QStringLiteral("UPDATE Item SET Vendor = 'Acme Mills' WHERE ID = ?"), {fading});
    QCOMPARE(names(itemVendorListing(QStringLiteral("Acme Mills"), false, true)), QStringList{"Zinnia"});
    // "***All Vendors***" lists every active item rather than one vendor's.
    QCOMPARE(names(itemVendorListing(QStringLiteral("***All Vendors***"), true, false)),
             (QStringList{"Baker's Twill", "Xena", "Zinnia"}));
    // The three detail listings are reachable as commands by name.
    QVERIFY(commands::isRegistered(QStringLiteral("ShowItemDetailReport")));
    QVERIFY(commands::isRegistered(QStringLiteral("ShowItemDetailReport2")));
    QVERIFY(commands::isRegistered(QStringLiteral("ShowDiscontinuedItemDetailReport")));
    // Each detail kind builds a layout with at least one section.
    for (ItemDetailKind kind : {ItemDetailKind::Detail, ItemDetailKind::YardsAndWeight, ItemDetailKind::Discontinued})
        QVERIFY(!itemDetailListing(kind).layout().sections.empty());
}

// The detail listings print each item's picture under its line: an item with a picture, one without and one
// whose stored bytes are no picture make a report, previewed without a message, that shows the one picture.
void FormsTest::itemDetailListingPictures()
{
    // A 150 x 100 red picture, 3:2, encoded as PNG into the byte array.
    QImage red(150, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(red.save(&buffer, "PNG"));
    db::execute(QStringLiteral("UPDATE Item SET ImageBlob = ? WHERE Name = 'Xena'"), {png});
    // Baker's Twill gets stored bytes that are not a valid picture.
    db::execute(QStringLiteral("UPDATE Item SET ImageBlob = ? WHERE Name = 'Baker''s Twill'"),
                {QByteArray("\xff\xd8\xff\xe0 no longer a picture", 24)});
    // Calico has no picture at all.
    fixture::addItem(QStringLiteral("Calico"));

    for (ItemDetailKind kind : {ItemDetailKind::Detail, ItemDetailKind::YardsAndWeight}) {
        prompter_->messages.clear();
        // Running the report opens a Viewer preview, which the test then finds.
        QVERIFY(report::run(itemDetailListing(kind)));
        QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
        auto* viewer = forms::find<Viewer>();
        QVERIFY(viewer && viewer->report());
        const report::Report& rep = *viewer->report();
        QCOMPARE(rep.pageCount(), 1);
        const QStringList text = rep.pageText(0);
        // Returns the first text line of the page starting with the given name, or -1.
        const auto lineOf = [&text](const QString& start) {
            for (int i = 0; i < text.size(); ++i)
                if (text[i].startsWith(start))
                    return i;
            return -1;
        };
        QVERIFY(lineOf(QStringLiteral("Baker's Twill")) >= 0);
        // Calico's line follows Baker's Twill's directly, as neither leaves room for a picture,
        // and Xena follows Calico in name order.
        QCOMPARE(lineOf(QStringLiteral("Calico")), lineOf(QStringLiteral("Baker's Twill")) + 1);
        QCOMPARE(lineOf(QStringLiteral("Xena")), lineOf(QStringLiteral("Calico")) + 1);

        // The page at 72 dots per inch: the red pixels are the one picture, 3:2 in its 4:3 box of 60 points'
        // height, under Xena's line and above the count below the rows.
        QImage page(rep.pageSize().toSize(), QImage::Format_RGB32);
        // 72 / 0.0254 is about 2834.6, rounded to 2835 dots per meter, so one point paints one
        // pixel.
        page.setDotsPerMeterX(static_cast<int>(std::lround(72 / 0.0254)));
        page.setDotsPerMeterY(static_cast<int>(std::lround(72 / 0.0254)));
        // A white page, so the only red pixels are the picture's.
        page.fill(Qt::white);
        {
            // The painter is scoped so its painting ends before the pixels are read.
            QPainter painter(&page);
            rep.paintPage(painter, 0);
        }
        // The union of every red pixel gives the picture's bounding box.
        QRect reds;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) == QColor(Qt::red))
                    reds |= QRect(x, y, 1, 1);
        QVERIFY(!reds.isEmpty());
        // Baker's Twill's bytes are no picture: no room is left for one under its line.
        int pictureRows = 0;
        // Counts the picture bands on the first page: only Xena's picture gets one.
        for (const report::Band& band : rep.pagination().pages[0].bands)
            pictureRows += band.section->name == QLatin1String("DetailPicture") ? 1 : 0;
        QCOMPARE(pictureRows, 1);
        // A 4:3 box 60 points high is 80 wide; the 3:2 picture fitted to 80 wide is 80 x 53.3, so
        // 80 x 53, give or take a pixel of rounding.
        QVERIFY2(std::abs(reds.width() - 80) <= 1 && std::abs(reds.height() - 53) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(reds.width()).arg(reds.height())));
        // The picture starts at the layout's left margin.
        QCOMPARE(reds.left(), static_cast<int>(rep.layout().margins.left()));
    }
    // Closes the preview so the next test finds no Viewer left over.
    forms::closeAll();
    fixture::flushClosedWindows();
}
