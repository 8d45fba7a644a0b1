// The shipment browser and the shipment document dialogs: the search's filters, the grids' cells, the
// bill of lading's grouping, the batch print dialog, the two single-shipment dialogs and the list reports.

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Report.h"
#include "ReportPrinting.h"
#include "Rows.h"
#include "ShipmentBrowser.h"
#include "ShipmentNavReports.h"
#include "ShippingFixture.h"
#include "ShippingTests.h"
#include "TestDb.h"
#include "Viewer.h"
#include "frmBOLRpt.h"
#include "frmPackingSlipRpt.h"
#include "frmShipPrint.h"
#include "frmShipmentNavigator.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QtTest>

using namespace shipping;
using namespace shipfix;

namespace {

// Records what is sent to the printer: the layout, the copies, and the bill of lading's shipments.
class RecordingPrinter : public report::PrintService {
public:
    // Registers itself as the print service on construction and unregisters on destruction, so
    // printing is recorded only while this object lives on the test's stack.
    RecordingPrinter() { report::setPrintService(this); }
    ~RecordingPrinter() override { report::setPrintService(nullptr); }
    // Answers printer setup as if the user accepted it; the call is recorded but prints() drops
    // it.
    bool setup() override
    {
        calls << QStringLiteral("setup");
        return true;
    }
    // Each print becomes one line, "name xN", followed by the txtShipments text when the layout
    // has that object, or by the first cell of the first row for the packing slip and invoice
    // layouts, which tells which shipment or invoice was printed, e.g. "crptBOLReport x1 12".
    void print(const report::Report& r, int copies) override
    {
        QString call = QStringLiteral("%1 x%2").arg(r.name()).arg(copies);
        if (r.hasObject(QStringLiteral("txtShipments")))
            call += QStringLiteral(" ") + r.text(QStringLiteral("txtShipments"));
        if (r.name() == QLatin1String("crptPackingSlipReport2") || r.name() == QLatin1String("crptInvoiceReport2"))
            call += QStringLiteral(" ") + r.rows().value(0, 0).toString();
        calls << call;
    }
    // Printing through a dialog is not recorded; it returns false.
    bool printWithDialog(const report::Report&, QWidget*) override { return false; }
    // The recorded calls without the "setup" entries, so a test compares only what was printed, in
    // order.
    QStringList prints() const
    {
        QStringList p = calls;
        p.removeAll(QStringLiteral("setup"));
        return p;
    }
    QStringList calls;
};

// The shipments of the browser's cases, by name.
struct World {
    // Maps the case names s1 to s5 to the IDs the database gave their shipments.
    QMap<QString, qint64> ids;
    // The two orders: o1 is the fixture customer's order, o2 is changed to belong to Blue Ridge
    // Mills.
    qint64 o1 = 0, o2 = 0;
    // Reverse lookup by a linear scan over the IDs; an ID with no name comes back unchanged, so an
    // unexpected row shows its raw ID in a failed comparison.
    QString name(const QString& id) const
    {
        for (auto it = ids.constBegin(); it != ids.constEnd(); ++it)
            if (QString::number(it.value()) == id)
                return it.key();
        return id;
    }
};

// Every shipment gets the same ship-to address, Invoiced = 1 and one skid; shipTo2 defaults to
// "Suite 4", the second line that gridCells and the bill of lading cases expect.
qint64 addShipment(qint64 order, const QDate& day, const QVariant& track, const QString& shipTo2 = QStringLiteral("Suite 4"))
{
    return db::insert(QStringLiteral("INSERT INTO Shipment (OrderID, Customer, ShipDate, TrackNumber, ShipTo, ShipToAddress1, "
                                     "ShipToAddress2, ShipToCity, ShipToState, ShipToZip, Location, Invoiced, Skids) "
                                     "VALUES (?, ?, ?, ?, 'Harbor Plant', '77 Mill Lane', ?, 'Wilmington', 'NC', '28401', "
                                     "'Main', 1, '1')"),
                      {order, kCustomer, day, track, shipTo2});
}

// The roll detail row (one roll of qty yards) is added only when po is not null; passing QString()
// gives a line without any roll rows.
void addLine(qint64 shipment, qint64 order, int line, const QString& item, double qty, const QString& po,
             const QString& roll = QStringLiteral("501"))
{
    db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Item, ItemName, Qty) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {shipment, order, line, itemId(item), item, qty});
    if (!po.isNull())
        db::execute(QStringLiteral("INSERT INTO ShipmentItemsDetail (ShipmentID, OrderID, OrderLineItem, Rolls, YardsPerRoll, "
                                   "RollNumber, PONumber) VALUES (?, ?, ?, 1, ?, ?, ?)"),
                    {shipment, order, line, qty, roll, po});
}

