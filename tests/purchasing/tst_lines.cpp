// The lines on screen (insert, update, kits, remove, ETAs, totals), the pick lists, opening and copying a
// stored order, and receiving rolls and typed quantities.

#include "Db.h"
#include "Helpers.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderOpen.h"
#include "PurchaseOrderSave.h"
#include "PurchaseOrderText.h"
#include "PurchasingFixture.h"
#include "PurchasingTests.h"
#include "Receiving.h"
#include "TestDb.h"
#include "Values.h"

#include <QtTest>

using namespace purchasing;
using namespace fixture;

namespace {

// Collects column c of every line in order, so a whole column can be compared in one check.
QStringList numbers(const PurchaseOrderDraft& d, Col c)
{
    QStringList out;
    for (const PoLine& l : d.lines)
        out << l[c];
    return out;
}

} // namespace

void LinesTest::insertAndUpdate_data()
{
    QTest::addColumn<QString>("item");  // item chosen for the update
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("raise") << "Canvas" << "100" << "" << "";
    QTest::newRow("down to received") << "Canvas" << "30" << "" << "";
    QTest::newRow("only the note") << "Canvas" << "40" << "new note" << "";
    QTest::newRow("below received") << "Canvas" << "20" << "" << kQtyBelowReceived;
    QTest::newRow("other item") << "Denim" << "40" << "" << kCannotChangeItem;
    QTest::newRow("quantity not a number") << "Canvas" << "ten" << "" << kNotEnoughInfo;
}

void LinesTest::insertAndUpdate()
{
    QFETCH(QString, item);
    QFETCH(QString, qty);
    QFETCH(QString, note);
    QFETCH(QString, message);
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("40")));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("5")));
    QCOMPARE(numbers(d, Col::Line), QStringList({"1", "2"}));
    QCOMPARE(d.lines[0][Col::PriceEach], QStringLiteral("2"));
    QCOMPARE(d.lines[0][Col::Received], QStringLiteral("0"));
    QCOMPARE(d.header.status, QString()); // adding leaves a new order's status empty
    // The receipt is written straight into the line so the update is checked against 30. The copy
    // is taken after it, so a refused insert must also keep those 30.
    d.lines[0][Col::Received] = QStringLiteral("30");
    const PurchaseOrderDraft before = d;

    selectLine(d, 0);
    QCOMPARE(d.entry.editingLine, QStringLiteral("1"));
    QCOMPARE(d.entry.received, QStringLiteral("30"));
    if (item != d.entry.item) {
        chooseItem(d.entry, item); // clears the figures of the line loaded for change
        // Price 2 keeps the extended-price check below in step with qty times 2.
        d.entry.priceEach = QStringLiteral("2");
    }
    d.entry.qty = qty;
    // Called as the window would after the quantity is typed, before the line is inserted.
    quantityChanged(d.entry);
    d.entry.note = note;
    const bool ok = insertLine(d);
    QCOMPARE(ok, message.isEmpty());
    if (!ok) {
        QCOMPARE(prompter_->lastText(), message);
        QCOMPARE(d.lines[0].toList(), before.lines[0].toList());
        return;
    }
    QCOMPARE(d.header.status, kOpen);
    QCOMPARE(d.lines[0][Col::Qty], qty);
    QCOMPARE(d.lines[0][Col::Received], QStringLiteral("30"));
    QCOMPARE(d.lines[0][Col::Notes], note);
    // The extended price is the quantity times the price of 2; "raise" gives 100 * 2 = 200.
    QCOMPARE(d.lines[0][Col::PriceExt], numberText(qty.toDouble() * 2));
    QCOMPARE(d.entry.editingLine, QString());
    // Total yards add both lines; "raise" gives 100 + 5 = 105.
    QCOMPARE(d.header.totalYards, numberText(qty.toDouble() + 5));
}

void LinesTest::insertOnClosedAndVoid()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    d.header.status = kClosed;
    // Adding to a closed order asks to open it again. The answer No refuses the line and keeps one
    // line; Yes adds it and sets the status to Open.
    prompter_->answer({false});
    QVERIFY(!addLine(d, QStringLiteral("Denim"), QStringLiteral("3")));
    QCOMPARE(prompter_->lastTitle(), kOpenTitle);
    QCOMPARE(d.lines.size(), size_t(1));
    prompter_->answer({true});
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("3")));
    QCOMPARE(d.header.status, kOpen);
    d.header.status = kVoid;
    prompter_->clear();
    // A void order refuses the line without any prompt.
    QVERIFY(!addLine(d, QStringLiteral("Denim"), QStringLiteral("3")));
    QVERIFY(prompter_->messages.isEmpty());
    QCOMPARE(d.lines.size(), size_t(2));
}

