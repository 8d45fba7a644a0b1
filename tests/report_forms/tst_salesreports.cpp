// The sales analysis reports on a small fixture: which rows each report's selection gives, in which order,
// and their totals (shipped yards times the line's price); then the header texts, the floors to the access
// date, the switches (sections, hide-zero formulas, cost figures) and a report saved as PDF.

#include "Db.h"
#include "Forms.h"
#include "Helpers.h"
#include "MainMod.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "ReportView.h"
#include "SalesFixture.h"
#include "SalesReports.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"
#include "Viewer.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Make = std::function<report::Request()>;
// Registers Make with the meta-type system so that QTest can hold it in a data column and QFETCH
// can read it back.
Q_DECLARE_METATYPE(Make)

namespace {

// Replaced by init on each test through salesfixture::load. The row lambdas read ids and the other
// globals when selections calls them, after init has run, because [=] does not capture
// namespace-scope variables.
salesfixture::Ids ids;
const QString kAllC = report::sentinel::kAllCustomers;
const QString kAllL = report::sentinel::kAllLocations;
const QString kAllI = report::sentinel::kAllItems;
// Together with kTo, the default period of January and February 2024, including the leap day.
const QString kFrom = QStringLiteral("1/1/2024");
const QString kTo = QStringLiteral("2/29/2024");

// The name the fixture gives a key ("I3", "O1"); the value itself when it is no fixture key.
QString keyName(const QVariant& v, const QString& kind)
{
    const auto& map = kind == QLatin1String("order") ? ids.orders : ids.invoices;
    for (auto it = map.begin(); it != map.end(); ++it)
        if (it.value() == v.toLongLong())
            return it.key();
    return v.toString();
}

// The total of a column, or of a product "A*B", over the rows.
double total(const report::RowSet& rows, const QString& what)
{
    const QStringList parts = what.split('*');
    double t = 0;
    for (int r = 0; r < rows.rowCount(); ++r) {
        double v = rows.value(r, parts[0]).toDouble();
        if (parts.size() > 1)
            v *= rows.value(r, parts[1]).toDouble();
        t += v;
    }
    return t;
}

} // namespace

class SalesReportsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selections_data();
    void selections();
    void salesByItem3CountsOrderedYardsOncePerPeriod();
    void monthWindowAndHeadings();
    void previousYearOfALeapDay();
    void headerShowsTheFlooredStartAndTheLocation();
    void switches_data();
    void switches();
    void costHiddenWithoutItemEntry();
    void hideZeroRows();
    void stateReportTitleAndEmptyState();
    void failingQueryIsToldPlainly();
    void salesByCustomerSavesAsPdf();
};

void SalesReportsTest::init()
{
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    setTestCompany();
    forms::closeAll();
    ids = salesfixture::load();
}

void SalesReportsTest::cleanup()
{
    forms::closeAll();
}