// Every invoice gets the same date and a total of 100, unpaid.
qint64 addInvoice(qint64 shipment, qint64 order)
{
    return db::insert(QStringLiteral("INSERT INTO Invoice (Shipment, OrderID, Customer, InvoiceDate, Subtotal, Total, Paid) "
                                     "VALUES (?, ?, ?, ?, 100, 100, 0)"),
                      {shipment, order, kCustomer, QDate(2026, 11, 3)});
}

// s1 and s2 ship order o1 and are invoiced; s3 ships o2 with no invoice and no tracking number; s4
// names an order the test never creates; s5 is dated before the access date.
World buildWorld()
{
    World w;
    w.o1 = addOrder();
    w.o2 = addOrder();
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive) VALUES ('Blue Ridge Mills', 0)"));
    db::execute(QStringLiteral("UPDATE Orders SET Customer = 'Blue Ridge Mills', OrderNumber = 'BR-12', FreightTerms = 'Collect' "
                               "WHERE ID = ?"),
                {w.o2});
    db::execute(QStringLiteral("UPDATE Orders SET FreightTerms = 'Prepaid' WHERE ID = ?"), {w.o1});
    w.ids[QStringLiteral("s1")] = addShipment(w.o1, QDate(2026, 11, 3), QStringLiteral("1Z999"));
    addLine(w.ids[QStringLiteral("s1")], w.o1, 1, QStringLiteral("Twill"), 100, QStringLiteral("77"));
    addInvoice(w.ids[QStringLiteral("s1")], w.o1);
    // The tracking number holds _ and %, so the filter cases can show these match only themselves.
    w.ids[QStringLiteral("s2")] = addShipment(w.o1, QDate(2026, 11, 10), QStringLiteral("1Z_A%"));
    addLine(w.ids[QStringLiteral("s2")], w.o1, 2, QStringLiteral("Canvas"), 20, QStringLiteral("PO-5_1"));
    addInvoice(w.ids[QStringLiteral("s2")], w.o1);
    // A QVariant of type QString with no value, so TrackNumber is stored as NULL.
    w.ids[QStringLiteral("s3")] = addShipment(w.o2, QDate(2026, 10, 1), QVariant(QMetaType(QMetaType::QString)));
    addLine(w.ids[QStringLiteral("s3")], w.o2, 1, QStringLiteral("Twill"), 50, QStringLiteral("88"));
    // Order 999999 is not one of the two orders added, so s4 has no order to join.
    w.ids[QStringLiteral("s4")] = addShipment(999999, QDate(2026, 11, 5), QStringLiteral("LOST"));
    w.ids[QStringLiteral("s5")] = addShipment(w.o2, QDate(2020, 1, 1), QStringLiteral("OLD"));
    // The access date is the earliest ship date the searches and the shipment lists consider;
    // 1/1/2024 leaves s5 (1/1/2020) out of every case.
    gAccessDate = QStringLiteral("1/1/2024");
    return w;
}

// Keeps the rows' order, so the expected lists check the sort as well as the set.
QStringList foundNames(const World& w, const std::vector<QStringList>& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << w.name(r[ShipmentColumn::ShipmentID]);
    return out;
}

// Shows the form only when forms::open gave one; a null result reaches the caller as is.
frmShipmentNavigator* openBrowser()
{
    auto* f = forms::open<frmShipmentNavigator>();
    if (f)
        f->show();
    return f;
}