// A kit: its active items of the order's vendor, in name order, each the quantity rounded half to even; the
// first takes the due date and note typed; an item without a factory cost is priced 0.
void LinesTest::kitExpansion()
{
    addItem(QStringLiteral("Burlap"), kVendor, true, false, QVariant(), 1);
    addItem(QStringLiteral("Felt"), QStringLiteral("Other Mill"));
    addItem(QStringLiteral("Gauze"), kVendor, true, true);
    db::execute(QStringLiteral("INSERT INTO Kit (KitName, Status) VALUES ('Upholstery Set', 'Active')"));
    for (const char* item : {"Denim", "Felt", "Canvas", "Gauze", "Burlap"})
        db::execute(QStringLiteral("INSERT INTO KitItems (KitName, ItemID) VALUES ('Upholstery Set', ?)"),
                    {itemId(QString::fromLatin1(item))});
    QCOMPARE(kitList(), QStringList({"Upholstery Set"}));

    PurchaseOrderDraft d = newOrder();
    d.entry.kit = QStringLiteral("Upholstery Set");
    d.entry.qty = QStringLiteral("2.5");
    d.entry.dueDate = QStringLiteral("May");
    d.entry.note = QStringLiteral("kit note");
    QVERIFY(insertLine(d));
    // Felt is of another vendor and Gauze is left out, so three lines remain in name order.
    QCOMPARE(numbers(d, Col::Item), QStringList({"Burlap", "Canvas", "Denim"}));
    // 2.5 rounds half to even, to 2.
    QCOMPARE(numbers(d, Col::Qty), QStringList({"2", "2", "2"}));
    QCOMPARE(numbers(d, Col::PriceEach), QStringList({"0", "2.5", "2.5"}));
    QCOMPARE(numbers(d, Col::Notes), QStringList({"kit note", "", ""}));
    QCOMPARE(numbers(d, Col::DueDate), QStringList({"May", "", ""}));
    QCOMPARE(d.entry.kit, QString());
    // Subtotal 2 * 0 + 2 * 2.5 + 2 * 2.5 = 10, Burlap being priced 0.
    QCOMPARE(d.header.subTotal, QStringLiteral("10"));

    d.entry.kit = QStringLiteral("Upholstery Set");
    d.entry.qty = QStringLiteral("3.5");
    QVERIFY(insertLine(d));
    QCOMPARE(d.lines.back()[Col::Qty], QStringLiteral("4"));
    QCOMPARE(d.lines.back()[Col::Line], QStringLiteral("6"));

    // Item and kit both chosen: the item's line only, the kit stays chosen.
    d.entry.kit = QStringLiteral("Upholstery Set");
    // With both an item and a kit chosen, only the item's line is added, seven lines in all.
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("1")));
    QCOMPARE(d.lines.size(), size_t(7));
    QCOMPARE(d.entry.kit, QStringLiteral("Upholstery Set"));
}

