// The order status word, the order flags and the printed marks.

#include "Db.h"
#include "Fixture.h"
#include "InvoiceTotals.h"
#include "OrderStatus.h"
#include "TestDb.h"

#include <QtTest>

using namespace fixture;

namespace {

// A decimal text as a stored value; empty text is an empty value.
QString statusOf(int orderId)
{
    // Reads back the stored Status word, which the tests compare exactly, so case and spacing
    // count.
    return textAt(QStringLiteral("SELECT Status FROM Orders WHERE ID = ?"), {orderId});
}

} // namespace

// Each test builds an order from scratch, calls one routine and reads the stored result back
// through SQL.
class OrderStatusTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        testdb::reset();
        // Every order line and shipment line in these tests refers to this one item, created after
        // the reset.
        item_ = addItem(QStringLiteral("Denim 60"));
    }

    // quantities: one per line; shipments: "line:yards", each its own shipment; payments: "amount/adjustment".
    void statusWord_data()
    {
        // The line numbers used in shipments are 1-based positions in this list, matching the i +
        // 1 that statusWord passes.
        QTest::addColumn<QStringList>("quantities");
        QTest::addColumn<QStringList>("shipments");
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("expected");

        QTest::newRow("nothing shipped") << QStringList{"100", "50"} << QStringList{} << QStringList{} << "150" << "Open" << "Open";
        QTest::newRow("one line partly") << QStringList{"100", "50"} << QStringList{"1:40"} << QStringList{} << "150" << "Open"
                                         << "Partially Shipped";
        QTest::newRow("one line full, other open") << QStringList{"100", "50"} << QStringList{"1:100"} << QStringList{} << "150"
                                                   << "Open" << "Partially Shipped";
        // Shipping 110 against 100 still gives "Partially Shipped", so yardage beyond a line's
        // quantity does not make the order fully shipped.
        QTest::newRow("shipped beyond quantity") << QStringList{"100"} << QStringList{"1:110"} << QStringList{} << "100" << "Open"
                                                 << "Partially Shipped";
        QTest::newRow("full over two shipments") << QStringList{"100", "50"} << QStringList{"1:60", "1:40", "2:50"}
                                                 << QStringList{} << "150" << "Partially Shipped" << "Fully Shipped";
        // 33.333 + 33.333 + 33.334 sums to exactly 100 in decimal, so the line counts as fully
        // shipped.
        QTest::newRow("full in thirds of a yard") << QStringList{"100"} << QStringList{"1:33.333", "1:33.333", "1:33.334"}
                                                  << QStringList{} << "100" << "Open" << "Fully Shipped";
        QTest::newRow("reversed shipment") << QStringList{"100"} << QStringList{"1:100", "1:-100"} << QStringList{} << "100"
                                           << "Fully Shipped" << "Open";
        // A sum of -10 yards still moves the order off "Open".
        QTest::newRow("negative sum counts as shipped") << QStringList{"100"} << QStringList{"1:-10"} << QStringList{} << "100"
                                                        << "Open" << "Partially Shipped";
        // "1:" splits into an empty yards text, and the order stays "Open".
        QTest::newRow("shipment line without yards") << QStringList{"100"} << QStringList{"1:"} << QStringList{} << "100"
                                                     << "Open" << "Open";
        // With no lines and total 0, the result is "Fully Shipped". With total 25 and 25 paid in
        // the next row, the result is "Paid".
        QTest::newRow("no lines, nothing paid") << QStringList{} << QStringList{} << QStringList{} << "0" << "Open"
                                                << "Fully Shipped";
        QTest::newRow("no lines, paid in full") << QStringList{} << QStringList{} << QStringList{"25/0"} << "25" << "Open"
                                                << "Paid";
        QTest::newRow("lines of 0 yards") << QStringList{"0", "0"} << QStringList{} << QStringList{} << "0" << "Open"
                                          << "Fully Shipped";
        // A total of 0 with nothing paid stays "Fully Shipped", not "Paid".
        QTest::newRow("total 0, nothing paid") << QStringList{"10"} << QStringList{"1:10"} << QStringList{} << "0" << "Open"
                                               << "Fully Shipped";
        // The total is given as "100.00" and 60 + 40 matches it, so the text form of the total
        // does not affect the comparison.
        QTest::newRow("paid exactly") << QStringList{"100"} << QStringList{"1:100"} << QStringList{"60/0", "40/0"} << "100.00"
                                      << "Fully Shipped" << "Paid";
        // An amount of 90 plus an adjustment of 10 covers the total of 100, so adjustments count
        // toward payment.
        QTest::newRow("paid with adjustment") << QStringList{"100"} << QStringList{"1:100"} << QStringList{"90/10"} << "100"
                                              << "Fully Shipped" << "Paid";
        // 0.10 + 0.20 must equal 0.30 exactly; this row holds only if money is summed as decimals.
        QTest::newRow("paid in cents that binary floats miss") << QStringList{"1"} << QStringList{"1:1"}
                                                               << QStringList{"0.10/0", "0.20/0"} << "0.30" << "Fully Shipped"
                                                               << "Paid";
        QTest::newRow("underpaid") << QStringList{"100"} << QStringList{"1:100"} << QStringList{"60/0"} << "100"
                                   << "Fully Shipped" << "Partially Paid";
        // Paying 120 against 100 gives "Partially Paid", like underpaying: only an exact match
        // gives "Paid".
        QTest::newRow("overpaid") << QStringList{"100"} << QStringList{"1:100"} << QStringList{"120/0"} << "100"
                                  << "Fully Shipped" << "Partially Paid";
        QTest::newRow("a cent short") << QStringList{"100"} << QStringList{"1:100"} << QStringList{"99.99/0"} << "100"
                                      << "Fully Shipped" << "Partially Paid";
        // Payments of 50 and -50 net to 0, so a "Partially Paid" order returns to "Fully Shipped".
        QTest::newRow("payments cancel out") << QStringList{"100"} << QStringList{"1:100"} << QStringList{"50/0", "-50/0"}
                                             << "100" << "Partially Paid" << "Fully Shipped";
        // "/100" gives an empty amount and an adjustment of 100; together they make 100, so the
        // order is "Paid".
        QTest::newRow("empty amount counts as 0") << QStringList{"100"} << QStringList{"1:100"} << QStringList{"/100"} << "100"
                                                  << "Fully Shipped" << "Paid";
        // A "Void" status is recomputed like any other status.
        QTest::newRow("void order is overwritten") << QStringList{"100"} << QStringList{"1:100"} << QStringList{} << "100"
                                                   << "Void" << "Fully Shipped";
        // Payments covering the whole total do not count while the order is only partly shipped;
        // the shipping status wins.
        QTest::newRow("payments while partly shipped") << QStringList{"100"} << QStringList{"1:50"} << QStringList{"100/0"}
                                                       << "100" << "Open" << "Partially Shipped";
    }

    void statusWord()
    {
        QFETCH(QStringList, quantities);
        QFETCH(QStringList, shipments);
        QFETCH(QStringList, payments);
        QFETCH(QString, total);
        QFETCH(QString, before);
        QFETCH(QString, expected);

        // The total is passed directly, separate from quantity × 2.50, so rows can set the
        // paid-versus-total cases freely.
        const int order = addOrder(QStringLiteral("Main"), before, amount(total));
        for (int i = 0; i < quantities.size(); ++i)
            addOrderLine(order, i + 1, item_, amount(quantities[i]), amount(QStringLiteral("2.50")));
        int firstShipment = 0;
        for (const QString& s : shipments) {
            const int shipment = addShipment(order);
            if (!firstShipment)
                firstShipment = shipment;
            addShipmentLine(shipment, order, s.section(':', 0, 0).toInt(), amount(s.section(':', 1)), item_);
        }
        // The one invoice is tied to the first shipment, or to a null shipment when there is none,
        // and every payment below goes to it.
        const int invoice = addInvoice(order, firstShipment ? QVariant(firstShipment) : QVariant());
        for (const QString& p : payments)
            addPayment(invoice, amount(p.section('/', 0, 0)), amount(p.section('/', 1)));

        // Called with the order ID alone; orderFoundFromInvoice covers the call by invoice.
        UpdateOrderStatus(order);
        QCOMPARE(statusOf(order), expected);
    }

    void orderFoundFromInvoice()
    {
        const int order = addOrder(QStringLiteral("Main"), QStringLiteral("Fully Shipped"), amount("100"));
        addOrderLine(order, 1, item_, amount("10"));
        const int shipment = addShipment(order);
        addShipmentLine(shipment, order, 1, amount("10"));
        const int invoice = addInvoice(order, shipment);
        addPayment(invoice, amount("100"));
        const int other = addOrder(QStringLiteral("Main"), QStringLiteral("Open"), amount("5"));

        // With order ID 0, the order is found through the invoice: 100 paid of a total of 100
        // turns "Fully Shipped" into "Paid".
        UpdateOrderStatus(0, invoice);
        QCOMPARE(statusOf(order), QStringLiteral("Paid"));
        // The other order, unrelated to the invoice, keeps its status.
        QCOMPARE(statusOf(other), QStringLiteral("Open"));
    }

    // Nothing to find: nothing is written and nothing fails.
    void missingOrderOrInvoice()
    {
        const int order = addOrder(QStringLiteral("Main"), QStringLiteral("Void"), amount("100"));
        // Calls with an unknown order, an unknown invoice, and neither ID.
        UpdateOrderStatus(order + 1000);
        UpdateOrderStatus(0, 4242);
        UpdateOrderStatus(0, 0);
        QCOMPARE(statusOf(order), QStringLiteral("Void"));
        // The count stays 1, so none of the calls created an order.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Orders")).toInt(), 1);
    }

    void flagsAndPrintedMarks()
    {
        const int order = addOrder();
        const int other = addOrder();
        // An invoice without a shipment is enough for the printed mark.
        const int invoice = addInvoice(order, QVariant());
        auto flag = [](int id) { return db::scalar(QStringLiteral("SELECT Flagged FROM Orders WHERE ID = ?"), {id}).toInt(); };

        QCOMPARE(flag(order), 0);
        // Toggling twice returns the flag to 0 and never touches the other order.
        ToggleOrderFlag(order);
        QCOMPARE(flag(order), 1);
        QCOMPARE(flag(other), 0);
        ToggleOrderFlag(order);
        QCOMPARE(flag(order), 0);
        ToggleOrderFlag(9999); // no such order: nothing happens

        // Each mark sets only its own row; the other order's PickTicketPrinted stays 0.
        MarkPickTicketPrinted(order);
        MarkInvoicePrinted(invoice);
        QCOMPARE(db::scalar(QStringLiteral("SELECT PickTicketPrinted FROM Orders WHERE ID = ?"), {order}).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT PickTicketPrinted FROM Orders WHERE ID = ?"), {other}).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Printed FROM Invoice WHERE ID = ?"), {invoice}).toInt(), 1);
        MarkPickTicketPrinted(9999);
    }

private:
    // Item ID set in init() and used by every order line and shipment line of a test.
    int item_ = 0;
};

INVDESK_TEST(OrderStatusTest)

#include "tst_OrderStatus.moc"
