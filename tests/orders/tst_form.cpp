// The sales order window through its controls: a new user's road (an order for a customer with lines, one
// from a kit, saved, reopened, changed, a line removed, saved, copied), the past-due hand-over, leaving the
// customer box (a down payment stays with the order), the boxes' messages, a closed order, a failed save, and
// "(Add New Item)".

#include "CurrencyBox.h"
#include "CustomerBalance.h"
#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "MainMod.h"
#include "OrderSave.h"
#include "OrderText.h"
#include "OrdersFixture.h"
#include "OrdersTests.h"
#include "Rows.h"
#include "ShippingFixture.h"
#include "TestDb.h"
#include "UnsavedChanges.h"
#include "Values.h"
#include "frmCustomerEntry.h"
#include "frmCustomerPastDue.h"
#include "frmItemEntry.h"
#include "frmOrderEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace orders;
using namespace ordfix;
using drive::child;
using drive::click;
using drive::pick;

namespace {

void type(QWidget* f, const char* box, const QString& text)
{
    auto* e = child<QLineEdit>(f, box);
    if (auto* money = qobject_cast<CurrencyBox*>(e)) {
        money->setRawText(text);
        return;
    }
    e->setText(text);
    emit e->textEdited(text);
}

// Chooses the customer and leaves the box, as the user does.
void chooseCustomer(frmOrderEntry* f, const QString& name)
{
    pick(f, "cmbCustomer", name);
    f->cmbCustomer_LostFocus();
}

void addItemLine(frmOrderEntry* f, const QString& item, const QString& qty)
{
    pick(f, "cmbItem", item);
    type(f, "txtQty", qty);
    click(f, "btnInsert");
}

} // namespace

void FormTest::init()
{
    PromptedTest::init();
    gDefaultLocation = kMain;
    gDefaultSalesType = kRegular;
    ShipmentStandIn::filled.clear();
}

void FormTest::cleanup()
{
    PromptedTest::cleanup();
    detail::setAfterLinesHook(nullptr);
}