// Lines after a removed one move up and take its number; the order remembers which stored line each is, so
// a stored line removed is taken out of the stock as it was opened, whatever was typed into it.
void LinesTest::removeRenumbersAndKeepsIdentity()
{
    PurchaseOrderDraft d = newOrder();
    for (const char* item : {"Canvas", "Denim", "Twill"})
        QVERIFY(addLine(d, QString::fromLatin1(item), QStringLiteral("10")));
    // Saving and reopening makes the three lines stored ones, each tied to its stored line.
    const qint64 po = save(d);
    d = open(po);
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("7")));
    // Removing the line added since opening: the stored ones stay as they are.
    selectLine(d, 3);
    QVERIFY(removeLine(d, 3));
    // The prompt names the line by its number, one above its index.
    QCOMPARE(prompter_->lastText(), QStringLiteral("Are you sure you want to delete line item 4?"));
    // Denim changed in the window, then removed; a new line added after that gets number 3.
    selectLine(d, 1);
    d.entry.qty = QStringLiteral("50");
    // Denim's quantity becomes 50 in the window only; the removal below must still take off the 10
    // stored.
    QVERIFY(insertLine(d));
    selectLine(d, 1);
    QVERIFY(removeLine(d, 1));
    QCOMPARE(numbers(d, Col::Item), QStringList({"Canvas", "Twill"}));
    QCOMPARE(numbers(d, Col::Line), QStringList({"1", "2"}));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("4")));
    // The Denim added after the removal was never stored, so it carries -1. Twill, moved up to
    // index 1, keeps origin 2 from when it was opened.
    QCOMPARE(d.lines[2].origin, -1);
    QCOMPARE(d.lines[1].origin, 2);
    save(d);
    // Denim on order: the stored 10 is taken off and the new 4 added; the typed 50 plays no part.
    QCOMPARE(figures(QStringLiteral("Denim"), kMain).onOrder, 4.0);
    QCOMPARE(figures(QStringLiteral("Twill"), kMain).onOrder, 10.0);
    // Canvas, Twill and the new Denim remain stored; the removal writes no receipt history.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderItems WHERE PO = ?"), {po}), 3);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderReceiptHistory")), 0);
}

void LinesTest::removeRefusals_data()
{
    QTest::addColumn<QString>("receivedLine"); // line given a stored receipt first ("" none)
    QTest::addColumn<bool>("roll");
    QTest::addColumn<int>("removeIndex");
    QTest::addColumn<bool>("removed");
    QTest::newRow("nothing received") << "" << false << 0 << true;
    QTest::newRow("any roll") << "" << true << 2 << false;
    QTest::newRow("line with receipts") << "2" << false << 1 << false;
    QTest::newRow("later line has receipts") << "3" << false << 0 << false;
    QTest::newRow("earlier line has receipts") << "1" << false << 2 << true;
}

// Removal is refused while a roll was labelled for the order, or while the line or a line after it has
// receipts (they would lose their line).
void LinesTest::removeRefusals()
{
    QFETCH(QString, receivedLine);
    QFETCH(bool, roll);
    QFETCH(int, removeIndex);
    QFETCH(bool, removed);
    PurchaseOrderDraft d = newOrder();
    // Items kept without rolls: their receipts are typed.
    for (const char* item : {"Canvas", "Denim", "Canvas"})
        QVERIFY(addLine(d, QString::fromLatin1(item), QStringLiteral("10")));
    const qint64 po = save(d);
    if (!receivedLine.isEmpty()) {
        d = open(po);
        // The line number is turned into an index for typeReceived.
        typeReceived(d, receivedLine.toInt() - 1, QStringLiteral("2"));
        save(d);
    }
    if (roll)
        addRoll(po, 1, QStringLiteral("Canvas"), 5, QStringLiteral("R1"), false, true);
    d = open(po);
    prompter_->clear();
    selectLine(d, removeIndex);
    QCOMPARE(removeLine(d, removeIndex), removed);
    QCOMPARE(d.lines.size(), size_t(removed ? 2 : 3));
    if (!removed) {
        QCOMPARE(prompter_->lastText(), kCannotDelete);
        QCOMPARE(prompter_->lastTitle(), kCannotDeleteTitle);
    }
    // No line selected for change: nothing happens.
    d.entry.editingLine.clear();
    prompter_->clear();
    QVERIFY(!removeLine(d, 0));
    QVERIFY(prompter_->messages.isEmpty());
}

void LinesTest::updateItemEtas()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("5")));
    // An impossible date brings the invalid-date prompt, and no line takes it.
    d.header.eta = QStringLiteral("13/45/2027");
    purchasing::updateItemEtas(d);
    QCOMPARE(prompter_->lastTitle(), kInvalidDate);
    QVERIFY(d.lines[0][Col::Eta] != d.header.eta);
    d.header.eta = QStringLiteral("3/9/2027");
    // A declined confirmation leaves the lines as they were; the next call is expected to copy the
    // date to every line.
    prompter_->answer({false});
    purchasing::updateItemEtas(d);
    QVERIFY(d.lines[0][Col::Eta] != d.header.eta);
    purchasing::updateItemEtas(d);
    QCOMPARE(numbers(d, Col::Eta), QStringList({"3/9/2027", "3/9/2027"}));
}

