// The stock reports on small fixtures, with a fixed today (6/1/2024): the inventory status rules one by one,
// shared descriptions, the modes and filters, its columns and sub-reports; available inventory for two
// locations with rolls; the stock as of a past date rebuilt from the movements since; the reorder list; the
// continuity listings and summary; the item sales summary.

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "InventoryReports.h"
#include "MainMod.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "SalesFixture.h"
#include "ScriptedPrompter.h"
#include "StockFixture.h"
#include "TestDb.h"

#include <QtTest>

using namespace stockfixture;

namespace {

// A fixed today is passed to every report build, so the day offsets used by the fixtures give the
// same periods on any run. It matches the 6/1/2024 strings that statusAt uses.
const QDate kToday(2024, 6, 1);

// Status options for one location with kAllVendors3 as the vendor and a date range of today alone.
// The other fields keep their defaults, which the tests change one at a time.
InventoryStatusOptions statusAt(const QString& location)
{
    InventoryStatusOptions o;
    o.location = location;
    o.vendor = report::sentinel::kAllVendors3;
    o.startDate = QStringLiteral("6/1/2024");
    o.endDate = QStringLiteral("6/1/2024");
    return o;
}

// Fetches a query's rows. On a DbError it prints the message and the full SQL text before
// rethrowing, so a failing query shows what was sent while the test still fails.
report::RowSet rowsOf(const report::Sql& sql)
{
    try {
        return sql.fetch();
    } catch (const db::DbError& e) {
        qWarning("%s\n%s", qPrintable(e.message()), qPrintable(sql.text()));
        throw;
    }
}

// One column's values as strings in row order. Tests compare whole lists, so the order the report
// returns is part of what they check.
QStringList column(const report::RowSet& rows, const QString& name)
{
    QStringList out;
    for (int i = 0; i < rows.rowCount(); ++i)
        out << rows.value(i, name).toString();
    return out;
}

// The row of a column's value, or -1.
int rowWhere(const report::RowSet& rows, const QString& col, const QVariant& value)
{
    // Compares through toString, so an item id given as qint64 matches whatever numeric type the
    // row holds. The first matching row wins.
    for (int i = 0; i < rows.rowCount(); ++i)
        if (rows.value(i, col).toString() == value.toString())
            return i;
    return -1;
}

// A null value reads as 0.0 here, so checks that must tell null from zero use isNull instead.
double number(const report::RowSet& rows, int row, const QString& col)
{
    return rows.value(row, col).toDouble();
}

// Item names the status report lists for the options, built with kToday.
QStringList listedItems(const InventoryStatusOptions& o)
{
    return column(rowsOf(inventoryreports::inventoryAndOrderStatus(o, kToday).query), QStringLiteral("ItemName"));
}

} // namespace

// Qt Test runs the private slots in declaration order, with init before and cleanup after each
// one; each _data function feeds one run of its test per row.
class StockReportsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Closing forms after each test keeps a report shown by one test out of the next.
    void cleanup() { forms::closeAll(); }
    void attentionRules_data();
    void attentionRules();
    void descriptionsModesAndFilters_data();
    void descriptionsModesAndFilters();
    void statusColumnsAndSubreports();
    void statusRunsKeepToThemselves();
    void statusIsShownWithThreeCompanyLines();
    void availableInventory();
    void asOfTakesBackTheMovements_data();
    void asOfTakesBackTheMovements();
    void reorderListsEveryItem();
    void costsHiddenWithoutItemEntry();
    void continuity();
    void itemSalesSummary();
};

// Each test starts from a reset database logged in as ann, with the test company, the reference
// rows and no open forms; the reset comes first so the rest lands in the empty database.
void StockReportsTest::init()
{
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    setTestCompany();
    forms::closeAll();
    addReferenceRows();
}

// One item at Main Warehouse with its stock figures and its sales: "days:yards" dated that many days before
// today at Main Warehouse on an open order; ":Void" on a void order, ":East" at East Dock.
void StockReportsTest::attentionRules_data()
{
    QTest::addColumn<double>("quantity");  // -1: no stock row at the location
    QTest::addColumn<double>("spokenFor");
    QTest::addColumn<double>("onOrder");
    QTest::addColumn<QStringList>("sales");
    QTest::addColumn<bool>("listed");
    // Each row is named for the rule it checks; the lambda keeps the five values in column order.
    auto row = [](const char* name, double q, double s, double o, QStringList sales, bool listed) {
        QTest::newRow(name) << q << s << o << sales << listed;
    };
    // A thousand on hand with nothing reserved, on order or sold meets none of the rules.
    row("nothing calls for attention", 1000, 0, 0, {}, false);
    row("(a) short even with what is on order", 100, 150, 0, {"10:1000"}, true);
    // This 90/91 pair and the 60/61 pair below put the on-hand limits at 90 and 60, each one
    // inclusive.
    row("(b) reserved while 90 on hand", 90, 10, 0, {"10:4"}, true);
    row("(b) reserved while 91 on hand", 91, 10, 0, {"10:4"}, false);
    row("(c) short after a reorder period of sales", 100, 0, 0, {"40:120"}, true);
    row("(c) exactly covered", 100, 0, 0, {"40:100"}, false);
    // 190 on hand less 20 reserved leaves 170, against 27 sold ten days back here and 26 in the
    // next row. The pair places the listing limit between the 25.2 and 26.2 weeks the names give.
    row("(d) covered for 25.2 weeks, in decimals", 190, 20, 0, {"10:27"}, true);
    row("(d) covered for 26.2 weeks", 190, 20, 0, {"10:26"}, false);
    // Sales 40 days back fall outside the first period, so the 10 reserved is listed even though
    // that period has no sales.
    row("(d) reserved with no sales in the first period", 500, 10, 0, {"40:5"}, true);
    row("(e) 60 on hand that still sells", 60, 0, 0, {"10:5"}, true);
    row("(e) 61 on hand", 61, 0, 0, {"10:5"}, false);
    row("(e) sold only before the first period", 60, 0, 0, {"40:5"}, false);
    // An order dated today, zero days back, is outside every sales period.
    row("(e) an order dated today counts in no period", 60, 0, 0, {"0:5"}, false);
    row("(e) a void order does not count", 60, 0, 0, {"10:5:Void"}, false);
    row("(e) an order of another location does not count", 60, 0, 0, {"10:5:East"}, false);
    // Without a stock row the item is not listed, even though it sold ten days back.
    row("no stock row at the location", -1, 0, 0, {"10:5"}, false);
}

