// What saves do to the reserved stock and its journal, scenario by scenario; after each the figures equal
// what the inventory rebuild computes from the stored lines. Then the header and lines as stored, the
// refusals, a failed save, and two workstations saving orders for one item at once.

#include "Db.h"
#include "Helpers.h"
#include "InventoryRebuild.h"
#include "MainMod.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderSave.h"
#include "OrderText.h"
#include "OrdersFixture.h"
#include "OrdersTests.h"
#include "Permissions.h"
#include "Rows.h"
#include "TestDb.h"

#include <QtTest>

#include <stdexcept>

using namespace orders;
using namespace ordfix;

// Every prompt without a queued answer is answered Yes, so removal confirmations and reopen
// questions in the scenarios go through unless a test queues No.
void ReservationTest::init()
{
    PromptedTest::init();
    prompter_->defaultAnswer = true;
}

void ReservationTest::cleanup()
{
    PromptedTest::cleanup();
    // The throwing hook set in failedSaveLeavesEverything is removed here too, so a failed check
    // there cannot leave it active for later tests.
    detail::setAfterLinesHook(nullptr);
}

namespace {

// The order every scenario starts from: Canvas 10 and Twill 5 at Main, saved as new.
qint64 startingOrder()
{
    // The addLine results are not checked; scenarios() confirms the start through the two Entry
    // journal rows instead.
    OrderDraft d = freshOrder();
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"));
    addLine(d, QStringLiteral("Twill"), QStringLiteral("5"));
    return save(d);
}

// A void order as voiding leaves it: status "Void", its reservation released.
void voidOrder(qint64 id)
{
    db::execute(QStringLiteral("UPDATE Orders SET Status = 'Void' WHERE ID = ?"), {id});
    // The reservation is released by the rebuild, not by a save, which is why the voidSaved row
    // expects no journal rows.
    RecomputeInventoryNumbers();
}

} // namespace

// Expected reservations are per item and location after the scenario; journal rows read item,
// location, signed change and kind. Edits write only the difference: lowering Canvas from 10 to 4
// writes -6. A move releases each line at Main and reserves it at North. For shippedMeanwhile, the
// other shipment leaves 6 reserved, and raising the stored 10 to 12 writes +2, giving 8.
void ReservationTest::scenarios_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<double>("canvasMain");
    QTest::addColumn<double>("twillMain");
    QTest::addColumn<double>("canvasNorth");
    QTest::addColumn<double>("twillNorth");
    QTest::addColumn<QStringList>("journalAfter"); // rows written after the starting order's two

    QTest::newRow("new order") << "new" << 10.0 << 5.0 << 0.0 << 0.0 << QStringList{};
    QTest::newRow("saved unchanged") << "unchanged" << 10.0 << 5.0 << 0.0 << 0.0 << QStringList{};
    QTest::newRow("quantity lowered") << "lowered" << 4.0 << 5.0 << 0.0 << 0.0 << QStringList{"Canvas Main -6 Edit"};
    // 10.0 is the same number as the stored 10, so nothing is journaled.
    QTest::newRow("same value, new text") << "sameValue" << 10.0 << 5.0 << 0.0 << 0.0 << QStringList{};
    // The typed 12.50 is journaled as 12.5.
    QTest::newRow("line added") << "added" << 10.0 << 5.0 << 0.0 << 0.0 << QStringList{"Denim Main 12.5 Edit"};
    QTest::newRow("line removed") << "removed" << 0.0 << 5.0 << 0.0 << 0.0 << QStringList{"Canvas Main -10 Edit"};
    QTest::newRow("changed, then removed: the stored quantity is released")
        << "changedRemoved" << 0.0 << 5.0 << 0.0 << 0.0 << QStringList{"Canvas Main -10 Edit"};
    QTest::newRow("location changed")
        << "moved" << 0.0 << 0.0 << 10.0 << 5.0
        << QStringList{"Canvas Main -10 Edit", "Canvas North 10 Edit", "Twill Main -5 Edit", "Twill North 5 Edit"};
    QTest::newRow("void saved stays void") << "voidSaved" << 0.0 << 0.0 << 0.0 << 0.0 << QStringList{};
    // The void release wrote no journal rows, so reopening reserves both lines once, and the
    // second save of the unchanged order adds nothing.
    QTest::newRow("reopened void reserves once")
        << "reopenedVoid" << 10.0 << 5.0 << 0.0 << 0.0 << QStringList{"Canvas Main 10 Edit", "Twill Main 5 Edit"};
    // After the void nothing is held at Main, so removing Canvas and moving to North releases
    // nothing and reserves only Twill's 5 there.
    QTest::newRow("reopened void, line removed and moved")
        << "reopenedVoidMoved" << 0.0 << 0.0 << 0.0 << 5.0 << QStringList{"Twill North 5 Edit"};
    // A copy reserves its lines as a new order, with Entry rows, while the source keeps its own,
    // doubling Main to 20 and 10.
    QTest::newRow("copy")
        << "copy" << 20.0 << 10.0 << 0.0 << 0.0 << QStringList{"Canvas Main 10 Entry", "Twill Main 5 Entry"};
    QTest::newRow("copy saved elsewhere releases nothing of the source")
        << "copyMoved" << 10.0 << 5.0 << 10.0 << 5.0 << QStringList{"Canvas North 10 Entry", "Twill North 5 Entry"};
    QTest::newRow("shipped on another workstation meanwhile")
        << "shippedMeanwhile" << 8.0 << 5.0 << 0.0 << 0.0 << QStringList{"Canvas Main 2 Edit"};
}

