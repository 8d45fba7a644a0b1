// A purchase order moves a roll item's on hand only with its rolls: a void or another ship-to location is
// refused while rolls are received on the order, rolls not yet received follow the order to its new location,
// "UNRECEIVE Rolls" takes back only the rolls still on hand where the order received them, and roll labels
// printed from the order name its stored location. After each case every roll item's on hand is the yards of
// its rolls, every line's received yards are its receipts', and the inventory rebuild changes nothing.

#include "Db.h"
#include "Forms.h"
#include "FormDriver.h"
#include "Grid.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderSave.h"
#include "PurchaseOrderStatus.h"
#include "PurchaseOrderText.h"
#include "MainMod.h"
#include "PurchaseOrderRollLabels.h"
#include "PurchasingFixture.h"
#include "PurchasingTests.h"
#include "Receiving.h"
#include "ReportTestSupport.h"
#include "TestDb.h"
#include "Values.h"
#include "frmPrintRollLabelFromPO.h"
#include "frmPurchaseOrderEntry.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace purchasing;
using namespace fixture;
using drive::child;
using drive::click;

#define VERIFY_STOCK_FOLLOWS_ROLLS()                                                                                  \
    do {                                                                                                               \
        const QString problem = stockAgainstRolls();                                                                   \
        QVERIFY2(problem.isEmpty(), qPrintable(problem));                                                              \
    } while (false)

namespace {

struct RollOrder {
    qint64 po = 0;
    QList<qint64> r1; // receiver R1: 60, 40 and 30 yards of Twill on line 1
    qint64 r2 = 0;    // receiver R2: 50 yards of Twill on line 1
};

// 300 yards of Twill (stocked in rolls) and 100 of Canvas (kept without rolls) to Main, rolls labelled under R1
// and R2; R1 received when asked.
RollOrder rollOrder(bool receiveR1)
{
    RollOrder o;
    PurchaseOrderDraft d = newOrder();
    addLine(d, QStringLiteral("Twill"), QStringLiteral("300"));
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("100"));
    o.po = save(d);
    for (double yards : {60.0, 40.0, 30.0})
        o.r1 << addRoll(o.po, 1, QStringLiteral("Twill"), yards, QStringLiteral("R1"));
    o.r2 = addRoll(o.po, 1, QStringLiteral("Twill"), 50, QStringLiteral("R2"));
    if (receiveR1) {
        d = open(o.po);
        d.rolls.receiverNumber = QStringLiteral("R1");
        receiveRolls(d);
        save(d);
    }
    return o;
}

// What a refused save must leave as it was.
struct Stored {
    QString figures;
    int journal = 0;
    int receipts = 0;
    int version = 0;
    QString rolls;

    static Stored read(qint64 po)
    {
        Stored s;
        s.figures = value(QStringLiteral("SELECT SUM(Quantity) + 1000 * SUM(OnOrder) FROM ItemLocation"));
        s.journal = count(QStringLiteral("SELECT COUNT(*) FROM Adjustments"));
        s.receipts = count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory"));
        s.version = count(QStringLiteral("SELECT RowVersion FROM PurchaseOrder WHERE PO = ?"), {po});
        s.rolls = value(QStringLiteral("SELECT SUM(ID * (1 + Received) * (CASE WHEN Location = 'Main' THEN 1 ELSE 7 END)) "
                                       "FROM RollSN"));
        return s;
    }
    bool operator==(const Stored&) const = default;
};

frmPurchaseOrderEntry* openOrder(qint64 po)
{
    auto* f = forms::open<frmPurchaseOrderEntry>();
    if (f)
        f->OpenPurchaseOrder(po);
    return f;
}

} // namespace

// "Void PO" takes the order's received yards off on hand: refused while rolls of a roll item are received on
// the order, naming their receivers; an order whose rolls were taken back, or whose receipts are of items
// kept without rolls, is voided.
void RollsFollowOrderTest::voidWithRolls_data()
{
    QTest::addColumn<QString>("before"); // what happened to the order first
    QTest::addColumn<QString>("refusal"); // the receivers named; empty: voided
    QTest::newRow("rolls received") << "R1" << "R1";
    QTest::newRow("two receivers received") << "R1 R2" << "R1 and R2";
    QTest::newRow("a received roll shipped since") << "R1 shipped" << "R1";
    QTest::newRow("a received roll deleted since") << "R1 deleted" << "R1";
    QTest::newRow("rolls taken back") << "R1 taken back" << "";
    QTest::newRow("only yards kept without rolls received") << "Canvas" << "";
}