// Selects whole rows and then makes the first of them current with NoUpdate, so the current row is
// set without changing the selection; actions that work on the current row use rows.first().
void selectRows(Grid* grid, const QList<int>& rows)
{
    grid->clearSelection();
    for (int r : rows)
        grid->selectionModel()->select(grid->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!rows.isEmpty())
        grid->selectionModel()->setCurrentIndex(grid->model()->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

} // namespace

// The browser marks itself open in gShipmentNavigatorOpen; resetting it here keeps a browser left
// open by one test from affecting the next.
void BrowserTest::cleanup()
{
    PromptedTest::cleanup();
    gShipmentNavigatorOpen = false;
}

// Each row sets one search field to text and lists the shipments expected, in the browser's order.
void BrowserTest::filters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    // With no filter, s5 is left out by the access date, and s4, which has no order and so no
    // customer, comes first.
    QTest::newRow("every field empty: since the access date, by customer and order")
        << "" << "" << QStringList{"s4", "s3", "s1", "s2"};
    QTest::newRow("customer") << "customer" << kCustomer << QStringList{"s1", "s2"};
    QTest::newRow("ship dates") << "dates" << "11/1/2026-11/5/2026" << QStringList{"s4", "s1"};
    // The 2019 start still finds no s5, dated 2020, because the search starts no earlier than the
    // access date of 1/1/2024.
    QTest::newRow("a start before the access date starts at the access date")
        << "dates" << "1/1/2019-12/31/2026" << QStringList{"s4", "s3", "s1", "s2"};
    // An end date before the start date finds nothing rather than being swapped.
    QTest::newRow("an end before the start") << "dates" << "11/5/2026-11/1/2026" << QStringList{};
    // "R-1" lies inside o2's order number "BR-12", so only s3 is found.
    QTest::newRow("order number contained") << "orderNumber" << "R-1" << QStringList{"s3"};
    // _, % and the apostrophe are matched literally, not as wildcards or quotes, so none of them
    // finds an order.
    QTest::newRow("order number: _ is a character") << "orderNumber" << "R_1" << QStringList{};
    QTest::newRow("order number: % is a character") << "orderNumber" << "%" << QStringList{};
    QTest::newRow("order number: an apostrophe is a character") << "orderNumber" << "O'1" << QStringList{};
    // "1Z_" finds only s2's "1Z_A%"; if _ matched any character, s1's "1Z999" would be found too.
    QTest::newRow("tracking number") << "trackingNo" << "1Z_" << QStringList{"s2"};
    QTest::newRow("tracking number: %") << "trackingNo" << "_A%" << QStringList{"s2"};
    // "5_1" is found inside the roll PO "PO-5_1" of s2's line.
    QTest::newRow("vendor PO of a roll") << "vendorPo" << "5_1" << QStringList{"s2"};
    // Lower-case "canv" finds the Canvas line, so the pattern match ignores case.
    QTest::newRow("pattern of a shipped item") << "pattern" << "canv" << QStringList{"s2"};
    // filters() replaces the name s3 with the real ID; text that is not a name is passed as is.
    QTest::newRow("shipment ID") << "shipmentId" << "s3" << QStringList{"s3"};
    // The text is not used: filters() always searches o1's ID.
    QTest::newRow("order ID") << "orderId" << "o1" << QStringList{"s1", "s2"};
    // An ID larger than a 32-bit integer must find nothing rather than fail the search.
    QTest::newRow("a shipment ID beyond any ID") << "shipmentId" << "99999999999" << QStringList{};
}

// Each row fills only the field it names; an empty field leaves the ShipmentSearch at its
// defaults.
void BrowserTest::filters()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    const World w = buildWorld();
    ShipmentSearch s;
    if (field == QLatin1String("customer"))
        s.customer = text;
    else if (field == QLatin1String("dates")) {
        s.byShipDate = true;
        // The text is "start-end"; each half is parsed as a short date.
        s.start = ParseShortDate(text.section(QLatin1Char('-'), 0, 0));
        s.end = ParseShortDate(text.section(QLatin1Char('-'), 1, 1));
    } else if (field == QLatin1String("orderNumber"))
        s.orderNumber = text;
    else if (field == QLatin1String("trackingNo"))
        s.trackingNo = text;
    else if (field == QLatin1String("vendorPo"))
        s.vendorPo = text;
    else if (field == QLatin1String("pattern"))
        s.pattern = text;
    else if (field == QLatin1String("shipmentId"))
        s.shipmentId = w.ids.contains(text) ? QString::number(w.ids[text]) : text;
    else if (field == QLatin1String("orderId"))
        s.orderId = QString::number(w.o1);
    // Compared in order, so the expected lists also check how the rows are sorted.
    QCOMPARE(foundNames(w, ShipmentBrowser::rows(s)), found);

    // The list reports select with the customer, order number and dates alone, the same way.
    if (field.isEmpty() || field == QLatin1String("customer") || field == QLatin1String("orderNumber")
        || field == QLatin1String("dates")) {
        // The list reports are given only the customer, the order number, a date mode (1 for ship
        // dates) and the range, so they are checked only for the rows that set those fields.
        const report::RowSet rows =
            navreports::shipmentNav(false, s.customer, s.orderNumber, s.byShipDate ? 1 : 0, s.start, s.end).query.fetch();
        QStringList shipments;
        const int column = rows.indexOf(QStringLiteral("ShipmentID"));
        // The report can repeat a shipment on several rows, so each name is kept once.
        for (int r = 0; r < rows.rowCount(); ++r) {
            const QString name = w.name(rows.value(r, column).toString());
            if (!shipments.contains(name))
                shipments << name;
        }
        // The report and the browser may sort differently; both lists are sorted before comparing
        // as sets.
        QStringList expected = found;
        std::sort(expected.begin(), expected.end());
        std::sort(shipments.begin(), shipments.end());
        QCOMPARE(shipments, expected);
    }
}