// Each row gives the request builder, the access date to set, and how to name each result row.
// With an empty kind, the column's trimmed text is used; otherwise keyName turns it into a fixture
// key. The expected keys must match in row order, and a column total must match within 0.005.
void SalesReportsTest::selections_data()
{
    using namespace salesreports;
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("accessDate");
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QString>("keyKind");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("totalOf");
    QTest::addColumn<double>("expectedTotal");
    // An empty string leaves a search or order-type filter unused, and an empty list leaves the
    // customer types unrestricted.
    const QString none;
    const QStringList noTypes;
    auto row = [](const char* name, Make m, const QString& access, const char* keyCol, const char* kind, QStringList keys,
                  const char* totalOf, double t) {
        QTest::newRow(name) << m << access << QString::fromLatin1(keyCol) << QString::fromLatin1(kind) << keys
                            << QString::fromLatin1(totalOf) << t;
    };
    // An access date earlier than all fixture data, so no start date is floored.
    const QString a2000 = QStringLiteral("1/1/2000");

    // Sales by customer: every invoice of the period; what was paid in the period only.
    row("customer: all", [=] { return salesByCustomer(kAllC, kAllL, kFrom, kTo, noTypes, none, none); }, a2000, "ID", "invoice",
        {"I1", "I2", "I3", "I5", "I4"}, "Subtotal", 980);
    row("customer: paid in the period", [=] { return salesByCustomer(kAllC, kAllL, kFrom, kTo, noTypes, none, none); }, a2000,
        "ID", "invoice", {"I1", "I2", "I3", "I5", "I4"}, "Paid", 500);
    row("customer: one type leaves out a name without a Customer row",
        [=] { return salesByCustomer(kAllC, kAllL, kFrom, kTo, {"Retail"}, none, none); }, a2000, "ID", "invoice",
        {"I1", "I2", "I3"}, "Subtotal", 460);
    row("customer: two types", [=] { return salesByCustomer(kAllC, kAllL, kFrom, kTo, {"Retail", "Wholesale"}, none, none); },
        a2000, "ID", "invoice", {"I1", "I2", "I3", "I4"}, "Subtotal", 860);
    row("customer: search with an apostrophe",
        [=] { return salesByCustomer(kAllC, kAllL, kFrom, kTo, noTypes, "Men's Twill", none); }, a2000, "ID", "invoice",
        {"I1", "I2", "I3", "I5"}, "Subtotal", 580);
    row("customer: location", [=] { return salesByCustomer(kAllC, "East Dock", kFrom, kTo, noTypes, none, none); }, a2000, "ID",
        "invoice", {"I2"}, "Subtotal", 200);
    row("customer: order type", [=] { return salesByCustomer(kAllC, kAllL, kFrom, kTo, noTypes, none, "Container"); }, a2000,
        "ID", "invoice", {"I4"}, "Subtotal", 400);
    row("customer: a name with an apostrophe",
        [=] { return salesByCustomer("O'Brien Mills", kAllL, kFrom, kTo, noTypes, none, none); }, a2000, "ID", "invoice", {"I4"},
        "Subtotal", 400);
    // The sentinel only matches in its exact case; in lower case it is taken as a customer name,
    // and no customer has that name, so no rows come back.
    row("customer: the sentinel in lower case is a name",
        [=] { return salesByCustomer("**all customers**", kAllL, kFrom, kTo, noTypes, none, none); }, a2000, "ID", "invoice", {},
        "Subtotal", 0);
    // With a 1/15/2024 floor on the start date, I1 drops out and the paid total falls from 500 to
    // 400.
    row("customer: start floored to the access date",
        [=] { return salesByCustomer(kAllC, kAllL, kFrom, kTo, noTypes, none, none); }, QStringLiteral("1/15/2024"), "ID",
        "invoice", {"I2", "I3", "I5", "I4"}, "Paid", 400);
    // I1 appears twice because each of its shipped lines is a separate row.
    row("customer detail: each shipped line, shipped yards x price",
        [=] { return salesByCustomerDetail("Acme Fabrics", kAllL, kFrom, kTo, noTypes, none, none); }, a2000, "ID", "invoice",
        {"I1", "I1", "I2", "I3"}, "PriceExt", 460);
    row("customer state: no state first",
        [=] { return salesByCustomerState(kAllC, kAllL, kFrom, kTo, noTypes, none); }, a2000, "ID", "invoice",
        {"I5", "I1", "I2", "I3", "I4"}, "Total", 980);
    row("customer location: by customer, then location",
        [=] { return salesByCustomerLocation(kAllC, kFrom, kTo, noTypes, none, none, true); }, a2000, "ID", "invoice",
        {"I2", "I1", "I3", "I5", "I4"}, "Total", 980);

    // Returns: negative lines only; the vendor is the item's.
    row("returns: all", [=] { return salesReturnDetail(kAllC, report::sentinel::kAllVendors, kFrom, kTo); }, a2000, "ID",
        "invoice", {"I3"}, "PriceExt", -50);
    row("returns: the item's vendor", [=] { return salesReturnDetail(kAllC, "Loomworks", kFrom, kTo); }, a2000, "ID", "invoice",
        {"I3"}, "Qty", -10);
    row("returns: another vendor", [=] { return salesReturnDetail(kAllC, "Millhouse", kFrom, kTo); }, a2000, "ID", "invoice", {},
        "Qty", 0);

    // Previous year: groups by rep (none first), customer, ..., item.
    row("previous year: current sales",
        [=] {
            return prevYearSalesComparison(kAllC, kAllL, noTypes, none, none, kFrom, kTo, "1/1/2023", "2/28/2023", true);
        },
        a2000, "ItemName", "", {"Men's Twill", "Cutting Charge", "Men's Twill", "Canvas 10oz"}, "CurrentYearDollars", 980);
    row("previous year: previous sales",
        [=] {
            return prevYearSalesComparison(kAllC, kAllL, noTypes, none, none, kFrom, kTo, "1/1/2023", "2/28/2023", true);
        },
        a2000, "Customer", "", {"Ghost Buyer", "Acme Fabrics", "Acme Fabrics", "O'Brien Mills"}, "PreviousYearDollars", 50);
    // With the floor at 2/1/2023, the previous-year window starting 1/1/2023 is cut, and the
    // previous quantity adds up to 0 across the same four rows.
    row("previous year: previous start floored",
        [=] {
            return prevYearSalesComparison(kAllC, kAllL, noTypes, none, none, kFrom, kTo, "1/1/2023", "2/28/2023", true);
        },
        QStringLiteral("2/1/2023"), "Customer", "", {"Ghost Buyer", "Acme Fabrics", "Acme Fabrics", "O'Brien Mills"},
        "PreviousYearQty", 0);

    // Sales by item: invoiced shipment lines; money is shipped yards x price.
    row("item: by item", [=] { return salesByItem(1, kAllI, kAllC, kAllL, kFrom, kTo, noTypes, none, none); }, a2000, "ID",
        "invoice", {"I4", "I1", "I1", "I5", "I2", "I3"}, "QtyShipped*PriceEach", 980);
    row("item: by customer", [=] { return salesByItem(2, kAllI, kAllC, kAllL, kFrom, kTo, noTypes, none, none); }, a2000, "ID",
        "invoice", {"I1", "I1", "I2", "I3", "I5", "I4"}, "QtyShipped", 161);
    row("item: one item named with an apostrophe",
        [=] { return salesByItem(1, "Men's Twill", kAllC, kAllL, kFrom, kTo, noTypes, none, none); }, a2000, "ID", "invoice",
        {"I1", "I5", "I2", "I3"}, "QtyShipped*CostEach", 330);
    row("item: location", [=] { return salesByItem(1, kAllI, kAllC, "East Dock", kFrom, kTo, noTypes, none, none); }, a2000,
        "ID", "invoice", {"I2"}, "QtyShipped", 40);
    row("item: type", [=] { return salesByItem(1, kAllI, kAllC, kAllL, kFrom, kTo, {"Wholesale"}, none, none); }, a2000, "ID",
        "invoice", {"I4"}, "QtyShipped", 50);
    row("item: order type", [=] { return salesByItem(1, kAllI, kAllC, kAllL, kFrom, kTo, noTypes, none, "Stock"); }, a2000,
        "ID", "invoice", {"I1", "I1", "I5", "I2", "I3"}, "QtyShipped", 111);
    row("item: search", [=] { return salesByItem(1, kAllI, kAllC, kAllL, kFrom, kTo, noTypes, "cutting", none); }, a2000, "ID",
        "invoice", {"I1"}, "QtyShipped", 1);
    // OrderQty1 adds up to 170 with Acme's 100-yard line counted once, even though it shipped
    // twice in the period (see the next test).
    row("item summary: no cutting charge, ordered yards once",
        [=] {
            return salesByItem3(kAllI, kAllC, kAllL, "1/1/2024", "1/31/2024", noTypes, none, none, "2/1/2024", "2/29/2024");
        },
        a2000, "Customer", "", {"Acme Fabrics", "Ghost Buyer", "O'Brien Mills"}, "OrderQty1", 170);
    row("item by month: twelve months to the end date",
        [=] { return salesByItemByMonth(kAllI, kAllC, kAllL, "1/15/2024", noTypes, none, none, false, report::sentinel::kAllVendors3); },
        a2000, "ItemName", "", {"Canvas 10oz", "Cutting Charge", "Men's Twill"}, "Qty12", 61);
    // Months are Feb 2023 through Jan 2024, so Qty2 is March 2023. With a June 2023 floor, that
    // month reads nothing, and Canvas, sold only in March, has no row.
    row("item by month: months before the access date read nothing",
        [=] { return salesByItemByMonth(kAllI, kAllC, kAllL, "1/15/2024", noTypes, none, none, false, report::sentinel::kAllVendors3); },
        QStringLiteral("6/1/2023"), "ItemName", "", {"Cutting Charge", "Men's Twill"}, "Qty2", 0);
    // Only Millhouse's item remains, with its 15 March 2023 yards in Qty2.
    row("item by month: vendor", [=] { return salesByItemByMonth(kAllI, kAllC, kAllL, "1/15/2024", noTypes, none, none, false, "Millhouse"); },
        a2000, "ItemName", "", {"Canvas 10oz"}, "Qty2", 15);
    // Every item is listed, including ones that were neither ordered nor shipped, such as Plain
    // Muslin (see hideZeroRows).
    row("item only: every item, shipped yards x price",
        [=] { return salesByItemOnly(kAllI, kAllL, kFrom, kTo, none, noTypes, false); }, a2000, "Name", "",
        {"Canvas 10oz", "Cutting Charge", "Denim Blue", "Men's Twill", "Plain Muslin"}, "PriceExt", 980);
    row("item only: ordered yards of orders not void",
        [=] { return salesByItemOnly(kAllI, kAllL, kFrom, kTo, none, noTypes, false); }, a2000, "Name", "",
        {"Canvas 10oz", "Cutting Charge", "Denim Blue", "Men's Twill", "Plain Muslin"}, "QtyOrdered", 201);
    row("item only: search with an apostrophe", [=] { return salesByItemOnly(kAllI, kAllL, kFrom, kTo, "Men's", noTypes, false); },
        a2000, "Name", "", {"Men's Twill"}, "CostExt", 330);
    row("item only: location", [=] { return salesByItemOnly("Men's Twill", "East Dock", kFrom, kTo, none, noTypes, false); },
        a2000, "Name", "", {"Men's Twill"}, "QtyShipped", 40);

    // Sales by rep: accrual and cash.
    row("rep: accrual, no rep first",
        [=] { return salesByRep(0, kFrom, kTo, false, noTypes, false, none, report::sentinel::kAllStates, none, false); }, a2000,
        "ID", "invoice", {"I5", "I1", "I2", "I3", "I4"}, "Total", 980);
    // The cash basis selects invoices by payment date, which brings in I6 (absent from the accrual
    // rows) and its January payment.
    row("rep: cash basis takes the invoices paid in the period",
        [=] { return salesByRep(0, "1/1/2024", "1/31/2024", true, noTypes, false, none, report::sentinel::kAllStates, none, false); },
        a2000, "ID", "invoice", {"I6", "I1"}, "Paid", 150);
    row("rep: one rep", [=] { return salesByRep(ids.sam, kFrom, kTo, false, noTypes, false, none, report::sentinel::kAllStates, none, false); },
        a2000, "ID", "invoice", {"I4"}, "Total", 400);
    row("rep: state", [=] { return salesByRep(0, kFrom, kTo, false, noTypes, true, none, "SC", none, false); }, a2000, "ID",
        "invoice", {"I4"}, "Total", 400);
    row("rep: types and order type",
        [=] { return salesByRep(0, kFrom, kTo, false, {"Retail"}, false, none, report::sentinel::kAllStates, "Stock", false); },
        a2000, "ID", "invoice", {"I1", "I2", "I3"}, "Total", 460);

    // State and category.
    row("state: one state's lines", [=] { return salesByState(kAllL, kFrom, kTo, "NC", none); }, a2000, "ID", "invoice",
        {"I1", "I1", "I2", "I3"}, "QtyShipped*PriceEach", 460);
    row("state: item search", [=] { return salesByState(kAllL, kFrom, kTo, "NC", "Twill"); }, a2000, "ID", "invoice",
        {"I1", "I2", "I3"}, "QtyShipped", 90);
    row("state: location", [=] { return salesByState("East Dock", kFrom, kTo, "NC", none); }, a2000, "ID", "invoice", {"I2"},
        "QtyShipped", 40);
    row("category and customer: checked categories",
        [=] { return salesByCategoryAndCustomer({"Twill"}, kAllC, kAllL, kFrom, kTo, noTypes, none, none); }, a2000, "ID",
        "invoice", {"I1", "I5", "I2", "I3"}, "QtyShipped*PriceEach", 570);
    row("category and customer: none checked is the empty category",
        [=] { return salesByCategoryAndCustomer({}, kAllC, kAllL, kFrom, kTo, noTypes, none, none); }, a2000, "ID", "invoice",
        {"I1"}, "QtyShipped*PriceEach", 10);
    row("category and customer: category search",
        [=] { return salesByCategoryAndCustomer({"Canvas", "Twill"}, kAllC, kAllL, kFrom, kTo, noTypes, "Can", none); }, a2000,
        "ID", "invoice", {"I4"}, "QtyShipped", 50);
    row("category and customer: customer and type",
        [=] { return salesByCategoryAndCustomer({"Canvas", "Twill"}, "Acme Fabrics", kAllL, kFrom, kTo, {"Retail"}, none, "Stock"); },
        a2000, "ID", "invoice", {"I1", "I2", "I3"}, "QtyShipped", 90);
    row("category: every item, shipped yards x price", [=] { return salesByCategory(kAllL, kFrom, kTo, none); }, a2000, "Name", "",
        {"Cutting Charge", "Canvas 10oz", "Denim Blue", "Men's Twill", "Plain Muslin"}, "PriceExt", 980);
    row("category: search and location", [=] { return salesByCategory("East Dock", kFrom, kTo, "Twi"); }, a2000, "Name", "",
        {"Men's Twill", "Plain Muslin"}, "CostExt", 120);

    // Order summaries.
    row("orders: the period's orders", [=] { return salesOrderSummary(false, false, "1/1/2024", "1/31/2024", noTypes, none); },
        a2000, "ID", "order", {"O1", "O5", "O3", "O2", "O4"}, "Subtotal", 0);
    row("orders: open only", [=] { return salesOrderSummary(false, true, "1/1/2024", "1/31/2024", noTypes, none); }, a2000, "ID",
        "order", {"O4"}, "Subtotal", 0);
    row("orders: types", [=] { return salesOrderSummary(false, false, "1/1/2024", "1/31/2024", {"Retail"}, none); }, a2000, "ID",
        "order", {"O1", "O5", "O4"}, "Subtotal", 0);
    row("orders: order type", [=] { return salesOrderSummary(false, false, "1/1/2024", "1/31/2024", noTypes, "Container"); },
        a2000, "ID", "order", {"O2"}, "Subtotal", 0);
    row("orders: line detail", [=] { return salesOrderSummary(true, false, "1/1/2024", "1/31/2024", noTypes, none); }, a2000,
        "ID", "order", {"O1", "O1", "O5", "O3", "O2", "O4"}, "Quantity", 206);
    // With the all-reps sentinel, every open order is listed whatever its date, and orders with no
    // rep come first.
    row("rep book: open orders of any date, no rep first",
        [=] { return salesRepSummary(report::sentinel::kAllSalesReps, "2/1/2024", "2/29/2024"); }, a2000, "ID", "order",
        {"O4", "O1", "O1"}, "Quantity", 131);
    row("rep book: one rep, the period's orders too",
        [=] { return salesRepSummary(QString::number(ids.rita), "1/1/2023", "1/31/2023"); }, a2000, "ID", "order",
        {"O6", "O1", "O1"}, "Quantity", 111);
}

