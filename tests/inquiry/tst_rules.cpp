// The look-ups of the item navigators, on the engine of the run.

#include "InquiryFixture.h"
#include "InquiryTests.h"
#include "ItemInquiry.h"
#include "MainMod.h"
#include "Db.h"
#include "TestDb.h"

#include <QTest>

using namespace inquiry;

namespace {

// The date of the dated rows; look-ups start from the access date, so rows dated 1999 fall
// outside.
const QDate kDay(2024, 3, 5);

// A stock row as the grid shows it.
struct Shown {
    // The cell texts in StockColumn order.
    QStringList cells;
    bool summary = false;
};

// "Item@Location" of each location row, summary rows as "=Item".
QStringList shape(const std::vector<Shown>& rows)
{
    QStringList out;
    for (const Shown& r : rows)
        out << (r.summary ? QStringLiteral("=") + r.cells[StockColumn::Item]
                          : r.cells[StockColumn::Item] + QStringLiteral("@") + r.cells[StockColumn::Location]);
    return out;
}

std::vector<Shown> find(const StockFilter& f, StockKind kind = StockKind::Navigator)
{
    std::vector<Shown> shown;
    // Runs the stock look-up, lets withSummaries put a summary row above each item's rows, and
    // turns every cell into its shown text.
    for (const StockRow& r : ItemInquiry::withSummaries(ItemInquiry::stockRows(f, kind), kind))
        shown.push_back({cellTexts(r.cells), r.summary});
    return shown;
}

QStringList column(const std::vector<QStringList>& rows, int c)
{
    QStringList out;
    // value() gives an empty string where a row is shorter than the column.
    for (const QStringList& r : rows)
        out << r.value(c);
    return out;
}

} // namespace

void StockGridTest::init()
{
    testdb::reset();
    fixture::addInquiryRows();
    const int xena = fixture::addItem(QStringLiteral("Xena"));
    const int baker = fixture::addItem(QStringLiteral("Baker's Twill"));
    // Yarrow has no stock rows; the non-inventory Xena Service has a stock row at Main yet appears
    // in no Find result below.
    fixture::addItem(QStringLiteral("Yarrow")); // no stock rows
    const int service = fixture::addItem(QStringLiteral("Xena Service"), true);
    // Xena: 10.5 on hand, 3 committed and 20 on order at Main; 10.1 and 3.2 at North.
    fixture::addStock(xena, QStringLiteral("Main"), 10.5, 3, 20);
    fixture::addStock(xena, QStringLiteral("North"), 10.1, 3.2, 0);
    // Baker's Twill has more committed (4) than on hand (1).
    fixture::addStock(baker, QStringLiteral("North"), 1, 4, 0);
    fixture::addStock(service, QStringLiteral("Main"), 5, 0, 0);
}

void StockGridTest::filters_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("partNumber");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("rows");
    // Without filters each item comes by name, its summary row first; Yarrow shows one row with an
    // empty location.
    QTest::newRow("none") << "" << "" << ""
                          << QStringList{"=Baker's Twill", "Baker's Twill@North", "=Xena", "Xena@Main", "Xena@North",
                                         "=Yarrow", "Yarrow@"};
    // The location filter drops Xena's Main row and Yarrow, which has no North row.
    QTest::newRow("location") << "North" << "" << ""
                              << QStringList{"=Baker's Twill", "Baker's Twill@North", "=Xena", "Xena@North"};
    // An exact name holding an apostrophe still matches.
    QTest::newRow("exact name with apostrophe")
        << "" << "Baker's Twill" << "" << QStringList{"=Baker's Twill", "Baker's Twill@North"};
    QTest::newRow("part of name with apostrophe")
        << "" << "" << "r's" << QStringList{"=Baker's Twill", "Baker's Twill@North"};
    // "en" is found inside the name, not only at its start; Xena Service matches too but is
    // non-inventory and left out.
    QTest::newRow("part anywhere") << "" << "" << "en" << QStringList{"=Xena", "Xena@Main", "Xena@North"};
    // The exact name and the part must both hold; "Xena" holds no "arr", so nothing is found.
    QTest::newRow("exact and part") << "" << "Xena" << "arr" << QStringList{};
    QTest::newRow("all three") << "Main" << "Xena" << "X" << QStringList{"=Xena", "Xena@Main"};
}

