// The entry, item history and roll count reports: the rows each one receives (bounds, filters, the
// access date, the vendor fallback, scans of unknown numbers) and what the scan log's two
// layouts and the vendor report print.

#include "Db.h"
#include "Values.h"
#include "Forms.h"
#include "InventoryLogReports.h"
#include "MainMod.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "Reports.h"
#include "RowSet.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"

#include <QtTest>

#include <memory>

namespace {

// One column of every row, as text ("" for empty).
QStringList columnOf(const report::Request& r, const QString& column)
{
    // Runs the request's query anew on each call and formats each value with db::numberText, so
    // numbers compare as plain texts such as "150".
    const report::RowSet rows = r.query.fetch();
    QStringList out;
    const int c = rows.indexOf(column);
    for (int i = 0; i < rows.rowCount(); ++i)
        out << db::numberText(rows.value(i, c));
    return out;
}

// Same as columnOf, but the values pass through db::text instead of number formatting.
QStringList texts(const report::Request& r, const QString& column)
{
    const report::RowSet rows = r.query.fetch();
    QStringList out;
    const int c = rows.indexOf(column);
    for (int i = 0; i < rows.rowCount(); ++i)
        out << db::text(rows.value(i, c));
    return out;
}

// Adds an active stock item with the same vendor, entered by the same user. It returns the new
// row's ID for the journal and location rows.
int addItem(const QString& name, const QString& category, const QDate& entered)
{
    return static_cast<int>(db::insert(QStringLiteral("INSERT INTO Item (Name, Category, Vendor, DateEntered, EnteredBy, "
                                                      "Inactive, NonInventory) VALUES (?, ?, 'Loomworks', ?, 'ann', 0, 0)"),
                                       {name, category, entered}));
}

// Writes one adjustment row. qty and acFor may be invalid QVariants, which are stored as NULL.
void journal(const QDate& day, int item, const QString& location, const QVariant& qty, const QVariant& acFor,
             const QString& notes)
{
    db::execute(QStringLiteral("INSERT INTO Adjustments (EntryDate, Item, Location, AdjQty, AdjAcFor, Notes, AdjBy) "
                               "VALUES (?, ?, ?, ?, ?, ?, 'ann')"),
                {day, item, location, qty, acFor, notes});
}

// Adds a received roll at Main, on PO row 1. po, shipped and deleted are stored as given, and an
// invalid po leaves POID NULL.
qint64 addRoll(const QString& item, double yards, const QString& vendor, const QVariant& po, const QVariant& shipped,
               const QVariant& deleted)
{
    return db::insert(QStringLiteral("INSERT INTO RollSN (ItemName, Yards, Vendor, POID, PORow, Location, Received, "
                                     "Shipped, Deleted, ReceiverNumber) VALUES (?, ?, ?, ?, 1, 'Main', 1, ?, ?, 'R-1')"),
                      {item, yards, vendor, po, shipped, deleted});
}

} // namespace

class InventoryLogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void enteredByDate();
    void itemHistory_data();
    void itemHistory();
    void scanLog();
    void rollsByVendor();
    void menuEntries();

private:
    // Created afresh in init() and released in cleanup(), so each test's messages are recorded
    // separately.
    std::unique_ptr<ScriptedPrompter> prompter_;
};

void InventoryLogTest::initTestCase()
{
    // Registers the report commands once for all tests. menuEntries() depends on this having run.
    RegisterReports();
}

void InventoryLogTest::init()
{
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    setTestCompany();
    forms::closeAll();
    prompter_ = std::make_unique<ScriptedPrompter>();
}

void InventoryLogTest::cleanup()
{
    forms::closeAll();
    prompter_.reset();
}