void RollsFollowOrderTest::voidWithRolls()
{
    QFETCH(QString, before);
    QFETCH(QString, refusal);
    const RollOrder o = rollOrder(before.startsWith(QLatin1String("R1")));
    PurchaseOrderDraft d;
    if (before.contains(QLatin1String("R2"))) {
        d = open(o.po);
        d.rolls.receiverNumber = QStringLiteral("R2");
        QVERIFY(receiveRolls(d));
        QVERIFY(save(d));
    }
    if (before.endsWith(QLatin1String("shipped")))
        changeRoll(o.r1[1], QStringLiteral("Shipped"), 1);
    if (before.endsWith(QLatin1String("deleted")))
        changeRoll(o.r1[1], QStringLiteral("Deleted"), 1);
    if (before.endsWith(QLatin1String("taken back"))) {
        d = open(o.po);
        d.rolls.receiverNumber2 = QStringLiteral("R1");
        QVERIFY(unreceiveRolls(d));
        QVERIFY(save(d));
    }
    if (before == QLatin1String("Canvas")) {
        d = open(o.po);
        typeReceived(d, 1, QStringLiteral("40"));
        QVERIFY(save(d));
        QCOMPARE(figures(QStringLiteral("Canvas"), kMain).quantity, 40.0);
    }
    VERIFY_STOCK_FOLLOWS_ROLLS();

    d = open(o.po);
    const Stored stored = Stored::read(o.po);
    QCOMPARE(voidPurchaseOrder(d), VoidStep::Save);
    const SaveResult r = savePurchaseOrder(d);
    if (!refusal.isEmpty()) {
        QCOMPARE(r.outcome.text, kVoidReceivedRolls.arg(QString::number(o.po), refusal));
        QCOMPARE(r.outcome.title, kVoidRefusedTitle);
        QVERIFY(Stored::read(o.po) == stored);
        QCOMPARE(value(QStringLiteral("SELECT Status FROM PurchaseOrder WHERE PO = ?"), {o.po}), kOpen);
    } else {
        QVERIFY2(r.outcome.ok, qPrintable(r.outcome.text));
        QCOMPARE(value(QStringLiteral("SELECT Status FROM PurchaseOrder WHERE PO = ?"), {o.po}), kVoid);
        QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 0.0);
        QCOMPARE(figures(QStringLiteral("Twill"), kMain).onOrder, 0.0);
        QCOMPARE(figures(QStringLiteral("Canvas"), kMain).quantity, 0.0);
    }
    VERIFY_STOCK_FOLLOWS_ROLLS();
}

// Another ship-to location carries the order's on hand and on order there: refused while rolls are received on
// the order (when chosen, and by the save), the location staying as stored; rolls not yet received go along,
// those received in the same save included.
void RollsFollowOrderTest::locationChangeWithRolls_data()
{
    QTest::addColumn<bool>("received");  // R1 received before the change
    QTest::addColumn<bool>("receiveNow"); // R1 received in the save that changes the location
    QTest::newRow("rolls received") << true << false;
    QTest::newRow("rolls labelled, none received") << false << false;
    QTest::newRow("rolls received by the save that moves the order") << false << true;
}