void StockReportsTest::attentionRules()
{
    QFETCH(double, quantity);
    QFETCH(double, spokenFor);
    QFETCH(double, onOrder);
    QFETCH(QStringList, sales);
    QFETCH(bool, listed);
    const qint64 item = addItem({QStringLiteral("Subject"), QStringLiteral("Subject goods")});
    // Skipping setStock for -1 leaves the item with no stock row at Main Warehouse.
    if (quantity >= 0)
        setStock(item, kMain, quantity, spokenFor, onOrder);
    // Each sale "days:yards[:Void|:East]" becomes one order line with ordered and shipped both set
    // to the yards, dated that many days before kToday. For example, "10:5:East" is an open order
    // at kEast for 5 yards on 5/22/2024.
    for (const QString& s : sales) {
        const QStringList p = s.split(':');
        const QString status = p.contains(QStringLiteral("Void")) ? QStringLiteral("Void") : QStringLiteral("Open");
        const QString location = p.contains(QStringLiteral("East")) ? kEast : kMain;
        addOrder(kToday.addDays(-p[0].toInt()), location, status, {{item, p[1].toDouble(), p[1].toDouble()}});
    }
    // Only whether Subject appears is checked, not its figures.
    QCOMPARE(listedItems(statusAt(kMain)).contains(QStringLiteral("Subject")), listed);
}

void StockReportsTest::descriptionsModesAndFilters_data()
{
    QTest::addColumn<QString>("mode");     // attention, zero, all
    QTest::addColumn<bool>("inactives");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<bool>("omitNonRoll");
    QTest::addColumn<QStringList>("items");
    const QString all = report::sentinel::kAllVendors3;
    QTest::newRow("attention: rules and shared non-empty descriptions")
        << "attention" << false << all << false << QStringList{"Alpha", "Beta", "Delta", "Kappa", "Lambda"};
    QTest::newRow("attention with inactives")
        << "attention" << true << all << false << QStringList{"Alpha", "Beta", "Delta", "Gamma", "Kappa", "Lambda"};
    QTest::newRow("attention for one vendor") << "attention" << false << "Loomworks" << false << QStringList{"Alpha", "Beta"};
    // The non-roll Kappa drops out, but Lambda stays because its description is shared with Kappa.
    QTest::newRow("attention without non-roll items: a non-roll item still brings in its description")
        << "attention" << false << all << true << QStringList{"Alpha", "Beta", "Delta", "Lambda"};
    // Zero quantity lists only the three items that meet (e) themselves; Beta, Gamma and Lambda,
    // which only share descriptions, are left out.
    QTest::newRow("zero quantity") << "zero" << false << all << false << QStringList{"Alpha", "Delta", "Kappa"};
    QTest::newRow("show all") << "all" << false << all << false
                              << QStringList{"Alpha", "Beta", "Delta", "Epsilon", "Kappa", "Lambda", "Zeta"};
    QTest::newRow("show all with inactives") << "all" << true << all << false
                                             << QStringList{"Alpha", "Beta", "Delta", "Epsilon", "Gamma", "Kappa", "Lambda", "Zeta"};
    QTest::newRow("show all for one vendor without non-roll items")
        << "all" << false << "Millhouse" << true << QStringList{"Delta", "Epsilon", "Lambda", "Zeta"};
}

