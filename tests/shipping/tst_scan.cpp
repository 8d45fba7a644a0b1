// The shipping scan station through its window: scan sequences typed as the scanner types them, and the
// scan rows they leave; the yards the grid shows; two stations scanning one roll at the same moment.

#include "Db.h"
#include "FormDriver.h"
#include "Grid.h"
#include "MainMod.h"
#include "SharedDatabase.h"
#include "ShipScan.h"
#include "ShippingFixture.h"
#include "ShippingTests.h"
#include "TestDb.h"
#include "Workstations.h"
#include "Values.h"
#include "Forms.h"
#include "Report.h"
#include "Viewer.h"
#include "frmShipScan.h"
#include "frmShipmentEntry.h"
#include "frmShipmentNavigator.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>

using namespace shipping;
using namespace shipfix;

namespace {

// The switch that makes this test executable run as the second station; INVDESK_TEST_WORKSTATION
// and testdb::startWorkstation below both take it, so the two must name the same switch.
const char* const kStationSwitch = "--scan-as-second-station";

// Maps the fixture's names (A, B, r1, r1p and so on) to the database ids they stand for; apply()
// puts each value in place of "{name}", so with A mapped to "5" the code "PT{A}" becomes "PT5",
// and a name with no entry stays as written.
struct Names {
    QMap<QString, QString> values;
    QString apply(QString text) const
    {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            text.replace(QStringLiteral("{") + it.key() + QStringLiteral("}"), it.value());
        return text;
    }
};

qint64 addRollRow(const QString& item, double yards, const QString& description, int received, int shipped, int deleted)
{
    // The bound values follow the column list, so received, deleted and shipped are passed in that
    // order even though the function takes shipped before deleted.
    return db::insert(QStringLiteral("INSERT INTO RollSN (ItemID, ItemName, Description, Yards, POID, PORow, Location, "
                                     "Received, Deleted, Shipped) VALUES (?, ?, ?, ?, 77, 1, 'Main', ?, ?, ?)"),
                      {itemId(item), item, description, yards, received, deleted, shipped});
}

// The active scans, "order/line/roll" sorted, with the fixture's names put back (orders are capital
// letters, rolls "r" and a number).
QStringList activeScans(const Names& names)
{
    // Turns the names back the other way, id to name: keys starting with 'r' are rolls, except the
    // zero-padded "rNp" entries, which are left out; every other key is an order.
    QMap<QString, QString> orders, rolls;
    for (auto it = names.values.constBegin(); it != names.values.constEnd(); ++it) {
        if (it.key().startsWith(QLatin1Char('r')) && !it.key().endsWith(QLatin1Char('p')))
            rolls[it.value()] = it.key();
        else if (!it.key().startsWith(QLatin1Char('r')))
            orders[it.value()] = it.key();
    }
    QStringList out;
    // Only active rows count; an id with no name gives an empty part, so "A/1/" in the result
    // shows a roll the test never made.
    db::Query q(QStringLiteral("SELECT OrderID, OrderRow, SN FROM BCScanShipment WHERE Deleted = 0"));
    q.exec();
    while (q.next())
        out << orders.value(db::numberText(q.value(0))) + QStringLiteral("/") + db::numberText(q.value(1))
                   + QStringLiteral("/") + rolls.value(db::numberText(q.value(2)));
    // Sorted so that the comparison does not depend on the order the database returns rows.
    out.sort();
    return out;
}

// Types the code into the scan box key by key and presses Return, as a barcode scanner does; the
// focus is set first so the keys land in the box.
void scanInto(frmShipScan* form, const QString& code)
{
    auto* box = drive::child<QLineEdit>(form, "txtScan");
    box->setFocus();
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

void ScanTest::sequences_data()
{
    QTest::addColumn<QString>("codes");        // the scans, separated by blanks
    QTest::addColumn<QStringList>("messages"); // "title: text" of each refusal, in order
    QTest::addColumn<QStringList>("scans");    // the active scans left, "order/line/roll"
    // The order box's text after the last scan, with names; empty when no order is chosen.
    QTest::addColumn<QString>("orderBox");

    const QStringList none;
    QTest::newRow("order, then a roll of each line") << "PT{A} SN{r1} SN{r3}" << none << QStringList{"A/1/r1", "A/2/r3"} << "{A}";
    // "r1p" is roll 1's id padded with zeros to eight digits, as a label carries it; both prefixes
    // are taken in any case.
    QTest::newRow("prefixes in any case, label numbers padded")
        << "pt{A} Sn{r1p} sN{r2}" << none << QStringList{"A/1/r1", "A/1/r2"} << "{A}";
    // Scanning a booked roll again on the same order takes it off, so only r2 stays; a third scan
    // of r1 books it once more.
    QTest::newRow("a second scan takes the roll off") << "PT{A} SN{r1} SN{r2} SN{r1}" << none << QStringList{"A/1/r2"} << "{A}";
    QTest::newRow("a third scan books it again") << "PT{A} SN{r1} SN{r1} SN{r1}" << none << QStringList{"A/1/r1"} << "{A}";
    // r1 is still booked to A when it is scanned on B, so it is refused and only r2 goes to B; the
    // order box follows the last PT and reads B.
    QTest::newRow("a roll on another order")
        << "PT{A} SN{r1} PT{B} SN{r1} SN{r2}"
        << QStringList{"Invalid Roll: This Roll has already been scanned to another order: {A}"}
        << QStringList{"A/1/r1", "B/1/r2"} << "{B}";
    // PT000{A} is order A again, so the second scan of r1 takes it off instead of being refused as
    // another order's roll.
    QTest::newRow("the order's number with leading zeros is the same order")
        << "PT{A} SN{r1} PT000{A} SN{r1} SN{r2}" << none << QStringList{"A/1/r2"} << "{A}";
    // r4, r5 and r6 are the not received, shipped and deleted rows made in sequences(), each
    // refused with its own message.
    QTest::newRow("not received, shipped, deleted, unknown")
        << "PT{A} SN{r4} SN{r5} SN{r6} SN987654"
        << QStringList{"Invalid Roll: This Roll has not been received.", "Invalid Roll: This Roll has already been shipped.",
                       "Invalid Roll: This Roll has has been deleted.", "Invalid Roll: This Roll is invalid."}
        << none << "{A}";
    QTest::newRow("a roll of another item with the line's description") << "PT{A} SN{r7}" << none << QStringList{"A/1/r7"} << "{A}";
    QTest::newRow("a roll the order does not carry")
        << "PT{A} SN{r8}" << QStringList{"SKU NOT FOUND: The SKU Cannot be found on this Order."} << none << "{A}";
    // With no order chosen every roll is refused as not on the order, and the order box stays
    // empty.
    QTest::newRow("a roll before any order")
        << "SN{r1}" << QStringList{"SKU NOT FOUND: The SKU Cannot be found on this Order."} << none << "";
    QTest::newRow("PT alone empties the order")
        << "PT{A} PT SN{r1}" << QStringList{"SKU NOT FOUND: The SKU Cannot be found on this Order."} << none << "";
    // XX{r1} is passed over without any message; SN, SN12AB, the roll code followed by a quote and
    // semicolon, and the eleven-digit code are refused as rolls, PTabc and PT-5 as orders, and A
    // stays the order so SN{r2} books to it.
    QTest::newRow("other prefixes are ignored, codes without a number refused")
        << "PT{A} XX{r1} SN SN12AB SN{r1}'; SN99999999999 PTabc PT-5 SN{r2}"
        << QStringList{"Invalid Roll: This Roll is invalid.", "Invalid Roll: This Roll is invalid.",
                       "Invalid Roll: This Roll is invalid.", "Invalid Roll: This Roll is invalid.",
                       "Invalid Order: This Order is invalid.", "Invalid Order: This Order is invalid."}
        << QStringList{"A/1/r2"} << "{A}";
}

void ScanTest::sequences()
{
    QFETCH(QString, codes);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, scans);
    QFETCH(QString, orderBox);

    Names n;
    // Two orders from the fixture, named A and B in the rows above.
    const qint64 a = addOrder();
    const qint64 b = addOrder();
    n.values[QStringLiteral("A")] = QString::number(a);
    n.values[QStringLiteral("B")] = QString::number(b);
    // An item row for Denim, so that the Denim rolls below have an item to belong to.
    db::execute(QStringLiteral("INSERT INTO Item (Name, Description, Inactive, NonRoll, NonInventory, Discontinued, "
                               "YardsPerRoll) VALUES ('Denim', 'Denim 60in', 0, 0, 0, 0, 100)"));
    // Rolls r1 to r8 in this order: two received Twill rolls, a Canvas roll, then Twill not
    // received, shipped and deleted, then two Denim rolls with different descriptions.
    const QList<qint64> rolls{addRollRow(QStringLiteral("Twill"), 100, {}, 1, 0, 0),
                              addRollRow(QStringLiteral("Twill"), 110, {}, 1, 0, 0),
                              addRollRow(QStringLiteral("Canvas"), 60, {}, 1, 0, 0),
                              addRollRow(QStringLiteral("Twill"), 100, {}, 0, 0, 0),
                              addRollRow(QStringLiteral("Twill"), 100, {}, 1, 1, 0),
                              addRollRow(QStringLiteral("Twill"), 100, {}, 1, 0, 1),
                              addRollRow(QStringLiteral("Denim"), 90, QStringLiteral("Twill 60in"), 1, 0, 0),
                              addRollRow(QStringLiteral("Denim"), 90, QStringLiteral("Denim 60in"), 1, 0, 0)};
    for (int i = 0; i < rolls.size(); ++i) {
        n.values[QStringLiteral("r%1").arg(i + 1)] = QString::number(rolls[i]);
        // The padded form, e.g. an id of 42 gives "00000042".
        n.values[QStringLiteral("r%1p").arg(i + 1)] = QStringLiteral("%1").arg(rolls[i], 8, 10, QLatin1Char('0'));
    }
    // A scan that an earlier shipment used stays whatever is scanned now.
    db::execute(QStringLiteral("INSERT INTO BCScanShipment (OrderID, OrderRow, SN, ScannedBy, Scanner, Deleted) "
                               "VALUES (?, 1, ?, 'ann', 'ann', 1)"),
                {a, rolls[0]});

    auto* form = forms::open<frmShipScan>();
    QVERIFY(form);
    // Codes are split on single blanks and their names filled in before each is typed.
    for (const QString& code : codes.split(QLatin1Char(' ')))
        scanInto(form, n.apply(code));

    // Each refusal the scripted prompter recorded, as "title: text", against the expected ones
    // with their names filled in.
    QStringList told;
    for (const auto& m : prompter_->messages)
        told << m.title + QStringLiteral(": ") + m.text;
    QStringList expected;
    for (const QString& m : messages)
        expected << n.apply(m);
    QCOMPARE(told, expected);
    QCOMPARE(activeScans(n), scans);
    // Exactly one deleted row, the one inserted above: taking a roll off leaves no deleted row
    // behind and booking r1 again does not bring that row back.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE Deleted = 1")), 1);
    QCOMPARE(drive::child<QLineEdit>(form, "txtOrderID")->text(), n.apply(orderBox));
    // The scan box is emptied after every scan, refused or booked.
    QVERIFY(drive::child<QLineEdit>(form, "txtScan")->text().isEmpty());
    const QString booked = value(QStringLiteral("SELECT ScannedBy FROM BCScanShipment WHERE Deleted = 0"));
    // When any scan is active, the one read must carry the user name the test expects.
    QVERIFY(scans.isEmpty() || booked == QLatin1String("ann"));
}

void ScanTest::gridShowsScannedYards()
{
    // Two lines of Twill and one of Canvas: every Twill roll goes to the first Twill line, and both Twill
    // lines show the yards of the Twill rolls.
    const qint64 order = addOrder({{QStringLiteral("Twill"), 300}, {QStringLiteral("Canvas"), 50}, {QStringLiteral("Twill"), 120}});
    db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = 40 WHERE OrderID = ? AND ItemNumber = 2"), {order});
    const qint64 r1 = addRoll(QStringLiteral("Twill"), 100);
    const qint64 r2 = addRoll(QStringLiteral("Twill"), 110.5);
    auto* form = forms::open<frmShipScan>();
    scanInto(form, QStringLiteral("PT%1").arg(order));
    auto* grid = drive::child<Grid>(form, "vsfgItems");
    QCOMPARE(grid->headings(), ScanStation::headings());
    // One grid row for each line of the order.
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->rowCells(1), (QStringList{"2", "Canvas", "10", "0", QString::number(itemId(QStringLiteral("Canvas"))),
                                             "Canvas 60in", "Canvas 60in"}));
    scanInto(form, QStringLiteral("SN%1").arg(r1));
    scanInto(form, QStringLiteral("SN%1").arg(r2));
    // Both rolls, 100 and 110.5 yards, go to the first Twill line, and each Twill line shows 100 +
    // 110.5 = 210.5.
    QCOMPARE(grid->text(0, ScanColumn::Open), QStringLiteral("210.5"));
    QCOMPARE(grid->text(2, ScanColumn::Open), QStringLiteral("210.5"));
    QCOMPARE(grid->text(1, ScanColumn::Open), QStringLiteral("0"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE OrderRow = 1 AND Deleted = 0")), 2);
    scanInto(form, QStringLiteral("SN%1").arg(r1));
    // Scanning r1 a second time takes it off: 210.5 - 100 = 110.5.
    QCOMPARE(grid->text(0, ScanColumn::Open), QStringLiteral("110.5"));
    // A picture of the station, saved only when INVDESK_SCREENSHOTS is set.
    drive::shoot(form, QStringLiteral("frmShipScan"));

    // The scans go on into shipment entry's "Load Scans" (ShipmentScans.h), which books them to their line.
    QCOMPARE(value(QStringLiteral("SELECT SN FROM BCScanShipment WHERE OrderID = ? AND Deleted = 0"), {order}),
             QString::number(r2));
}

namespace {

// The second station: scans the order, then the roll, and says how it went (exit 0 booked, 3 refused).
int secondStation(const QStringList& task)
{
    ScanStation station;
    // task[0] is the order id and task[1] the roll id, passed by the test as arguments.
    station.scan(QStringLiteral("PT") + task[0]);
    // Tells the test the order is in before the roll is scanned, so that it is the roll scan that
    // waits on the first station's transaction.
    testdb::tellReady();
    const ScanOutcome out = station.scan(QStringLiteral("SN") + task[1]);
    // The outcome's text goes to standard output, where the test reads it back.
    std::printf("%s\n", qPrintable(out.text));
    return out.kind == ScanOutcome::Kind::Booked ? 0 : 3;
}

} // namespace

INVDESK_TEST_WORKSTATION(kStationSwitch, "second", "", 2, secondStation)

void ScanTest::twoStationsScanOneRoll()
{
    testdb::SharedDatabase file;
    if (!testdb::isPostgres())
        addStandardRows();
    const qint64 mine = addOrder();
    const qint64 theirs = addOrder();
    const qint64 roll = addRoll(QStringLiteral("Twill"), 100);

    // Declared outside the block so the second process outlives the first station's transaction.
    std::unique_ptr<QProcess> second;
    {
        // This station books the roll and holds its transaction open while the other scans the same roll.
        db::Transaction t;
        ScanStation station;
        station.scan(QStringLiteral("PT%1").arg(mine));
        // The roll is booked inside the open transaction, which is not committed until the second
        // station is waiting.
        QCOMPARE(station.scan(QStringLiteral("SN%1").arg(roll)).kind, ScanOutcome::Kind::Booked);
        // The second station gets its order and the same roll as arguments, and connects to the
        // shared database.
        second.reset(testdb::startWorkstation(kStationSwitch, testdb::connectString(),
                                              {QString::number(theirs), QString::number(roll)}));
        QVERIFY(second->waitForStarted(10000));
        QVERIFY(testdb::waitForAnotherWorkstationToWait(second.get())); // it has the order and waits on the roll
        QCOMPARE(second->state(), QProcess::Running); // waiting on the roll this station holds
        // Committing lets the second station go on; it then finds the roll booked to this
        // station's order.
        t.commit();
    }
    QVERIFY(second->waitForFinished(30000));
    // Exit 3 means the second station's scan was refused.
    QCOMPARE(second->exitCode(), 3);
    // Its printed text is the other-order message followed by this station's order id.
    QCOMPARE(QString::fromLocal8Bit(second->readAllStandardOutput()).trimmed(), scan::kOtherOrder + QString::number(mine));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE SN = ? AND Deleted = 0"), {roll}), 1);
    // The roll has one active scan, on this station's order.
    QCOMPARE(value(QStringLiteral("SELECT OrderID FROM BCScanShipment WHERE SN = ?"), {roll}), QString::number(mine));
}

// The road as the warehouse and the office walk it: the pick ticket and four roll labels scanned at the
// station, the scans loaded into a shipment and saved; the shipment found in the browser, its packing slip
// printed, and one bill of lading for it and another shipment of the customer.
void ScanTest::stationToShipmentToDocuments()
{
    const qint64 order = addOrder();
    const qint64 other = addOrder();
    QList<qint64> rolls;
    // Four Twill rolls of 60, 61, 62 and 63 yards, 246 in all, which the grid shows below.
    for (int i = 0; i < 4; ++i)
        rolls << addRoll(QStringLiteral("Twill"), 60 + i);
    settleStock();

    auto* station = forms::open<frmShipScan>();
    scanInto(station, QStringLiteral("PT%1").arg(order));
    for (qint64 r : rolls)
        scanInto(station, QStringLiteral("SN%1").arg(r, 8, 10, QLatin1Char('0')));
    QVERIFY(prompter_->messages.isEmpty());
    QCOMPARE(drive::child<Grid>(station, "vsfgItems")->text(0, ScanColumn::Open), QStringLiteral("246"));

    // Ships an order as a user does: a new shipment in shipment entry, its scans loaded, then
    // saved.
    auto ship = [&](qint64 o) {
        auto* entry = forms::open<frmShipmentEntry>();
        entry->NewShipment(QString::number(o));
        drive::click(entry, "btnLoadScans");
        drive::click(entry, "btnSave");
    };
    ship(order);
    // Waits until the entry form is gone after its save.
    QTRY_VERIFY(!forms::find<frmShipmentEntry>());
    // MAX(ID) takes the newest shipment of the order.
    const qint64 shipment = value(QStringLiteral("SELECT MAX(ID) FROM Shipment WHERE OrderID = ?"), {order}).toLongLong();
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE ShipmentID = ?"), {shipment}), 4);
    // Loading and saving leaves no active scan on the order.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BCScanShipment WHERE OrderID = ? AND Deleted = 0"), {order}), 0);
    // The second shipment: one roll of the other order, scanned and shipped the same way.
    const qint64 fifth = addRoll(QStringLiteral("Twill"), 70);
    // The same station window scans the second order.
    scanInto(station, QStringLiteral("PT%1").arg(other));
    scanInto(station, QStringLiteral("SN%1").arg(fifth));
    ship(other);
    QTRY_VERIFY(!forms::find<frmShipmentEntry>());
    const qint64 second = value(QStringLiteral("SELECT MAX(ID) FROM Shipment WHERE OrderID = ?"), {other}).toLongLong();

    auto* browser = forms::open<frmShipmentNavigator>();
    drive::choose(browser, "cmbCustomer", kCustomer);
    drive::click(browser, "btnFind");
    auto* grid = drive::child<Grid>(browser, "vsfgShipments");
    // Both shipments of the customer are found.
    QCOMPARE(grid->rowCount(), 2);
    // The browser's row order is not fixed, so the row holding the first shipment is looked up.
    const int mine = browser->cell(0, QStringLiteral("Shipment ID")) == QString::number(shipment) ? 0 : 1;
    grid->chooseRow(mine);
    // The chosen shipment's four rolls.
    QCOMPARE(drive::child<Grid>(browser, "vsfgItems")->rowCount(), 4);
    drive::click(browser, "btnPackingSlip");
    auto* viewer = forms::find<Viewer>();
    QVERIFY(viewer);
    QCOMPARE(viewer->report()->name(), QStringLiteral("crptPackingSlipReport2"));
    QCOMPARE(viewer->report()->rows().rowCount(), 4);
    // Both shipments are selected, so the bill of lading covers them together.
    grid->selectAll();
    drive::click(browser, "btnBOL");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    QCOMPARE(forms::find<Viewer>()->report()->name(), QStringLiteral("crptBOLReport"));
    // txtShipments lists the shipment ids separated by commas; both lists are sorted before the
    // comparison.
    QStringList keys = forms::find<Viewer>()->report()->text(QStringLiteral("txtShipments")).split(QLatin1Char(','));
    keys.sort();
    QStringList expected{QString::number(shipment), QString::number(second)};
    expected.sort();
    QCOMPARE(keys, expected);
}
