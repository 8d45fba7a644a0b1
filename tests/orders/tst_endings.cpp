// The ends of an order's road on order entry: a direct sale shipped, invoiced and paid in its save (and
// left alone by the inventory rebuild), void and close with their reservations, and requisitions made into
// orders and approved by the save.

#include "CurrencyBox.h"
#include "Db.h"
#include "DirectSale.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "Helpers.h"
#include "InventoryRebuild.h"
#include "InvoiceTotals.h"
#include "MainMod.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderSave.h"
#include "OrderText.h"
#include "OrderVoid.h"
#include "OrdersFixture.h"
#include "OrdersTests.h"
#include "Report.h"
#include "ReportPrinting.h"
#include "RollItems.h"
#include "Requisition.h"
#include "Rows.h"
#include "ShipmentScans.h"
#include "ShippingFixture.h"
#include "TestDb.h"
#include "Values.h"
#include "frmOrderEntry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace orders;
using namespace ordfix;
using drive::child;
using drive::click;

namespace {

// A printer that only counts what it is given.
class CountingPrinter : public report::PrintService {
public:
    // Registers itself as the print service when built and unregisters when destroyed, so reports
    // go here only for its lifetime.
    CountingPrinter() { report::setPrintService(this); }
    ~CountingPrinter() override { report::setPrintService(nullptr); }
    bool setup() override { return true; }
    // Records each job as "report name xcopies"; printWithDialog records nothing and returns
    // false.
    void print(const report::Report& r, int copies) override { jobs << QStringLiteral("%1 x%2").arg(r.name()).arg(copies); }
    bool printWithDialog(const report::Report&, QWidget*) override { return false; }
    QStringList jobs;
};

double onHand(const QString& item, const QString& location = kMain)
{
    // Reads the on-hand Quantity from the item's stock row at the location.
    return db::number(db::scalar(QStringLiteral("SELECT Quantity FROM ItemLocation WHERE Item = ? AND Location = ?"),
                                 {itemId(item), location}));
}

// A counter sale of Canvas 10 and Twill 5 with 10 % discount and 5 % tax, paid by check.
OrderDraft counterSale(const QString& payment)
{
    OrderDraft d = freshOrder();
    d.header.discountPercent = QStringLiteral("10");
    d.header.taxPercent = QStringLiteral("5");
    d.header.freight = QStringLiteral("20");
    // No price is typed, so each line takes the item's warehouse price: Canvas 10 × 10 = 100 and
    // Twill 5 × 4 = 20.
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"));
    addLine(d, QStringLiteral("Twill"), QStringLiteral("5"));
    d.header.directSale = true;
    d.header.payment = payment;
    d.header.paymentType = QStringLiteral("Check");
    d.header.checkNumber = QStringLiteral("5521");
    d.header.orderDate = QDate(2026, 11, 20);
    return d;
}

// What a rebuild must not change after a direct sale.
QStringList soldFigures(qint64 order)
{
    // Takes the shipped quantities, reservations, Canvas on hand, invoice total and status as
    // strings, so two snapshots compare as lists.
    return {value(QStringLiteral("SELECT SUM(Qty) FROM ShipmentItems WHERE OrderID = ?"), {order}),
            value(QStringLiteral("SELECT SUM(Shipped) FROM OrderItems WHERE OrderID = ?"), {order}),
            numberText(spokenFor(QStringLiteral("Canvas"), kMain)), numberText(spokenFor(QStringLiteral("Twill"), kMain)),
            numberText(onHand(QStringLiteral("Canvas"))),
            value(QStringLiteral("SELECT Total FROM Invoice WHERE OrderID = ?"), {order}),
            value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {order})};
}