void ReservationTest::scenarios()
{
    QFETCH(QString, scenario);
    QFETCH(double, canvasMain);
    QFETCH(double, twillMain);
    QFETCH(double, canvasNorth);
    QFETCH(double, twillNorth);
    QFETCH(QStringList, journalAfter);

    const qint64 id = startingOrder();
    QCOMPARE(journal(), (QStringList{"Canvas Main 10 Entry", "Twill Main 5 Entry"}));
    // The check passes if no Twill stock row exists at Main; if one exists it must hold the 5
    // reserved.
    QVERIFY(!stockRowExists(QStringLiteral("Twill"), kMain) || spokenFor(QStringLiteral("Twill"), kMain) == 5);
    // The first journal row's note names the new order's ID.
    const QString note = value(QStringLiteral("SELECT Notes FROM Adjustments ORDER BY ID"));
    QCOMPARE(note, kNoteEntry.arg(id));

    // other stays 0 unless a copy is saved, when it takes the copy's ID.
    qint64 other = 0;
    if (scenario == QLatin1String("unchanged")) {
        save(open(id));
    } else if (scenario == QLatin1String("lowered")) {
        OrderDraft d = open(id);
        QVERIFY(changeQty(d, 0, QStringLiteral("4")));
        save(d);
    } else if (scenario == QLatin1String("sameValue")) {
        OrderDraft d = open(id);
        QVERIFY(changeQty(d, 0, QStringLiteral("10.0")));
        save(d);
    } else if (scenario == QLatin1String("added")) {
        OrderDraft d = open(id);
        QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("12.50")));
        save(d);
        QVERIFY(stockRowExists(QStringLiteral("Denim"), kMain));
    } else if (scenario == QLatin1String("removed") || scenario == QLatin1String("changedRemoved")) {
        OrderDraft d = open(id);
        if (scenario == QLatin1String("changedRemoved"))
            QVERIFY(changeQty(d, 0, QStringLiteral("4")));
        selectLine(d, 0);
        QVERIFY(removeLine(d, 0));
        save(d);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM OrderItems WHERE OrderID = ?"), {id}), 1);
    } else if (scenario == QLatin1String("moved")) {
        OrderDraft d = open(id);
        d.header.location = kNorth;
        save(d);
    } else if (scenario == QLatin1String("voidSaved")) {
        voidOrder(id);
        OrderDraft d = open(id);
        prompter_->answer({false});
        QVERIFY(changeQty(d, 0, QStringLiteral("7")) == false); // a line change asks to reopen: declined
        // With the change declined, the save neither reopens the order nor reserves anything.
        save(d);
        QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {id}), kVoid);
    } else if (scenario == QLatin1String("reopenedVoid")) {
        voidOrder(id);
        OrderDraft d = open(id);
        QVERIFY(reopenOrder(d));
        // The first save after reopening reserves both lines again.
        save(d);
        QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {id}), kOpen);
        // Saved again as it stands: nothing more is reserved.
        save(open(id));
    } else if (scenario == QLatin1String("reopenedVoidMoved")) {
        voidOrder(id);
        OrderDraft d = open(id);
        QVERIFY(reopenOrder(d));
        selectLine(d, 0);
        QVERIFY(removeLine(d, 0));
        d.header.location = kNorth;
        save(d);
    } else if (scenario == QLatin1String("copy") || scenario == QLatin1String("copyMoved")) {
        // The source gets a down payment so the copy can be shown not to carry it over.
        db::execute(QStringLiteral("INSERT INTO SODownPayment (OrderID, Amount, PaymentMethod, CheckNo) "
                                   "VALUES (?, 50, 'Check', '101')"),
                    {id});
        // openOrder with true yields a new draft with no down payment ID, no payment and no loaded
        // lines, so its save journals every line as Entry.
        OrderDraft c = openOrder(id, true);
        QVERIFY(c.isNew());
        QVERIFY(c.header.downPaymentId.isEmpty());
        QVERIFY(c.header.payment.isEmpty());
        QVERIFY(c.loaded.empty());
        if (scenario == QLatin1String("copyMoved"))
            c.header.location = kNorth;
        other = save(c);
        // The source's down payment is left as it was, and none is written for the copy.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SODownPayment WHERE OrderID = ?"), {id}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SODownPayment WHERE OrderID = ?"), {other}), 0);
        // The latest journal note names the copy's ID, not the source's.
        QCOMPARE(value(QStringLiteral("SELECT Notes FROM Adjustments ORDER BY ID DESC")), kNoteEntry.arg(other));
    } else if (scenario == QLatin1String("shippedMeanwhile")) {
        OrderDraft d = open(id);
        // Another workstation ships 4 yards of Canvas while this one has the order open.
        db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Qty, Item, ItemName) "
                                   "VALUES (1, ?, 1, 4, ?, 'Canvas')"),
                    {id, itemId(QStringLiteral("Canvas"))});
        db::execute(QStringLiteral("INSERT INTO ShipmentItemsDetail (ShipmentID, OrderID, OrderLineItem, Rolls, YardsPerRoll) "
                                   "VALUES (1, ?, 1, 1, 4)"),
                    {id});
        // Shipped and SpokenFor are changed straight in the tables, while draft d still holds the
        // values read before the shipment.
        db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = 4 WHERE OrderID = ? AND ItemNumber = 1"), {id});
        db::execute(QStringLiteral("UPDATE ItemLocation SET SpokenFor = SpokenFor - 4 WHERE Item = ? AND Location = ?"),
                    {itemId(QStringLiteral("Canvas")), kMain});
        // The draft raises Canvas from its stored 10 to 12; only the +2 difference is applied on
        // top of the 6 left reserved.
        QVERIFY(changeQty(d, 0, QStringLiteral("12")));
        save(d);
        // The save keeps the Shipped 4 written meanwhile instead of the draft's earlier value.
        QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ? AND ItemNumber = 1"), {id}).toDouble(),
                 4.0);
    }

    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), canvasMain);
    QCOMPARE(spokenFor(QStringLiteral("Twill"), kMain), twillMain);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kNorth), canvasNorth);
    QCOMPARE(spokenFor(QStringLiteral("Twill"), kNorth), twillNorth);
    QStringList expected{"Canvas Main 10 Entry", "Twill Main 5 Entry"};
    expected << journalAfter;
    QCOMPARE(journal(), expected);
    QVERIFY(agreesWithRebuild());
}