void StockGridTest::filters()
{
    QFETCH(QString, location);
    QFETCH(QString, partNumber);
    QFETCH(QString, search);
    QFETCH(QStringList, rows);
    const StockFilter f{location, partNumber, search};
    QCOMPARE(shape(find(f)), rows);
    // The history grid finds the same rows for the same filter.
    QCOMPARE(shape(find(f, StockKind::History)), rows);
}

void StockGridTest::rollQty()
{
    const int xena = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Xena'")).toInt();
    const int yarrow = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Yarrow'")).toInt();
    fixture::addRoll(xena, 100, QStringLiteral("Main"), 1, 0, 0);
    fixture::addRoll(xena, 25.25, QStringLiteral("Main"), 1, 0, 0);
    fixture::addRoll(xena, 40, QStringLiteral("Main"), 0, 0, 0);                      // not received
    fixture::addRoll(xena, 50, QStringLiteral("Main"), 1, 1, 0);                      // shipped
    fixture::addRoll(xena, 60, QStringLiteral("Main"), 1, 0, 1);                      // deleted
    fixture::addRoll(xena, 70, QStringLiteral("Old"), 1, 0, 0);                       // no stock row there
    fixture::addRoll(yarrow, 80, QStringLiteral("Main"), 1, 0, 0);                    // item without stock rows
    const auto rows = find({});
    const QStringList rollQty = [&] {
        QStringList out;
        for (const Shown& r : rows)
            out << r.cells[StockColumn::RollQty];
        return out;
    }();
    // Only received, unshipped, undeleted rolls at a location with the item's stock row count: 100
    // + 25.25 = 125.25 at Xena's Main; the Old roll and Yarrow's roll count nowhere. Summary rows
    // show two decimals ("0.00"), location rows a bare "0".
    QCOMPARE(rollQty, (QStringList{"0.00", "0", "125.25", "125.25", "0", "0.00", "0"}));
}

void StockGridTest::summaries()
{
    const auto rows = find({});
    // Xena's summary comes third, after Baker's Twill's two rows.
    const Shown& xena = rows[2];
    QVERIFY(xena.summary);
    QCOMPARE(xena.cells[StockColumn::Item], QStringLiteral("Xena"));
    QCOMPARE(xena.cells[StockColumn::Description], QStringLiteral("Xena 60in"));
    // On hand 10.5 + 10.1 = 20.60, committed 3 + 3.2 = 6.20, on order 20 + 0 = 20.00, all with two
    // decimals; available 20.6 - 6.2 = 14.4 is not padded.
    QCOMPARE(xena.cells[StockColumn::OnHand], QStringLiteral("20.60"));
    QCOMPARE(xena.cells[StockColumn::Committed], QStringLiteral("6.20"));
    QCOMPARE(xena.cells[StockColumn::OnOrder], QStringLiteral("20.00"));
    QCOMPARE(xena.cells[StockColumn::Avail], QStringLiteral("14.4"));
    // The summary carries the ID of its item's first location row.
    QCOMPARE(xena.cells[StockColumn::ID], rows[3].cells[StockColumn::ID]);
    QVERIFY(xena.cells[StockColumn::FactoryCost].isEmpty());
    // The item without stock rows: one summary and one empty row, both available 0.
    QCOMPARE(rows[6].cells[StockColumn::OnHand], QString());
    QCOMPARE(rows[6].cells[StockColumn::Avail], QStringLiteral("0"));
    QCOMPARE(rows[5].cells[StockColumn::Avail], QStringLiteral("0"));
    QCOMPARE(rows[5].cells[StockColumn::ID], rows[6].cells[StockColumn::ID]);
    // The history grid's summary rows carry no description.
    const auto history = find({}, StockKind::History);
    QVERIFY(history[2].cells[StockColumn::Description].isEmpty());
    // History rows hold exactly as many cells as the index of the roll column, so they end before
    // it.
    QCOMPARE(history[2].cells.size(), int(StockColumn::RollQty));
    // A location filter totals that location alone.
    const auto north = find({QStringLiteral("North"), {}, {}});
    // With only North, Xena's summary totals 10.10 on hand and 10.1 - 3.2 = 6.9 available.
    QCOMPARE(north[2].cells[StockColumn::OnHand], QStringLiteral("10.10"));
    QCOMPARE(north[2].cells[StockColumn::Avail], QStringLiteral("6.9"));
}