// Sets the access-date floor before building the request, then fetches the rows directly, names
// each one, and compares the names and the column total. It then runs the same request as a
// preview, which must succeed without a message.
void SalesReportsTest::selections()
{
    QFETCH(Make, make);
    QFETCH(QString, accessDate);
    QFETCH(QString, keyColumn);
    QFETCH(QString, keyKind);
    QFETCH(QStringList, keys);
    QFETCH(QString, totalOf);
    QFETCH(double, expectedTotal);
    gAccessDate = accessDate;
    const report::Request request = make();
    const report::RowSet rows = request.query.fetch();
    QStringList got;
    for (int r = 0; r < rows.rowCount(); ++r)
        got << (keyKind.isEmpty() ? rows.value(r, keyColumn).toString().trimmed() : keyName(rows.value(r, keyColumn), keyKind));
    QCOMPARE(got, keys);
    // Summed doubles can drift, so the total is compared within half a cent, and a failure prints
    // the computed value.
    QVERIFY2(qAbs(total(rows, totalOf) - expectedTotal) < 0.005,
             qPrintable(QStringLiteral("%1 = %2").arg(totalOf).arg(total(rows, totalOf))));
    // The same request previews without a message.
    ScriptedPrompter p;
    QVERIFY(report::run(request));
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
}

