// Hand-overs between the order browser, order entry and shipment entry with several windows open at once, as a
// busy clerk works: a window holding another document starts over for the one handed to it (asking first when
// that document is not saved), a copy is a copy for its own hand-over only, and "Save and Ship" never loses
// its order to a shipment the window already shows.

#include "Db.h"
#include "FormDriver.h"
#include "Forms.h"
#include "Grid.h"
#include "MainMod.h"
#include "OrderBrowserTest.h"
#include "OrderText.h"
#include "ShipmentDraft.h"
#include "ShipmentText.h"
#include "ShippingFixture.h"
#include "TestDb.h"
#include "Values.h"
#include "frmOrderEntry.h"
#include "frmOrderNavigator.h"
#include "frmOrderReqNavigator.h"
#include "frmShipmentEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using drive::child;
using drive::click;
using Choice = Prompter::Choice;

namespace {

// Orders A and B of the shipping fixture, each ready for order entry's save (freight terms chosen); B has a
// down payment, A a saved shipment of 20 yards of Canvas.
struct TwoOrders {
    qint64 a = 0;
    qint64 b = 0;
    qint64 shipmentOfA = 0;
};

TwoOrders twoOrders()
{
    shipfix::addStandardRows();
    gAccessDate = QStringLiteral("1/1/2020");
    TwoOrders t;
    t.a = shipfix::addOrder();
    t.b = shipfix::addOrder({{QStringLiteral("Canvas"), 30}});
    db::execute(QStringLiteral("UPDATE Orders SET FreightTerms = 'Prepay'"));
    shipfix::addDownPayment(t.b, 25);
    shipping::ShipmentDraft d = shipfix::startShipment(t.a);
    shipfix::typeRolls(d, 2, 1, 20);
    t.shipmentOfA = shipfix::save(d);
    return t;
}

// The order browser with every order found.
frmOrderNavigator* browser()
{
    auto* nav = forms::open<frmOrderNavigator>();
    click(nav, "btnFind");
    return nav;
}

int rowOf(frmOrderNavigator* nav, qint64 order)
{
    auto* grid = child<Grid>(nav, "vsfgOrders");
    const int column = grid->columnIndex(QStringLiteral("OrderID"));
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->text(r, column) == QString::number(order))
            return r;
    return -1;
}

void selectOrder(frmOrderNavigator* nav, qint64 order)
{
    const int row = rowOf(nav, order);
    QVERIFY(row >= 0);
    child<Grid>(nav, "vsfgOrders")->selectRow(row);
}

QString shownOrderId(QWidget* orderEntry)
{
    return child<QLabel>(orderEntry, "lblID")->text();
}

int shipmentsOf(qint64 order)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Shipment WHERE OrderID = ?"), {order}).toInt();
}

} // namespace

class HandOverTest : public OrderBrowserTest {
    Q_OBJECT
private slots:
    // A saved shipment is open; "Ship Order" on another order starts a new shipment of that order: nothing of
    // the saved one (its ID, its lines, Edit) stays to be saved onto the other order.
    void shipOrderIntoAnOpenedShipment()
    {
        const TwoOrders t = twoOrders();
        auto* ship = forms::open<frmShipmentEntry>();
        ship->OpenShipment(QString::number(t.shipmentOfA));
        QCOMPARE(ship->draft().orderId(), t.a);
        QVERIFY(child<QPushButton>(ship, "btnEdit")->isEnabled());

        auto* nav = browser();
        selectOrder(nav, t.b);
        click(nav, "btnNewShipment");
        QVERIFY(prompter_->messages.isEmpty()); // the opened shipment held nothing unsaved
        QCOMPARE(forms::find<frmShipmentEntry>(), ship);
        QVERIFY(!ship->draft().opened);
        QVERIFY(ship->draft().id.isEmpty());
        QCOMPARE(ship->draft().orderId(), t.b);
        QCOMPARE(child<QLineEdit>(ship, "txtID")->text(), QString());
        QCOMPARE(child<Grid>(ship, "vsfgItems")->rowCount(), 1); // B's one line, none of A's
        QVERIFY(!child<QPushButton>(ship, "btnEdit")->isEnabled());
        QVERIFY(child<QPushButton>(ship, "btnSave")->isEnabled());
        QCOMPARE(shipmentsOf(t.a), 1);
        QCOMPARE(shipmentsOf(t.b), 0);
    }

    // A new shipment being typed is not replaced by a hand-over without a question: Cancel keeps it and takes
    // nothing, No gives it up for the order handed over.
    void shipOrderIntoAShipmentBeingTyped()
    {
        const TwoOrders t = twoOrders();
        auto* ship = forms::open<frmShipmentEntry>();
        ship->FillOrder(QString::number(t.a));
        child<QLineEdit>(ship, "txtMemo")->setText(QStringLiteral("Two skids"));

        auto* nav = browser();
        selectOrder(nav, t.b);
        prompter_->answerChoices({Choice::Cancel});
        click(nav, "btnNewShipment");
        QCOMPARE(prompter_->texts(), QStringList{shipping::kSaveNewShipment});
        QCOMPARE(ship->draft().orderId(), t.a);
        QCOMPARE(child<QLineEdit>(ship, "txtMemo")->text(), QStringLiteral("Two skids"));

        prompter_->clear();
        prompter_->answerChoices({Choice::No});
        click(nav, "btnNewShipment");
        QCOMPARE(prompter_->texts(), QStringList{shipping::kSaveNewShipment});
        QCOMPARE(ship->draft().orderId(), t.b);
        QCOMPARE(child<QLineEdit>(ship, "txtMemo")->text(), QStringLiteral("Dock 3")); // B's own memo
        QCOMPARE(shipmentsOf(t.b), 0);
    }