void StockGridTest::available_data()
{
    QTest::addColumn<QString>("onHand");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("avail");
    // Available is on hand minus committed, each read as its leading number: empty or "abc" counts
    // 0 (0 - 2 = -2), "12.5 yds" counts 12.5 (12.5 - 0.5 = 12).
    QTest::newRow("10.5 - 3") << "10.5" << "3" << "7.5";
    QTest::newRow("10.1 - 3.2") << "10.1" << "3.2" << "6.9";
    QTest::newRow("negative") << "1" << "4" << "-3";
    QTest::newRow("empty") << "" << "" << "0";
    QTest::newRow("not a number") << "abc" << "2" << "-2";
    QTest::newRow("leading number") << "12.5 yds" << "0.5" << "12";
}

void StockGridTest::available()
{
    QFETCH(QString, onHand);
    QFETCH(QString, committed);
    QFETCH(QString, avail);
    QCOMPARE(ItemInquiry::available(onHand, committed), avail);
}

void StockGridTest::historyGrid()
{
    const int xena = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Xena'")).toInt();
    // Three decimals on hand at Main.
    db::execute(QStringLiteral("UPDATE ItemLocation SET Quantity = 2.125 WHERE Item = ? AND Location = 'Main'"), {xena});
    const auto nav = find({QStringLiteral("Main"), QStringLiteral("Xena"), {}});
    const auto history = find({QStringLiteral("Main"), QStringLiteral("Xena"), {}}, StockKind::History);
    // The navigator rounds on hand to two decimals; the history grid shows it whole, and its
    // available is 2.125 - 3 = -0.875.
    QCOMPARE(nav[1].cells[StockColumn::OnHand], QStringLiteral("2.13"));
    QCOMPARE(history[1].cells[StockColumn::OnHand], QStringLiteral("2.125"));
    QCOMPARE(history[1].cells[StockColumn::Avail], QStringLiteral("-0.875"));
    // The history grid's ID column has no heading.
    QCOMPARE(ItemInquiry::stockHeadings(StockKind::History).value(StockColumn::ID), QString());
    // The inactive Old location is not listed.
    QCOMPARE(ItemInquiry::locationNames(), (QStringList{"Main", "North"}));
    // Yarrow is listed though it has no stock rows, while the non-inventory Xena Service is not.
    QCOMPARE(ItemInquiry::stockedItemNames(), (QStringList{"Baker's Twill", "Xena", "Yarrow"}));
}

void DetailTest::init()
{
    testdb::reset();
    fixture::addInquiryRows();
    fixture::addItem(QStringLiteral("Xena"));
}

void DetailTest::salesLines()
{
    const int xena = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Xena'")).toInt();
    const int other = fixture::addItem(QStringLiteral("Other"));
    // The later order is added first, so the result's order comes from the dates, not from
    // insertion.
    const qint64 late = fixture::addOrder(kDay.addDays(5));
    fixture::addOrderLine(late, 1, xena, 10, 10);      // shipped
    fixture::addOrderLine(late, 2, xena, 10, 9.9995);  // open 0.0005
    fixture::addOrderLine(late, 3, xena, 10, 11);      // over-shipped
    fixture::addOrderLine(late, 4, other, 10, 0);      // another item
    const qint64 early = fixture::addOrder(kDay);
    fixture::addOrderLine(early, 1, xena, 4, 1.5);
    fixture::addOrderLine(early, 2, xena, 2, 0);
    const qint64 voided = fixture::addOrder(kDay, QStringLiteral("Void"));
    fixture::addOrderLine(voided, 1, xena, 5, 0);
    const qint64 old = fixture::addOrder(QDate(1999, 12, 31));
    fixture::addOrderLine(old, 1, xena, 5, 0);

    const auto rows = ItemInquiry::salesLines(xena);
    QCOMPARE(column(rows, SalesLineColumn::QtyOpen), (QStringList{"2.5", "2", "-1"}));
    QCOMPARE(column(rows, SalesLineColumn::OrderId),
             (QStringList{QString::number(early), QString::number(early), QString::number(late)}));
    QCOMPARE(rows[0][SalesLineColumn::Customer], QStringLiteral("Baker's Fabrics"));
    QCOMPARE(rows[0][SalesLineColumn::OrderDate], QStringLiteral("3/5/2024"));
    QCOMPARE(rows[0][SalesLineColumn::Total], QStringLiteral("10"));
    // Each row holds one cell per sales line column.
    QCOMPARE(rows[0].size(), int(SalesLineColumn::Count));
    // The access date moves the start.
    gAccessDate = QStringLiteral("3/6/2024");
    // From 3/6/2024 the 3/5 order drops out, leaving the late order's -1 line.
    QCOMPARE(ItemInquiry::salesLines(xena).size(), size_t(1));
}