// In February, 40 − 10 gives 30 shipped yards, and 30 × 5 gives 150; January's 60 × 5 gives the
// 300 checked above.
void SalesReportsTest::salesByItem3CountsOrderedYardsOncePerPeriod()
{
    // Acme's 100-yard line shipped 60 in January and 40 and -10 in February: ordered 100 in each period.
    const auto rows = salesreports::salesByItem3(kAllI, QStringLiteral("Acme Fabrics"), kAllL, QStringLiteral("1/1/2024"),
                                                 QStringLiteral("1/31/2024"), {}, {}, {}, QStringLiteral("2/1/2024"),
                                                 QStringLiteral("2/29/2024"))
                          .query.fetch();
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.value(0, QStringLiteral("Rep")).toString(), QStringLiteral("Rita Rep"));
    QCOMPARE(rows.value(0, QStringLiteral("OrderQty1")).toDouble(), 100.0);
    QCOMPARE(rows.value(0, QStringLiteral("QtyShipped1")).toDouble(), 60.0);
    QCOMPARE(rows.value(0, QStringLiteral("PriceExt1")).toDouble(), 300.0);
    QCOMPARE(rows.value(0, QStringLiteral("OrderQty2")).toDouble(), 100.0);
    QCOMPARE(rows.value(0, QStringLiteral("QtyShipped2")).toDouble(), 30.0);
    QCOMPARE(rows.value(0, QStringLiteral("PriceExt2")).toDouble(), 150.0);
}

