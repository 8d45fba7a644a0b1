// Saving a purchase order: refusals, the stored header and lines, receipt counts and rounding, the
// automatic close, which rolls the save flags, and the receipt of a roll item, which only its rolls make.

#include "Db.h"
#include "Helpers.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "Permissions.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderSave.h"
#include "PurchaseOrderText.h"
#include "PurchasingFixture.h"
#include "PurchasingTests.h"
#include "Receiving.h"
#include "RollItems.h"
#include "TestDb.h"
#include "Values.h"

#include <QtTest>

using namespace purchasing;
using namespace fixture;

// Each test builds a draft with newOrder and addLine, saves it, then reopens it with open, changes
// it and saves again, checking the outcome and the rows it reads back. A data-driven test pairs a
// _data method, which declares columns and rows, with a body that reads them by QFETCH. Receipts
// are made three ways: typing a received amount on a line, receiveAll, or choosing a receiver
// number and calling receiveRolls. The save result carries a receipt only when one was written,
// and the refusal tests check that nothing was stored.
void SaveTest::refusals_data()
{
    QTest::addColumn<bool>("permission");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // Every row but the first has the permission, and each of the other three leaves out exactly
    // one required input; all three share the same required-field text and title.
    QTest::newRow("no permission") << false << kVendor << kMain << true << refusal::kSave << refusal::kTitle;
    QTest::newRow("no vendor") << true << QString() << kMain << true << kRequired << kRequiredTitle;
    QTest::newRow("no location") << true << kVendor << QString() << true << kRequired << kRequiredTitle;
    QTest::newRow("no line") << true << kVendor << kMain << false << kRequired << kRequiredTitle;
}

void SaveTest::refusals()
{
    QFETCH(bool, permission);
    QFETCH(QString, vendor);
    QFETCH(QString, location);
    QFETCH(bool, withLine);
    QFETCH(QString, text);
    QFETCH(QString, title);
    PurchaseOrderDraft d = newOrder();
    if (withLine)
        QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    d.header.vendor = vendor;
    d.header.location = location;
    // Without permission the save runs as a newly logged-in user whose permission rows are all
    // deleted, so the refusal comes from permissions and not from the draft, which is otherwise
    // complete.
    if (!permission) {
        const int id = testdb::loginAs(QStringLiteral("walt"), QStringLiteral("User"));
        db::execute(QStringLiteral("DELETE FROM UserPermission WHERE UserID = ?"), {id});
    }
    const SaveResult r = savePurchaseOrder(d);
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, text);
    QCOMPARE(r.outcome.title, title);
    // A refusal stores no order at all, not even a header.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrder")), 0);
}