void DetailTest::purchaseLines()
{
    const int xena = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Xena'")).toInt();
    const qint64 open = fixture::addPurchaseOrder(kDay);
    fixture::addPurchaseLine(open, 1, xena, 100, 100); // received
    fixture::addPurchaseLine(open, 2, xena, 100, 120); // over-received
    fixture::addPurchaseLine(open, 3, xena, 100, 40);
    const qint64 closed = fixture::addPurchaseOrder(kDay, QStringLiteral("Closed"));
    fixture::addPurchaseLine(closed, 1, xena, 30, 0);
    const qint64 voided = fixture::addPurchaseOrder(kDay, QStringLiteral("Void"));
    fixture::addPurchaseLine(voided, 1, xena, 30, 0);
    const qint64 old = fixture::addPurchaseOrder(QDate(1999, 1, 1));
    fixture::addPurchaseLine(old, 1, xena, 30, 0);

    const auto rows = ItemInquiry::purchaseLines(xena);
    // 100 - 120 = -20 and 100 - 40 = 60 from the open order, then the closed order's 30; the fully
    // received line, the void order and the 1999 order are left out.
    QCOMPARE(column(rows, PurchaseLineColumn::QtyOpen), (QStringList{"-20", "60", "30"}));
    QCOMPARE(column(rows, PurchaseLineColumn::PO),
             (QStringList{QString::number(open), QString::number(open), QString::number(closed)}));
    QCOMPARE(rows[2][PurchaseLineColumn::Status], QStringLiteral("Closed"));
    // The fixture's ship date is ten days after 3/5/2024.
    QCOMPARE(rows[0][PurchaseLineColumn::ShipDate], QStringLiteral("3/15/2024"));
}

void DetailTest::rolls()
{
    const int xena = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Xena'")).toInt();
    fixture::addRoll(xena, 30, QStringLiteral("North"), 1, 0, 0);
    fixture::addRoll(xena, 20, QStringLiteral("North"), 1, 0, 0);
    fixture::addRoll(xena, 90, QStringLiteral("Main"), 1, 0, 0);
    fixture::addRoll(xena, 0, QStringLiteral("Main"), 1, 0, 0);                  // no yards
    fixture::addRoll(xena, 10, QStringLiteral("Main"), 1, 1, 0);                 // shipped
    fixture::addRoll(xena, 10, QStringLiteral("Main"), 0, 0, 0);                 // not received
    fixture::addRoll(xena, 10, QStringLiteral("Main"), 1, 0, 1);                 // deleted
    db::execute(QStringLiteral("INSERT INTO RollSN (ItemID, Yards, Location, Received, Shipped, Deleted) "
                               "VALUES (?, NULL, 'Main', 1, 0, 0)"),
                {xena});
    const auto rows = ItemInquiry::rolls(xena);
    // Main's 90-yard roll comes first, then North's 20 and 30; rolls with no yards, null yards,
    // shipped, unreceived or deleted are left out.
    QCOMPARE(column(rows, RollColumn::Yards), (QStringList{"90", "20", "30"}));
    QCOMPARE(rows[0][RollColumn::POLine], QStringLiteral("7/2"));
    // The printer's name "ann" and the " - " that follows it.
    QCOMPARE(rows[0][RollColumn::Printed], QStringLiteral("ann - "));
    QCOMPARE(rows[0].size(), int(RollColumn::Count));
}

void HistoryTest::init()
{
    testdb::reset();
    fixture::addInquiryRows();
    fixture::addItem(QStringLiteral("Xena"));
}