void StockReportsTest::descriptionsModesAndFilters()
{
    QFETCH(QString, mode);
    QFETCH(bool, inactives);
    QFETCH(QString, vendor);
    QFETCH(bool, omitNonRoll);
    QFETCH(QStringList, items);
    // Alpha meets (e) and shares its description (an apostrophe in it, blanks around it) with Beta and the
    // inactive Gamma. Delta meets (e) with an empty description, which brings in no other item (Epsilon).
    // Kappa, a non-roll item, meets (e) and shares its description with Lambda. Zeta has no stock row.
    const QString twill = QStringLiteral("Men's Twill 60in");
    const QString mill = QStringLiteral("Millhouse");
    // The blanks around Alpha's description still match Beta and Gamma, so the shared-description
    // rule works on trimmed text.
    const qint64 alpha = addItem({QStringLiteral("Alpha"), QStringLiteral(" Men's Twill 60in ")});
    const qint64 beta = addItem({QStringLiteral("Beta"), twill});
    const qint64 gamma = addItem({QStringLiteral("Gamma"), twill, QStringLiteral("Loomworks"), true});
    // QString("") gives an empty description, not a null one.
    const qint64 delta = addItem({QStringLiteral("Delta"), QString(""), mill});
    const qint64 epsilon = addItem({QStringLiteral("Epsilon"), QString(""), mill});
    const qint64 kappa = addItem({QStringLiteral("Kappa"), QStringLiteral("Plain Weave"), mill, false, true});
    const qint64 lambda = addItem({QStringLiteral("Lambda"), QStringLiteral("Plain Weave"), mill});
    addItem({QStringLiteral("Zeta"), QStringLiteral("Plain"), mill});
    setStock(alpha, kMain, 50);
    setStock(beta, kMain, 1000);
    setStock(gamma, kMain, 1000);
    setStock(delta, kMain, 40);
    setStock(epsilon, kMain, 1000);
    setStock(kappa, kMain, 30);
    setStock(lambda, kMain, 1000);
    // The one open order ten days back gives Alpha, Delta and Kappa sales in the first period.
    // With 50, 40 and 30 on hand that meets (e), while the items with 1000 on hand meet no rule.
    addOrder(kToday.addDays(-10), kMain, QStringLiteral("Open"), {{alpha, 10, 10}, {delta, 5, 5}, {kappa, 2, 2}});

    InventoryStatusOptions o = statusAt(kMain);
    // "attention" sets neither flag, so it is the default mode.
    o.showAll = mode == QLatin1String("all");
    o.zeroQuantity = mode == QLatin1String("zero");
    o.includeInactives = inactives;
    o.vendor = vendor;
    o.omitNonRoll = omitNonRoll;
    // The expected lists are in name order.
    QCOMPARE(listedItems(o), items);
}

void StockReportsTest::statusColumnsAndSubreports()
{
    const qint64 alpha = addItem({QStringLiteral("Alpha Twill"), QStringLiteral("Twill")});
    // Main's figures are 50 on hand, 12 reserved and 70 on order. The East row of 999s must leak
    // into none of the Main figures checked below.
    setStock(alpha, kMain, 50, 12, 70);
    setStock(alpha, kEast, 999, 999, 999);
    // Sales: 10 yards 10 days back, 6 yards 40 days back, 3 yards 70 days back; a void order of 100.
    addOrder(kToday.addDays(-10), kMain, QStringLiteral("Fully Shipped"), {{alpha, 10, 10}});
    addOrder(kToday.addDays(-40), kMain, QStringLiteral("Fully Shipped"), {{alpha, 6, 6}});
    addOrder(kToday.addDays(-70), kMain, QStringLiteral("Fully Shipped"), {{alpha, 3, 3}});
    addOrder(kToday.addDays(-5), kMain, QStringLiteral("Void"), {{alpha, 100, 0}});
    // Open lines dated today, requested yesterday (7, 2 shipped), today (11), in four weeks (13), in
    // twelve weeks (17); one without a requested date (19) falls in no period.
    addOrder(kToday, kMain, QStringLiteral("Open"), {{alpha, 7, 2}}, kToday.addDays(-1));
    addOrder(kToday, kMain, QStringLiteral("Open"), {{alpha, 11, 0}}, kToday);
    addOrder(kToday, kMain, QStringLiteral("Open"), {{alpha, 13, 0}}, kToday.addDays(28));
    addOrder(kToday, kMain, QStringLiteral("Open"), {{alpha, 17, 0}}, kToday.addDays(84));
    addOrder(kToday, kMain, QStringLiteral("Open"), {{alpha, 19, 0}});
    // Purchase lines for Main: open (70 open), closed with 15 unreceived, void, fully received; one for East.
    const qint64 po1 = addPurchaseOrder(kMain, QStringLiteral("Open"), alpha, 100, 30);
    const qint64 po2 = addPurchaseOrder(kMain, QStringLiteral("Closed"), alpha, 20, 5);
    addPurchaseOrder(kMain, QStringLiteral("Void"), alpha, 50, 0);
    addPurchaseOrder(kMain, QStringLiteral("Open"), alpha, 40, 40);
    addPurchaseOrder(kEast, QStringLiteral("Open"), alpha, 80, 0);

    InventoryStatusOptions o = statusAt(kMain);
    const report::Request r = inventoryreports::inventoryAndOrderStatus(o, kToday);
    const report::RowSet rows = rowsOf(r.query);
    QCOMPARE(column(rows, QStringLiteral("ItemName")), QStringList{QStringLiteral("Alpha Twill")});
    QCOMPARE(number(rows, 0, QStringLiteral("OnHand")), 50.0);
    QCOMPARE(number(rows, 0, QStringLiteral("TotalSpokenFor")), 12.0);
    QCOMPARE(number(rows, 0, QStringLiteral("TotalOnOrder")), 70.0);
    // EightWeekSales of 16 is the 10 and 6 yards from 10 and 40 days back. The 3 yards 70 days
    // back and the void 100 fall outside it.
    QCOMPARE(number(rows, 0, QStringLiteral("EightWeekSales")), 16.0);
    // The 5 past due is the line requested yesterday, 7 ordered less 2 shipped. Periods 2 to 4
    // hold the 11, 13 and 17 by requested date.
    QCOMPARE(number(rows, 0, QStringLiteral("QTYPastDue")), 5.0);
    QCOMPARE(number(rows, 0, QStringLiteral("QTYPeriod2")), 11.0);
    QCOMPARE(number(rows, 0, QStringLiteral("QTYPeriod3")), 13.0);
    QCOMPARE(number(rows, 0, QStringLiteral("QTYPeriod4")), 17.0);
    // 67 sums the ordered yards of every open line dated today, 7+11+13+17+19. It includes the
    // line with no requested date and ignores the 2 shipped.
    QCOMPARE(number(rows, 0, QStringLiteral("QTYOrderedForDateRange")), 67.0);
    QCOMPARE(rows.value(0, QStringLiteral("Description")).toString(), QStringLiteral("Twill"));

    // subreports[0] is read as the sales sub-report and subreports[1] as the open purchase lines,
    // each through the pair's second member.
    const report::RowSet sales = rowsOf(r.subreports[0].second);
    const int a = rowWhere(sales, QStringLiteral("ItemID"), alpha);
    QVERIFY(a >= 0);
    QCOMPARE(number(sales, a, QStringLiteral("Average1")), 4.0);
    QCOMPARE(number(sales, a, QStringLiteral("Average3")), 12.0);
    // The SoldPeriod sums grow with the period: 10, then 10+6=16, then 10+6+3=19; the void order
    // counts in none of them.
    QCOMPARE(number(sales, a, QStringLiteral("SoldPeriod1")), 10.0);
    QCOMPARE(number(sales, a, QStringLiteral("SoldPeriod2")), 16.0);
    QCOMPARE(number(sales, a, QStringLiteral("SoldPeriod3")), 19.0);

    const report::RowSet open = rowsOf(r.subreports[1].second);
    QStringList lines;
    // Only Alpha's lines are kept, each labelled by its purchase order, so the check does not
    // depend on id values.
    for (int i = 0; i < open.rowCount(); ++i)
        if (open.value(i, QStringLiteral("ItemID")).toLongLong() == alpha)
            lines << QStringLiteral("%1:%2").arg(open.value(i, QStringLiteral("PO")).toLongLong() == po1 ? "PO1" : open.value(i, QStringLiteral("PO")).toLongLong() == po2 ? "PO2" : "other")
                         .arg(number(open, i, QStringLiteral("POItemQtyOpen")));
    // PO1 has 100 ordered and 30 received, leaving 70 open. The closed PO2 still shows 20-5=15.
    // The void line, the fully received 40 and the East line are absent.
    QCOMPARE(lines, (QStringList{QStringLiteral("PO1:70"), QStringLiteral("PO2:15")}));

    // Other week counts move the periods: two weeks back holds the 10 yards only.
    o.average1 = 2;
    o.reorderWeeks = 2;
    const report::Request r2 = inventoryreports::inventoryAndOrderStatus(o, kToday);
    // With two weeks, only the 10 yards from ten days back count, in both the main row and
    // SoldPeriod1.
    QCOMPARE(number(rowsOf(r2.query), 0, QStringLiteral("EightWeekSales")), 10.0);
    QCOMPARE(number(rowsOf(r2.subreports[0].second), 0, QStringLiteral("SoldPeriod1")), 10.0);
}