void BrowserTest::gridCells()
{
    const World w = buildWorld();
    // A second invoice of the first shipment lists it twice.
    const qint64 extra = addInvoice(w.ids[QStringLiteral("s1")], w.o1);
    ShipmentSearch s;
    s.orderId = QString::number(w.o1);
    const std::vector<QStringList> rows = ShipmentBrowser::rows(s);
    QCOMPARE(rows.size(), size_t(3));
    const QStringList& first = rows[0];
    QCOMPARE(first[ShipmentColumn::Customer], kCustomer);
    QCOMPARE(first[ShipmentColumn::OrderNumber], value(QStringLiteral("SELECT OrderNumber FROM Orders WHERE ID = ?"), {w.o1}));
    // Dates are shown as M/d/yyyy without leading zeros.
    QCOMPARE(first[ShipmentColumn::ShipDate], QStringLiteral("11/3/2026"));
    QCOMPARE(first[ShipmentColumn::FreightTerms], QStringLiteral("Prepaid"));
    // The ship-to cell joins the address fields with ", " and puts two spaces before the ZIP code.
    QCOMPARE(first[ShipmentColumn::ShipTo], QStringLiteral("Harbor Plant, 77 Mill Lane, Suite 4, Wilmington, NC  28401"));
    QCOMPARE(first[ShipmentColumn::TrackNumber], QStringLiteral("1Z999"));
    QCOMPARE(first[ShipmentColumn::Invoiced], QStringLiteral("True"));
    // The second row is s1 again, carrying the added invoice's ID.
    QCOMPARE(rows[1][ShipmentColumn::InvoiceID], QString::number(extra));

    // A shipment whose order is gone keeps its row, with the order's cells empty; no invoice, no number.
    s = {};
    s.shipmentId = QString::number(w.ids[QStringLiteral("s4")]);
    const QStringList lost = ShipmentBrowser::rows(s).at(0);
    // Each of these cells comes from the order or the invoice, which s4 lacks.
    for (int c : {ShipmentColumn::Customer, ShipmentColumn::OrderNumber, ShipmentColumn::OrderID, ShipmentColumn::FreightTerms,
                  ShipmentColumn::InvoiceID})
        QVERIFY2(lost[c].isEmpty(), qPrintable(lost.join(QLatin1Char('|'))));

    // An ID that is not a whole number is refused before any search.
    s = {};
    s.shipmentId = QStringLiteral("12;1");
    QCOMPARE(ShipmentBrowser::check(s).text, QStringLiteral("The Shipment ID must be a whole number."));
    s = {};
    s.orderId = QStringLiteral("x");
    QCOMPARE(ShipmentBrowser::check(s).text, QStringLiteral("The Order ID must be a whole number."));
}

void BrowserTest::lineItems()
{
    const World w = buildWorld();
    const qint64 id = w.ids[QStringLiteral("s1")];
    // A second roll of the line and a line of Canvas without roll rows.
    db::execute(QStringLiteral("INSERT INTO ShipmentItemsDetail (ShipmentID, OrderID, OrderLineItem, Rolls, YardsPerRoll, "
                               "RollNumber, PONumber) VALUES (?, ?, 1, 2, 40.5, '502', '78')"),
                {id, w.o1});
    // A Canvas line of 30 yards with no roll rows; addLine skips the detail row for a null PO.
    addLine(id, w.o1, 2, QStringLiteral("Canvas"), 30, QString());
    const std::vector<QStringList> lines = ShipmentBrowser::lines(id);
    QCOMPARE(lines.size(), size_t(3));
    QCOMPARE(lines[0], (QStringList{"1", "300", "100", "Twill", "Twill 60in", "4", "400", "501", "77", "0.5", "50"}));
    // The second roll's yards are 2 x 40.5 = 81, and its extended price is 81 x 4 = 324, as the
    // first roll's is 100 x 4 = 400.
    QCOMPARE(lines[1], (QStringList{"1", "300", "81", "Twill", "Twill 60in", "4", "324", "502", "78", "0.5", "40.5"}));
    // A line with no roll rows keeps its row with empty yards, roll and PO cells and a zero
    // extended price.
    QCOMPARE(lines[2], (QStringList{"2", "50", "", "Canvas", "Canvas 60in", "10", "0.00", "", "", "1", "0.00"}));

    // The window shows the lines of the row the user moves to, prices as money.
    auto* form = openBrowser();
    drive::type(form, "txtOrderID", QString::number(w.o1));
    drive::click(form, "btnFind");
    auto* shipments = drive::child<Grid>(form, "vsfgShipments");
    auto* items = drive::child<Grid>(form, "vsfgItems");
    // The items grid stays empty until a shipment row is chosen.
    QCOMPARE(items->rowCount(), 0);
    shipments->chooseRow(0);
    QCOMPARE(items->rowCount(), 3);
    // In the window the extended price is shown as money, "$324.00", where lines() gave "324".
    QCOMPARE(items->model()->index(1, ShipmentLineColumn::PriceExt).data().toString(), QStringLiteral("$324.00"));
    QCOMPARE(items->headings(), ShipmentBrowser::lineHeadings());
}