void ReservationTest::headerLinesAndDownPayment()
{
    OrderDraft d = freshOrder();
    OrderHeader& h = d.header;
    h.orderNumber = QStringLiteral("PO-77");
    h.terms = QStringLiteral("Net 30");
    h.shipTo = QStringLiteral("Harbor Plant");
    h.memo = QStringLiteral("Dock 3");
    // A ship-from address without a name is dropped: the stored column reads back empty.
    h.shipFromAddress = QStringLiteral("left without a name");
    h.freight = QStringLiteral("20");
    h.discountPercent = QStringLiteral("10");
    h.taxPercent = QStringLiteral("5");
    // The payment text with currency sign and comma is stored as a down payment of 1000, not yet
    // moved to a payment.
    h.payment = QStringLiteral("$1,000.00");
    h.paymentType = QStringLiteral("Check");
    h.checkNumber = QStringLiteral("1234");
    // Quantity 3.333 at price 3.335 gives the subtotal 11.115555 used below; Canvas's cost of 6 is
    // stored with the line.
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("3.333"), QStringLiteral("3.335")));
    const qint64 id = save(d);

    QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {id}), kOpen);
    QCOMPARE(value(QStringLiteral("SELECT EnteredBy FROM Orders WHERE ID = ?"), {id}), QStringLiteral("ann"));
    QCOMPARE(value(QStringLiteral("SELECT ShipDate FROM Orders WHERE ID = ?"), {id}), QString());
    QCOMPARE(value(QStringLiteral("SELECT ShipFromAddress FROM Orders WHERE ID = ?"), {id}), QString());
    QCOMPARE(value(QStringLiteral("SELECT Flagged FROM Orders WHERE ID = ?"), {id}).toInt(), 0);
    // Subtotal 11.115555 and total (11.115555 + 20 - 1.1115555) x 1.05 stored with 2 decimals.
    QCOMPARE(value(QStringLiteral("SELECT SubTotal FROM Orders WHERE ID = ?"), {id}).toDouble(), 11.12);
    QCOMPARE(value(QStringLiteral("SELECT Total FROM Orders WHERE ID = ?"), {id}).toDouble(), 31.50);
    // The quantity is stored with its three decimals, unlike the two-decimal totals.
    QCOMPARE(value(QStringLiteral("SELECT Quantity FROM OrderItems WHERE OrderID = ?"), {id}).toDouble(), 3.333);
    QCOMPARE(value(QStringLiteral("SELECT CostEach FROM OrderItems WHERE OrderID = ?"), {id}).toDouble(), 6.0);
    QCOMPARE(value(QStringLiteral("SELECT Amount FROM SODownPayment WHERE OrderID = ?"), {id}).toDouble(), 1000.0);
    QCOMPARE(value(QStringLiteral("SELECT MovedToPayment FROM SODownPayment WHERE OrderID = ?"), {id}).toInt(), 0);

    // Opened again: emptied boxes keep the stored values, memos are emptied, the down payment is edited.
    OrderDraft o = open(id);
    // The reopened draft knows its down payment row and its one stored line.
    QCOMPARE(o.header.downPaymentId.isEmpty(), false);
    QCOMPARE(o.loaded.size(), size_t(1));
    o.header.orderNumber.clear();
    o.header.shipTo.clear();
    o.header.memo.clear();
    o.header.misc.clear();
    o.header.payment.clear();
    save(o);
    QCOMPARE(value(QStringLiteral("SELECT OrderNumber FROM Orders WHERE ID = ?"), {id}), QStringLiteral("PO-77"));
    QCOMPARE(value(QStringLiteral("SELECT ShipTo FROM Orders WHERE ID = ?"), {id}), QStringLiteral("Harbor Plant"));
    QCOMPARE(value(QStringLiteral("SELECT Memo FROM Orders WHERE ID = ?"), {id}), QString());
    // An emptied Miscellaneous box is stored as 0 rather than keeping the stored value.
    QCOMPARE(value(QStringLiteral("SELECT Miscellaneous FROM Orders WHERE ID = ?"), {id}).toDouble(), 0.0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SODownPayment WHERE OrderID = ?"), {id}), 1);
    // Emptying the payment keeps the down payment row but sets its amount to 0.
    QCOMPARE(value(QStringLiteral("SELECT Amount FROM SODownPayment WHERE OrderID = ?"), {id}).toDouble(), 0.0);

    // A payment of 0 on an order without a down payment writes none; an order whose row was deleted on
    // another workstation is not saved again under its ID.
    OrderDraft n = freshOrder();
    QVERIFY(addLine(n, QStringLiteral("Twill"), QStringLiteral("1")));
    n.header.payment = QStringLiteral("0");
    const qint64 second = save(n);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SODownPayment WHERE OrderID = ?"), {second}), 0);
    OrderDraft gone = open(second);
    db::execute(QStringLiteral("DELETE FROM Orders WHERE ID = ?"), {second});
    // The failure carries kOrderGone with the order's ID.
    const SaveResult r = saveOrder(gone);
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, kOrderGone.arg(second));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders WHERE ID = ?"), {second}), 0);
}