void StockReportsTest::statusRunsKeepToThemselves()
{
    // Two locations, two runs built and read interleaved: each lists what its own location calls for, and
    // the shared work table is not used.
    const qint64 a = addItem({QStringLiteral("Alpha Twill"), QStringLiteral("Twill")});
    const qint64 b = addItem({QStringLiteral("Beta Twill"), QStringLiteral("Twill")});
    const qint64 c = addItem({QStringLiteral("Canvas"), QStringLiteral("Canvas")});
    setStock(a, kMain, 10, 20);
    setStock(b, kMain, 1000);
    setStock(c, kEast, 10, 20);
    // Both requests are built before either is read, and East is read before and after Main. So
    // building or fetching one run must not change the other's rows.
    const report::Request main = inventoryreports::inventoryAndOrderStatus(statusAt(kMain), kToday);
    const report::Request east = inventoryreports::inventoryAndOrderStatus(statusAt(kEast), kToday);
    QCOMPARE(column(rowsOf(east.query), QStringLiteral("ItemName")), QStringList{QStringLiteral("Canvas")});
    // Beta, with 1000 on hand, is listed only through sharing the Twill description with Alpha.
    QCOMPARE(column(rowsOf(main.query), QStringLiteral("ItemName")), (QStringList{QStringLiteral("Alpha Twill"), QStringLiteral("Beta Twill")}));
    QCOMPARE(column(rowsOf(east.query), QStringLiteral("ItemName")), QStringList{QStringLiteral("Canvas")});
    // The work table is still empty after both runs.
    QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM tmpOrderInventoryReport")).toInt(), 0);
    // A week count below 1 is refused before anything runs.
    InventoryStatusOptions bad = statusAt(kMain);
    bad.average2 = 0;
    QVERIFY_THROWS_EXCEPTION(report::ReportError, inventoryreports::inventoryAndOrderStatus(bad, kToday));
}