void BrowserTest::billOfLadingGrouping_data()
{
    // Each row is "customer|freight|ship to|id" for one selected shipment.
    QTest::addColumn<QStringList>("rows"); // "customer|freight|ship to|id"
    // The IDs joined by commas in selection order when accepted; the title of the refusal
    // otherwise.
    QTest::addColumn<QString>("result");   // the key list, or the title of the refusal

    const QString a = QStringLiteral("Harbor Plant, 77 Mill Lane, Suite 4, Wilmington, NC  28401");
    const QString b = QStringLiteral("Harbor Plant, 77 Mill Lane, Suite 5, Wilmington, NC  28401");
    QTest::newRow("one shipment") << QStringList{"Harbor|Prepaid|" + a + "|5"} << "5";
    QTest::newRow("same customer, terms and address")
        << QStringList{"Harbor|Prepaid|" + a + "|5", "Harbor|Prepaid|" + a + "|7", "Harbor|Prepaid|" + a + "|3"} << "5,7,3";
    // The addresses a and b differ only in the suite number.
    QTest::newRow("addresses differ in the second line")
        << QStringList{"Harbor|Prepaid|" + a + "|5", "Harbor|Prepaid|" + b + "|7"} << "Ship To Does Not Match";
    QTest::newRow("freight terms differ") << QStringList{"Harbor|Prepaid|" + a + "|5", "Harbor|Collect|" + a + "|7"}
                                          << "Freight Terms Do Not Match";
    // When both the customer and the freight terms differ, the customer refusal is the one given.
    QTest::newRow("customers and terms differ: the customer is told")
        << QStringList{"Harbor|Prepaid|" + a + "|5", "Blue Ridge|Collect|" + b + "|7"} << "Customers Do Not Match";
    // An empty customer is not treated as matching any customer.
    QTest::newRow("an empty customer differs from a named one")
        << QStringList{"Harbor|Prepaid|" + a + "|5", "|Prepaid|" + a + "|7"} << "Customers Do Not Match";
    // Customers differing only in case do not match.
    QTest::newRow("customers compared exactly")
        << QStringList{"Harbor|Prepaid|" + a + "|5", "HARBOR|Prepaid|" + a + "|7"} << "Customers Do Not Match";
    QTest::newRow("nothing selected") << QStringList{} << "Invalid Selection";
}

void BrowserTest::billOfLadingGrouping()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, result);
    std::vector<BolShipment> chosen;
    for (const QString& r : rows) {
        // The ship-to text holds commas but no '|', so it stays one field.
        const QStringList p = r.split(QLatin1Char('|'));
        chosen.push_back({p[0], p[1], p[2], p[3]});
    }
    QString keys;
    const Outcome o = ShipmentBrowser::billOfLading(chosen, &keys);
    // On success the keys written through the pointer are compared; on a refusal, its title.
    QCOMPARE(o.ok ? keys : o.title, result);
}