    // The browser's Copy makes a copy of that one order; the next order opened while order entry stays open
    // is opened as itself.
    void copyIsForItsOwnHandOver()
    {
        const TwoOrders t = twoOrders();
        auto* nav = browser();
        selectOrder(nav, t.a);
        click(nav, "btnCopy");
        auto* entry = forms::find<frmOrderEntry>();
        QVERIFY(entry);
        QVERIFY(entry->draft().isNew());
        QVERIFY(!gCopyingOrder);

        nav->vsfgOrders_DblClick(rowOf(nav, t.b));
        QCOMPARE(forms::find<frmOrderEntry>(), entry);
        QVERIFY(prompter_->messages.isEmpty()); // the untouched copy is given up without a question
        QCOMPARE(shownOrderId(entry), QString::number(t.b));
        QVERIFY(!entry->draft().isNew());
    }

    // Opening an order (a double-click in the browser, a requisition converted) over an order being typed
    // asks first: Cancel keeps what was typed, No opens the other order.
    void openingAnOrderOverTyping_data()
    {
        QTest::addColumn<bool>("requisition");
        QTest::newRow("browser double-click") << false;
        QTest::newRow("requisition converted") << true;
    }
    void openingAnOrderOverTyping()
    {
        QFETCH(bool, requisition);
        const TwoOrders t = twoOrders();
        const qint64 req = db::insert(QStringLiteral("INSERT INTO OrderReqs (OrderNumber, Customer, ReqDate, Status, Total, SalesType) "
                                                     "VALUES ('R-9', ?, ?, 'Requisition', 10, 'Regular')"),
                                      {shipfix::kCustomer, QDate(2026, 11, 1)});
        db::execute(QStringLiteral("INSERT INTO OrderReqItems (ReqID, ItemNumber, ItemName, Quantity, PriceEach) "
                                   "VALUES (?, 1, 'Canvas', 5, 10)"),
                    {req});
        auto* entry = forms::open<frmOrderEntry>();
        child<QLineEdit>(entry, "txtMemo")->setText(QStringLiteral("Call before delivery"));

        const auto handOver = [&] {
            if (requisition) {
                auto* reqs = forms::open<frmOrderReqNavigator>();
                click(reqs, "btnFind");
                reqs->vsfgOrders->selectRow(0);
                prompter_->answer({true}); // "convert this requisition?"
                click(reqs, "cmbConvert");
            } else {
                auto* nav = browser();
                nav->vsfgOrders_DblClick(rowOf(nav, t.a));
            }
        };
        prompter_->answerChoices({Choice::Cancel});
        handOver();
        QVERIFY(prompter_->texts().contains(orders::kSaveNewOrder));
        QCOMPARE(child<QLineEdit>(entry, "txtMemo")->text(), QStringLiteral("Call before delivery"));
        QVERIFY(shownOrderId(entry).isEmpty());
        QVERIFY(entry->draft().lines.empty());

        prompter_->clear();
        prompter_->answerChoices({Choice::No});
        handOver();
        QVERIFY(prompter_->texts().contains(orders::kSaveNewOrder));
        QVERIFY(child<QLineEdit>(entry, "txtMemo")->text() != QStringLiteral("Call before delivery"));
        QVERIFY2(!entry->draft().lines.empty(), qPrintable(prompter_->texts().join(QLatin1Char('|'))));
        if (!requisition)
            QCOMPARE(shownOrderId(entry), QString::number(t.a));
        // What was handed over is shown as it is stored: closing asks nothing.
        prompter_->clear();
        forms::close(entry);
        QVERIFY(prompter_->messages.isEmpty());
    }

    // "Save and Ship" while shipment entry shows a saved shipment: the order is saved and shipment entry
    // starts the shipment of that order. With a shipment being typed there, Cancel keeps both windows as they
    // were and saves nothing.
    void saveAndShipOverAnOpenedShipment()
    {
        const TwoOrders t = twoOrders();
        auto* ship = forms::open<frmShipmentEntry>();
        ship->OpenShipment(QString::number(t.shipmentOfA));
        auto* entry = forms::open<frmOrderEntry>();
        entry->OpenOrder(t.b);
        click(entry, "btnSaveShip");
        QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->texts().join(QLatin1Char('|'))));
        QVERIFY(!entry->isVisible());
        QCOMPARE(forms::find<frmShipmentEntry>(), ship);
        QVERIFY(!ship->draft().opened);
        QCOMPARE(ship->draft().orderId(), t.b);
        QVERIFY(ship->draft().id.isEmpty());
    }

    void saveAndShipOverAShipmentBeingTyped()
    {
        const TwoOrders t = twoOrders();
        auto* ship = forms::open<frmShipmentEntry>();
        ship->FillOrder(QString::number(t.a));
        child<QLineEdit>(ship, "txtMemo")->setText(QStringLiteral("Two skids"));
        auto* entry = forms::open<frmOrderEntry>();
        entry->OpenOrder(t.b);
        child<QLineEdit>(entry, "txtMemo")->setText(QStringLiteral("Rush"));
        prompter_->answerChoices({Choice::Cancel});
        click(entry, "btnSaveShip");
        QCOMPARE(prompter_->texts(), QStringList{shipping::kSaveNewShipment});
        QCOMPARE(forms::find<frmOrderEntry>(), entry);
        QCOMPARE(db::text(db::scalar(QStringLiteral("SELECT Memo FROM Orders WHERE ID = ?"), {t.b})), QStringLiteral("Dock 3"));
        QCOMPARE(ship->draft().orderId(), t.a);
        QCOMPARE(child<QLineEdit>(ship, "txtMemo")->text(), QStringLiteral("Two skids"));
    }
};

INVDESK_TEST(HandOverTest)
#include "tst_handover.moc"