void StockReportsTest::statusIsShownWithThreeCompanyLines()
{
    const qint64 a = addItem({QStringLiteral("Alpha Twill"), QStringLiteral("Twill")});
    setStock(a, kMain, 10, 20);
    addOrder(kToday.addDays(-3), kMain, QStringLiteral("Open"), {{a, 8, 0}});
    addPurchaseOrder(kMain, QStringLiteral("Open"), a, 100, 30);
    // The Show function returns true once the report is shown, and shownReport then gives that
    // report for inspection.
    QVERIFY(ShowInventoryAndOrderStatusReport(statusAt(kMain)));
    auto r = shownReport();
    QVERIFY(r);
    QCOMPARE(r->name(), QStringLiteral("crptInventoryAndOrderStatusReport"));
    // The company name line is filled, while the phone and website line is left empty.
    QVERIFY(!r->text(QStringLiteral("txtCompanyName")).isEmpty());
    QVERIFY(r->text(QStringLiteral("txtCompanyPhoneWebsite")).isEmpty());
    QStringList text;
    // Text from every page is joined, so the checks do not depend on where page breaks fall.
    for (int p = 0; p < r->pageCount(); ++p)
        text << r->pageText(p);
    const QString all = text.join('\n');
    QVERIFY2(all.contains(QStringLiteral("Alpha Twill")) && all.contains(QStringLiteral("first bolt")) &&
                 all.contains(QStringLiteral("4 wks")),
             qPrintable(all));
    // The screenshot is taken only when a form named Viewer is open, after resizing it to 1100 by
    // 700. The test passes either way.
    if (QWidget* viewer = forms::find(QStringLiteral("Viewer"))) {
        viewer->resize(1100, 700);
        drive::shoot(viewer, QStringLiteral("Viewer-InventoryAndOrderStatus"));
    }
}

void StockReportsTest::availableInventory()
{
    const qint64 canvas = addItem({QStringLiteral("Canvas"), QStringLiteral("Canvas 10oz"), QStringLiteral("Millhouse"), false, false,
                                   QStringLiteral("Canvas")});
    addItem({QStringLiteral("Denim"), QStringLiteral("Denim")});
    const qint64 old = addItem({QStringLiteral("Old Twill"), QStringLiteral("Twill"), QStringLiteral("Loomworks"), true});
    setStock(canvas, kMain, 100, 10, 5);
    setStock(canvas, kEast, 50, 0, 0);
    setStock(old, kMain, 0);
    // Of Canvas's five rolls, only received, unshipped and undeleted ones count: the 40 at Main
    // and the 25 at East.
    addRoll(canvas, kMain, 40, true, false, false);
    addRoll(canvas, kMain, 30, true, true, false);   // shipped
    addRoll(canvas, kMain, 20, true, false, true);   // deleted
    addRoll(canvas, kMain, 10, false, false, false); // not received
    addRoll(canvas, kEast, 25, true, false, false);

    const report::RowSet both = rowsOf(inventoryreports::availableInventory({kMain, kEast}, true, true, false).query);
    QCOMPARE(column(both, QStringLiteral("Name")), (QStringList{"Old Twill", "Canvas", "Denim"}));
    // Quantity of 150 adds Main's 100 and East's 50, and RollYards of 65 is 40+25.
    QCOMPARE(number(both, 1, QStringLiteral("Quantity")), 150.0);
    QCOMPARE(number(both, 1, QStringLiteral("SpokenFor")), 10.0);
    QCOMPARE(number(both, 1, QStringLiteral("OnOrder")), 5.0);
    QCOMPARE(number(both, 1, QStringLiteral("RollYards")), 65.0);
    // Denim has no stock row, so Quantity is null while RollYards is 0; number() alone could not
    // tell these apart.
    QVERIFY(both.value(2, QStringLiteral("Quantity")).isNull());
    QCOMPARE(number(both, 2, QStringLiteral("RollYards")), 0.0);

    const report::RowSet main = rowsOf(inventoryreports::availableInventory({kMain}, true, false, true).query);
    // Main alone with these flags drops Old Twill. Canvas shows its 100 and counts only the
    // 40-yard roll.
    QCOMPARE(column(main, QStringLiteral("Name")), (QStringList{"Canvas", "Denim"}));
    QCOMPARE(number(main, 0, QStringLiteral("Quantity")), 100.0);
    QCOMPARE(number(main, 0, QStringLiteral("RollYards")), 40.0);

    // Shown: the locations as passed, and without zero available items unless asked.
    QVERIFY(ShowAvailableInventoryReport({kMain, kEast}, false, true, false));
    auto r = shownReport();
    // The locations are quoted and comma-joined in the order passed.
    QCOMPARE(r->text(QStringLiteral("txtLocations")), QStringLiteral("'Main Warehouse','East Dock'"));
    // In this run, with the first flag false, the formula at index 7 tests @Available=0, and Old
    // Twill, with 0 on hand, is absent from the page below.
    QCOMPARE(r->formulaText(7), QStringLiteral("if {@Available}=0 then true"));
    const QString shown = r->pageText(0).join('\n');
    QVERIFY2(shown.contains(QStringLiteral("Canvas")) && !shown.contains(QStringLiteral("Old Twill")), qPrintable(shown));
    // With the first flag true, Old Twill is shown.
    QVERIFY(ShowAvailableInventoryReport({kMain}, true, true, false));
    QVERIFY(shownReport()->pageText(0).join('\n').contains(QStringLiteral("Old Twill")));
    // An empty list never reaches a query.
    ScriptedPrompter p;
    QVERIFY(!ShowAvailableInventoryReport({}, true, true, false));
    QCOMPARE(p.lastTitle(), report::kErrorTitle);
}