void FormTest::enterSaveReopenChangeCopy()
{
    forms::registerForm(QStringLiteral("frmShipmentEntry"), [] { return new ShipmentStandIn; });
    auto* f = forms::open<frmOrderEntry>();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), kFormTitle);
    QCOMPARE(child<QComboBox>(f, "cmbLocationOE")->currentText(), kMain);
    QCOMPARE(child<QComboBox>(f, "cmbSalesType")->currentText(), kRegular);
    QCOMPARE(child<QComboBox>(f, "cmbOrderType")->currentText(), kRegularOrderType);
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->itemText(0), kAddNewCustomer);
    QCOMPARE(child<QComboBox>(f, "cmbItem")->findText(QStringLiteral("Retired")), -1);

    chooseCustomer(f, kCustomer);
    QVERIFY(f->isEnabled()); // nothing past due: the check answered at once
    QCOMPARE(child<QLineEdit>(f, "txtShipto")->text(), QStringLiteral("Harbor Plant"));
    QCOMPARE(child<QComboBox>(f, "cmbTerms")->currentText(), QStringLiteral("Net 30"));
    QCOMPARE(child<QLineEdit>(f, "txtDiscountPercent")->text(), QStringLiteral("5"));
    QCOMPARE(child<QLineEdit>(f, "txtAverageDays")->text(), QStringLiteral("N/A"));
    pick(f, "cmbFreight", QStringLiteral("Prepay"));

    pick(f, "cmbItem", QStringLiteral("Canvas"));
    QCOMPARE(child<CurrencyBox>(f, "txtPriceEach")->rawText(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>(f, "lblQtyAvail")->text(), QStringLiteral("200"));
    type(f, "txtQty", QStringLiteral("10"));
    QCOMPARE(child<CurrencyBox>(f, "lblPriceExt")->rawText(), QStringLiteral("100"));
    click(f, "btnInsert");
    QVERIFY(!child<QComboBox>(f, "cmbSalesType")->isEnabled());
    // A kit of one yard: Canvas merges into the last line, Denim and Twill follow.
    pick(f, "cmbKit", kKit);
    type(f, "txtQty", QStringLiteral("1"));
    click(f, "btnInsert");
    auto* grid = child<Grid>(f, "vsfgItems");
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->headings().size(), 18);
    QCOMPARE(grid->text(0, static_cast<int>(Col::Qty)), QStringLiteral("11"));
    QCOMPARE(grid->text(2, static_cast<int>(Col::Item)), QStringLiteral("Twill"));
    QVERIFY(grid->isColumnHidden(static_cast<int>(Col::ItemId)));
    QCOMPARE(child<CurrencyBox>(f, "lblSubTotal")->rawText(), QStringLiteral("121"));
    // (121 + 0 + 0 - 5% of 121) x 1.08
    QCOMPARE(child<CurrencyBox>(f, "lblTotal")->rawText(), numberText((121 - 6.05) * 1.08));
    drive::shootShown(f, QStringLiteral("frmOrderEntry-new"));
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    QVERIFY(ShipmentStandIn::filled.isEmpty());
    const qint64 id = db::scalar(QStringLiteral("SELECT MAX(ID) FROM Orders")).toLongLong();
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 11.0);
    QCOMPARE(spokenFor(QStringLiteral("Denim"), kMain), 1.0);
    QCOMPARE(journal().size(), 3);

    // Reopened from the browser: the first line's quantity changed, Denim removed, saved with "Save and Ship".
    fixture::flushClosedWindows();
    f = forms::open<frmOrderEntry>();
    f->OpenOrder(id);
    QCOMPARE(child<QLabel>(f, "lblID")->text(), QString::number(id));
    QCOMPARE(child<QLabel>(f, "lblStatus")->text(), kOpen);
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentText(), kCustomer);
    QCOMPARE(child<QLineEdit>(f, "txtLocationOE")->text(), kMain);
    grid = child<Grid>(f, "vsfgItems");
    QCOMPARE(grid->rowCount(), 3);
    grid->chooseRow(0);
    QCOMPARE(child<QLabel>(f, "lblItem")->text(), QStringLiteral("1"));
    type(f, "txtQty", QStringLiteral("6"));
    click(f, "btnInsert");
    QCOMPARE(grid->text(0, static_cast<int>(Col::Qty)), QStringLiteral("6"));
    grid->chooseRow(1);
    prompter_->answer({true});
    click(f, "btnRemove");
    QCOMPARE(prompter_->lastText(), kDeleteLine.arg(2));
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->text(1, static_cast<int>(Col::Line)), QStringLiteral("2"));
    click(f, "btnSaveShip");
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    QCOMPARE(ShipmentStandIn::filled, QStringList{QString::number(id)});
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 6.0);
    QCOMPARE(spokenFor(QStringLiteral("Denim"), kMain), 0.0);
    QCOMPARE(journal().mid(3), (QStringList{"Canvas Main -5 Edit", "Denim Main -1 Edit"}));

    // Copied from the browser: a new order with the same lines.
    fixture::flushClosedWindows();
    gCopyingOrder = true;
    f = forms::open<frmOrderEntry>();
    f->OpenOrder(id);
    QVERIFY(child<QLabel>(f, "lblID")->text().isEmpty());
    QCOMPARE(child<QLabel>(f, "lblStatus")->text(), kOpen);
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    QVERIFY(!gCopyingOrder);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 2);
    QCOMPARE(spokenFor(QStringLiteral("Canvas"), kMain), 12.0);
    QCOMPARE(ShipmentStandIn::filled.size(), 1); // only the click that asked handed over
    QVERIFY(agreesWithRebuild());
}