// A new order on the window: the customer and freight terms chosen, one line of the item inserted.
frmOrderEntry* orderWindowWithLine(const QString& itemName, const QString& qty)
{
    // The defaults are set before the window opens, so a new order starts at Main with the Regular
    // sale type.
    gDefaultLocation = kMain;
    gDefaultSalesType = kRegular;
    auto* f = forms::open<frmOrderEntry>();
    auto* customer = child<QComboBox>(f, "cmbCustomer");
    customer->setCurrentIndex(customer->findText(kCustomer));
    // The focus-loss and click handlers are called directly, because setting an index offscreen
    // does not run them.
    f->cmbCustomer_LostFocus();
    child<QComboBox>(f, "cmbFreight")->setCurrentIndex(0);
    auto* item = child<QComboBox>(f, "cmbItem");
    item->setCurrentIndex(item->findText(itemName));
    f->cmbItem_Click();
    child<QLineEdit>(f, "txtQty")->setText(qty);
    click(f, "btnInsert");
    return f;
}

} // namespace

void EndingsTest::init()
{
    PromptedTest::init();
    prompter_->defaultAnswer = true;
}

void EndingsTest::directSalePostsEverythingOnce()
{
    // Subtotal 120, total (120 + 20 - 12) x 1.05 = 134.4, paid in full.
    const OrderDraft d = counterSale(QStringLiteral("134.40"));
    const SaveResult r = saveOrder(d);
    QVERIFY(r.outcome.ok);
    const qint64 id = r.orderId;
    QVERIFY(r.invoiceId != 0);
    const QString shipment = value(QStringLiteral("SELECT ID FROM Shipment WHERE OrderID = ?"), {id});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment WHERE OrderID = ?"), {id}), 1);
    // The shipment carries no freight; the invoice carries the 20.
    QCOMPARE(value(QStringLiteral("SELECT Freight FROM Shipment WHERE ID = ?"), {shipment}).toDouble(), 0.0);
    QCOMPARE(value(QStringLiteral("SELECT Invoiced FROM Shipment WHERE ID = ?"), {shipment}).toInt(), 1);
    QCOMPARE(db::toDate(db::scalar(QStringLiteral("SELECT ShipDate FROM Shipment WHERE ID = ?"), {shipment})),
             QDate(2026, 11, 20));
    QCOMPARE(value(QStringLiteral("SELECT DiscountPercent FROM Shipment WHERE ID = ?"), {shipment}).toDouble(), 10.0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItems WHERE ShipmentID = ?"), {shipment}), 2);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ShipmentItemsDetail")), 0);
    // The invoice uses the direct-sale terms and is due on the order date itself.
    QCOMPARE(value(QStringLiteral("SELECT TermName FROM Invoice WHERE ID = ?"), {r.invoiceId}), kDirectSaleTerms);
    QCOMPARE(db::toDate(db::scalar(QStringLiteral("SELECT DueDate FROM Invoice WHERE ID = ?"), {r.invoiceId})),
             QDate(2026, 11, 20));
    QCOMPARE(value(QStringLiteral("SELECT Freight FROM Invoice WHERE ID = ?"), {r.invoiceId}).toDouble(), 20.0);
    QCOMPARE(value(QStringLiteral("SELECT Total FROM Invoice WHERE ID = ?"), {r.invoiceId}).toDouble(), 134.4);
    QCOMPARE(value(QStringLiteral("SELECT Paid FROM Invoice WHERE ID = ?"), {r.invoiceId}).toDouble(), 134.4);
    // A single ordinary payment row carries check 5521 and is not linked to a received payment.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payments WHERE Invoice = ? AND Adjustment = 0 AND "
                                  "ReceivePaymentID IS NULL AND CheckNum = '5521'"),
                   {r.invoiceId}),
             1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SODownPayment")), 0);
    QCOMPARE(value(QStringLiteral("SELECT DirectSale FROM Orders WHERE ID = ?"), {id}).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT ShipDate FROM Orders WHERE ID = ?"), {id}), ShortDate(QDate(2026, 11, 20)));
    QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {id}), QStringLiteral("Paid"));
    // What left the shelf; nothing stays reserved, and only what moved is journalled.
    QCOMPARE(onHand(QStringLiteral("Canvas")), 190.0);
    // Twill had no stock at Main, so selling 5 leaves its on hand at -5.
    QCOMPARE(onHand(QStringLiteral("Twill")), -5.0);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 0.0);
    // No row has AdjAcFor set, so nothing reserved was journalled. There is one AdjQty row per
    // line, and their note names the shipment.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments WHERE AdjAcFor IS NOT NULL")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments WHERE AdjQty IS NOT NULL AND Notes = ?"),
                   {kNoteDirectSale.arg(shipment)}),
             2);

    // The rebuild and the invoice recompute leave the sale as it was.
    const QStringList before = soldFigures(id);
    RecomputeInventoryNumbers();
    RecalcInvoiceTotal(static_cast<int>(r.invoiceId));
    QCOMPARE(soldFigures(id), before);

    // Partly paid: "Partially Paid".
    const SaveResult part = saveOrder(counterSale(QStringLiteral("$100.00")));
    QVERIFY(part.outcome.ok);
    // 100 paid against the 134.40 total leaves the order partly paid.
    QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {part.orderId}), QStringLiteral("Partially Paid"));
    QCOMPARE(value(QStringLiteral("SELECT Paid FROM Invoice WHERE ID = ?"), {part.invoiceId}).toDouble(), 100.0);
}