void SaveTest::headerAndLines()
{
    const QDate today = QDate::currentDate();
    PurchaseOrderDraft d = newOrder();
    QCOMPARE(d.header.shipTo, kMain);
    QCOMPARE(d.header.city, QStringLiteral("Charlotte"));
    d.header.trackNumber = QStringLiteral("TRK-9");
    d.header.memo = QStringLiteral("Dock 2 only");
    d.header.freight = QStringLiteral("12.5");
    d.header.misc = QStringLiteral("2");
    d.entry.dueDate = QStringLiteral("ASAP");
    d.entry.note = QStringLiteral("first bolt");
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"), QStringLiteral("1.234")));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("3"), QStringLiteral("4")));
    // Totals are worked out as lines are added: 10 × 1.234 = 12.34 plus 3 × 4 = 12 gives 24.34;
    // adding freight 12.5 and misc 2 gives 38.84; yards are 10 + 3 = 13; weight 6.5 is Canvas at
    // 0.5 each (5) plus 1.5 for Denim.
    QCOMPARE(d.header.subTotal, QStringLiteral("24.34"));
    QCOMPARE(d.header.total, QStringLiteral("38.84"));
    QCOMPARE(d.header.totalYards, QStringLiteral("13"));
    QCOMPARE(d.header.totalWeight, QStringLiteral("6.5"));
    // save returns the new PO number, which must be positive.
    const qint64 po = save(d);
    QVERIFY(po > 0);

    db::Query h(QStringLiteral("SELECT Vendor, Status, PODate, ShipDate, ETA, ShipToLocation, ShipTo, ShipToCity, "
                               "Freight, Misc, SubTotal, Total, TotalWeight, TrackNumber, Memo, EntryDate, EnteredBy "
                               "FROM PurchaseOrder WHERE PO = ?"),
                {po});
    h.exec();
    QVERIFY(h.next());
    QCOMPARE(db::text(h.value(0)), kVendor);
    QCOMPARE(db::text(h.value(1)), kOpen);
    // The test sets no dates on the header, so the stored ones come from the draft's defaults
    // relative to today; the ship date is stored as a date, while the ETA is stored as short-date
    // text on the same day as the line's DueDate2.
    QCOMPARE(db::toDate(h.value(2)), today);
    QCOMPARE(db::toDate(h.value(3)), today.addDays(42));
    QCOMPARE(db::text(h.value(4)), ShortDate(today.addDays(70)));
    QCOMPARE(db::text(h.value(5)), kMain);
    QCOMPARE(db::text(h.value(6)), kMain);
    QCOMPARE(db::text(h.value(7)), QStringLiteral("Charlotte"));
    QCOMPARE(db::numberText(h.value(8)), QStringLiteral("12.5"));
    QCOMPARE(db::numberText(h.value(9)), QStringLiteral("2"));
    QCOMPARE(db::numberText(h.value(10)), QStringLiteral("24.34"));
    QCOMPARE(db::numberText(h.value(11)), QStringLiteral("38.84"));
    QCOMPARE(db::numberText(h.value(12)), QStringLiteral("6.5"));
    QCOMPARE(db::text(h.value(13)), QStringLiteral("TRK-9"));
    QCOMPARE(db::text(h.value(14)), QStringLiteral("Dock 2 only"));
    QCOMPARE(db::toDate(h.value(15)), today);
    // EnteredBy is never set on the draft, so the save supplies it.
    QCOMPARE(db::text(h.value(16)), QStringLiteral("ann"));

    const int canvas = itemId(QStringLiteral("Canvas"));
    db::Query l(QStringLiteral("SELECT ItemNumber, Item, ItemName, VendorPartNumber, Quantity, Received, PriceEach, "
                               "PriceExt, WeightEach, WeightExt, DueDate, Note, DueDate2 FROM PurchaseOrderItems "
                               "WHERE PO = ? ORDER BY ItemNumber"),
                {po});
    l.exec();
    // Lines are numbered from 1 in the order they were added; the vendor part number and weight
    // each are not typed here and come from the item.
    QVERIFY(l.next());
    QCOMPARE(db::integer(l.value(0)), 1);
    QCOMPARE(db::integer(l.value(1)), canvas);
    QCOMPARE(db::text(l.value(2)), QStringLiteral("Canvas"));
    QCOMPARE(db::text(l.value(3)), QStringLiteral("VP-Canvas"));
    QCOMPARE(db::numberText(l.value(4)), QStringLiteral("10"));
    QCOMPARE(db::numberText(l.value(5)), QStringLiteral("0"));
    QCOMPARE(db::numberText(l.value(6)), QStringLiteral("1.234"));
    QCOMPARE(db::numberText(l.value(7)), QStringLiteral("12.34"));
    QCOMPARE(db::numberText(l.value(8)), QStringLiteral("0.5"));
    QCOMPARE(db::numberText(l.value(9)), QStringLiteral("5"));
    // The entry's due date and note reach the first line only; the second line, added with the
    // same entry set, stores an empty due date.
    QCOMPARE(db::text(l.value(10)), QStringLiteral("ASAP"));
    QCOMPARE(db::text(l.value(11)), QStringLiteral("first bolt"));
    QCOMPARE(db::toDate(l.value(12)), today.addDays(70));
    QVERIFY(l.next());
    QCOMPARE(db::text(l.value(10)), QString()); // the empty text, not NULL
    QVERIFY(!db::isNull(l.value(10)));
    QVERIFY(!l.next());

    // Opened again, the window shows what was stored.
    const PurchaseOrderDraft o = open(po);
    QCOMPARE(o.header.poNumber, QString::number(po));
    QCOMPARE(o.header.memo, QStringLiteral("Dock 2 only"));
    QCOMPARE(o.header.total, QStringLiteral("38.84"));
    QCOMPARE(o.lines.size(), size_t(2));
    // The first 13 columns of a reopened line equal those of the draft line as typed; Printed,
    // past them, reads 0.
    QCOMPARE(o.lines[0].toList().mid(0, 13), d.lines[0].toList().mid(0, 13));
    QCOMPARE(o.lines[0][Col::Printed], QStringLiteral("0"));
    // loaded has one entry per stored line.
    QCOMPARE(o.loaded.size(), size_t(2));
}