void FormTest::pastDueHandOver()
{
    db::execute(QStringLiteral("INSERT INTO Invoice (Customer, InvoiceDate, DueDate, Total, Subtotal) VALUES (?, ?, ?, 100, 100)"),
                {kCustomer, QDate::currentDate().addDays(-90), QDate::currentDate().addDays(-60)});
    auto* f = forms::open<frmOrderEntry>();
    chooseCustomer(f, kCustomer);
    auto* window = forms::find<frmCustomerPastDue>();
    QVERIFY(window);
    QVERIFY(!f->isEnabled());
    QCOMPARE(child<QLineEdit>(f, "txtShipto")->text(), QStringLiteral("Harbor Plant"));
    window->btnCancel_Click();
    QVERIFY(f->isEnabled());
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentIndex(), -1);
    QCOMPARE(child<QLineEdit>(f, "txtShipto")->text(), QStringLiteral("Harbor Plant")); // the header stays
    // Chosen again: asked again; Yes goes on with the customer.
    chooseCustomer(f, kCustomer);
    window = forms::find<frmCustomerPastDue>();
    QVERIFY(window);
    child<QLineEdit>(window, "txtConfirm")->setText(QStringLiteral("YES"));
    window->btnDelete_Click();
    QVERIFY(f->isEnabled());
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentText(), kCustomer);
    QCOMPARE(child<CurrencyBox>(f, "txtCustomerBalance2")->rawText(), QStringLiteral("100"));
    QVERIFY(child<CurrencyBox>(f, "txtCustomerBalance2")->styleSheet().contains(QStringLiteral("#ffff00")));
}

void FormTest::leavingCustomerUnchangedKeepsHeader()
{
    OrderDraft d = freshOrder();
    d.header.orderNumber = QStringLiteral("PO-9");
    d.header.shipTo = QStringLiteral("Somewhere Else");
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("2"));
    const qint64 id = save(d);
    auto* f = forms::open<frmOrderEntry>();
    f->OpenOrder(id);
    f->cmbCustomer_LostFocus();
    QCOMPARE(child<QLineEdit>(f, "txtOrderNumber")->text(), QStringLiteral("PO-9"));
    QCOMPARE(child<QLineEdit>(f, "txtShipto")->text(), QStringLiteral("Somewhere Else"));
    // Another customer: the header is reset and filled from that customer; the lines stay.
    chooseCustomer(f, kKeeper);
    QVERIFY(child<QLineEdit>(f, "txtOrderNumber")->text().isEmpty());
    QVERIFY(child<QLineEdit>(f, "txtShipto")->text().isEmpty());
    QVERIFY(child<QCheckBox>(f, "chkPriceHistory")->isChecked());
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 1);
    QCOMPARE(child<QLabel>(f, "lblID")->text(), QString::number(id));
}

void FormTest::leavingCustomerUnchangedShowsStanding_data()
{
    QTest::addColumn<QVariant>("limit");   // the customer's credit limit; invalid: the customer row is gone
    QTest::addColumn<QString>("shown");    // the credit box
    QTest::addColumn<bool>("reached");     // the credit box is yellow

    QTest::newRow("limit above the balance") << QVariant(1000) << "$1,000.00" << false;
    QTest::newRow("limit reached") << QVariant(300) << "$300.00" << true;
    // The order still names a customer no longer in the table: the balances are the name's, the box keeps
    // its text, the colour is the normal one.
    QTest::newRow("customer row gone") << QVariant() << "" << false;
}