// Even with a June 2023 access date, the month headings still run from February 2023, because the
// window is set by the end date alone. monthWindow returns the first day of each of the twelve
// months ending with the given date's month.
void SalesReportsTest::monthWindowAndHeadings()
{
    gAccessDate = QStringLiteral("6/1/2023");
    ScriptedPrompter p;
    QVERIFY(ShowSalesByItemByMonth(kAllI, kAllC, kAllL, QStringLiteral("1/15/2024"), {}, {}, {}, false, true,
                                   report::sentinel::kAllVendors3));
    auto r = shownReport();
    QCOMPARE(r->name(), QStringLiteral("crptSalesByItemByMonthReport"));
    QCOMPARE(r->text(QStringLiteral("txtMonth1")), QStringLiteral("2-2023"));
    QCOMPARE(r->text(QStringLiteral("txtMonth11")), QStringLiteral("12-2023"));
    QCOMPARE(r->text(QStringLiteral("txtMonth12")), QStringLiteral("1-2024"));
    // The last month holds the end date's first fifteen days only: I5 of 1/25 is not in it.
    const auto& rows = r->rows();
    for (int i = 0; i < rows.rowCount(); ++i)
        if (rows.value(i, QStringLiteral("ItemName")).toString() == QLatin1String("Men's Twill"))
            QCOMPARE(rows.value(i, QStringLiteral("Qty12")).toDouble(), 60.0);
    const auto december = salesreports::monthWindow(QDate(2024, 12, 31));
    QCOMPARE(december.first(), QDate(2024, 1, 1));
    QCOMPARE(december.last(), QDate(2024, 12, 1));
}