// A ship-to box emptied on a later save keeps the stored value; freight becomes 0 and the ETA the empty text.
void SaveTest::emptiedBoxesOnLaterSave()
{
    PurchaseOrderDraft d = newOrder();
    d.header.freight = QStringLiteral("9");
    d.header.memo = QStringLiteral("keep me");
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    // Reopening makes the second save an update of the same PO, not a new order.
    d = open(po);
    d.header.address1.clear();
    d.header.memo.clear();
    d.header.freight.clear();
    d.header.eta.clear();
    save(d);
    // The test never typed an address, so the stored one is the default the new order was given.
    QCOMPARE(value(QStringLiteral("SELECT ShipToAddress1 FROM PurchaseOrder WHERE PO = ?"), {po}), QStringLiteral("1 Dock Street"));
    QCOMPARE(value(QStringLiteral("SELECT Memo FROM PurchaseOrder WHERE PO = ?"), {po}), QStringLiteral("keep me"));
    QCOMPARE(value(QStringLiteral("SELECT Freight FROM PurchaseOrder WHERE PO = ?"), {po}), QStringLiteral("0"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrder WHERE PO = ? AND ETA = ''"), {po}), 1);
}

// Two receipts on one day are 1 and 2; a receipt of another order that day starts again at 1. The receipt
// carries the chosen receiver number, and an unchanged save writes none.
void SaveTest::receiptCountsPerDay()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    PurchaseOrderDraft other = newOrder();
    QVERIFY(addLine(other, QStringLiteral("Denim"), QStringLiteral("10")));
    const qint64 po2 = save(other);

    d = open(po);
    // Saving an order just opened changes nothing, so no receipt is made.
    SaveResult r = savePurchaseOrder(d);
    QVERIFY(!r.receipt);
    d = open(po);
    typeReceived(d, 0, QStringLiteral("2"));
    // The receiver number applies to this receipt only; the next save works on a freshly opened
    // draft, so its receipt stores empty text.
    d.rolls.receiverNumber = QStringLiteral("R7");
    r = savePurchaseOrder(d);
    QVERIFY(r.receipt);
    QCOMPARE(r.receipt->count, 1);
    QCOMPARE(r.receipt->date, QDate::currentDate());
    d = open(po);
    typeReceived(d, 0, QStringLiteral("5"));
    r = savePurchaseOrder(d);
    QCOMPARE(r.receipt->count, 2);
    other = open(po2);
    typeReceived(other, 0, QStringLiteral("1"));
    // The count is per order and day, so the other order's first receipt is 1 even after two on
    // the first order.
    QCOMPARE(savePurchaseOrder(other).receipt->count, 1);
    QCOMPARE(value(QStringLiteral("SELECT ReceiverNumber FROM PurchaseOrderReceiptHistory WHERE PO = ? AND PODateCount = 1"),
                   {po}),
             QStringLiteral("R7"));
    // Of the first order's two receipts, only the one saved without a receiver number holds the
    // empty text.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory WHERE PO = ? AND ReceiverNumber = ''"),
                   {po}),
             1);
}

void SaveTest::receiptRounding_data()
{
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("journalled");
    QTest::addColumn<QString>("priceExt");
    // The journalled Received keeps three places and rounds half to even (0.0625 to 0.062), while
    // PriceExt uses the unrounded amount times the line price of 3: 12.3456 × 3 = 37.0368; even
    // 0.0004, journalled as 0, still writes a row with 0.0012.
    QTest::newRow("three places") << "12.3456" << "12.346" << "37.0368";
    QTest::newRow("half to even") << "0.0625" << "0.062" << "0.1875";
    QTest::newRow("tiny still a row") << "0.0004" << "0" << "0.0012";
}

void SaveTest::receiptRounding()
{
    QFETCH(QString, received);
    QFETCH(QString, journalled);
    QFETCH(QString, priceExt);
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("100"), QStringLiteral("3")));
    const qint64 po = save(d);
    d = open(po);
    typeReceived(d, 0, received);
    save(d);
    // Each case makes one receipt, so each query reads the order's single journal row.
    QCOMPARE(value(QStringLiteral("SELECT Received FROM PurchaseOrderReceiptHistory WHERE PO = ?"), {po}), journalled);
    QCOMPARE(value(QStringLiteral("SELECT PriceExt FROM PurchaseOrderReceiptHistory WHERE PO = ?"), {po}), priceExt);
}