// Today's Main Warehouse figure of Canvas is 100; the as-of day is 5/1/2024.
void StockReportsTest::asOfTakesBackTheMovements_data()
{
    QTest::addColumn<QString>("movement");
    QTest::addColumn<double>("asOf");
    QTest::newRow("no movement") << "" << 100.0;
    // Movements after 5/1 are taken back from today's 100: a +20 adjustment gives 80, 30 received
    // gives 70, and 10 shipped gives 110. Movements dated 5/1 itself stay.
    QTest::newRow("+20 adjustment after the day") << "adjust:+20:5/10" << 80.0;
    QTest::newRow("adjustment on the day itself stays") << "adjust:+3:5/1" << 100.0;
    QTest::newRow("journal row of a shipment is left to the shipment") << "adjust:-10:5/12:Ship" << 100.0;
    QTest::newRow("journal row without a note") << "adjust:+7:5/12:null" << 100.0;
    QTest::newRow("30 received after the day") << "receive:30:5/15" << 70.0;
    QTest::newRow("received on a void purchase order") << "receive void:8:5/15" << 100.0;
    QTest::newRow("10 shipped after the day") << "ship:10:5/20" << 110.0;
    QTest::newRow("shipped on the day itself stays") << "ship:2:5/1" << 100.0;
    QTest::newRow("shipped on a void order") << "ship void:4:5/20" << 100.0;
    QTest::newRow("shipped from an order holding the item twice, once") << "ship twice:10:5/20" << 110.0;
    QTest::newRow("shipped from another location") << "ship east:10:5/20" << 100.0;
}

void StockReportsTest::asOfTakesBackTheMovements()
{
    QFETCH(QString, movement);
    QFETCH(double, asOf);
    const qint64 canvas = addItem({QStringLiteral("Canvas"), QStringLiteral("Canvas 10oz")});
    const qint64 denim = addItem({QStringLiteral("Denim"), QStringLiteral("Denim")});
    Q_UNUSED(denim);
    setStock(canvas, kMain, 100);
    setStock(canvas, kEast, 50);
    const QStringList m = movement.split(':');
    // "5/10" becomes May 10, 2024.
    auto dayOf = [](const QString& md) { return QDate(2024, md.section('/', 0, 0).toInt(), md.section('/', 1, 1).toInt()); };
    if (m[0] == QLatin1String("adjust")) {
        // A fourth field becomes a note such as "Ship 12" and "null" becomes a null note;
        // otherwise the note is "INV. ADJ: counted". Of these three, only that last note has its
        // adjustment taken back.
        const QVariant note = m.size() > 3 ? (m[3] == QLatin1String("null") ? QVariant() : QVariant(m[3] + QStringLiteral(" 12")))
                                           : QVariant(QStringLiteral("INV. ADJ: counted"));
        addJournal(canvas, kMain, m[1].toDouble(), dayOf(m[2]), note);
    } else if (m[0].startsWith(QLatin1String("receive"))) {
        // The receipt on a void purchase order is not taken back.
        const qint64 po = addPurchaseOrder(kMain, m[0].endsWith(QLatin1String("void")) ? QStringLiteral("Void") : QStringLiteral("Open"),
                                           canvas, 100, m[1].toDouble());
        addReceipt(po, canvas, m[1].toDouble(), dayOf(m[2]));
    } else if (m[0].startsWith(QLatin1String("ship"))) {
        const bool twice = m[0].endsWith(QLatin1String("twice"));
        const QString status = m[0].endsWith(QLatin1String("void")) ? QStringLiteral("Void") : QStringLiteral("Open");
        QList<Line> lines{{canvas, 50, m[1].toDouble()}};
        if (twice)
            lines << Line{canvas, 20, 0};
        // The east variant uses Old Annex, a location outside the list, so neither listed figure
        // moves.
        const QString at = m[0].endsWith(QLatin1String("east")) ? QStringLiteral("Old Annex") : kMain;
        // The 4/20 order date is before the as-of day in every row, so only the shipment date
        // decides.
        const qint64 order = addOrder(QDate(2024, 4, 20), at, status, lines);
        addShipment(order, at, dayOf(m[2]), {{1, canvas, m[1].toDouble()}});
    }
    const report::RowSet rows =
        rowsOf(inventoryreports::availableInventoryAsOf({kMain, kEast}, true, true, false, QStringLiteral("5/1/2024")).query);
    // Only stock rows: Denim has none.
    QCOMPARE(column(rows, QStringLiteral("Location")), (QStringList{kEast, kMain}));
    // East has no movements in any row and stays at 50. The rows come East Dock first, then Main
    // Warehouse.
    QCOMPARE(number(rows, 0, QStringLiteral("Qty")), 50.0);
    QCOMPARE(number(rows, 1, QStringLiteral("Qty")), asOf);
}