// An opened order shows where its customer stands when the box is left without another choice: the balances,
// the average days and the credit limit with their colours; the header, the order's state and the past-due
// check stay as they were.
void FormTest::leavingCustomerUnchangedShowsStanding()
{
    QFETCH(QVariant, limit);
    QFETCH(QString, shown);
    QFETCH(bool, reached);
    const QDate today = QDate::currentDate();
    OrderDraft d = freshOrder();
    d.header.orderNumber = QStringLiteral("PO-9");
    d.header.memo = QStringLiteral("Call before delivery");
    d.header.orderDate = today.addDays(-3);
    d.header.requestedShipDate = today.addDays(12);
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("2"));
    const qint64 id = save(d);
    // Current: 100 invoiced ten days ago. Over 60: 300 invoiced ninety days ago (long past due), 100 of it paid
    // thirty days after the invoice.
    db::execute(QStringLiteral("INSERT INTO Invoice (Customer, InvoiceDate, DueDate, Total, Subtotal) VALUES (?, ?, ?, 100, 100)"),
                {kCustomer, today.addDays(-10), today.addDays(20)});
    const qint64 old = db::insert(QStringLiteral("INSERT INTO Invoice (Customer, InvoiceDate, DueDate, Total, Subtotal) "
                                                 "VALUES (?, ?, ?, 300, 300)"),
                                  {kCustomer, today.addDays(-90), today.addDays(-60)});
    const qint64 receipt = db::insert(QStringLiteral("INSERT INTO ReceivePayment (Customer, PaymentDate) VALUES (?, ?)"),
                                      {kCustomer, today.addDays(-60)});
    db::execute(QStringLiteral("INSERT INTO Payments (Invoice, Amount, Adjustment, ReceivePaymentID, Customer) VALUES (?, 100, 0, ?, ?)"),
                {old, receipt, kCustomer});
    if (limit.isValid())
        db::execute(QStringLiteral("UPDATE Customer SET CreditLimit = ? WHERE Name = ?"), {limit, kCustomer});
    else
        db::execute(QStringLiteral("DELETE FROM Customer WHERE Name = ?"), {kCustomer});

    auto* f = forms::open<frmOrderEntry>();
    f->OpenOrder(id);
    QVERIFY(child<CurrencyBox>(f, "txtCustomerBalance")->rawText().isEmpty());
    f->cmbCustomer_LostFocus();
    QCOMPARE(child<CurrencyBox>(f, "txtCustomerBalance")->rawText(), QStringLiteral("100"));
    QCOMPARE(child<CurrencyBox>(f, "txtCustomerBalance2")->rawText(), QStringLiteral("200"));
    QVERIFY(child<CurrencyBox>(f, "txtCustomerBalance2")->styleSheet().contains(QStringLiteral("#ffff00")));
    QCOMPARE(child<QLineEdit>(f, "txtAverageDays")->text(), QStringLiteral("30"));
    QCOMPARE(child<CurrencyBox>(f, "txtCreditLimit")->rawText(), shown);
    QCOMPARE(child<CurrencyBox>(f, "txtCreditLimit")->styleSheet().contains(QStringLiteral("#ffff00")), reached);
    QVERIFY(!child<CurrencyBox>(f, "txtCreditLimit")->styleSheet().contains(QStringLiteral("#ff0000")));

    // Nothing else: the header as stored, no change to ask about, no second past-due check.
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentText(), kCustomer);
    QCOMPARE(child<QLineEdit>(f, "txtOrderNumber")->text(), QStringLiteral("PO-9"));
    QCOMPARE(child<QLineEdit>(f, "txtMemo")->text(), QStringLiteral("Call before delivery"));
    QCOMPARE(child<QDateEdit>(f, "dtOrderDate")->date(), today.addDays(-3));
    QCOMPARE(child<QDateEdit>(f, "dtRequestedShipDate")->date(), today.addDays(12));
    QCOMPARE(child<QLabel>(f, "lblID")->text(), QString::number(id));
    QVERIFY(!unsaved::isDirty(f));
    QVERIFY(f->isEnabled());
    QVERIFY(!forms::find<frmCustomerPastDue>());
    // Left again: the same figures, still nothing to save.
    f->cmbCustomer_LostFocus();
    QCOMPARE(child<CurrencyBox>(f, "txtCustomerBalance2")->rawText(), QStringLiteral("200"));
    QVERIFY(!unsaved::isDirty(f));
    drive::shootShown(f, QStringLiteral("frmOrderEntry standing, ") + QString::fromLatin1(QTest::currentDataTag()));
}