void EndingsTest::directSaleRefusals_data()
{
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("downPayment");
    QTest::addColumn<bool>("shipNow");
    QTest::addColumn<QString>("text");
    // An empty payment, and in the next row an empty payment type, both give the same
    // required-fields message.
    QTest::newRow("no payment") << "" << "Check" << false << false << kDirectRequired;
    QTest::newRow("no payment type") << "10" << "" << false << false << kDirectRequired;
    QTest::newRow("payment not a number") << "ten" << "Check" << false << false << kPaymentNotNumeric;
    // 500 is above the 134.40 total.
    QTest::newRow("payment above the total") << "500" << "Check" << false << false << kPaymentTooLarge;
    // A nonzero downPaymentId stands for a down payment held on the order.
    QTest::newRow("a down payment is held") << "10" << "Check" << true << false << kDirectSaleDownPayment;
    // shipNow is passed as saveOrder's second argument, the "Save and Ship" path.
    QTest::newRow("save and ship") << "10" << "Check" << false << true << kNoShipDirect;
}

void EndingsTest::directSaleRefusals()
{
    QFETCH(QString, payment);
    QFETCH(QString, type);
    QFETCH(bool, downPayment);
    QFETCH(bool, shipNow);
    QFETCH(QString, text);
    OrderDraft d = counterSale(payment);
    d.header.paymentType = type;
    if (downPayment)
        d.header.downPaymentId = QStringLiteral("1");
    const SaveResult r = saveOrder(d, shipNow);
    QVERIFY(!r.outcome.ok);
    QCOMPARE(r.outcome.text, text);
    // Each refusal happens before any write, so none of these tables gains a row.
    for (const char* table : {"Orders", "Shipment", "Invoice", "Payments", "Adjustments"})
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0);
}