void BrowserTest::browserButtons()
{
    const World w = buildWorld();
    auto* form = openBrowser();
    QVERIFY(gShipmentNavigatorOpen);
    auto* shipments = drive::child<Grid>(form, "vsfgShipments");

    // Nothing found yet: the list reports have nothing to print.
    drive::click(form, "btnPrintSearch");
    QCOMPARE(prompter_->lastTitle() + QStringLiteral(": ") + prompter_->lastText(),
             QStringLiteral("No Results: There are no results to print."));
    prompter_->clear();

    drive::click(form, "btnFind");
    // Four rows: every shipment but s5, which predates the access date.
    QCOMPARE(shipments->rowCount(), 4);
    // Saves a screenshot of the window.
    drive::shoot(form, QStringLiteral("frmShipmentNavigator"));

    // A search that finds nothing leaves no stale rows behind.
    drive::type(form, "txtTrackingNo", QStringLiteral("NO SUCH"));
    drive::click(form, "btnFind");
    QCOMPARE(shipments->rowCount(), 0);
    drive::type(form, "txtTrackingNo", QString());
    drive::click(form, "btnFind");

    // Sorted by shipment ID, descending, with a column moved: the bill of lading follows the grid.
    shipments->horizontalHeader()->moveSection(ShipmentColumn::ShipmentID, 0);
    shipments->sortByColumn(ShipmentColumn::ShipmentID, Qt::DescendingOrder);
    // cell() reads by heading and in the sorted view, so the moved column is found by name.
    QCOMPARE(w.name(form->cell(0, QStringLiteral("Shipment ID"))), QStringLiteral("s4"));
    // The keys given to the bill of lading are in the grid's order, s2 then s1, not in ID order.
    selectRows(shipments, {2, 3}); // s2 then s1
    drive::click(form, "btnBOL");
    QVERIFY(prompter_->messages.isEmpty());
    auto* viewer = forms::find<Viewer>();
    QVERIFY(viewer);
    QCOMPARE(viewer->report()->name(), QStringLiteral("crptBOLReport"));
    QCOMPARE(viewer->report()->text(QStringLiteral("txtShipments")),
             QStringLiteral("%1,%2").arg(w.ids[QStringLiteral("s2")]).arg(w.ids[QStringLiteral("s1")]));

    // Two customers: refused, and the grid takes the focus.
    selectRows(shipments, {0, 1, 2});
    drive::click(form, "btnBOL");
    QCOMPARE(prompter_->lastText(), QStringLiteral("All selected shipments must have the same Customer."));

    // The packing slip of the current row, previewed.
    selectRows(shipments, {1});
    drive::click(form, "btnPackingSlip");
    QCOMPARE(forms::find<Viewer>()->report()->name(), QStringLiteral("crptPackingSlipReport2"));

    // The clipboard takes the selected rows.
    selectRows(shipments, {2, 3});
    drive::click(form, "btnClipboard");
    const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.size(), 2);
    QCOMPARE(copied[0], shipments->rowCells(2).join(QLatin1Char('\t')));

    // The list report previews what the filters find.
    drive::click(form, "btnPrintShort");
    QCOMPARE(forms::find<Viewer>()->report()->name(), QStringLiteral("crptShipmentNavShortReport"));

    // A double-click opens the shipment in shipment entry.
    form->vsfgShipments_DblClick(3);
    QVERIFY(forms::find(QStringLiteral("frmShipmentEntry")));

    // Clear empties the boxes and grids but keeps the vendor PO.
    drive::type(form, "txtVendorPO", QStringLiteral("5_1"));
    drive::type(form, "txtPattern", QStringLiteral("Canvas"));
    drive::click(form, "btnClear");
    QCOMPARE(shipments->rowCount(), 0);
    QVERIFY(drive::child<QLineEdit>(form, "txtPattern")->text().isEmpty());
    drive::click(form, "btnFind");
    QCOMPARE(shipments->rowCount(), 1);

    // The browser clears gShipmentNavigatorOpen once its closed window has been flushed.
    forms::close(form);
    fixture::flushClosedWindows();
    QVERIFY(!gShipmentNavigatorOpen);
}