void LinesTest::choiceLists()
{
    // Old Weave, added with these flags, is expected in no item list.
    addItem(QStringLiteral("Old Weave"), kVendor, true, true);
    db::execute(QStringLiteral("INSERT INTO Vendor (Name) VALUES ('Zed Looms')"));
    // Lists start with the add-new entry for a user with permissions; once walt's permissions are
    // deleted, those entries are gone.
    QCOMPARE(vendorList(), QStringList({kAddNewVendor, kVendor, "Zed Looms"}));
    QCOMPARE(itemList(kVendor), QStringList({kAddNewItem, "Canvas", "Denim", "Twill"}));
    QCOMPARE(itemList(QStringLiteral("Zed Looms")), QStringList({kAddNewItem}));
    QCOMPARE(locationList(), QStringList({kMain, kNorth}));

    const int id = testdb::loginAs(QStringLiteral("walt"), QStringLiteral("User"));
    db::execute(QStringLiteral("DELETE FROM UserPermission WHERE UserID = ?"), {id});
    QCOMPARE(vendorList(), QStringList({kVendor, "Zed Looms"}));
    QCOMPARE(itemList(kVendor), QStringList({"Canvas", "Denim", "Twill"}));

    // Choosing an item loads its figures; while a line is loaded for change it loads nothing.
    LineEntry e;
    chooseItem(e, QStringLiteral("Canvas"));
    QCOMPARE(e.priceEach, QStringLiteral("2.5"));
    QCOMPARE(e.weightEach, QStringLiteral("0.5"));
    QCOMPARE(e.partNo, QStringLiteral("VP-Canvas"));
    QCOMPARE(e.itemId, QString::number(itemId(QStringLiteral("Canvas"))));
    // With a line loaded for change, choosing an item loads no price, and the quantity shows 0.
    e.editingLine = QStringLiteral("1");
    chooseItem(e, QStringLiteral("Denim"));
    QCOMPARE(e.priceEach, QString());
    QCOMPARE(e.qty, QStringLiteral("0"));
}

void LinesTest::openAndCopy()
{
    PurchaseOrderDraft d = newOrder();
    d.header.trackNumber = QStringLiteral("T1");
    d.header.memo = QStringLiteral("memo");
    d.header.freight = QStringLiteral("5");
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    QVERIFY(addLine(d, QStringLiteral("Twill"), QStringLiteral("100")));
    const qint64 po = save(d);
    d = open(po);
    typeReceived(d, 0, QStringLiteral("4"));
    save(d);
    addRoll(po, 2, QStringLiteral("Twill"), 60, QStringLiteral("R1"));
    addRoll(po, 2, QStringLiteral("Twill"), 40, QStringLiteral("R1"), true, true);
    // Empty ship-to fields in storage test how the opened order fills them.
    db::execute(QStringLiteral("UPDATE PurchaseOrder SET ShipToAddress2 = NULL, ShipTo = NULL WHERE PO = ?"), {po});

    const QDate today = QDate::currentDate();
    PurchaseOrderDraft o = open(po);
    QCOMPARE(o.header.poNumber, QString::number(po));
    QCOMPARE(o.header.orgPo, QString::number(po));
    QCOMPARE(o.header.originalLocation, kMain);
    QCOMPARE(o.header.shipTo, kMain); // an empty stored ship-to shows the location's name
    QCOMPARE(o.lines[1][Col::Printed], QStringLiteral("100"));
    // R1 appears in both lists: it has rolls waiting and rolls received.
    QCOMPARE(o.rolls.unreceivedNumbers, QStringList({"R1"}));
    QCOMPARE(o.rolls.receivedNumbers, QStringList({"R1"}));
    // Canvas 10 * 2 + Twill 100 * 2 = 220, plus freight 5, gives 225.
    QCOMPARE(o.header.total, QStringLiteral("225"));
    QVERIFY(!o.readOnly);

    // Opening as a copy drops the numbers, tracking, ETA and receipts, keeps the memo, sets the
    // status to Open and the ship date to the given day, and ties no line to a stored one.
    PurchaseOrderDraft c = openPurchaseOrder(po, true, today);
    QVERIFY(c.header.poNumber.isEmpty());
    QVERIFY(c.header.orgPo.isEmpty());
    QCOMPARE(c.header.status, kOpen);
    QCOMPARE(c.header.shipDate, today);
    QCOMPARE(c.header.eta, QString());
    QCOMPARE(c.header.trackNumber, QString());
    QCOMPARE(c.header.memo, QStringLiteral("memo"));
    QCOMPARE(numbers(c, Col::Received), QStringList({"0", "0"}));
    QVERIFY(c.loaded.empty());
    const qint64 copy = save(c);
    QVERIFY(copy != po);
    // Saving the copy writes one adjustment per line, noted with the new order's number.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments WHERE Notes = ?"),
                   {QStringLiteral("Purchase Order %1 Entry").arg(copy)}),
             2);

    // A void order opens read-only; an order that is not stored gives an empty draft.
    db::execute(QStringLiteral("UPDATE PurchaseOrder SET Status = 'Void' WHERE PO = ?"), {po});
    QVERIFY(open(po).readOnly);
    bool found = true;
    // An order that is not stored sets found to false.
    const PurchaseOrderDraft none = openPurchaseOrder(po + 100, false, today, &found);
    QVERIFY(!found);
    QVERIFY(none.lines.empty());
    QVERIFY(none.header.vendor.isEmpty());
}