void EndingsTest::storedOrderBecomesDirectSale()
{
    OrderDraft d = freshOrder();
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"));
    const qint64 id = save(d);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 10.0);
    OrderDraft o = open(id);
    o.header.directSale = true;
    o.header.payment = QStringLiteral("50");
    o.header.paymentType = QStringLiteral("Cash");
    QVERIFY(saveOrder(o).outcome.ok);
    // Turning the stored order into a direct sale releases its 10 reserved yards and takes them
    // off the shelf: 200 on hand becomes 190.
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 0.0);
    QCOMPARE(onHand(QStringLiteral("Canvas")), 190.0);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM OrderItems WHERE OrderID = ?"), {id}).toDouble(), 10.0);
    QVERIFY(agreesWithRebuild());
    // Opened again: shown as a direct sale that cannot be one again; saved, it stays one.
    OrderDraft again = open(id);
    // Reopened, the sale is shown unticked and locked; saving it again adds no shipment and leaves
    // on hand unchanged.
    QVERIFY(again.header.directSaleLocked);
    QVERIFY(!again.header.directSale);
    save(again);
    QCOMPARE(value(QStringLiteral("SELECT DirectSale FROM Orders WHERE ID = ?"), {id}).toInt(), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment WHERE OrderID = ?"), {id}), 1);
    QCOMPARE(onHand(QStringLiteral("Canvas")), 190.0);

    // Copied from the browser: a new order whose direct-sale box stays disabled and clear, as on the source;
    // saved, it is an order like any other, and the source keeps its direct sale.
    fixture::flushClosedWindows();
    // The copy flag is set before OpenOrder, so the window loads the source as a new order and
    // lblID stays empty.
    gCopyingOrder = true;
    auto* f = forms::open<frmOrderEntry>();
    f->OpenOrder(id);
    QVERIFY(child<QLabel>(f, "lblID")->text().isEmpty());
    auto* direct = child<QCheckBox>(f, "chkDirectSale");
    QVERIFY(!direct->isEnabled());
    QVERIFY(!direct->isChecked());
    click(f, "btnSave");
    // QTRY_VERIFY waits until the window has closed after its save.
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    const qint64 copy = db::scalar(QStringLiteral("SELECT MAX(ID) FROM Orders")).toLongLong();
    QVERIFY(copy != id);
    QCOMPARE(value(QStringLiteral("SELECT DirectSale FROM Orders WHERE ID = ?"), {copy}).toInt(), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Shipment WHERE OrderID = ?"), {copy}), 0);
    // The copy reserves 10 yards of Canvas afresh, because the source's reservation was released
    // when it became a direct sale.
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 10.0);
    QCOMPARE(value(QStringLiteral("SELECT DirectSale FROM Orders WHERE ID = ?"), {id}).toInt(), 1);
    QVERIFY(agreesWithRebuild());
}

void EndingsTest::directSaleOfRollItems()
{
    // Twill is stocked in rolls here: two rolls of 100 yards at Main, its on hand as the rebuild makes it.
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 0 WHERE Name = 'Twill'"));
    const qint64 roll = shipfix::addRoll(QStringLiteral("Twill"), 100);
    shipfix::addRoll(QStringLiteral("Twill"), 100);
    RecomputeInventoryNumbers();
    QCOMPARE(onHand(QStringLiteral("Twill")), 200.0);
    const QStringList start = fixture::stockFigures();

    // A direct sale of it is refused, naming it, before anything is written.
    OrderDraft d = freshOrder();
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"));
    addLine(d, QStringLiteral("Twill"), QStringLiteral("100"));
    d.header.directSale = true;
    d.header.payment = QStringLiteral("50");
    d.header.paymentType = QStringLiteral("Cash");
    const SaveResult r = saveOrder(d);
    QVERIFY(!r.outcome.ok);
    // The refusal names the roll item, and the stock snapshot taken before it is unchanged.
    QCOMPARE(r.outcome.text, kDirectSaleRollItems.arg(QStringLiteral("Twill")));
    QCOMPARE(r.outcome.title, rollitems::kStockedInRollsTitle);
    for (const char* table : {"Orders", "OrderItems", "Shipment", "Invoice", "Payments", "Adjustments"})
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0);
    QCOMPARE(fixture::stockFigures(), start);
    QVERIFY(fixture::rebuildKeepsStock());

    // The road it points to: the order saved, Twill's roll scanned and shipped in shipment entry, Canvas typed.
    d.header.directSale = false;
    d.header.payment.clear();
    d.header.paymentType.clear();
    const qint64 id = save(d);
    shipfix::addScan(id, 2, roll);
    shipping::ShipmentDraft s = shipfix::startShipment(id);
    QVERIFY(shipping::loadScans(s).ok);
    shipfix::typeRolls(s, 1, 1, 10);
    shipfix::save(s);
    // Shipping the one scanned roll takes Twill from 200 to 100, and typing 10 yards of Canvas
    // takes it from 200 to 190.
    QCOMPARE(onHand(QStringLiteral("Twill")), 100.0);
    QCOMPARE(onHand(QStringLiteral("Canvas")), 190.0);
    // The rebuild agrees and undoes nothing of the shipment.
    QVERIFY(fixture::rebuildKeepsStock());
    // 100 yards of Twill plus 10 of Canvas shipped.
    QCOMPARE(value(QStringLiteral("SELECT SUM(Shipped) FROM OrderItems WHERE OrderID = ?"), {id}).toDouble(), 110.0);
    QCOMPARE(value(QStringLiteral("SELECT Shipped FROM RollSN WHERE ID = ?"), {roll}).toInt(), 1);

    // Items kept without rolls (Canvas) and items not stocked (Denim) still sell directly.
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 0, NonInventory = 1 WHERE Name = 'Denim'"));
    OrderDraft counter = freshOrder();
    addLine(counter, QStringLiteral("Canvas"), QStringLiteral("5"));
    addLine(counter, QStringLiteral("Denim"), QStringLiteral("2"));
    counter.header.directSale = true;
    counter.header.payment = QStringLiteral("10");
    counter.header.paymentType = QStringLiteral("Cash");
    QVERIFY(saveOrder(counter).outcome.ok);
    // Canvas goes from 190 to 185, and the rebuild keeps both that figure and Twill's 100.
    QCOMPARE(onHand(QStringLiteral("Canvas")), 185.0);
    RecomputeInventoryNumbers();
    QCOMPARE(onHand(QStringLiteral("Canvas")), 185.0);
    QCOMPARE(onHand(QStringLiteral("Twill")), 100.0);
}