// Items entered on the first and last day of the range are both listed, while the item from the
// day before is not.
void InventoryLogTest::enteredByDate()
{
    addItem(QStringLiteral("Zinnia"), QStringLiteral("Fabric"), QDate(2026, 3, 31));
    addItem(QStringLiteral("Aster"), QStringLiteral("Fabric"), QDate(2026, 3, 1));
    addItem(QStringLiteral("Before"), QStringLiteral("Fabric"), QDate(2026, 2, 28));
    // Items: both bounds are whole days.
    QCOMPARE(texts(inventorylog::itemsEnteredByDate(QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026")),
                   QStringLiteral("Name")),
             (QStringList{"Aster", "Zinnia"}));

    // Customers: the end day compares as its first moment, so a customer of that afternoon needs the next day.
    db::execute(QStringLiteral("INSERT INTO Customer (Name, City, State, DateEntered, EnteredBy, Email) VALUES "
                               "('Late Mills', 'Gastonia', 'NC', ?, 'ann', 'a@b.c'), ('Early Mills', 'Gastonia', 'NC', ?, "
                               "'ann', '')"),
                {QDateTime(QDate(2026, 3, 31), QTime(15, 0)), QDateTime(QDate(2026, 3, 2), QTime(0, 0))});
    // The 15:00 customer on the last day is left out because the end date compares as midnight.
    QCOMPARE(texts(inventorylog::customersEnteredByDate(QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026")),
                   QStringLiteral("Name")),
             QStringList{QStringLiteral("Early Mills")});
    // Moving the end one day later takes in the afternoon customer.
    QCOMPARE(texts(inventorylog::customersEnteredByDate(QStringLiteral("3/1/2026"), QStringLiteral("4/1/2026")),
                   QStringLiteral("Name")),
             (QStringList{"Early Mills", "Late Mills"}));

    // The shown report's header repeats the range as given, and its footer counts the two items.
    ShowItemsEnteredByDateReport(QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026"));
    const QString shown = shownText();
    QVERIFY2(shown.contains(QStringLiteral("3/1/2026 - 3/31/2026")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Items: 2")), qPrintable(shown));
}

void InventoryLogTest::itemHistory_data()
{
    // onHandOnly is passed as the text "0" or "1", and the all-items and all-categories sentinels
    // disable their filters.
    QTest::addColumn<QString>("item");     // "**All Items**" or a name
    QTest::addColumn<QString>("onHandOnly");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("notes");
    const QString all = QStringLiteral("**All Items**");
    const QString cats = QStringLiteral("**All Categories**");
    // Four notes remain. The pre-access-date entry, the entry with no quantity, the one at another
    // location and the one after the end date are all excluded. The rest come in date order.
    QTest::newRow("everything at Main") << all << "0" << cats << "" << "1/1/2026"
                                        << QStringList{"INV. ADJ: a", "Order 5", "Roll Split: SN7", "Zero"};
    // On-hand only drops the entry whose quantity is 0.
    QTest::newRow("on hand only") << all << "1" << cats << "" << "1/1/2026"
                                  << QStringList{"INV. ADJ: a", "Order 5", "Roll Split: SN7"};
    // Selecting by ID keeps the two remaining entries of that item.
    QTest::newRow("one item") << "Aster" << "0" << cats << "" << "1/1/2026" << QStringList{"INV. ADJ: a", "Zero"};
    // The search matches the item name rather than the notes: only the second item's name contains
    // "inn".
    QTest::newRow("search in every item") << all << "0" << cats << "inn" << "1/1/2026"
                                          << QStringList{"Order 5", "Roll Split: SN7"};
    // Only the second item is in the Trim category.
    QTest::newRow("category") << all << "0" << "Trim" << "" << "1/1/2026" << QStringList{"Order 5", "Roll Split: SN7"};
    // A start before the access date is raised to it, so the entry dated just before the access
    // date stays excluded.
    QTest::newRow("start before the access date") << all << "0" << cats << "" << "1/1/2020"
                                                  << QStringList{"INV. ADJ: a", "Order 5", "Roll Split: SN7", "Zero"};
}

void InventoryLogTest::itemHistory()
{
    QFETCH(QString, item);
    QFETCH(QString, onHandOnly);
    QFETCH(QString, category);
    QFETCH(QString, search);
    QFETCH(QString, start);
    QFETCH(QStringList, notes);
    // The access date that itemHistory raises early starts to.
    gAccessDate = QStringLiteral("1/1/2026");
    const int aster = addItem(QStringLiteral("Aster"), QStringLiteral("Fabric"), QDate(2025, 1, 1));
    const int zinnia = addItem(QStringLiteral("Zinnia"), QStringLiteral("Trim"), QDate(2025, 1, 1));
    journal(QDate(2025, 12, 31), aster, QStringLiteral("Main"), 4, {}, QStringLiteral("Before access"));
    journal(QDate(2026, 2, 1), aster, QStringLiteral("Main"), 4, {}, QStringLiteral("INV. ADJ: a"));
    journal(QDate(2026, 2, 2), zinnia, QStringLiteral("Main"), -10, {}, QStringLiteral("Order 5"));
    journal(QDate(2026, 2, 2), zinnia, QStringLiteral("Main"), {}, 10, QStringLiteral("Reserved only"));
    journal(QDate(2026, 2, 3), zinnia, QStringLiteral("Main"), 2, {}, QStringLiteral("Roll Split: SN7"));
    journal(QDate(2026, 2, 4), aster, QStringLiteral("Main"), 0, {}, QStringLiteral("Zero"));
    journal(QDate(2026, 2, 4), aster, QStringLiteral("North"), 9, {}, QStringLiteral("Elsewhere"));
    journal(QDate(2026, 4, 1), aster, QStringLiteral("Main"), 9, {}, QStringLiteral("After the end"));
    // An ID of 0 goes with the all-items sentinel, and a real ID goes with one named item.
    const int id = item == QLatin1String("Aster") ? aster : 0;
    // The location is fixed to Main and the end to 3/31/2026, so only the row data varies.
    QCOMPARE(texts(inventorylog::itemHistory(id, item, QStringLiteral("Main"), onHandOnly, category, search, start,
                                             QStringLiteral("3/31/2026")),
                   QStringLiteral("Notes")),
             notes);
}

// At the counted location, on hand is 150 for the first item and 40 for the second, while Main's
// 999 must not be used. The rolls scanned are 100 and 50 yards of the first item and 25 of the
// second.
void InventoryLogTest::scanLog()
{
    db::execute(QStringLiteral("INSERT INTO Location (Name, InActive) VALUES ('KVL - MS', 0)"));
    const int aster = addItem(QStringLiteral("Aster"), QStringLiteral("Fabric"), QDate(2025, 1, 1));
    const int zinnia = addItem(QStringLiteral("Zinnia"), QStringLiteral("Fabric"), QDate(2025, 1, 1));
    db::execute(QStringLiteral("INSERT INTO ItemLocation (Item, Location, Quantity, SpokenFor, OnOrder) VALUES "
                               "(?, 'KVL - MS', 150, 0, 0), (?, 'KVL - MS', 40, 0, 0), (?, 'Main', 999, 0, 0)"),
                {aster, zinnia, aster});
    QList<qint64> rolls;
    for (const auto& [item, id, yards] : {std::tuple{QStringLiteral("Aster"), aster, 100.0},
                                          std::tuple{QStringLiteral("Aster"), aster, 50.0},
                                          std::tuple{QStringLiteral("Zinnia"), zinnia, 25.0}})
        rolls << db::insert(QStringLiteral("INSERT INTO RollSN (ItemID, ItemName, Yards, Location, Received, Shipped, "
                                           "Deleted) VALUES (?, ?, ?, 'KVL - MS', 1, 0, 0)"),
                            {id, item, yards});
    // Records one count scan of a serial number. deleted set to 1 marks a cleared scan.
    const auto scan = [](qint64 sn, int deleted) {
        db::execute(QStringLiteral("INSERT INTO InventoryCountRoll (SN, Location, ScanDate, ScannerID, ScannedBy, "
                                   "Deleted) VALUES (?, 'Aisle 4', ?, 'Latptop', 'ann', ?)"),
                    {sn, QDateTime(QDate(2026, 5, 5), QTime(10, 0)), deleted});
    };
    for (const qint64 r : rolls)
        scan(r, 0);
    // A cleared scan of the first roll. It must not add a second row for that roll.
    scan(rolls[0], 1);   // an earlier count, cleared
    // A serial number with no roll behind it still yields a row.
    scan(987654, 0);     // a number that is no roll

    // Both views get the same rows: the unknown number first with empty roll columns and no on hand.
    for (const bool diff : {false, true}) {
        // The bool chooses only the layout, so the query is the same for both views.
        const report::Request r = inventorylog::rollInventoryScanLog(diff);
        QCOMPARE(texts(r, QStringLiteral("ItemName")), (QStringList{"", "Aster", "Aster", "Zinnia"}));
        // On hand comes from the scanned rolls' own location. The unknown number has none, so it
        // shows empty.
        QCOMPARE(columnOf(r, QStringLiteral("Quantity")), (QStringList{"", "150", "150", "40"}));
        QCOMPARE(columnOf(r, QStringLiteral("SN")).first(), QStringLiteral("987654"));
    }
    // The differences view prints only the items whose scanned yards differ from on hand.
    ShowRollInventoryScanLogReport(true);
    // Scanned 25 yards against 40 on hand gives the printed -15.00. For the first item, 100 plus
    // 50 equals 150, so it is left out.
    QString shown = shownText();
    QVERIFY2(shown.contains(QStringLiteral("Zinnia")) && !shown.contains(QStringLiteral("Aster")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("-15.00")), qPrintable(shown));
    // The unknown number is printed with its own placeholder text.
    QVERIFY2(shown.contains(QStringLiteral("(no roll of that number)")), qPrintable(shown));
    ShowRollInventoryScanLogReport(false);
    shown = shownText();
    QVERIFY2(shown.contains(QStringLiteral("Aster")) && shown.contains(QStringLiteral("Aisle 4")), qPrintable(shown));
    // The full view prints on hand as 150.00, one value for each of the first item's rows.
    QVERIFY2(shown.contains(QStringLiteral("150.00")), qPrintable(shown));
}

// Seven rolls, of which three are dropped: the shipped one, the deleted one and the one with zero
// yards. Of the rest, one takes its vendor from its purchase order and one has no vendor.
void InventoryLogTest::rollsByVendor()
{
    db::execute(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status) VALUES ('Loomworks', 'Open')"));
    // The new purchase order's number, so a roll can point at it.
    const qint64 po = db::scalar(QStringLiteral("SELECT MAX(PO) FROM PurchaseOrder")).toLongLong();
    addRoll(QStringLiteral("Aster"), 10, QStringLiteral("Acme Mills"), {}, 0, 0);
    addRoll(QStringLiteral("Aster"), 20, QString(), po, 0, 0);             // vendor from the purchase order
    addRoll(QStringLiteral("Zinnia"), 30, QString(), {}, 0, 0);            // no vendor at all
    addRoll(QStringLiteral("Zinnia"), 40, QStringLiteral("Acme Mills"), {}, 1, 0);   // shipped
    addRoll(QStringLiteral("Zinnia"), 50, QStringLiteral("Acme Mills"), {}, 0, 1);   // deleted
    addRoll(QStringLiteral("Zinnia"), 0, QStringLiteral("Acme Mills"), {}, 0, 0);    // no yards
    addRoll(QStringLiteral("Yarrow"), 60, QStringLiteral("Acme Mills"), {}, 0, 0);
    const report::Request r = inventorylog::rollInventoryByVendor();
    // Rows sort by vendor, with the roll without one first, then by item within a vendor. The PO
    // roll shows its order's vendor.
    QCOMPARE(texts(r, QStringLiteral("Vendor")), (QStringList{"", "Acme Mills", "Acme Mills", "Loomworks"}));
    QCOMPARE(columnOf(r, QStringLiteral("Yards")), (QStringList{"30", "10", "60", "20"}));
    ShowRollInventoryByVendorReport();
    const QString shown = shownText();
    QVERIFY2(shown.contains(QStringLiteral("(no vendor)")) && shown.contains(QStringLiteral("Loomworks")),
             qPrintable(shown));
    // The total of the kept rolls: 30 + 10 + 60 + 20 = 120.00.
    QVERIFY2(shown.contains(QStringLiteral("120.00")), qPrintable(shown));
}

// Each command is registered under its full call text, argument included, so both scan log views
// have their own entry.
void InventoryLogTest::menuEntries()
{
    for (const char* target : {"ShowRollInventoryByVendorReport", "ShowRollInventoryScanLogReport(false)",
                               "ShowRollInventoryScanLogReport(true)"})
        QVERIFY2(commands::isRegistered(QString::fromLatin1(target)), target);
}

INVDESK_TEST(InventoryLogTest)
#include "tst_inventorylog.moc"