void SaveTest::closesWhenReceivedInFullAsNumbers_data()
{
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("status");
    // Received is compared with the quantity as a number, so 100.0 closes a line of 100, while
    // 99.5 leaves the order open.
    QTest::newRow("same text") << "100" << "100" << kClosed;
    QTest::newRow("same number, other text") << "100" << "100.0" << kClosed;
    QTest::newRow("short") << "100" << "99.5" << kOpen;
}

void SaveTest::closesWhenReceivedInFullAsNumbers()
{
    QFETCH(QString, qty);
    QFETCH(QString, received);
    QFETCH(QString, status);
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), qty));
    const qint64 po = save(d);
    d = open(po);
    typeReceived(d, 0, received);
    save(d);
    // The order's one line received in full is enough to close it.
    QCOMPARE(value(QStringLiteral("SELECT Status FROM PurchaseOrder WHERE PO = ?"), {po}), status);
}

// Only the rolls counted into the lines are flagged, and only when a receipt was made: a roll labelled for
// the receiver number after the rolls were counted is left alone, and so is everything when nothing changed.
void SaveTest::rollsFlaggedOnlyWhenCountedAndReceived()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Twill"), QStringLiteral("100")));
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    const qint64 po = save(d);
    const qint64 counted = addRoll(po, 1, QStringLiteral("Twill"), 40, QStringLiteral("R1"));
    const qint64 wrongLine = addRoll(po, 2, QStringLiteral("Twill"), 25, QStringLiteral("R1"));

    // A receiver chosen but the receipt undone by hand: no receipt, no flags.
    d = open(po);
    d.rolls.receiverNumber = QStringLiteral("R1");
    QVERIFY(receiveRolls(d));
    // Typing 0 over the counted yards undoes the receipt, so the save writes no receipt and flags
    // no roll.
    typeReceived(d, 0, QStringLiteral("0"));
    QVERIFY(!savePurchaseOrder(d).receipt);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Received = 1")), 0);

    d = open(po);
    d.rolls.receiverNumber = QStringLiteral("R1");
    QVERIFY(receiveRolls(d));
    // This roll matches both line and receiver, but it is added after receiveRolls has counted, so
    // the save leaves it unreceived.
    const qint64 late = addRoll(po, 1, QStringLiteral("Twill"), 10, QStringLiteral("R1"));
    QVERIFY(savePurchaseOrder(d).receipt);
    QCOMPARE(value(QStringLiteral("SELECT Received FROM RollSN WHERE ID = ?"), {counted}), QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("SELECT ReceivedBy FROM RollSN WHERE ID = ?"), {counted}), QStringLiteral("ann"));
    // ReceivedDate only has to be filled in.
    QVERIFY(!value(QStringLiteral("SELECT ReceivedDate FROM RollSN WHERE ID = ?"), {counted}).isEmpty());
    QCOMPARE(value(QStringLiteral("SELECT Received FROM RollSN WHERE ID = ?"), {late}), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("SELECT Received FROM RollSN WHERE ID = ?"), {wrongLine}), QStringLiteral("0"));

    // A refused un-receive (no receiver number) leaves receiving as it was.
    d = open(po);
    // Without a receiver number the un-receive is refused with a prompt, and the draft's uncounted
    // list and done flag stay untouched.
    QVERIFY(!unreceiveRolls(d));
    QCOMPARE(prompter_->lastTitle(), kNoReceiverTitle);
    QVERIFY(d.rolls.uncounted.isEmpty());
    QVERIFY(!d.rolls.unreceiveDone);
}