void EndingsTest::windowRefusesDirectSaleOfRollItems()
{
    db::execute(QStringLiteral("UPDATE Item SET NonRoll = 0 WHERE Name = 'Twill'"));
    auto* f = orderWindowWithLine(QStringLiteral("Twill"), QStringLiteral("3"));
    // Ticking "Direct Sale" tells at once and leaves the box clear; the line stays.
    auto* direct = child<QCheckBox>(f, "chkDirectSale");
    direct->click();
    // The box is refused at the click, before any save, and nothing is written to Orders.
    QCOMPARE(prompter_->lastText(), kDirectSaleRollItems.arg(QStringLiteral("Twill")));
    QCOMPARE(prompter_->lastTitle(), rollitems::kStockedInRollsTitle);
    QVERIFY(!direct->isChecked());
    QVERIFY(direct->isEnabled());
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);
}

void EndingsTest::voidReleasesWhatIsReserved()
{
    OrderDraft d = freshOrder();
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"));
    addLine(d, QStringLiteral("Twill"), QStringLiteral("5"));
    const qint64 id = save(d);
    // This draft is taken before the other workstation's change, so it holds stale lines.
    OrderDraft stale = open(id);
    // Changed on another workstation meanwhile: this window's void is refused, nothing is released.
    OrderDraft other = open(id);
    changeQty(other, 0, QStringLiteral("12"));
    save(other);
    QCOMPARE(voidOrder(stale), VoidResult::Kept);
    QCOMPARE(prompter_->lastText(), kOrderChanged.arg(id));
    QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {id}), kOpen);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 12.0);
    // Opened again, the void releases what is reserved now; lines changed on the window and not saved are dropped.
    OrderDraft o = open(id);
    // The unsaved change to Twill's line is ignored by the void, which releases the stored 12 of
    // Canvas and 5 of Twill.
    changeQty(o, 1, QStringLiteral("50"));
    QCOMPARE(voidOrder(o), VoidResult::CloseWindow);
    QCOMPARE(prompter_->lastText(), kVoidQuestion);
    QCOMPARE(prompter_->lastTitle(), kVoidTitle);
    QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {id}), kVoid);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 0.0);
    QCOMPARE(spokenFor(QStringLiteral("Twill"), kMain), 0.0);
    // mid(3) skips the rows written by the earlier saves, leaving only the two releases of the
    // void.
    QCOMPARE(journal().mid(3), (QStringList{"Canvas Main -12 Edit", "Twill Main -5 Edit"}));
    QVERIFY(agreesWithRebuild());
    // Voided again from a window that still showed it open: refused, nothing is released twice.
    QCOMPARE(voidOrder(o), VoidResult::Kept);
    QCOMPARE(prompter_->lastText(), kOrderChanged.arg(id));
    // The journal still holds 5 rows, so the second void released nothing.
    QCOMPARE(journal().size(), 5);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 0.0);
    // Reopened and saved: reserved once again.
    OrderDraft r = open(id);
    // reopenOrder must succeed before the save, which then reserves the stored 12 of Canvas again.
    QVERIFY(reopenOrder(r));
    save(r);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 12.0);
    QVERIFY(agreesWithRebuild());
}