// A previous-year date that does not exist (29 Feb 2023) comes back as 28 Feb, while an ordinary
// date comes back unchanged. The report header still shows the current dates exactly as they were
// passed in.
void SalesReportsTest::previousYearOfALeapDay()
{
    QCOMPARE(salesreports::previousYearDate(QStringLiteral("2/29/2023"), QStringLiteral("2/29/2024")), QStringLiteral("2/28/2023"));
    QCOMPARE(salesreports::previousYearDate(QStringLiteral("3/5/2023"), QStringLiteral("3/5/2024")), QStringLiteral("3/5/2023"));
    // A report from 29 February runs without a date fault.
    ScriptedPrompter p;
    QVERIFY(ShowPrevYearSalesComparisonReport(kAllC, kAllL, {}, {}, {}, QStringLiteral("2/29/2024"), QStringLiteral("2/29/2024"),
                                              QStringLiteral("2/29/2023"), QStringLiteral("2/29/2023"), false));
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(shownReport()->text(QStringLiteral("txtPeriod")), QStringLiteral("2/29/2024 to 2/29/2024"));
}

// The header's start date shows the floored 1/15/2024, not the requested 1/1/2024, and the printed
// text must hold no 1/10/2024 line at all. The return-detail header joins the customer and vendor
// with " / ".
void SalesReportsTest::headerShowsTheFlooredStartAndTheLocation()
{
    gAccessDate = QStringLiteral("1/15/2024");
    ScriptedPrompter p;
    QVERIFY(ShowSalesByCustomer(kAllC, kAllL, kFrom, kTo, {}, {}, {}));
    auto r = shownReport();
    QCOMPARE(r->text(QStringLiteral("txtStartDate")), QStringLiteral("1/15/2024"));
    QCOMPARE(r->text(QStringLiteral("txtEndDate")), kTo);
    QCOMPARE(r->text(QStringLiteral("txtLocation")), kAllL);
    const QString text = shownText();
    QVERIFY2(text.contains(QStringLiteral("From: 1/15/2024")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("1/10/2024")), qPrintable(text));
    QVERIFY(ShowSalesReturnDetail(kAllC, report::sentinel::kAllVendors, kFrom, kTo));
    QCOMPARE(shownReport()->text(QStringLiteral("txtCustomerVendor")), QStringLiteral("**All Customers** / **All Vendors**"));
}

// For each request, the report items in the first list must be suppressed when previewed, and
// those in the second list must not be.
void SalesReportsTest::switches_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");
    // In the summary layout Sections 1, 2 and 4 are suppressed and Section 5 is shown; the
    // detailed layout is the other way round.
    QTest::newRow("location, summary") << Make([] { return salesreports::salesByCustomerLocation(kAllC, kFrom, kTo, {}, {}, {}, true); })
                                       << QStringList{"Section1", "Section2", "Section4"} << QStringList{"Section5"};
    QTest::newRow("location, detailed") << Make([] { return salesreports::salesByCustomerLocation(kAllC, kFrom, kTo, {}, {}, {}, false); })
                                        << QStringList{"Section5"} << QStringList{"Section1", "Section2", "Section4"};
    QTest::newRow("previous year, details")
        << Make([] { return salesreports::prevYearSalesComparison(kAllC, kAllL, {}, {}, {}, kFrom, kTo, "1/1/2023", "2/28/2023", true); })
        << QStringList{"Section1"} << QStringList{"Section10", "txtItemHeading", "txtSalesTypeHeading"};
    QTest::newRow("previous year, summary")
        << Make([] { return salesreports::prevYearSalesComparison(kAllC, kAllL, {}, {}, {}, kFrom, kTo, "1/1/2023", "2/28/2023", false); })
        << QStringList{"Section10", "txtItemHeading", "txtSalesTypeHeading"} << QStringList{"Section1"};
    // The last argument asks for cost to be hidden even though the user can see it.
    QTest::newRow("rep, cost hidden on request")
        << Make([] { return salesreports::salesByRep(0, kFrom, kTo, false, {}, true, {}, report::sentinel::kAllStates, {}, true); })
        << QStringList{"txtCostHeading", "CostField", "CostFieldTotal"} << QStringList{};
    QTest::newRow("rep, cost shown") << Make([] {
        return salesreports::salesByRep(0, kFrom, kTo, false, {}, false, {}, report::sentinel::kAllStates, {}, false);
    }) << QStringList{} << QStringList{"txtCostHeading", "CostField", "CostFieldTotal"};
}