void FormTest::downPaymentStaysWithAnotherCustomer_data()
{
    QTest::addColumn<bool>("stored");     // the order is saved with a down payment of 60 by check 5521
    QTest::addColumn<QString>("typed");   // typed into the payment box in the window; empty: left as shown
    QTest::addColumn<QString>("shown");   // the payment box once the other customer is chosen
    QTest::addColumn<double>("received"); // the down payment stored, received on the shipment; 0: none

    QTest::newRow("stored down payment") << true << "" << "60" << 60.0;
    QTest::newRow("stored down payment changed in the window") << true << "45" << "45" << 45.0;
    // A payment only typed, on an order that holds none, is emptied with the rest of the header before
    // anything is stored: the window shows it gone before the save.
    QTest::newRow("payment typed, none stored") << false << "60" << "" << 0.0;
}

// Another customer chosen on a stored order takes that customer's header; the down payment is money already
// received: the save keeps its amount, type and check number, and the shipment receives all of it.
void FormTest::downPaymentStaysWithAnotherCustomer()
{
    QFETCH(bool, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, received);
    db::execute(QStringLiteral("INSERT INTO PaymentType (PaymentType) VALUES ('Check')"));
    OrderDraft d = freshOrder();
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("10"));
    if (stored) {
        d.header.payment = QStringLiteral("60");
        d.header.paymentType = QStringLiteral("Check");
        d.header.checkNumber = QStringLiteral("5521");
    }
    const qint64 id = save(d);

    auto* f = forms::open<frmOrderEntry>();
    f->OpenOrder(id);
    if (!typed.isEmpty()) {
        type(f, "txtPayment", typed);
        f->txtPayment_LostFocus();
        if (!stored) {
            child<QComboBox>(f, "cmbPaymentType")->setCurrentText(QStringLiteral("Check"));
            type(f, "txtCheckNumber", QStringLiteral("5521"));
        }
    }
    chooseCustomer(f, kKeeper);
    QVERIFY(child<QLineEdit>(f, "txtShipto")->text().isEmpty()); // the header is the other customer's
    QCOMPARE(child<CurrencyBox>(f, "txtPayment")->rawText(), shown);
    QCOMPARE(child<QComboBox>(f, "cmbPaymentType")->currentText(), stored ? QStringLiteral("Check") : QString());
    QCOMPARE(child<QLineEdit>(f, "txtCheckNumber")->text(), stored ? QStringLiteral("5521") : QString());
    pick(f, "cmbFreight", QStringLiteral("Prepay"));
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    QCOMPARE(value(QStringLiteral("SELECT Customer FROM Orders WHERE ID = ?"), {id}), kKeeper);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SODownPayment")), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(value(QStringLiteral("SELECT Amount FROM SODownPayment WHERE OrderID = ?"), {id}).toDouble(), received);
        QCOMPARE(value(QStringLiteral("SELECT PaymentMethod FROM SODownPayment WHERE OrderID = ?"), {id}),
                 QStringLiteral("Check"));
        QCOMPARE(value(QStringLiteral("SELECT CheckNo FROM SODownPayment WHERE OrderID = ?"), {id}), QStringLiteral("5521"));
    }

    // Shipped in full: the down payment becomes a receipt of the order's customer and pays the invoice.
    shipping::ShipmentDraft s = shipfix::startShipment(id);
    shipfix::typeRolls(s, 1, 1, 10);
    const qint64 shipment = shipfix::save(s);
    const qint64 invoice = value(QStringLiteral("SELECT ID FROM Invoice WHERE Shipment = ?"), {shipment}).toLongLong();
    const Money total = db::money(db::scalar(QStringLiteral("SELECT Total FROM Invoice WHERE ID = ?"), {invoice}));
    QCOMPARE(total.toDouble(), 100.0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ReceivePayment")), stored ? 1 : 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Payments")), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(value(QStringLiteral("SELECT Amount FROM ReceivePayment WHERE Customer = ?"), {kKeeper}).toDouble(), received);
        QCOMPARE(value(QStringLiteral("SELECT ReferenceNumber FROM ReceivePayment")), QStringLiteral("5521"));
        QCOMPARE(value(QStringLiteral("SELECT Amount FROM Payments WHERE Invoice = ? AND Method = 'Check' AND CheckNum = '5521'"),
                       {invoice})
                     .toDouble(),
                 received);
        QCOMPARE(value(QStringLiteral("SELECT MovedToPayment FROM SODownPayment")).toInt(), 1);
    }
    QCOMPARE(db::money(db::scalar(QStringLiteral("SELECT Paid FROM Invoice WHERE ID = ?"), {invoice})).toDouble(), received);
    // What the customer still owes is the invoice less what was paid down.
    QCOMPARE(GetCustomerBalance(kKeeper).toDouble(), total.toDouble() - received);
    QCOMPARE(GetCustomerBalance(kCustomer).toDouble(), 0.0);
}

