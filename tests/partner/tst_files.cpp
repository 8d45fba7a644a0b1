// The outgoing files: the carry walk of the available inventory, the order-status rows, and both files
// compared byte for byte with the expected ones of this folder.

#include "Db.h"
#include "PartnerFiles.h"
#include "PartnerFixture.h"
#include "PartnerImport.h"
#include "Rows.h"
#include "TestDb.h"

#include <QtTest>

using Sources = std::vector<partner::AvailSource>;
using Figures = std::vector<std::pair<double, double>>; // (available, in production) per stored row
// Lets the test data table carry both vectors as columns.
Q_DECLARE_METATYPE(Sources)
Q_DECLARE_METATYPE(Figures)

namespace {
// A fixed day for shipment dates and for orderStatusRows, so the expected file does not depend on
// the real date.
const QDate kToday(2026, 3, 5);

// Every source shares item 1 and the part numbers "A" and "B", so only p3 tells groups apart.
// Over-reservation is stored as a negative addSpokenFor. A dueDay of 0 leaves dueDate2 unset;
// otherwise the due date is that day of April 2026.
partner::AvailSource src(const QString& p3, double avail, double inProduction, double overReserved, int dueDay = 0)
{
    partner::AvailSource s;
    s.itemId = 1;
    s.part1 = QStringLiteral("A");
    s.part2 = QStringLiteral("B");
    s.part3 = p3;
    s.qtyAvail = avail;
    s.inProduction = inProduction;
    s.addSpokenFor = -overReserved;
    if (dueDay)
        s.dueDate2 = QDate(2026, 4, dueDay);
    return s;
}

qint64 addOrder(const QString& number, const QString& customer, const QString& status)
{
    return db::insert(QStringLiteral("INSERT INTO Orders (OrderNumber, Customer, Status, Location, ShipDate) VALUES (?, ?, ?, ?, '')"),
                      {number, customer, status, partner::kLocation});
}
// By default ItemStatus and ExpectedShipDate are typed null values, so they are stored as NULL.
void addLine(qint64 order, int line, double qty, double shipped, const QVariant& status = QVariant(QMetaType(QMetaType::QString)),
             const QVariant& expected = QVariant(QMetaType(QMetaType::QDate)))
{
    db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, Quantity, Shipped, ItemStatus, ExpectedShipDate) "
                               "VALUES (?, ?, 1, ?, ?, ?, ?)"),
                {order, line, qty, shipped, status, expected});
}
// Adds a shipment and its single line for the given order line. It returns the shipment ID so that
// an invoice can refer to it.
qint64 addShipment(qint64 order, int line, double qty, const QDate& day, const QVariant& track)
{
    const qint64 id = db::insert(QStringLiteral("INSERT INTO Shipment (OrderID, Customer, ShipDate, TrackNumber) VALUES (?, ?, ?, ?)"),
                                 {order, partner::kCustomer, day, track});
    db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Item, Qty) VALUES (?, ?, ?, 1, ?)"),
                {id, order, line, qty});
    return id;
}
// The expected files hold {Canvas} and {Twill} where item IDs go. They are replaced with the IDs
// given out in this run.
QByteArray expected(const QString& name)
{
    QByteArray text = partnerfix::sample(name);
    text.replace("{Canvas}", QByteArray::number(partnerfix::itemId("Canvas")));
    text.replace("{Twill}", QByteArray::number(partnerfix::itemId("Twill")));
    return text;
}
} // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testdb::reset();
        partnerfix::addStandardRows();
    }

    // Traced cases. With 100 available and lines of 40 then 60, the first row keeps the 100 and
    // the second row shows 0 available. With 30 over-reserved, the line of 20 is used up and 10 of
    // the 50 goes too, leaving one row of 40. A line of exactly 30 against 30 leaves no row. A
    // leftover 20 of over-reservation stops at part X. Values round to 2 places: the rows are
    // expected to come out as 0 and 0, which is not stored, and as 1.0 and 0.01.
    void carryWalk_data()
    {
        QTest::addColumn<Sources>("source");
        QTest::addColumn<Figures>("stored");
        QTest::newRow("100 available, no purchase order") << Sources{src("", 100, 0, 0)} << Figures{{100, 0}};
        QTest::newRow("100 available, lines of 40 then 60")
            << Sources{src("", 100, 40, 0, 1), src("", 100, 60, 0, 2)} << Figures{{100, 40}, {0, 60}};
        QTest::newRow("over-reserved 30, lines of 20 then 50")
            << Sources{src("", 0, 20, 30, 1), src("", 0, 50, 30, 2)} << Figures{{0, 40}};
        QTest::newRow("over-reserved 30, one line of 30") << Sources{src("", 0, 30, 30, 1)} << Figures{};
        QTest::newRow("over-reserved 50, line of 30; not carried to the next part")
            << Sources{src("", 0, 30, 50, 1), src("X", 5, 10, 0, 1)} << Figures{{5, 10}};
        QTest::newRow("third part number differs: the carry restarts")
            << Sources{src("", 0, 10, 15, 1), src("X", 0, 10, 0, 1)} << Figures{{0, 10}};
        QTest::newRow("rounding to 2 places") << Sources{src("", 0.004, 0, 0), src("X", 1.005, 0.006, 0)}
                                             << Figures{{1.0, 0.01}};
    }
    void carryWalk()
    {
        QFETCH(Sources, source);
        QFETCH(Figures, stored);
        Figures got;
        for (const partner::AvailRow& r : partner::carryWalk(source))
            got.emplace_back(r.qtyAvail, r.inProduction);
        QCOMPARE(got.size(), stored.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // Both sides are shifted by 1 because qFuzzyCompare cannot compare values at or near
            // zero.
            QVERIFY2(qFuzzyCompare(1 + got[i].first, 1 + stored[i].first), qPrintable(QString::number(got[i].first)));
            QVERIFY2(qFuzzyCompare(1 + got[i].second, 1 + stored[i].second), qPrintable(QString::number(got[i].second)));
        }
    }

    void availableInventoryFile()
    {
        const int canvas = partnerfix::itemId("Canvas"), twill = partnerfix::itemId("Twill");
        // Twill: 20 on hand, 25 reserved (5 over), one line of 20 to come.
        fixture::addStock(twill, partner::kLocation, 20, 25, 0);
        const qint64 po = db::insert(QStringLiteral("INSERT INTO PurchaseOrder (Vendor, Status, ShipToLocation, ETA) VALUES ('Mill', 'Open', ?, '')"),
                                     {partner::kLocation}, QStringLiteral("PO"));
        const auto line = [&](int n, int item, double qty, const QDate& due) {
            db::execute(QStringLiteral("INSERT INTO PurchaseOrderItems (PO, ItemNumber, Item, Quantity, Received, DueDate2) VALUES (?, ?, ?, ?, 0, ?)"),
                        {po, n, item, qty, due});
        };
        line(1, canvas, 60, QDate(2026, 5, 1));
        // Canvas lines are inserted with the later due date first.
        line(2, canvas, 40, QDate(2026, 4, 1));
        line(3, twill, 20, QDate(2026, 4, 15));
        // Purchase orders shipping elsewhere do not count; a NULL third part number is empty text.
        db::execute(QStringLiteral("UPDATE ItemCustomerPartNumber SET CustomerPartNumber3 = NULL"));
        const auto rows = partner::computeAvailability(partner::kPartnerCustomerId, partner::kLocation, true);
        QCOMPARE(partner::availInventoryCsv(rows), expected(QStringLiteral("expected_available_inventory.csv")));
        // Three rows are expected: two Canvas lines and one Twill line.
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM tmpOstrelAvailInv")), 3);
        // Another location's purchase orders: stock only.
        const auto elsewhere = partner::computeAvailability(partner::kPartnerCustomerId, QStringLiteral("North"), true);
        QCOMPARE(elsewhere.size(), size_t(1));
        // With the purchase orders shipping to another location, only Canvas's 100 in stock is
        // counted. Twill, reserved past its stock, has nothing available.
        QCOMPARE(elsewhere[0].qtyAvail, 100.0);
    }

    void orderStatusFile()
    {
        const QString open = QStringLiteral("Open");
        const qint64 o999 = addOrder(QStringLiteral("999"), partner::kCustomer, open);
        addLine(o999, 1, 100, 0, QStringLiteral("CONFIRMED-IN STOCK"), QDate(2026, 3, 10));
        const qint64 o1000 = addOrder(QStringLiteral("1000"), partner::kCustomer, open);
        addLine(o1000, 1, 10, 4, QStringLiteral("CONFIRMED-IN STOCK"));
        addLine(o1000, 2, 5, 5);
        const qint64 s1 = addShipment(o1000, 1, 4, kToday, QStringLiteral("1Z9"));
        db::execute(QStringLiteral("INSERT INTO Invoice (ID, Shipment, OrderID, Customer) VALUES (501, ?, ?, ?)"), {s1, o1000, partner::kCustomer});
        addShipment(o1000, 2, 5, kToday, QStringLiteral(""));
        const qint64 o1001 = addOrder(QStringLiteral("1001"), partner::kCustomer, QStringLiteral("Partially Shipped"));
        addLine(o1001, 1, 3, 3);
        addLine(o1001, 2, 6, 2);
        addShipment(o1001, 1, 3, kToday.addDays(-1), QStringLiteral("OLD"));
        addShipment(o1001, 2, 2, kToday, QVariant(QMetaType(QMetaType::QString)));
        const qint64 other = addOrder(QStringLiteral("5"), QStringLiteral("Someone Else"), open);
        addLine(other, 1, 9, 0);
        QCOMPARE(partner::orderStatusCsv(partner::orderStatusRows(kToday)),
                 expected(QStringLiteral("expected_order_status.csv")));
        // No matching line: the caption alone.
        QCOMPARE(partner::orderStatusRows(QDate(2030, 1, 1)).size(), size_t(3)); // later: 999/1 and 1000/1 stay open
        db::execute(QStringLiteral("DELETE FROM OrderItems"));
        // With no order lines left, only the caption row remains.
        QCOMPARE(partner::orderStatusRows(kToday).size(), size_t(1));
    }

    void fileNames()
    {
        // The date is written as day, three-letter English month and four-digit year, separated by
        // hyphens.
        QCOMPARE(partner::orderFileName(QDate(2009, 1, 5)), QStringLiteral("Ostrel_to_vendor_05-Jan-2009.csv"));
        QCOMPARE(partner::statusFileName(QDate(2026, 12, 31)), QStringLiteral("Vendor_to_ostrel_31-Dec-2026.csv"));
    }
};

INVDESK_TEST(FilesTest)
#include "tst_files.moc"