void EndingsTest::voidRefusals()
{
    // A new order: nothing to void, nothing written, the window closes.
    OrderDraft n = freshOrder();
    addLine(n, QStringLiteral("Canvas"), QStringLiteral("1"));
    QCOMPARE(voidOrder(n), VoidResult::CloseWindow);
    QVERIFY(prompter_->messages.isEmpty());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);

    const qint64 id = save(n);
    OrderDraft o = open(id);
    // The void question is answered no, so the order stays open.
    prompter_->answer({false});
    QCOMPARE(voidOrder(o), VoidResult::Kept);
    QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {id}), kOpen);
    // A line showing 0.5 shipped makes the void refused outright, and the 1 yard stays reserved.
    o.lines[0][Col::Shipped] = QStringLiteral("0.5");
    QCOMPARE(voidOrder(o), VoidResult::Kept);
    QCOMPARE(prompter_->lastText(), kCannotVoid);
    QCOMPARE(prompter_->lastTitle(), kCannotVoidTitle);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 1.0);
}

void EndingsTest::closeKeepsShippedAndReleasesTheRest()
{
    OrderDraft d = freshOrder();
    d.header.freight = QStringLiteral("10");
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"));
    addLine(d, QStringLiteral("Twill"), QStringLiteral("5"));
    const qint64 id = save(d);
    // 4 yards of Canvas shipped.
    db::execute(QStringLiteral("INSERT INTO ShipmentItems (ShipmentID, OrderID, OrderLineItem, Qty, Item, ItemName) "
                               "VALUES (1, ?, 1, 4, ?, 'Canvas')"),
                {id, itemId(QStringLiteral("Canvas"))});
    db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = 4 WHERE OrderID = ? AND ItemNumber = 1"), {id});
    db::execute(QStringLiteral("UPDATE ItemLocation SET SpokenFor = SpokenFor - 4 WHERE Item = ? AND Location = ?"),
                {itemId(QStringLiteral("Canvas")), kMain});
    OrderDraft o = open(id);
    // The first close question is answered no, and the line keeps its 10.
    prompter_->answer({false});
    QVERIFY(!closeOrder(o));
    QCOMPARE(o.lines[0][Col::Qty], QStringLiteral("10"));
    QVERIFY(closeOrder(o));
    QCOMPARE(prompter_->lastText(), kCloseQuestion);
    // Canvas is cut to its 4 shipped, 4 × 10 = 40, and Twill to 0. The subtotal is 40, plus
    // freight 10 for a total of 50.
    QCOMPARE(o.lines[0][Col::Qty], QStringLiteral("4"));
    QCOMPARE(o.lines[0][Col::PriceExt], QStringLiteral("40"));
    QCOMPARE(o.lines[1][Col::Qty], QStringLiteral("0"));
    QCOMPARE(o.header.subTotal, QStringLiteral("40"));
    QCOMPARE(o.header.total, QStringLiteral("50"));
    save(o);
    // The save releases the remaining 6 yards of Canvas and 5 of Twill.
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 0.0);
    QCOMPARE(spokenFor(QStringLiteral("Twill"), kMain), 0.0);
    // Every line now ordered as far as it shipped: the order is done shipping.
    QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {id}), QStringLiteral("Fully Shipped"));
    QVERIFY(agreesWithRebuild());
}