void BrowserTest::batchPrint()
{
    const World w = buildWorld();
    RecordingPrinter printer;
    auto* form = openBrowser();
    auto* shipments = drive::child<Grid>(form, "vsfgShipments");
    drive::click(form, "btnFind");
    // Without a sort the rows are s4, s3, s1, s2, so rows 1 to 3 are s3, s1 and s2.
    selectRows(shipments, {1, 2, 3}); // s3 (no invoice), s1, s2

    auto* dialog = forms::open<frmShipPrint>();
    QVERIFY(dialog);
    drive::child<QCheckBox>(dialog, "chkPackingSlip")->setChecked(true);
    drive::child<QCheckBox>(dialog, "chkBillofLading")->setChecked(true);
    drive::child<QCheckBox>(dialog, "chkInvoice")->setChecked(true);
    drive::type(dialog, "txtPackingSlipQty", QStringLiteral("2"));
    // An empty copy count prints one copy, as the "x1" of the bills of lading shows.
    drive::type(dialog, "txtBOLQty", QString());
    drive::type(dialog, "txtInvoiceQty", QStringLiteral("3"));
    drive::shoot(dialog, QStringLiteral("frmShipPrint"));
    dialog->btnPrint_Click();
    const QString s1 = QString::number(w.ids[QStringLiteral("s1")]);
    const QString s2 = QString::number(w.ids[QStringLiteral("s2")]);
    const QString s3 = QString::number(w.ids[QStringLiteral("s3")]);
    const QString i1 = value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {w.ids[QStringLiteral("s1")]});
    const QString i2 = value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {w.ids[QStringLiteral("s2")]});
    // Printed kind by kind, each in grid order: packing slips, then bills of lading one per
    // shipment, then invoices, which s3 lacks.
    QCOMPARE(printer.prints(),
             (QStringList{"crptPackingSlipReport2 x2 " + s3, "crptPackingSlipReport2 x2 " + s1, "crptPackingSlipReport2 x2 " + s2,
                          "crptBOLReport x1 " + s3, "crptBOLReport x1 " + s1, "crptBOLReport x1 " + s2,
                          "crptInvoiceReport2 x3 " + i1, "crptInvoiceReport2 x3 " + i2}));
    // The one message names s3, the shipment without an invoice; the other shipments still print.
    QCOMPARE(prompter_->messages.size(), 1);
    QVERIFY2(prompter_->lastText().contains(QStringLiteral("Shipment %1 has no invoice.").arg(s3)), qPrintable(prompter_->lastText()));
    // Printing an invoice marks it Printed.
    QCOMPARE(value(QStringLiteral("SELECT Printed FROM Invoice WHERE ID = ?"), {i1}), QStringLiteral("1"));
    fixture::flushClosedWindows();
    // The dialog closes after printing.
    QVERIFY(!forms::find<frmShipPrint>());

    // A copy count that is no number: that kind is reported, the others print.
    printer.calls.clear();
    prompter_->clear();
    selectRows(shipments, {2});
    dialog = forms::open<frmShipPrint>();
    drive::child<QCheckBox>(dialog, "chkPackingSlip")->setChecked(true);
    drive::child<QCheckBox>(dialog, "chkInvoice")->setChecked(true);
    drive::type(dialog, "txtPackingSlipQty", QStringLiteral("two"));
    drive::type(dialog, "txtInvoiceQty", QStringLiteral("1"));
    dialog->btnPrint_Click();
    QCOMPARE(printer.prints(), QStringList{"crptInvoiceReport2 x1 " + i1});
    QVERIFY(prompter_->lastText().contains(QStringLiteral("The Qty of the packing slips is not a number of copies")));
    fixture::flushClosedWindows();

    // The browser closed: Print closes the dialog and prints nothing.
    printer.calls.clear();
    prompter_->clear();
    dialog = forms::open<frmShipPrint>();
    drive::child<QCheckBox>(dialog, "chkPackingSlip")->setChecked(true);
    forms::close(form);
    fixture::flushClosedWindows();
    dialog->btnPrint_Click();
    QVERIFY(printer.prints().isEmpty());
    QVERIFY(prompter_->messages.isEmpty());
}

void BrowserTest::batchPrintPermissions()
{
    // A user granted only the bill of lading report: all three boxes stay disabled.
    testdb::loginAs(QStringLiteral("bob"), QStringLiteral("User"));
    fixture::grant(QStringLiteral("Bill of Lading Report"));
    auto* dialog = forms::open<frmShipPrint>();
    QVERIFY(!drive::child<QCheckBox>(dialog, "chkPackingSlip")->isEnabled());
    QVERIFY(!drive::child<QCheckBox>(dialog, "chkBillofLading")->isEnabled());
    QVERIFY(!drive::child<QCheckBox>(dialog, "chkInvoice")->isEnabled());
    forms::close(dialog);
    fixture::flushClosedWindows();
    // With the packing slip report granted too, the bill of lading box turns on; the invoice box
    // stays off.
    fixture::grant(QStringLiteral("Packing Slip Report"));
    dialog = forms::open<frmShipPrint>();
    QVERIFY(drive::child<QCheckBox>(dialog, "chkBillofLading")->isEnabled());
    QVERIFY(!drive::child<QCheckBox>(dialog, "chkInvoice")->isEnabled());
}