void RollsFollowOrderTest::locationChangeWithRolls()
{
    QFETCH(bool, received);
    QFETCH(bool, receiveNow);
    const RollOrder o = rollOrder(received);
    PurchaseOrderDraft d = open(o.po);
    const Stored stored = Stored::read(o.po);
    if (received) {
        QVERIFY(!chooseLocation(d, kNorth));
        const QString text = kLocationReceivedRolls.arg(QString::number(o.po), kMain, QStringLiteral("R1"));
        QCOMPARE(prompter_->texts(), QStringList{text});
        QCOMPARE(prompter_->lastTitle(), kLocationRefusedTitle);
        QCOMPARE(d.header.location, kMain);
        QCOMPARE(d.header.city, QStringLiteral("Charlotte"));
        // The save refuses it too, when the window holds it all the same.
        d.header.location = kNorth;
        const SaveResult r = savePurchaseOrder(d);
        QCOMPARE(r.outcome.text, text);
        QCOMPARE(r.outcome.field, QStringLiteral("cmbLocation"));
        QVERIFY(Stored::read(o.po) == stored);
        QCOMPARE(value(QStringLiteral("SELECT ShipToLocation FROM PurchaseOrder WHERE PO = ?"), {o.po}), kMain);
        QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 130.0);
        VERIFY_STOCK_FOLLOWS_ROLLS();
        return;
    }
    prompter_->answer({true});
    QVERIFY(chooseLocation(d, kNorth));
    if (receiveNow) {
        d.rolls.receiverNumber = QStringLiteral("R1");
        QVERIFY(receiveRolls(d));
    }
    const SaveResult r = savePurchaseOrder(d);
    QVERIFY2(r.outcome.ok, qPrintable(r.outcome.text));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE POID = ? AND Location = ?"), {o.po, kNorth}), 4);
    const double onHand = receiveNow ? 130.0 : 0.0;
    QCOMPARE(figures(QStringLiteral("Twill"), kNorth).quantity, onHand);
    QCOMPARE(figures(QStringLiteral("Twill"), kNorth).onOrder, 300.0 - onHand);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).onOrder, 0.0);
    VERIFY_STOCK_FOLLOWS_ROLLS();

    // The rolls are received where the order now ships to.
    d = open(o.po);
    d.rolls.receiverNumber = QStringLiteral("R2");
    QVERIFY(receiveRolls(d));
    QVERIFY(save(d));
    QCOMPARE(figures(QStringLiteral("Twill"), kNorth).quantity, onHand + 50.0);
    VERIFY_STOCK_FOLLOWS_ROLLS();
}

void RollsFollowOrderTest::receivedYardsNoRollHolds_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("void") << QStringLiteral("void");
    QTest::newRow("void, then re-open") << QStringLiteral("re-open");
    QTest::newRow("another location") << QStringLiteral("location");
}

// A received roll measured again on the shelf, then taken back: its line keeps the 5 yards it lost, which no
// roll holds and which are on hand nowhere. A void, a re-open or another location moves its on order only:
// on hand stays where the rolls put it.
void RollsFollowOrderTest::receivedYardsNoRollHolds()
{
    QFETCH(QString, action);
    const RollOrder o = rollOrder(true);
    changeRoll(o.r1[0], QStringLiteral("Yards"), 55);
    PurchaseOrderDraft d = open(o.po);
    d.rolls.receiverNumber2 = QStringLiteral("R1");
    QVERIFY(unreceiveRolls(d));
    QVERIFY(save(d));
    QCOMPARE(value(QStringLiteral("SELECT Received FROM PurchaseOrderItems WHERE PO = ? AND ItemNumber = 1"), {o.po})
                 .toDouble(),
             5.0);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 0.0);
    VERIFY_STOCK_FOLLOWS_ROLLS();

    d = open(o.po);
    if (action == QLatin1String("location")) {
        prompter_->answer({true});
        QVERIFY(chooseLocation(d, kNorth));
    } else {
        QCOMPARE(voidPurchaseOrder(d), VoidStep::Save);
    }
    QVERIFY(save(d));
    if (action == QLatin1String("re-open")) {
        d = open(o.po);
        prompter_->answer({true});
        QVERIFY(reopenPurchaseOrder(d));
        QVERIFY(save(d));
    }
    for (const QString& at : {kMain, kNorth})
        QCOMPARE(figures(QStringLiteral("Twill"), at).quantity, 0.0);
    QCOMPARE(figures(QStringLiteral("Twill"), action == QLatin1String("location") ? kNorth : kMain).onOrder,
             action == QLatin1String("void") ? 0.0 : 295.0);
    VERIFY_STOCK_FOLLOWS_ROLLS();
}

// "UNRECEIVE Rolls" takes back only the rolls still on hand where the order received them under their line's
// item: one shipped, deleted or moved to another location or item since is left out and named, and stays
// received.
void RollsFollowOrderTest::unreceiveLeavesOutRollsGone_data()
{
    QTest::addColumn<QString>("change"); // the column of the 40-yard roll changed since it was received
    QTest::addColumn<QVariant>("changedTo"); // its value; the item Sateen for ItemID
    QTest::newRow("none") << QString() << QVariant();
    QTest::newRow("shipped") << QStringLiteral("Shipped") << QVariant(1);
    QTest::newRow("deleted") << QStringLiteral("Deleted") << QVariant(1);
    QTest::newRow("moved to another location") << QStringLiteral("Location") << QVariant(kNorth);
    QTest::newRow("given another item") << QStringLiteral("ItemID") << QVariant();
}