void StockReportsTest::reorderListsEveryItem()
{
    const qint64 canvas = addItem({QStringLiteral("Canvas"), QStringLiteral("Canvas 10oz")});
    addItem({QStringLiteral("Denim"), QStringLiteral("Denim")});
    const qint64 old = addItem({QStringLiteral("Old Twill"), QStringLiteral("Twill"), QStringLiteral("Loomworks"), true});
    setStock(canvas, kMain, 100, 10, 5);
    setStock(canvas, kEast, 7, 7, 7);
    setStock(old, kMain, 0);
    // Denim, with no stock row, and the inactive Old Twill are listed too, with Main's figures
    // only and never East's 7s.
    const report::RowSet rows = rowsOf(inventoryreports::reorder(kMain).query);
    QCOMPARE(column(rows, QStringLiteral("Name")), (QStringList{"Canvas", "Denim", "Old Twill"}));
    QCOMPARE(number(rows, 0, QStringLiteral("Quantity")), 100.0);
    QCOMPARE(number(rows, 0, QStringLiteral("SpokenFor")), 10.0);
    QCOMPARE(number(rows, 0, QStringLiteral("OnOrder")), 5.0);
    QVERIFY(rows.value(1, QStringLiteral("Quantity")).isNull());
    QVERIFY(ShowReorderReport(kMain));
    // txtLocation shows the location name passed.
    QCOMPARE(shownReport()->text(QStringLiteral("txtLocation")), kMain);
}

void StockReportsTest::costsHiddenWithoutItemEntry()
{
    const qint64 canvas = addItem({QStringLiteral("Canvas"), QStringLiteral("Canvas 10oz")});
    setStock(canvas, kMain, 100);
    // bob is added with an empty rights list and made the current user, with gUserType set to
    // User.
    gUserID = salesfixture::addUser(QStringLiteral("bob"), {});
    gUserType = QStringLiteral("User");
    // These six report objects hold the cost figures and their headings.
    const QStringList costs{"FactoryCost", "FactoryCostHeading", "LandedCost", "LandedCostHeading", "Value", "ValueHeading"};
    QVERIFY(ShowAvailableInventoryReport({kMain}, true, true, false));
    for (const QString& o : costs)
        QVERIFY2(shownReport()->isSuppressed(o), qPrintable(o));
    // 325.00 is the figure expected in ann's view below, and it must not appear for bob.
    QVERIFY(!shownReport()->pageText(0).join('\n').contains(QStringLiteral("325.00")));
    QVERIFY(ShowAvailableInventoryAsOfReport({kMain}, true, true, false, QStringLiteral("5/1/2024")));
    for (const QString& o : costs)
        QVERIFY2(shownReport()->isSuppressed(o), qPrintable(o));
    // Logging back in as ann brings the costs back in the as-of report.
    testdb::loginAs(QStringLiteral("ann"));
    QVERIFY(ShowAvailableInventoryAsOfReport({kMain}, true, true, false, QStringLiteral("5/1/2024")));
    QVERIFY(!shownReport()->isSuppressed(QStringLiteral("LandedCost")));
    QVERIFY(shownReport()->pageText(0).join('\n').contains(QStringLiteral("325.00")));
}

void StockReportsTest::continuity()
{
    const qint64 twill = addItem({QStringLiteral("Twill"), QStringLiteral("Twill")});
    const qint64 canvas = addItem({QStringLiteral("Canvas"), QStringLiteral("Canvas"), QStringLiteral("Millhouse"), false, false,
                                   QStringLiteral("Canvas")});
    const qint64 old = addItem({QStringLiteral("Old"), QStringLiteral("Old"), QStringLiteral("Loomworks"), true});
    // Each period starts on 1/1/2015 and ends on the text given.
    auto period = [](qint64 item, const QString& customer, const QString& end) {
        db::execute(QStringLiteral("INSERT INTO ItemContinuity (ItemID, Customer, StartDate, EndDate) VALUES (?, ?, '1/1/2015', ?)"),
                    {item, customer, end});
    };
    period(twill, QStringLiteral("Acme Fabrics"), QStringLiteral("6/1/2024"));    // ends on the day
    period(twill, QStringLiteral("Zephyr Textiles"), QStringLiteral("5/31/2024")); // ended the day before
    period(canvas, QStringLiteral("Acme Fabrics"), QStringLiteral("12/31/24"));   // a two-digit year is a date
    period(canvas, QStringLiteral("Zephyr Textiles"), QStringLiteral("open"));    // no date
    period(old, QStringLiteral("Acme Fabrics"), QStringLiteral("1/1/2030"));
    period(99999, QStringLiteral("Zephyr Textiles"), QStringLiteral("1/1/2030")); // item deleted
    period(twill, QStringLiteral("Zephyr Textiles"), QStringLiteral("2015-09-01"));
    period(canvas, QStringLiteral("Zephyr Textiles"), QStringLiteral("8/27/2015"));
    period(canvas, QStringLiteral("Acme Fabrics"), QStringLiteral("8/26/2015"));

    const QString day = QStringLiteral("6/1/2024");
    const QString allI = report::sentinel::kAllItems, allC = report::sentinel::kAllCategories, allCu = report::sentinel::kAllCustomers;
    // Runs the listing for 6/1/2024 and reshapes the fetched rows before reading Name and
    // Customer.
    auto listing = [&](bool byItem, const QString& item, const QString& cat, const QString& cust, bool inactive) {
        report::Request r = inventoryreports::itemContinuity(byItem, item, cat, cust, inactive, day);
        const report::RowSet rows = r.reshape(r.query.fetch());
        QStringList out;
        for (int i = 0; i < rows.rowCount(); ++i)
            out << rows.value(i, QStringLiteral("Name")).toString() + '/' + rows.value(i, QStringLiteral("Customer")).toString();
        return out;
    };
    // Only periods still running on 6/1/2024 are listed. Twill with Acme ends that day and counts,
    // while Zephyr's ended 5/31. Canvas with Acme ends 12/31/24, but the "open" end is not listed,
    // nor is the inactive Old.
    QCOMPARE(listing(true, allI, allC, allCu, false), (QStringList{"Canvas/Acme Fabrics", "Twill/Acme Fabrics"}));
    QCOMPARE(listing(false, allI, allC, allCu, false), (QStringList{"Canvas/Acme Fabrics", "Twill/Acme Fabrics"}));
    // With inactives in customer mode, Old appears, and the deleted item 99999's period shows with
    // an empty name.
    QCOMPARE(listing(false, allI, allC, allCu, true),
             (QStringList{"Canvas/Acme Fabrics", "Old/Acme Fabrics", "Twill/Acme Fabrics", "/Zephyr Textiles"}));
    QCOMPARE(listing(true, QStringLiteral("Twill"), allC, allCu, false), (QStringList{"Twill/Acme Fabrics"}));
    QCOMPARE(listing(true, allI, QStringLiteral("Canvas"), allCu, false), (QStringList{"Canvas/Acme Fabrics"}));
    // Zephyr has no period running on the day, so the list is empty.
    QCOMPARE(listing(true, allI, allC, QStringLiteral("Zephyr Textiles"), false), QStringList{});

    // The summary counts the periods running at 8/27/2015, whatever today is.
    report::Request s = inventoryreports::itemContinuitySummary();
    const report::RowSet rows = s.reshape(s.query.fetch());
    QStringList counts;
    for (int i = 0; i < rows.rowCount(); ++i)
        counts << rows.value(i, QStringLiteral("Name")).toString() + '=' + rows.value(i, QStringLiteral("ContinuityCount")).toString();
    // All three of Twill's periods end after 8/27/2015. Canvas counts its 12/31/24 and 8/27/2015
    // ends, but not 8/26/2015 or "open". Old and the deleted item do not appear.
    QCOMPARE(counts, (QStringList{"Canvas=2", "Twill=3"}));
    // Passes if either the named command or the direct call returns true.
    QVERIFY(commands::run(QStringLiteral("ShowItemContinuitySummaryReport")) || ShowItemContinuitySummaryReport());
}