// Each row takes one required piece from a draft that is otherwise saveable; permission is refused
// with its own text and title, the rest with kRequired or kDirectRequired.
void ReservationTest::refusals_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("permission") << "permission" << refusal::kSave << refusal::kTitle;
    QTest::newRow("customer") << "customer" << kRequired << kRequiredTitle;
    QTest::newRow("add new customer") << "addNew" << kRequired << kRequiredTitle;
    QTest::newRow("freight terms") << "freightTerms" << kRequired << kRequiredTitle;
    QTest::newRow("location") << "location" << kRequired << kRequiredTitle;
    QTest::newRow("lines") << "lines" << kRequired << kRequiredTitle;
    QTest::newRow("freight") << "freight" << kRequired << kRequiredTitle;
    QTest::newRow("direct sale without payment type") << "directSale" << kDirectRequired << kRequiredTitle;
}

void ReservationTest::refusals()
{
    QFETCH(QString, missing);
    QFETCH(QString, text);
    QFETCH(QString, title);
    OrderDraft d = freshOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("1")));
    // A clerk login with role User is refused the save.
    if (missing == QLatin1String("permission"))
        testdb::loginAs(QStringLiteral("clerk"), QStringLiteral("User"));
    else if (missing == QLatin1String("customer"))
        d.header.customer.clear();
    else if (missing == QLatin1String("addNew"))
        d.header.customer = kAddNewCustomer;
    else if (missing == QLatin1String("freightTerms"))
        d.header.freightTerms.clear();
    else if (missing == QLatin1String("location"))
        d.header.location.clear();
    else if (missing == QLatin1String("lines"))
        d.lines.clear();
    else if (missing == QLatin1String("freight"))
        d.header.freight.clear();
    else if (missing == QLatin1String("directSale")) {
        // A direct sale with a payment but no payment type needs kDirectRequired.
        d.header.directSale = true;
        d.header.payment = QStringLiteral("10");
    }
    const SaveResult r = saveOrder(d);
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, text);
    QCOMPARE(r.outcome.title, title);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), 0);
    // "Save and Ship" of a direct sale is refused before anything else.
    d.header.directSale = true;
    QCOMPARE(saveOrder(d, true).outcome.text, kNoShipDirect);
}