void SaveTest::receiptOfARollItemOnlyByItsRolls_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("receipt"); // "typed", "Receive All", "rolls", "rolls and typed"
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("onHand"); // at Main after the save
    // For Twill only the rolls case is accepted, giving 60 + 40 = 100 on hand; Canvas takes a
    // typed 50, or the full 300 ordered through Receive All.
    QTest::newRow("roll item, yards typed") << "Twill" << "typed" << true << 0.0;
    QTest::newRow("roll item, Receive All") << "Twill" << "Receive All" << true << 0.0;
    QTest::newRow("roll item, its rolls") << "Twill" << "rolls" << false << 100.0;
    QTest::newRow("roll item, its rolls and typed yards") << "Twill" << "rolls and typed" << true << 0.0;
    QTest::newRow("kept without rolls, yards typed") << "Canvas" << "typed" << false << 50.0;
    QTest::newRow("kept without rolls, Receive All") << "Canvas" << "Receive All" << false << 300.0;
}

// A roll item's on hand is the yards of its rolls: its lines receive by receiver number only, and a receipt
// typed on its line is refused with nothing written. An item kept without rolls takes the typed receipt. Either
// way the rebuild of the stock figures finds nothing to change.
void SaveTest::receiptOfARollItemOnlyByItsRolls()
{
    QFETCH(QString, item);
    QFETCH(QString, receipt);
    QFETCH(bool, refused);
    QFETCH(double, onHand);
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, item, QStringLiteral("300")));
    const qint64 po = save(d);
    QVERIFY(po > 0);
    if (receipt.startsWith(QLatin1String("rolls"))) {
        addRoll(po, 1, item, 60, QStringLiteral("R1"));
        addRoll(po, 1, item, 40, QStringLiteral("R1"));
    }
    d = open(po);
    if (receipt.startsWith(QLatin1String("rolls"))) {
        d.rolls.receiverNumber = QStringLiteral("R1");
        QVERIFY(receiveRolls(d));
    }
    // In the mixed case 150 is typed over the 100 counted from rolls; this is still a typed
    // receipt and is refused.
    if (receipt == QLatin1String("typed"))
        typeReceived(d, 0, QStringLiteral("50"));
    else if (receipt == QLatin1String("rolls and typed"))
        typeReceived(d, 0, QStringLiteral("150"));
    else if (receipt == QLatin1String("Receive All"))
        receiveAll(d);
    // The journal size and row version are taken just before the save so the test can show that a
    // refusal changes neither.
    const int journal = count(QStringLiteral("SELECT COUNT(*) FROM Adjustments"));
    // count reads the single row version as an integer.
    const int version = count(QStringLiteral("SELECT RowVersion FROM PurchaseOrder WHERE PO = ?"), {po});

    const SaveResult r = savePurchaseOrder(d);
    QCOMPARE(r.outcome.ok, !refused);
    if (refused) {
        QCOMPARE(r.outcome.text, kTypedRollReceipt.arg(item));
        QCOMPARE(r.outcome.title, rollitems::kStockedInRollsTitle);
        QCOMPARE(r.outcome.field, QStringLiteral("vsfgItems"));
        QVERIFY(!r.receipt);
        // Nothing of the save is written: the line, the receipt journal, the rolls, the stock and its journal.
        QCOMPARE(value(QStringLiteral("SELECT Received FROM PurchaseOrderItems WHERE PO = ?"), {po}), QStringLiteral("0"));
        QCOMPARE(count(QStringLiteral("SELECT RowVersion FROM PurchaseOrder WHERE PO = ?"), {po}), version);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Received <> 0")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), journal);
        QCOMPARE(figures(item, kMain).onOrder, 300.0);
    } else {
        QVERIFY(r.receipt);
    }
    // Accepted or refused, on hand at Main matches the row's expected figure.
    QCOMPARE(figures(item, kMain).quantity, onHand);
    const double onRolls = db::number(db::scalar(
        QStringLiteral("SELECT COALESCE(SUM(Yards), 0) FROM RollSN WHERE ItemID = ? AND Location = ? AND Received <> 0 "
                       "AND Shipped = 0 AND Deleted = 0"),
        {itemId(item), kMain}));
    // For the roll item, on hand equals the yards of its received, unshipped, undeleted rolls at
    // Main.
    if (item == QLatin1String("Twill"))
        QCOMPARE(figures(item, kMain).quantity, onRolls);
    // Rebuilding the stock figures must leave on hand as the save made it, and on order drops by
    // what was received: 300 − 100 = 200 for Twill's rolls, 300 − 300 = 0 after Receive All on
    // Canvas.
    RecomputeInventoryNumbers();
    QCOMPARE(figures(item, kMain).quantity, onHand);
    QCOMPARE(figures(item, kMain).onOrder, 300.0 - onHand);
}