void BrowserTest::singleShipmentDialogs()
{
    const World w = buildWorld();
    RecordingPrinter printer;
    // A packing slip copy count of 3, which the packing slip dialog below ignores because it
    // previews.
    gPackingSlipPrintQty = 3;

    auto* bol = forms::open<frmBOLRpt>();
    auto* combo = drive::child<QComboBox>(bol, "cmbShipment");
    QStringList listed;
    for (int i = 0; i < combo->count(); ++i)
        listed << w.name(combo->itemText(i));
    // The shipments since the access date, highest ID first; s5 is left out.
    QCOMPARE(listed, (QStringList{"s4", "s3", "s2", "s1"})); // since the access date, newest first
    // Nothing is chosen at first, so OK without a choice is refused.
    QCOMPARE(combo->currentIndex(), -1);
    drive::click(bol, "btnOK");
    QCOMPARE(prompter_->lastTitle() + QStringLiteral(": ") + prompter_->lastText(),
             QStringLiteral("Invalid Selection: You must select a Shipment."));
    combo->setCurrentIndex(combo->findText(QString::number(w.ids[QStringLiteral("s1")])));
    drive::shoot(bol, QStringLiteral("frmBOLRpt"));
    drive::click(bol, "btnOK");
    // The bill of lading goes to the printer, one copy, and the dialog closes.
    QCOMPARE(printer.prints(), QStringList{QStringLiteral("crptBOLReport x1 %1").arg(w.ids[QStringLiteral("s1")])});
    fixture::flushClosedWindows();
    QVERIFY(!forms::find<frmBOLRpt>());

    // The packing slip is previewed, whatever the copy count.
    auto* slip = forms::open<frmPackingSlipRpt>();
    combo = drive::child<QComboBox>(slip, "cmbShipment");
    combo->setCurrentIndex(0);
    drive::click(slip, "btnOK");
    // Still one recorded print: the packing slip went to a viewer, not to the printer.
    QCOMPARE(printer.prints().size(), 1);
    QCOMPARE(forms::find<Viewer>()->report()->name(), QStringLiteral("crptPackingSlipReport2"));

    // Without the permission: refused, the dialog stays.
    prompter_->clear();
    // A user without the packing slip permission.
    testdb::loginAs(QStringLiteral("bob"), QStringLiteral("User"));
    slip = forms::open<frmPackingSlipRpt>();
    drive::child<QComboBox>(slip, "cmbShipment")->setCurrentIndex(0);
    drive::click(slip, "btnOK");
    QCOMPARE(prompter_->lastTitle() + QStringLiteral(": ") + prompter_->lastText(),
             QStringLiteral("Invalid Permission: You do not have permission to run this report."));
    QVERIFY(forms::find<frmPackingSlipRpt>());
}

void BrowserTest::listReports()
{
    const World w = buildWorld();
    // A line of the first shipment whose order line is gone keeps its row.
    addLine(w.ids[QStringLiteral("s1")], w.o1, 9, QStringLiteral("Twill"), 5, QString());
    // true asks for the detailed report, which adds RequestedShipDate; the short report below
    // lacks it.
    const report::Request r = navreports::shipmentNav(true, kCustomer, QString(), 0, {}, {});
    const report::RowSet rows = r.query.fetch();
    // Three rows for the customer: s1's two lines and s2's line.
    QCOMPARE(rows.rowCount(), 3);
    QVERIFY(rows.indexOf(QStringLiteral("RequestedShipDate")) >= 0);
    int orphan = -1;
    for (int i = 0; i < rows.rowCount(); ++i)
        if (rows.value(i, rows.indexOf(QStringLiteral("ItemName"))).toString().isEmpty())
            orphan = i;
    QVERIFY(orphan >= 0);
    // The orphan line's row still carries its 5 shipped yards.
    QCOMPARE(rows.value(orphan, rows.indexOf(QStringLiteral("Shipped"))).toDouble(), 5.0);
    QVERIFY(navreports::shipmentNav(false, {}, {}, 0, {}, {}).query.fetch().indexOf(QStringLiteral("RequestedShipDate")) < 0);

    // Rendered: the shipment's heading and its lines.
    ShowShipmentNavReport(kCustomer, QString(), 0, {}, {});
    const auto shown = forms::find<Viewer>()->report();
    QCOMPARE(shown->name(), QStringLiteral("crptShipmentNavReport"));
    // When INVDESK_SCREENSHOTS names a folder, the rendered report is also saved there as a PDF.
    const QString keep = qEnvironmentVariable("INVDESK_SCREENSHOTS");
    if (!keep.isEmpty())
        shown->writePdf(QDir(keep).filePath(shown->name() + QStringLiteral(".pdf")));
    const QString page = shown->pageText(0).join(QLatin1Char('\n'));
    for (const QString& expected : {kCustomer, QStringLiteral("Twill 60in"), QStringLiteral("Canvas 60in"),
                                    QStringLiteral("Wilmington, NC  28401")})
        QVERIFY2(page.contains(expected), qPrintable(expected + QStringLiteral(" not in ") + page));
}