void ReservationTest::failedSaveLeavesEverything_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("new order") << false;
    QTest::newRow("edited order") << true;
}

void ReservationTest::failedSaveLeavesEverything()
{
    QFETCH(bool, edit);
    OrderDraft d = freshOrder();
    // The edit case raises Canvas to 25, removes Twill, changes the memo and later gets a payment
    // of 40, so a rolled-back save has to undo lines, header, down payment and stock together.
    if (edit) {
        d = open(startingOrder());
        QVERIFY(changeQty(d, 0, QStringLiteral("25")));
        selectLine(d, 1);
        QVERIFY(removeLine(d, 1));
        d.header.memo = QStringLiteral("changed");
    } else {
        QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    }
    d.header.payment = QStringLiteral("40");
    // The snapshot covers order and line counts, the memo, the quantity total, down payments, the
    // whole journal and Canvas's reservation at Main.
    const auto snapshot = [] {
        return QStringList{value(QStringLiteral("SELECT COUNT(*) FROM Orders")),
                           value(QStringLiteral("SELECT Memo FROM Orders")),
                           value(QStringLiteral("SELECT COUNT(*) FROM OrderItems")),
                           value(QStringLiteral("SELECT SUM(Quantity) FROM OrderItems")),
                           value(QStringLiteral("SELECT COUNT(*) FROM SODownPayment"))}
               + journal() + QStringList{numberText(spokenFor(QStringLiteral("Canvas"), kMain))};
    };
    const QStringList before = snapshot();
    // The hook throws a DbError from inside the save; saveOrder lets it through, and the snapshot
    // must be unchanged, so every write made before the throw is undone.
    detail::setAfterLinesHook([] { throw db::DbError(QStringLiteral("the disk is full")); });
    QVERIFY_THROWS_EXCEPTION(db::DbError, saveOrder(d));
    QCOMPARE(snapshot(), before);
    // Once the fault is gone the same draft saves, and moves the stock once.
    detail::setAfterLinesHook(nullptr);
    QVERIFY(saveOrder(d).outcome.ok);
    // 25 in the edit case is the stored 10 raised by 15 once; had the failed attempt kept its +15,
    // the retry would reach 40.
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), edit ? 25.0 : 10.0);
    QVERIFY(agreesWithRebuild());
}