void RollsFollowOrderTest::unreceiveLeavesOutRollsGone()
{
    QFETCH(QString, change);
    QFETCH(QVariant, changedTo);
    const int sateen = addItem(QStringLiteral("Sateen"), kVendor, false);
    const RollOrder o = rollOrder(true);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 130.0);
    const qint64 gone = o.r1[1];
    if (!change.isEmpty())
        changeRoll(gone, change, change == QLatin1String("ItemID") ? QVariant(sateen) : changedTo);
    VERIFY_STOCK_FOLLOWS_ROLLS();

    PurchaseOrderDraft d = open(o.po);
    d.rolls.receiverNumber2 = QStringLiteral("R1");
    QVERIFY(unreceiveRolls(d));
    if (change.isEmpty()) {
        QVERIFY(prompter_->messages.isEmpty());
        QCOMPARE(d.lines[0][Col::Received], QStringLiteral("0"));
    } else {
        QCOMPARE(prompter_->texts(), QStringList{kRollsLeftOut.arg(QString::number(gone), QStringLiteral("R1"), kMain)});
        QCOMPARE(prompter_->lastTitle(), kRollsLeftOutTitle);
        QCOMPARE(d.lines[0][Col::Received], QStringLiteral("40"));
    }
    QVERIFY(save(d));
    QCOMPARE(value(QStringLiteral("SELECT Received FROM RollSN WHERE ID = ?"), {gone}), change.isEmpty() ? "0" : "1");
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE POID = ? AND Received <> 0"), {o.po}),
             change.isEmpty() ? 0 : 1);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 0.0);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).onOrder, change.isEmpty() ? 300.0 : 260.0);
    VERIFY_STOCK_FOLLOWS_ROLLS();
}

// Through the window: "Void PO" on an order with received rolls is refused, the window keeps the order as the
// user had it, nothing is written; taken back with "UNRECEIVE Rolls" and saved, the order is voided.
void RollsFollowOrderTest::formVoidAndUnreceive()
{
    PdfPrinter printer;
    const RollOrder o = rollOrder(true);
    changeRoll(o.r1[2], QStringLiteral("Shipped"), 1);
    auto* f = openOrder(o.po);
    QVERIFY(f);
    auto* grid = child<Grid>(f, "vsfgItems");
    drive::type(f, "txtMemo", QStringLiteral("call first"));
    const Stored stored = Stored::read(o.po);
    prompter_->answer({true});
    click(f, "btnVoidOrder");
    QCOMPARE(prompter_->lastText(), kVoidReceivedRolls.arg(QString::number(o.po), QStringLiteral("R1")));
    QCOMPARE(prompter_->lastTitle(), kVoidRefusedTitle);
    QVERIFY(forms::find<frmPurchaseOrderEntry>() == f);
    QVERIFY(Stored::read(o.po) == stored);
    QCOMPARE(f->draft().header.status, kOpen);
    QCOMPARE(child<QLineEdit>(f, "txtMemo")->text(), QStringLiteral("call first"));
    QCOMPARE(grid->text(0, int(Col::Received)), QStringLiteral("130"));
    VERIFY_STOCK_FOLLOWS_ROLLS();

    // The list beside "UNRECEIVE Rolls" is captioned, and the caption names it for a screen reader.
    auto* receivers = child<QComboBox>(f, "cmbReceiverNumber2");
    const QList<QLabel*> labels = f->findChildren<QLabel*>();
    const auto caption = std::find_if(labels.cbegin(), labels.cend(), [&](const QLabel* l) { return l->buddy() == receivers; });
    QVERIFY(caption != labels.cend());
    QCOMPARE((*caption)->text(), QStringLiteral("Receiver Number to Unreceive"));
    QVERIFY((*caption)->isVisibleTo(f));
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(receivers);
    QVERIFY(named);
    QCOMPARE(named->text(QAccessible::Name), QStringLiteral("Receiver Number to Unreceive"));

    // The shipped roll is left out of "UNRECEIVE Rolls"; the other two are taken back.
    prompter_->clear();
    drive::pick(f, "cmbReceiverNumber2", QStringLiteral("R1"));
    click(f, "btnUnReceive");
    QCOMPARE(prompter_->texts(), QStringList{kRollsLeftOut.arg(QString::number(o.r1[2]), QStringLiteral("R1"), kMain)});
    QCOMPARE(grid->text(0, int(Col::Received)), QStringLiteral("30"));
    prompter_->clear();
    click(f, "btnSave");
    QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
    QTRY_VERIFY(!forms::find<frmPurchaseOrderEntry>());
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).quantity, 0.0);
    QCOMPARE(value(QStringLiteral("SELECT Received FROM PurchaseOrderItems WHERE PO = ? AND ItemNumber = 1"), {o.po}),
             QStringLiteral("30"));
    VERIFY_STOCK_FOLLOWS_ROLLS();
}