void EndingsTest::requisitionApprovedBySave()
{
    const qint64 req = db::insert(
        QStringLiteral("INSERT INTO OrderReqs (OrderNumber, Customer, ReqDelDate, Status, SalesType, Terms, Memo, "
                       "ShipTo, ShipToState) VALUES ('REQ-9', ?, ?, 'Requisition', 'Regular', 'Net 30', 'from the web', "
                       "'Web Dock', 'NC')"),
        {kCustomer, QDate(2026, 12, 24)});
    int n = 0;
    // Velour has no Item row, so loading the requisition drops its line and reports the name.
    for (const auto& [item, price, qty] : {std::tuple{"Canvas", 9.5, 3.0}, std::tuple{"Velour", 2.0, 1.0},
                                          std::tuple{"Twill", 3.75, 8.0}})
        db::execute(QStringLiteral("INSERT INTO OrderReqItems (ReqID, ItemNumber, ItemName, PriceEach, Quantity) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {req, ++n, QString::fromLatin1(item), price, qty});
    OrderDraft d = orders::newOrder();
    const RequisitionLoad loaded = loadRequisition(d, req);
    QVERIFY(loaded.found);
    QCOMPARE(loaded.missingItems, QStringList{"Velour"});
    QVERIFY(d.isNew());
    QCOMPARE(d.header.orderNumber, QStringLiteral("REQ-9"));
    QCOMPARE(d.header.reqDeliveryDate, ShortDate(QDate(2026, 12, 24)));
    QCOMPARE(d.header.shipTo, QStringLiteral("Web Dock"));
    QCOMPARE(d.lines.size(), size_t(2));
    QCOMPARE(d.lines[0][Col::PriceEach], QStringLiteral("9.5"));
    QCOMPARE(d.lines[1][Col::Line], QStringLiteral("2"));
    QCOMPARE(d.lines[1][Col::Qty], QStringLiteral("8"));
    QCOMPARE(d.header.subTotal, QStringLiteral("58.5"));
    // Loading leaves the requisition's status alone; only the save approves it.
    QCOMPARE(value(QStringLiteral("SELECT Status FROM OrderReqs WHERE ID = ?"), {req}), QStringLiteral("Requisition"));
    // The requisition gives no freight terms, freight or location, so they are filled in before
    // saving.
    d.header.freightTerms = QStringLiteral("Prepay");
    d.header.freight = QStringLiteral("0");
    d.header.location = kMain;
    // A second workstation converts the same requisition at the same time: its save comes second.
    OrderDraft other = d;
    save(d);
    QCOMPARE(value(QStringLiteral("SELECT Status FROM OrderReqs WHERE ID = ?"), {req}), kApproved);
    const int orders = value(QStringLiteral("SELECT COUNT(*) FROM Orders")).toInt();
    const SaveResult second = saveOrder(other, false, QDate::currentDate());
    QCOMPARE(second.outcome.text, kRequisitionSettled.arg(req));
    // The refused second save adds no order.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM Orders")).toInt(), orders);
    QVERIFY(agreesWithRebuild());
    // Denied meanwhile: refused the same way.
    db::execute(QStringLiteral("UPDATE OrderReqs SET Status = 'Denied' WHERE ID = ?"), {req});
    QCOMPARE(saveOrder(other, false, QDate::currentDate()).outcome.text, kRequisitionSettled.arg(req));
    // An unknown requisition ID is reported as not found.
    QVERIFY(!loadRequisition(d, 999).found);
}

void EndingsTest::windowDirectSaleVoidAndRequisition()
{
    CountingPrinter printer;
    // With an invoice print quantity of 2, the direct sale's save sends one job of 2 copies.
    gInvoicePrintQty = 2;
    auto* f = orderWindowWithLine(QStringLiteral("Canvas"), QStringLiteral("3"));
    auto* direct = child<QCheckBox>(f, "chkDirectSale");
    QVERIFY(direct->isEnabled());
    direct->click();
    // Ticking Direct Sale disables Save and Ship.
    QVERIFY(!child<QPushButton>(f, "btnSaveShip")->isEnabled());
    child<CurrencyBox>(f, "txtPayment")->setRawText(QStringLiteral("10"));
    child<QComboBox>(f, "cmbPaymentType")->setCurrentText(QStringLiteral("Cash"));
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    QCOMPARE(printer.jobs.size(), 1);
    QVERIFY(printer.jobs[0].endsWith(QStringLiteral("x2")));
    // The 3 yards sold leave 197 of Canvas's 200 on hand.
    QCOMPARE(onHand(QStringLiteral("Canvas")), 197.0);

    // A shipped order cannot become a direct sale.
    fixture::flushClosedWindows();
    OrderDraft d = freshOrder();
    addLine(d, QStringLiteral("Twill"), QStringLiteral("2"));
    const qint64 id = save(d);
    // The status is set by hand, so the order counts as shipped without a real shipment.
    db::execute(QStringLiteral("UPDATE Orders SET Status = 'Partially Shipped' WHERE ID = ?"), {id});
    f = forms::open<frmOrderEntry>();
    f->OpenOrder(id);
    direct = child<QCheckBox>(f, "chkDirectSale");
    direct->click();
    QCOMPARE(prompter_->lastText(), kDirectSaleShipped);
    QVERIFY(!direct->isChecked());

    // Close Order: the lines cut to what shipped (nothing), the totals follow; Exit drops it.
    db::execute(QStringLiteral("UPDATE Orders SET Status = 'Open' WHERE ID = ?"), {id});
    f->OpenOrder(id);
    auto* grid = child<Grid>(f, "vsfgItems");
    // Choosing a row loads its line into the entry. Clear empties the entry, and choosing the row
    // that is already current loads it again.
    grid->chooseRow(0);
    QCOMPARE(child<QLabel>(f, "lblItem")->text(), QStringLiteral("1"));
    click(f, "btnClear");
    QVERIFY(child<QLabel>(f, "lblItem")->text().isEmpty());
    grid->chooseRow(0); // the row that is current already
    QCOMPARE(child<QLabel>(f, "lblItem")->text(), QStringLiteral("1"));
    click(f, "btnCloseOrder");
    QCOMPARE(prompter_->lastText(), kCloseQuestion);
    // Nothing shipped, so Close Order cuts the line to 0 and the subtotal follows.
    QCOMPARE(grid->text(0, static_cast<int>(Col::Qty)), QStringLiteral("0"));
    QCOMPARE(child<CurrencyBox>(f, "lblSubTotal")->rawText(), QStringLiteral("0"));
    click(f, "btnExit");
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    // Exit leaves without saving, so the stored quantity is still 2.
    QCOMPARE(value(QStringLiteral("SELECT Quantity FROM OrderItems WHERE OrderID = ?"), {id}).toDouble(), 2.0);

    // Void Order: asked, voided, the window closes.
    fixture::flushClosedWindows();
    f = forms::open<frmOrderEntry>();
    db::execute(QStringLiteral("UPDATE Orders SET Status = 'Open' WHERE ID = ?"), {id});
    f->OpenOrder(id);
    // The void question is answered yes by default; the order is voided and Twill's reservation
    // released.
    click(f, "btnVoid");
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    QCOMPARE(value(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {id}), kVoid);
    QCOMPARE(spokenFor(QStringLiteral("Twill"), kMain), 0.0);

    // A requisition: the missing item is told; the window holds a new order.
    fixture::flushClosedWindows();
    const qint64 req = db::insert(QStringLiteral("INSERT INTO OrderReqs (OrderNumber, Customer, Status, SalesType) "
                                                 "VALUES ('REQ-1', ?, 'Requisition', 'Regular')"),
                                  {kCustomer});
    db::execute(QStringLiteral("INSERT INTO OrderReqItems (ReqID, ItemNumber, ItemName, PriceEach, Quantity) "
                               "VALUES (?, 1, 'Velour', 1, 1)"),
                {req});
    f = forms::open<frmOrderEntry>();
    f->LoadRequisition(req);
    // The window reports the missing Velour and holds a new, unsaved order that keeps the
    // requisition's order number.
    QCOMPARE(prompter_->lastText(), kRequisitionItemMissing.arg(QStringLiteral("Velour")));
    QCOMPARE(child<QLineEdit>(f, "txtOrderNumber")->text(), QStringLiteral("REQ-1"));
    QVERIFY(child<QLabel>(f, "lblID")->text().isEmpty());
}