void FormTest::fieldMessages()
{
    auto* f = forms::open<frmOrderEntry>();
    click(f, "btnSave");
    QCOMPARE(prompter_->lastText(), kRequired);
    QCOMPARE(prompter_->lastTitle(), kRequiredTitle);

    type(f, "txtFreight", QStringLiteral("abc"));
    f->txtFreight_LostFocus();
    QCOMPARE(prompter_->lastText(), kNotNumeric);
    QCOMPARE(prompter_->lastTitle(), kInvalidFreight);
    QCOMPARE(child<CurrencyBox>(f, "txtFreight")->rawText(), QStringLiteral("0.00"));
    type(f, "txtDiscountPercent", QStringLiteral("ten"));
    f->txtDiscountPercent_LostFocus();
    QCOMPARE(prompter_->lastTitle(), kInvalidDiscount);
    QCOMPARE(child<QLineEdit>(f, "txtDiscountPercent")->text(), QStringLiteral("0"));
    type(f, "txtFreight", QStringLiteral("25"));
    f->txtFreight_LostFocus();
    QCOMPARE(child<CurrencyBox>(f, "lblTotal")->rawText(), QStringLiteral("25"));

    type(f, "txtPayment", QStringLiteral("30"));
    f->txtPayment_LostFocus();
    QCOMPARE(prompter_->lastText(), kPaymentTooLarge);
    type(f, "txtPayment", QStringLiteral("x1"));
    f->txtPayment_LostFocus();
    QCOMPARE(prompter_->lastText(), kPaymentNotNumeric);
    type(f, "txtPayment", QStringLiteral("$20.00"));
    f->txtPayment_LostFocus();
    QCOMPARE(child<CurrencyBox>(f, "txtOrderBalance")->rawText(), QStringLiteral("5"));

    // No sale type: an item is not looked up; leaving the kit box says so too.
    child<QComboBox>(f, "cmbSalesType")->setCurrentIndex(-1);
    prompter_->clear();
    pick(f, "cmbItem", QStringLiteral("Canvas"));
    QCOMPARE(prompter_->texts(), QStringList{kNoSaleType});
    QVERIFY(child<CurrencyBox>(f, "txtPriceEach")->rawText().isEmpty());
    f->cmbKit_LostFocus();
    QCOMPARE(prompter_->lastTitle(), kNoSaleTypeTitle);

    // The order number warning.
    OrderDraft d = freshOrder();
    d.header.orderNumber = QStringLiteral("PO-1");
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("1"));
    save(d);
    type(f, "txtOrderNumber", QStringLiteral("PO-1"));
    f->txtOrderNumber_LostFocus();
    QCOMPARE(prompter_->lastText(), kOrderNumberExists);
    QCOMPARE(prompter_->lastTitle(), kOrderNumberExistsTitle);
}