// Through the window: another location is refused when chosen while rolls are received; chosen before a roll
// was received (here by a count on another workstation), the save refuses it and the window shows the stored
// location again.
void RollsFollowOrderTest::formLocationChange()
{
    const RollOrder o = rollOrder(true);
    auto* f = openOrder(o.po);
    QVERIFY(f);
    auto* location = child<QComboBox>(f, "cmbLocation");
    drive::pick(f, "cmbLocation", kNorth);
    QCOMPARE(prompter_->texts(),
             QStringList{kLocationReceivedRolls.arg(QString::number(o.po), kMain, QStringLiteral("R1"))});
    QCOMPARE(location->currentText(), kMain);
    QCOMPARE(child<QLineEdit>(f, "txtCity")->text(), QStringLiteral("Charlotte"));
    forms::closeAll();

    // An order whose rolls are all waiting: the change is taken, then a roll is received elsewhere meanwhile.
    const RollOrder waiting = rollOrder(false);
    f = openOrder(waiting.po);
    location = child<QComboBox>(f, "cmbLocation");
    prompter_->clear();
    prompter_->answer({true});
    drive::pick(f, "cmbLocation", kNorth);
    QCOMPARE(location->currentText(), kNorth);
    db::execute(QStringLiteral("UPDATE RollSN SET Received = 1, RowVersion = RowVersion + 1 WHERE ID = ?"), {waiting.r2});
    db::execute(QStringLiteral("UPDATE ItemLocation SET Quantity = Quantity + 50 WHERE Item = ? AND Location = ?"),
                {itemId(QStringLiteral("Twill")), kMain});
    const Stored stored = Stored::read(waiting.po);
    click(f, "btnSave");
    QCOMPARE(prompter_->lastText(), kLocationReceivedRolls.arg(QString::number(waiting.po), kMain, QStringLiteral("R2")));
    QVERIFY(forms::find<frmPurchaseOrderEntry>() == f);
    QCOMPARE(location->currentText(), kMain);
    QCOMPARE(f->draft().header.location, kMain);
    QVERIFY(Stored::read(waiting.po) == stored);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RollSN WHERE Location = ?"), {kNorth}), 0);
}

// Roll labels printed from the window name the stored order's location, not a location chosen in the window
// and not saved.
void RollsFollowOrderTest::rollLabelsTakeTheStoredLocation()
{
    QTemporaryDir dir;
    gLabelPrinterName = QStringLiteral("file:") + dir.filePath(QStringLiteral("labels.zpl"));
    ConnectRollLabelsToPurchaseOrders();
    const RollOrder o = rollOrder(false);
    auto* f = openOrder(o.po);
    QVERIFY(f);
    prompter_->answer({true});
    drive::pick(f, "cmbLocation", kNorth);
    QCOMPARE(f->draft().header.location, kNorth);
    click(f, "btnPrintRollLabels");
    auto* labels = forms::find<frmPrintRollLabelFromPO>();
    QVERIFY(labels);
    drive::type(labels, "txtReceiverNumber", QStringLiteral("R3"));
    drive::type(labels, "txtQtyThisBox", QStringLiteral("25"));
    click(labels, "btnPrint");
    QCOMPARE(value(QStringLiteral("SELECT Location FROM RollSN WHERE ReceiverNumber = 'R3'")), kMain);
    forms::close(labels);
    frmPurchaseOrderEntry::setRollLabelOpener({});
    VERIFY_STOCK_FOLLOWS_ROLLS();
}