void HistoryTest::shipments()
{
    const int xena = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Xena'")).toInt();
    // The later shipment is added first; the result is in date order.
    const qint64 second = fixture::addShipment(kDay.addDays(1));
    fixture::addShipmentLine(second, 1, xena, 12.5);
    fixture::addShipmentLine(second, 2, xena, 0); // nothing shipped
    const qint64 first = fixture::addShipment(kDay);
    fixture::addShipmentLine(first, 1, xena, -3); // a reversal
    const qint64 old = fixture::addShipment(QDate(1999, 5, 5));
    fixture::addShipmentLine(old, 1, xena, 4);
    const auto rows = ItemInquiry::shipments(xena);
    // The reversal of -3 comes first, then 12.5; the zero line and the 1999 shipment are left out.
    QCOMPARE(column(rows, ShipmentColumn::Qty), (QStringList{"-3", "12.5"}));
    QCOMPARE(column(rows, ShipmentColumn::Shipment), (QStringList{QString::number(first), QString::number(second)}));
    QCOMPARE(rows[0][ShipmentColumn::Customer], QStringLiteral("Baker's Fabrics"));
    QCOMPARE(rows[0][ShipmentColumn::ShipDate], QStringLiteral("3/5/2024"));
}

void HistoryTest::receipts()
{
    const int xena = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Xena'")).toInt();
    const qint64 po = fixture::addPurchaseOrder(kDay);
    fixture::addPurchaseLine(po, 1, xena, 100, 90);
    fixture::addReceipt(po, 1, kDay.addDays(20), 30);
    fixture::addReceipt(po, 1, kDay.addDays(21), 30);
    fixture::addReceipt(po, 1, kDay.addDays(22), 30);
    fixture::addPurchaseLine(po, 2, xena, 50, 0); // never received
    const qint64 voided = fixture::addPurchaseOrder(kDay.addDays(30), QStringLiteral("Void"));
    fixture::addPurchaseLine(voided, 1, xena, 5, 0);
    const auto rows = ItemInquiry::receipts(xena);
    // Each receipt is its own row, 3/25 to 3/27; the never-received line and the void order's line
    // still appear, with empty quantity and date.
    QCOMPARE(column(rows, ReceiptColumn::Qty), (QStringList{"30", "30", "30", "", ""}));
    QCOMPARE(column(rows, ReceiptColumn::ReceiptDate),
             (QStringList{"3/25/2024", "3/26/2024", "3/27/2024", "", ""}));
    // The void purchase order is listed last.
    QCOMPARE(rows[4][ReceiptColumn::PO], QString::number(voided));
}

void HistoryTest::adjustments()
{
    const int xena = db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = 'Xena'")).toInt();
    const QStringList tags{"Order SO-1", "Shipment 4", "Purchase Order 9", "Roll Edit: SN 3", "Roll Deleted: 4",
                           "Roll Deleted Mass: 5", "Roll Edit Mass Update: 6", "Roll Split: SN7", "INV. ADJ: count",
                           "Shipped found in count SN: 8 Date: 1/1/2024", "Year-end count SN: 9 Date: 1/1/2024"};
    // Added newest-tag-first with quantities 11 down to 1.
    for (int i = tags.size() - 1; i >= 0; --i)
        fixture::addJournal(xena, kDay, i + 1, tags[i]);
    fixture::addJournal(xena, kDay, 99, QVariant());                           // empty notes
    fixture::addJournal(xena, QDate(1999, 1, 1), 5, QStringLiteral("INV. ADJ: old"));
    const auto rows = ItemInquiry::adjustments(xena);
    // The order, shipment, purchase order and "Shipped found in count" rows are left out, as is
    // the 1999 row; roll edits, INV. ADJ, the year-end count and the empty-notes row remain.
    QCOMPARE(column(rows, AdjustmentColumn::Notes),
             (QStringList{"Year-end count SN: 9 Date: 1/1/2024", "INV. ADJ: count", "Roll Split: SN7",
                          "Roll Edit Mass Update: 6", "Roll Deleted Mass: 5", "Roll Deleted: 4", "Roll Edit: SN 3", ""}));
    // The row with empty notes comes last, quantity 99.
    QCOMPARE(rows.back()[AdjustmentColumn::Qty], QStringLiteral("99"));
    QCOMPARE(rows[0][AdjustmentColumn::AdjBy], QStringLiteral("ann"));
}