void SalesReportsTest::switches()
{
    QFETCH(Make, make);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    ScriptedPrompter p;
    QVERIFY(report::run(make()));
    auto r = shownReport();
    for (const QString& h : hidden)
        QVERIFY2(r->isSuppressed(h), qPrintable(h));
    for (const QString& s : shown)
        QVERIFY2(!r->isSuppressed(s), qPrintable(s));
}

// bob has only the Sales By Item right and is not an admin, so every report listed must drop its
// cost column and cost total. The 330.00 cost shown to ann must not appear for him.
void SalesReportsTest::costHiddenWithoutItemEntry()
{
    gUserID = salesfixture::addUser(QStringLiteral("bob"), {QStringLiteral("Sales By Item")});
    gUserType = QStringLiteral("User");
    ScriptedPrompter p;
    QVERIFY(ShowSalesByItem(QStringLiteral("Men's Twill"), kAllC, kAllL, kFrom, kTo, {}, {}, {}));
    QString text = shownText();
    // The part-shipped line's true sales: 60, 20, 40 and -10 yards at the line's price; no cost.
    QVERIFY2(text.contains(QStringLiteral("570.00")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Cost")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("330.00")), qPrintable(text));
    // The unary + turns each captureless lambda into a plain function pointer, so the four of them
    // share one type in the initializer list.
    for (auto show : {+[] { return ShowSalesByItemOnly(kAllI, kAllL, kFrom, kTo, {}, {}, false); },
                      +[] { return ShowSalesByState(kAllL, kFrom, kTo, QStringLiteral("NC"), {}); },
                      +[] { return ShowSalesByCategory(kAllL, kFrom, kTo, {}); },
                      +[] { return ShowSalesByCategoryAndCustomer({QStringLiteral("Twill")}, kAllC, kAllL, kFrom, kTo, {}, {}, {}); }}) {
        QVERIFY(show());
        QVERIFY2(!shownText().contains(QStringLiteral("Cost")), qPrintable(shownReport()->name()));
    }
    // An "Admin" sees them.
    testdb::loginAs(QStringLiteral("ann"));
    QVERIFY(ShowSalesByItem(QStringLiteral("Men's Twill"), kAllC, kAllL, kFrom, kTo, {}, {}, {}));
    text = shownText();
    QVERIFY2(text.contains(QStringLiteral("Cost")) && text.contains(QStringLiteral("330.00")), qPrintable(text));
}

// Formula 1 is the hide-zero test the report uses. It is a real condition when hiding is asked for
// and the literal "false" when it is not. Denim Blue stays visible because it was ordered even
// though it did not ship.
void SalesReportsTest::hideZeroRows()
{
    ScriptedPrompter p;
    QVERIFY(ShowSalesByItemOnly(kAllI, kAllL, kFrom, kTo, {}, {}, true));
    auto r = shownReport();
    QCOMPARE(r->formulaText(1),
             QStringLiteral("if {ItemDetail_ttx.QtyOrdered}=0 and {ItemDetail_ttx.QtyShipped}=0 then true else false"));
    QVERIFY(!shownText().contains(QStringLiteral("Plain Muslin")));
    QVERIFY(shownText().contains(QStringLiteral("Denim Blue")));  // ordered, not shipped
    QVERIFY(ShowSalesByItemOnly(kAllI, kAllL, kFrom, kTo, {}, {}, false));
    QCOMPARE(shownReport()->formulaText(1), QStringLiteral("false"));
    QVERIFY(shownText().contains(QStringLiteral("Plain Muslin")));

    // By month: Canvas sold only in March 2023; with the window from June 2023 its months read zero.
    QVERIFY(ShowSalesByItemByMonth(kAllI, kAllC, kAllL, QStringLiteral("1/15/2024"), {}, {}, {}, true, true,
                                   report::sentinel::kAllVendors3));
    QVERIFY(shownReport()->formulaText(1).endsWith(QStringLiteral("{ItemDetail_ttx.Qty12}=0  then true else false")));
    QVERIFY(shownText().contains(QStringLiteral("Canvas 10oz")));
    // Once Canvas's shipped quantities are set to zero, every month's column is zero, so the hide
    // formula drops it; with hiding off it is still listed.
    db::execute(QStringLiteral("UPDATE ShipmentItems SET Qty = 0 WHERE ItemName = 'Canvas 10oz'"));
    QVERIFY(ShowSalesByItemByMonth(kAllI, kAllC, kAllL, QStringLiteral("1/15/2024"), {}, {}, {}, true, true,
                                   report::sentinel::kAllVendors3));
    QVERIFY(!shownText().contains(QStringLiteral("Canvas 10oz")));
    QVERIFY(ShowSalesByItemByMonth(kAllI, kAllC, kAllL, QStringLiteral("1/15/2024"), {}, {}, {}, false, true,
                                   report::sentinel::kAllVendors3));
    QVERIFY(shownText().contains(QStringLiteral("Canvas 10oz")));
}

// A state with no sales still previews without a message, shows zero rows, and carries the state
// code in its title.
void SalesReportsTest::stateReportTitleAndEmptyState()
{
    ScriptedPrompter p;
    QVERIFY(ShowSalesByState(kAllL, kFrom, kTo, QStringLiteral("TX"), {}));
    QVERIFY(p.messages.isEmpty());
    auto r = shownReport();
    QCOMPARE(r->text(QStringLiteral("txtTitle")), QStringLiteral("Sales By State Report (TX)"));
    QCOMPARE(r->rows().rowCount(), 0);
    QVERIFY(shownText().contains(QStringLiteral("Sales By State Report (TX)")));
}

// Renaming the Payments table makes the customer report's query fail. The table is renamed back
// before the assertions, so a failing check cannot leave it missing for later tests. Exactly one
// message is expected, and the busy cursor must be released.
void SalesReportsTest::failingQueryIsToldPlainly()
{
    // The payments table is away for a moment (run unprepared: PostgreSQL prepares no DDL).
    QSqlQuery ddl(db::connection());
    QVERIFY(ddl.exec(QStringLiteral("ALTER TABLE Payments RENAME TO PaymentsAway")));
    ScriptedPrompter p;
    const bool shown = ShowSalesByCustomer(kAllC, kAllL, kFrom, kTo, {}, {}, {});
    QVERIFY(ddl.exec(QStringLiteral("ALTER TABLE PaymentsAway RENAME TO Payments")));
    QVERIFY(!shown);
    QCOMPARE(p.messages.size(), 1);
    QVERIFY(p.lastText().startsWith(QStringLiteral("The report could not be made, because the database reported an error.")));
    QCOMPARE(p.lastTitle(), QStringLiteral("Report Error"));
    QVERIFY(!QApplication::overrideCursor());
    // A date that is no date is told the same plain way.
    p.clear();
    // A month of 13 cannot be parsed as a date, and it ends in the same Report Error title as the
    // database failure.
    QVERIFY(!ShowSalesByItem(kAllI, kAllC, kAllL, QStringLiteral("13/45/2024"), kTo, {}, {}, {}));
    QCOMPARE(p.lastTitle(), QStringLiteral("Report Error"));
}

// Skipped when pdftotext is not installed. The PDF is written to a temporary directory, and its
// text is collapsed with simplified() so that phrases split across layout breaks or extra spaces
// still match.
void SalesReportsTest::salesByCustomerSavesAsPdf()
{
    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    ScriptedPrompter p;
    QVERIFY(ShowSalesByCustomerDetail(QStringLiteral("Acme Fabrics"), kAllL, kFrom, kTo, {}, {}, {}));
    auto* viewer = forms::find<Viewer>();
    QVERIFY(viewer);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("SalesByCustomer.pdf"));
    QVERIFY(viewer->view()->savePdf(pdf));
    QString text = pdfText(pdf);
    text = text.simplified();
    // The expected strings include the test company's name, the detail report title, the invoice's
    // items, and the paid and total figures.
    for (const char* expected : {"Carolina Textile Supply", "Sales By Customer - Line Item Detail", "Acme Fabrics",
                                 "Invoice", "Men's Twill", "Cutting Charge", "Paid 100.00", "460.00"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + '\n' + text));
}

INVDESK_TEST(SalesReportsTest)

#include "tst_salesreports.moc"