// Insert on a line that names an item and a quantity but has no price, with no kit and no sale type chosen:
// the line is short of what it needs, and the window says that (not that a sale type is missing).
void FormTest::insertHalfLineWithoutSaleType()
{
    auto* f = forms::open<frmOrderEntry>();
    chooseCustomer(f, kCustomer);
    child<QComboBox>(f, "cmbSalesType")->setCurrentIndex(-1);
    pick(f, "cmbItem", QStringLiteral("Canvas"));
    QVERIFY(child<CurrencyBox>(f, "txtPriceEach")->rawText().isEmpty());
    type(f, "txtQty", QStringLiteral("3"));
    prompter_->clear();
    auto* item = child<QComboBox>(f, "cmbItem");
    child<QLineEdit>(f, "txtQty")->setFocus();
    click(f, "btnInsert");
    QCOMPARE(prompter_->texts(), QStringList{kNotEnoughInfo});
    QCOMPARE(prompter_->lastTitle(), kNotEnoughInfoTitle);
    QWidget* focus = f->focusWidget();
    QVERIFY(focus == item || item->isAncestorOf(focus));
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 0);
    QVERIFY(child<QComboBox>(f, "cmbSalesType")->isEnabled());
    // Nothing is kept of it: the order cannot be saved without a line.
    pick(f, "cmbFreight", QStringLiteral("Prepay"));
    click(f, "btnSave");
    QCOMPARE(prompter_->lastText(), kRequired);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM OrderItems")), 0);
}

void FormTest::closedOrderOpensReadOnly()
{
    OrderDraft d = freshOrder();
    addLine(d, QStringLiteral("Canvas"), QStringLiteral("3"));
    const qint64 id = save(d);
    db::execute(QStringLiteral("UPDATE Orders SET Status = 'Closed' WHERE ID = ?"), {id});
    db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = 1.5 WHERE OrderID = ?"), {id});
    auto* f = forms::open<frmOrderEntry>();
    f->OpenOrder(id);
    QVERIFY(!child<QPushButton>(f, "btnSave")->isEnabled());
    QVERIFY(!child<QComboBox>(f, "cmbItem")->isEnabled());
    QVERIFY(!child<QLineEdit>(f, "txtMemo")->isEnabled());
    QVERIFY(child<QPushButton>(f, "btnOpenOrder")->isEnabled());
    QVERIFY(child<QPushButton>(f, "btnExit")->isEnabled());
    QVERIFY(child<Grid>(f, "vsfgItems")->isEnabled());
    prompter_->answer({true});
    click(f, "btnOpenOrder");
    QCOMPARE(prompter_->lastText(), kOpenQuestion);
    QCOMPARE(child<QLabel>(f, "lblStatus")->text(), kOpen);
    QVERIFY(child<QPushButton>(f, "btnSave")->isEnabled());
    // 1.5 yards shipped round to 2: the header stays locked.
    QVERIFY(!child<QComboBox>(f, "cmbCustomer")->isEnabled());
    QVERIFY(!child<QLineEdit>(f, "txtOrderNumber")->isEnabled());
    QVERIFY(!child<QComboBox>(f, "cmbSalesType")->isEnabled());
    QVERIFY(child<QComboBox>(f, "cmbItem")->isEnabled());
    // The next Insert and Remove keep the order number locked with the rest of the header.
    addItemLine(f, QStringLiteral("Twill"), QStringLiteral("2"));
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 2);
    QVERIFY(!child<QLineEdit>(f, "txtOrderNumber")->isEnabled());
    QVERIFY(!child<QComboBox>(f, "cmbCustomer")->isEnabled());
    child<Grid>(f, "vsfgItems")->chooseRow(1);
    click(f, "btnRemove"); // refused: the order has shipped
    QCOMPARE(prompter_->lastText(), kCannotDelete);
    QVERIFY(!child<QLineEdit>(f, "txtOrderNumber")->isEnabled());
    QVERIFY(!child<QComboBox>(f, "cmbCustomer")->isEnabled());
    // A shipped order that is not closed opens with its order number locked too.
    prompter_->answerChoices({Prompter::Choice::No});
    db::execute(QStringLiteral("UPDATE Orders SET Status = 'Partially Shipped' WHERE ID = ?"), {id});
    f->OpenOrder(id);
    QVERIFY(child<QPushButton>(f, "btnSave")->isEnabled());
    QVERIFY(!child<QLineEdit>(f, "txtOrderNumber")->isEnabled());
}