void LinesTest::receiveRollsAndExcess()
{
    PurchaseOrderDraft d = newOrder();
    QVERIFY(addLine(d, QStringLiteral("Twill"), QStringLiteral("100")));
    QVERIFY(addLine(d, QStringLiteral("Twill"), QStringLiteral("20")));
    const qint64 po = save(d);
    addRoll(po, 1, QStringLiteral("Twill"), 60, QStringLiteral("R1"));
    addRoll(po, 1, QStringLiteral("Twill"), 50, QStringLiteral("R1"));
    addRoll(po, 2, QStringLiteral("Twill"), 5, QStringLiteral("R1"));
    addRoll(po, 7, QStringLiteral("Twill"), 5, QStringLiteral("R1")); // no such line

    d = open(po);
    // With no receiver chosen, receiving is refused with a prompt.
    QVERIFY(!receiveRolls(d));
    QCOMPARE(prompter_->lastText(), kNoReceiver);
    d.rolls.receiverNumber = QStringLiteral("R1");
    QVERIFY(receiveRolls(d));
    QCOMPARE(numbers(d, Col::Received), QStringList({"110", "5"}));
    QCOMPARE(numbers(d, Col::Qty), QStringList({"110", "20"}));
    // 110 * 2 = 220; subtotal 220 + 20 * 2 = 260.
    QCOMPARE(d.lines[0][Col::PriceExt], QStringLiteral("220"));
    QCOMPARE(d.header.subTotal, QStringLiteral("260"));
    // One prompt reports the excess received on rolls, and the last prompt begins with the item's
    // name.
    QCOMPARE(prompter_->texts().filter(QStringLiteral("Qty Recieved on rolls")).size(), 1);
    QVERIFY(prompter_->texts().last().startsWith(QStringLiteral("Twill: ")));
    // Three rolls are counted, those on lines the order has.
    QCOMPARE(d.rolls.counted.size(), 3);

    // Typed receipts: above the order asks; Yes raises the order, No receives what was ordered.
    prompter_->answer({true});
    // 30 is above the 20 ordered; Yes raises the order to 30, giving 30 * 2 = 60 and 30 * 0.5 =
    // 15.
    typeReceived(d, 1, QStringLiteral("30"));
    QCOMPARE(d.lines[1][Col::Qty], QStringLiteral("30"));
    QCOMPARE(d.lines[1][Col::PriceExt], QStringLiteral("60"));
    QCOMPARE(d.lines[1][Col::WeightExt], QStringLiteral("15"));
    prompter_->answer({false});
    // 45 is above the 30 now ordered; No receives only the 30 ordered.
    typeReceived(d, 1, QStringLiteral("45"));
    QCOMPARE(d.lines[1][Col::Received], QStringLiteral("30"));
    prompter_->clear();
    // Only the leading digits are taken, 12, and nothing is asked since 12 is within the order.
    typeReceived(d, 1, QStringLiteral("12abc"));
    QCOMPARE(d.lines[1][Col::Received], QStringLiteral("12"));
    QVERIFY(prompter_->messages.isEmpty());
    // Every line is received in full, so each received figure equals its quantity.
    receiveAll(d);
    QCOMPARE(numbers(d, Col::Received), numbers(d, Col::Qty));
}