void StockReportsTest::itemSalesSummary()
{
    const qint64 twill = addItem({QStringLiteral("Twill"), QStringLiteral("Twill")});
    const qint64 canvas = addItem({QStringLiteral("Canvas"), QStringLiteral("Canvas")});
    const qint64 denim = addItem({QStringLiteral("Denim"), QStringLiteral("Denim")});
    // Twill has 100.005 on hand, 10 reserved and 5.25 on order.
    setStock(twill, kMain, 100.005, 10, 5.25);
    const qint64 o = addOrder(QDate(2024, 3, 1), kMain, QStringLiteral("Open"), {{twill, 100, 0}, {canvas, 50, 0}});
    // Each shipment line gives the order line number, the item and the yards.
    addShipment(o, kMain, QDate(2024, 3, 5), {{1, twill, 12.344}, {2, canvas, 4}});
    addShipment(o, kMain, QDate(2024, 3, 31), {{1, twill, 3}});
    addShipment(o, kMain, QDate(2024, 4, 1), {{1, twill, 50}});                                 // after the range
    addShipment(o, kEast, QDate(2024, 3, 6), {{1, twill, 40}});                                 // another location
    addShipment(o, kMain, QDate(2024, 3, 7), {{1, twill, 60}}, QStringLiteral("Zephyr Textiles")); // another customer
    // Only Twill and Denim are asked for, so Canvas's 4 yards are left out; only Acme Fabrics and
    // Main count.
    const report::RowSet rows =
        rowsOf(inventoryreports::itemSalesSummary({twill, denim}, {QStringLiteral("Acme Fabrics")}, kMain,
                                                  QStringLiteral("3/1/2024"), QStringLiteral("3/31/2024"))
                   .query);
    QCOMPARE(column(rows, QStringLiteral("Name")), (QStringList{"Denim", "Twill"}));
    // Shipped of 15.34 is 12.344+3=15.344 in March at Main to Acme; the 4/1, East and Zephyr
    // shipments are excluded. Figures come back at two decimals, as 100.005 becoming 100.01 also
    // shows.
    QCOMPARE(number(rows, 1, QStringLiteral("Shipped")), 15.34);
    QCOMPARE(number(rows, 1, QStringLiteral("Quantity")), 100.01);
    QCOMPARE(number(rows, 1, QStringLiteral("OnOrder")), 5.25);
    // Denim has no stock and no shipments. number() reads null as 0, so these checks pass whether
    // the report gives null or zero.
    QCOMPARE(number(rows, 0, QStringLiteral("Shipped")), 0.0);
    QCOMPARE(number(rows, 0, QStringLiteral("Quantity")), 0.0);
    QCOMPARE(number(rows, 0, QStringLiteral("SpokenFor")), 0.0);
}

// Registers a factory for this test object with testdb's registrar during static initialisation.
static testdb::TestRegistrar stockReports([] { return new StockReportsTest; });
#include "tst_stockreports.moc"