void FormTest::failedSaveKeepsWindow()
{
    auto* f = forms::open<frmOrderEntry>();
    chooseCustomer(f, kCustomer);
    pick(f, "cmbFreight", QStringLiteral("Collect"));
    addItemLine(f, QStringLiteral("Twill"), QStringLiteral("4"));
    child<QLineEdit>(f, "txtMemo")->setText(QStringLiteral("typed"));
    detail::setAfterLinesHook([] { throw db::DbError(QStringLiteral("the disk is full")); });
    click(f, "btnSave");
    QVERIFY(prompter_->lastText().contains(QStringLiteral("the disk is full")));
    QVERIFY(forms::find<frmOrderEntry>());
    QCOMPARE(child<QLineEdit>(f, "txtMemo")->text(), QStringLiteral("typed"));
    QCOMPARE(child<Grid>(f, "vsfgItems")->rowCount(), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Adjustments")), 0);
    detail::setAfterLinesHook(nullptr);
    click(f, "btnSave");
    QTRY_VERIFY(!forms::find<frmOrderEntry>());
    QCOMPARE(spokenFor(QStringLiteral("Twill"), kMain), 4.0);
}

void FormTest::addNewItemAndCustomerHandBack()
{
    auto* f = forms::open<frmOrderEntry>();
    pick(f, "cmbItem", kAddNewItem);
    auto* item = forms::find<frmItemEntry>();
    QVERIFY(item);
    // The item form saves a new item and hands its name back: it is chosen and priced.
    db::execute(QStringLiteral("INSERT INTO Item (Name, Inactive, WarehousePrice, LandedCost) VALUES ('Velvet', 0, 12, 9)"));
    QVERIFY(handBack::deliver(item, QStringLiteral("Velvet")));
    QCOMPARE(child<QComboBox>(f, "cmbItem")->currentText(), QStringLiteral("Velvet"));
    QCOMPARE(child<CurrencyBox>(f, "txtPriceEach")->rawText(), QStringLiteral("12"));

    // "(Add New Customer)": the customer form opens; the saved name comes back into the box, and its row
    // fills the header when the box is left.
    chooseCustomer(f, kAddNewCustomer);
    auto* customer = forms::find<frmCustomerEntry>();
    QVERIFY(customer);
    QVERIFY(child<QComboBox>(f, "cmbCustomer")->isEnabled());
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive, ShipTo) VALUES ('Bayside Interiors', 0, 'Bayside Dock')"));
    QVERIFY(handBack::deliver(customer, QStringLiteral("Bayside Interiors")));
    QCOMPARE(child<QComboBox>(f, "cmbCustomer")->currentText(), QStringLiteral("Bayside Interiors"));
    QVERIFY(child<QLineEdit>(f, "txtShipto")->text().isEmpty());
    f->cmbCustomer_LostFocus();
    QCOMPARE(child<QLineEdit>(f, "txtShipto")->text(), QStringLiteral("Bayside Dock"));
}

void FormTest::partnerCustomerDefaults()
{
    db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive) VALUES (?, 0)"), {kPartnerContract});
    auto* f = forms::open<frmOrderEntry>();
    chooseCustomer(f, kPartnerContract);
    QCOMPARE(child<QComboBox>(f, "cmbOrderType")->currentText(), kPartnerOrderType);
    QCOMPARE(child<QComboBox>(f, "cmbItemStatus")->currentText(), kPartnerItemStatus);
    pick(f, "cmbFreight", QStringLiteral("Prepay"));
    addItemLine(f, QStringLiteral("Canvas"), QStringLiteral("2"));
    auto* grid = child<Grid>(f, "vsfgItems");
    QCOMPARE(grid->text(0, static_cast<int>(Col::ItemStatus)), kPartnerItemStatus);
    // After the line the entry offers the partner's status again.
    QCOMPARE(child<QComboBox>(f, "cmbItemStatus")->currentText(), kPartnerItemStatus);
}
