// Turning a saved purchase order into a container sales order and a sales order into a purchase order:
// lines, prices, costs, quantities and line numbers; the question when the target window holds an order.

#include "Db.h"
#include "Forms.h"
#include "Grid.h"
#include "OrderFromPurchaseOrder.h"
#include "PurchaseOrderFromSalesOrder.h"
#include "PurchasingFixture.h"
#include "PurchasingTests.h"
#include "SalesOrderFromPurchaseOrder.h"
#include "TestDb.h"
#include "frmOrderEntry.h"
#include "frmPurchaseOrderEntry.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

using namespace purchasing;
using namespace fixture;

namespace {

// A saved purchase order: Canvas 10 at 3 (changed from its factory cost), 4 of them received; Denim 5 at 2.
PurchaseOrderDraft savedOrder()
{
    PurchaseOrderDraft d = newOrder();
    if (!addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"), QStringLiteral("3")))
        return d;
    addLine(d, QStringLiteral("Denim"), QStringLiteral("5"));
    typeReceived(d, 0, QStringLiteral("4"));
    d.header.poNumber = QString::number(save(d));
    return open(d.header.poNumber.toLongLong());
}

void addSalesOrderLine(qint64 orderId, int line, const QVariant& item, double qty)
{
    db::execute(QStringLiteral("INSERT INTO OrderItems (OrderID, ItemNumber, Item, Quantity, Shipped) VALUES (?, ?, ?, ?, 0)"),
                {orderId, line, item, qty});
}

} // namespace

void ConversionTest::init()
{
    PromptedTest::init();
    db::execute(QStringLiteral("UPDATE Item SET FOBPrice = 4.25 WHERE Name = 'Canvas'"));
}

void ConversionTest::salesOrderLinesFromPurchaseOrder()
{
    const PurchaseOrderDraft po = savedOrder();
    QCOMPARE(po.lines.size(), size_t(2));
    const orders::OrderDraft d = orders::orderFromPurchaseOrder(po, QDate(2026, 5, 1));
    QVERIFY(d.isNew());
    QCOMPARE(d.header.salesType, QStringLiteral("Container"));
    QCOMPARE(d.header.addedFromPO, QStringLiteral("Yes"));
    QCOMPARE(d.lines.size(), size_t(2));
    using C = orders::Col;
    const orders::OrderLine& canvas = d.lines[0];
    QCOMPARE(canvas[C::Line], QStringLiteral("1"));
    QCOMPARE(canvas[C::Item], QStringLiteral("Canvas"));
    QCOMPARE(canvas[C::PartNo], QStringLiteral("VP-Canvas"));
    QCOMPARE(canvas[C::Description], QStringLiteral("Canvas 60in"));
    QCOMPARE(canvas[C::Qty], QStringLiteral("10"));
    QCOMPARE(canvas[C::Shipped], QStringLiteral("0"));       // whatever was received
    QCOMPARE(canvas[C::PriceEach], QStringLiteral("4.25"));  // the FOB price
    QCOMPARE(canvas[C::PriceExt], QStringLiteral("42.5"));   // of the whole ordered quantity
    QCOMPARE(canvas[C::CostEach], QStringLiteral("3"));      // what the vendor is charged, not the factory cost
    QCOMPARE(canvas[C::CostExt], QStringLiteral("30"));
    QCOMPARE(canvas[C::ItemId], QString::number(itemId(QStringLiteral("Canvas"))));
    QCOMPARE(canvas[C::Category], QStringLiteral("Fabric"));
    QCOMPARE(canvas[C::WeightEach], po.lines[0][Col::WeightEach]);
    const orders::OrderLine& denim = d.lines[1];
    QCOMPARE(denim[C::Line], QStringLiteral("2"));
    QCOMPARE(denim[C::PriceEach], QStringLiteral("0")); // no FOB price
    QCOMPARE(denim[C::PriceExt], QStringLiteral("0"));
    QCOMPARE(denim[C::CostEach], QStringLiteral("2"));
    QCOMPARE(d.header.subTotal.toDouble(), 42.5);

    // An item deleted since, or a line without an item, is left out.
    PurchaseOrderDraft changed = po;
    changed.lines[1][Col::ItemId] = QStringLiteral("999999");
    changed.lines.push_back(changed.lines[0]);
    changed.lines.back()[Col::ItemId].clear();
    const auto lines = orders::linesFromPurchaseOrder(changed.lines);
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(lines[0][C::Item], QStringLiteral("Canvas"));
}

void ConversionTest::salesOrderWindowIsNotOverwritten()
{
    QVERIFY(canMakeSalesOrder());
    const PurchaseOrderDraft first = savedOrder();
    CreateSalesOrderFromPO(first);
    auto* form = forms::find<frmOrderEntry>();
    QVERIFY(form);
    QCOMPARE(form->draft().lines.size(), size_t(2));
    QVERIFY(prompter_->messages.isEmpty()); // a fresh window: nothing to ask
    QVERIFY(!form->findChild<QComboBox*>(QStringLiteral("cmbSalesType"))->isEnabled());

    // A second purchase order while the window holds the first one's unsaved order: asked; No keeps it.
    PurchaseOrderDraft second = newOrder();
    QVERIFY(addLine(second, QStringLiteral("Twill"), QStringLiteral("7")));
    second.header.poNumber = QString::number(save(second));
    prompter_->answer({false});
    CreateSalesOrderFromPO(second);
    QCOMPARE(prompter_->messages.size(), 1);
    QCOMPARE(prompter_->lastTitle(), orders::kReplaceOrderTitle);
    QVERIFY(prompter_->lastText().contains(second.header.poNumber));
    QCOMPARE(form->draft().lines.size(), size_t(2));
    QCOMPARE(form->draft().lines[0][orders::Col::Item], QStringLiteral("Canvas"));

    // Yes starts a new order from the second purchase order: nothing of the first stays.
    prompter_->answer({true});
    CreateSalesOrderFromPO(second);
    QCOMPARE(form->draft().lines.size(), size_t(1));
    QCOMPARE(form->draft().lines[0][orders::Col::Item], QStringLiteral("Twill"));
    QCOMPARE(form->draft().header.salesType, QStringLiteral("Container"));
}

void ConversionTest::purchaseOrderFromSalesOrder()
{
    db::execute(QStringLiteral("UPDATE Item SET FactoryCost = NULL, Weight = NULL WHERE Name = 'Denim'"));
    const int gone = addItem(QStringLiteral("Gone"));
    addSalesOrderLine(77, 2, itemId(QStringLiteral("Denim")), 4);
    addSalesOrderLine(77, 1, itemId(QStringLiteral("Canvas")), 12.5);
    addSalesOrderLine(77, 3, gone, 1);
    addSalesOrderLine(78, 1, itemId(QStringLiteral("Twill")), 9);
    db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = 5 WHERE OrderID = 77 AND ItemNumber = 1"));
    db::execute(QStringLiteral("DELETE FROM Item WHERE ID = ?"), {gone});

    auto* form = forms::open<frmPurchaseOrderEntry>();
    QVERIFY(form);
    form->CopySalesOrder(QStringLiteral("77"));
    QVERIFY(prompter_->messages.isEmpty());
    const PurchaseOrderDraft& d = form->draft();
    QVERIFY(d.isNew());
    QCOMPARE(d.lines.size(), size_t(2));
    const PoLine& canvas = d.lines[0];
    QCOMPARE(canvas[Col::Line], QStringLiteral("1"));
    QCOMPARE(canvas[Col::Item], QStringLiteral("Canvas"));
    QCOMPARE(canvas[Col::PartNo], QStringLiteral("VP-Canvas"));
    QCOMPARE(canvas[Col::Qty], QStringLiteral("12.5")); // the whole ordered quantity, shipped or not
    QCOMPARE(canvas[Col::Received], QStringLiteral("0"));
    QCOMPARE(canvas[Col::PriceEach], QStringLiteral("2.5")); // the factory cost
    QCOMPARE(canvas[Col::PriceExt], QStringLiteral("31.25"));
    QCOMPARE(canvas[Col::WeightEach], QStringLiteral("0.5"));
    QCOMPARE(canvas[Col::WeightExt], QStringLiteral("6.25"));
    QCOMPARE(canvas[Col::ItemId], QString::number(itemId(QStringLiteral("Canvas"))));
    const PoLine& denim = d.lines[1];
    QCOMPARE(denim[Col::Line], QStringLiteral("2"));
    QCOMPARE(denim[Col::PriceEach], QStringLiteral("0"));
    QCOMPARE(denim[Col::WeightExt], QStringLiteral("0"));
    QCOMPARE(d.header.subTotal.toDouble(), 31.25);
    QCOMPARE(d.header.totalYards.toDouble(), 16.5);
    QVERIFY(!form->findChild<Grid*>(QStringLiteral("vsfgItems"))->isEnabled());

    // Choosing the vendor keeps the lines and enables the grid; the order saves with the sales order's lines.
    auto* vendor = form->findChild<QComboBox*>(QStringLiteral("cmbVendor"));
    vendor->setCurrentIndex(vendor->findText(kVendor));
    form->cmbVendor_Click();
    QCOMPARE(form->draft().lines.size(), size_t(2));
    QVERIFY(form->findChild<Grid*>(QStringLiteral("vsfgItems"))->isEnabled());
    PurchaseOrderDraft toSave = form->draft();
    toSave.header.location = kMain;
    const qint64 po = save(toSave);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderItems WHERE PO = ?"), {po}), 2);
    QCOMPARE(value(QStringLiteral("SELECT Quantity FROM PurchaseOrderItems WHERE PO = ? AND ItemNumber = 1"), {po}).toDouble(),
             12.5);
}

void ConversionTest::purchaseOrderWindowIsNotOverwritten()
{
    addSalesOrderLine(77, 1, itemId(QStringLiteral("Canvas")), 3);
    addSalesOrderLine(78, 1, itemId(QStringLiteral("Twill")), 9);
    const PurchaseOrderDraft stored = savedOrder();

    auto* form = forms::open<frmPurchaseOrderEntry>();
    form->OpenPurchaseOrder(stored.header.poNumber.toLongLong());
    prompter_->answer({false});
    form->CopySalesOrder(QStringLiteral("77"));
    QCOMPARE(prompter_->messages.size(), 1);
    QCOMPARE(prompter_->lastTitle(), kReplacePurchaseOrderTitle);
    QCOMPARE(form->draft().header.poNumber, stored.header.poNumber);
    QCOMPARE(form->draft().lines.size(), size_t(2));

    // Yes: a new purchase order with only the sales order's lines; the stored one is not touched.
    prompter_->answer({true});
    form->CopySalesOrder(QStringLiteral("78"));
    QVERIFY(form->draft().isNew());
    QVERIFY(form->draft().header.vendor.isEmpty());
    QCOMPARE(form->draft().lines.size(), size_t(1));
    QCOMPARE(form->draft().lines[0][Col::Item], QStringLiteral("Twill"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PurchaseOrderItems WHERE PO = ?"), {stored.header.poNumber.toLongLong()}),
             2);
}

// The window a conversion fills comes to the front, also when it was open already under another window:
// otherwise the user's "Create PO" or saved purchase order shows nothing.
void ConversionTest::targetWindowComesToTheFront()
{
    addSalesOrderLine(77, 1, itemId(QStringLiteral("Canvas")), 3);
    const PurchaseOrderDraft po = savedOrder();
    QMdiArea area;
    forms::setArea(&area);
    area.show();
    auto* poForm = forms::open<frmPurchaseOrderEntry>();
    auto* orderForm = forms::open<frmOrderEntry>();
    QVERIFY(poForm && orderForm);
    auto frontForm = [&] { return area.currentSubWindow() ? area.currentSubWindow()->widget() : nullptr; };
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(orderForm->parentWidget()));
    QCOMPARE(frontForm(), orderForm);

    poForm->CopySalesOrder(QStringLiteral("77"));
    QCOMPARE(frontForm(), poForm);
    QCOMPARE(poForm->draft().lines.size(), size_t(1));

    CreateSalesOrderFromPO(po);
    QCOMPARE(frontForm(), orderForm);
    QCOMPARE(orderForm->draft().lines.size(), size_t(2));
    forms::closeAll();
    forms::setArea(nullptr);
}
