// Invoice totals: the one formula, the order-wide and the single-invoice recomputes, and the two repairs.

#include "Db.h"
#include "Fixture.h"
#include "InvoiceTotals.h"
#include "TestDb.h"

#include <QtTest>

using namespace fixture;

namespace {

// One Money column of an invoice. The column name is put into the SQL as given, so callers pass
// only literal column names.
Money invoiceMoney(const char* column, int invoice)
{
    return moneyAt(QStringLiteral("SELECT %1 FROM Invoice WHERE ID = ?").arg(QLatin1String(column)), {invoice});
}

} // namespace

class InvoiceTotalsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts from a reset database with one item, whose ID is kept in item_ for the
        // order and shipment lines.
        testdb::reset();
        item_ = addItem(QStringLiteral("Canvas 60"));
    }

    void formula_data()
    {
        QTest::addColumn<QString>("subtotal");
        QTest::addColumn<QString>("freight");
        QTest::addColumn<QString>("misc");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("expected");
        // 1000 less 10% is 900; plus 50 freight is 950; × 1.08 gives 1026.
        QTest::newRow("discount and tax") << "1000" << "50" << "0" << 10.0 << 8.0 << "1026.00";
        // (100 + 10) × 1.05 = 115.50: tax applies to freight as well as the subtotal.
        QTest::newRow("tax is a percentage") << "100" << "10" << "0" << 0.0 << 5.0 << "115.50";
        QTest::newRow("no percentages") << "100" << "10" << "5" << 0.0 << 0.0 << "115.00";
        // 200 × 0.5 + 20 = 120: the discount leaves freight untouched.
        QTest::newRow("discount off the subtotal only") << "200" << "20" << "0" << 50.0 << 0.0 << "120.00";
        // 100 × 0.975 = 97.5, and × 1.0725 gives 104.56875, which rounds to 104.57.
        QTest::newRow("fractional percentages") << "100" << "0" << "0" << 2.5 << 7.25 << "104.57";
        // 0.35 × 1.1 = 0.385 goes to the even 0.38, and 0.45 × 1.1 = 0.495 goes to the even 0.50.
        QTest::newRow("half a cent to even, down") << "0.35" << "0" << "0" << 0.0 << 10.0 << "0.38";
        QTest::newRow("half a cent to even, up") << "0.45" << "0" << "0" << 0.0 << 10.0 << "0.50";
        QTest::newRow("reversal") << "-100" << "-10" << "0" << 0.0 << 5.0 << "-115.50";
        QTest::newRow("nothing") << "0" << "0" << "0" << 0.0 << 0.0 << "0.00";
    }

    void formula()
    {
        QFETCH(QString, subtotal);
        QFETCH(QString, freight);
        QFETCH(QString, misc);
        QFETCH(double, discount);
        QFETCH(double, tax);
        QFETCH(QString, expected);
        const Money total = InvoiceTotal(Money::fromString(subtotal), Money::fromString(freight), Money::fromString(misc),
                                         discount, tax);
        // Both sides are printed with four decimals, so the comparison is of amounts to the tenth
        // of a cent.
        QCOMPARE(total.toString(4), Money::fromString(expected).toString(4));
    }

    // Billed lines as "yards@price each"; empty yards are an empty value.
    void subtotals_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("orderWide");
        QTest::addColumn<QString>("single");
        // 10 × 1.2345 = 12.345, which both recomputes bill as 12.35.
        QTest::newRow("10 yards at 1.2345") << QStringList{"10@1.2345"} << "12.35" << "12.35";
        QTest::newRow("-10 yards at 1.2345") << QStringList{"-10@1.2345"} << "-12.35" << "-12.35";
        // Order-wide gives 100.00 - 12.35 = 87.65. The single-invoice recompute gives 100 - 12.345
        // = 87.655 and bills 87.66.
        QTest::newRow("sign per line or per invoice") << QStringList{"100@1.00", "-10@1.2345"} << "87.65" << "87.66";
        QTest::newRow("negative invoice") << QStringList{"-100@1.00", "10@1.2345"} << "-87.65" << "-87.66";
        QTest::newRow("tie after the push") << QStringList{"1@1.004"} << "1.00" << "1.01";
        QTest::newRow("no lines") << QStringList{} << "0.00" << "0.00";
        // A line with empty yards bills 0.
        QTest::newRow("line without yards") << QStringList{"@2.00"} << "0.00" << "0.00";
        QTest::newRow("thousands") << QStringList{"1000@1.2345"} << "1234.50" << "1234.50";
    }

    void subtotals()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, orderWide);
        QFETCH(QString, single);

        const int order = addOrder();
        const int shipment = addShipment(order);
        for (int i = 0; i < lines.size(); ++i) {
            // Each order line orders 100 yards at the row's price; the shipment line bills the
            // row's yards.
            addOrderLine(order, i + 1, item_, amount("100"), amount(lines[i].section('@', 1)));
            addShipmentLine(shipment, order, i + 1, amount(lines[i].section('@', 0, 0)), item_);
        }
        const int invoice = addInvoice(order, shipment);

        // The order-wide recompute raises Revision from 0 to 1. The single-invoice recompute after
        // it leaves Revision at 1.
        RecalcOrderInvoices(order);
        QCOMPARE(invoiceMoney("Subtotal", invoice).toString(4), Money::fromString(orderWide).toString(4));
        QCOMPARE(invoiceMoney("Total", invoice).toString(4), Money::fromString(orderWide).toString(4));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Revision FROM Invoice WHERE ID = ?"), {invoice}).toInt(), 1);

        RecalcInvoiceTotal(invoice);
        QCOMPARE(invoiceMoney("Subtotal", invoice).toString(4), Money::fromString(single).toString(4));
        QCOMPARE(invoiceMoney("Total", invoice).toString(4), Money::fromString(single).toString(4));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Revision FROM Invoice WHERE ID = ?"), {invoice}).toInt(), 1);

        // Written as numbers: the database compares them as numbers.
        const Money s = Money::fromString(single);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ID = ? AND Subtotal >= ? AND Subtotal <= ? "
                                           "AND Total >= ? AND Total <= ?"),
                            {invoice, (s - Money::fromCents(1)).toVariant(), (s + Money::fromCents(1)).toVariant(),
                             (s - Money::fromCents(1)).toVariant(), (s + Money::fromCents(1)).toVariant()})
                     .toInt(),
                 1);
    }

    // Freight, miscellaneous, tax % and discount % go through the one formula in both recomputes.
    void totalsWithPercentages()
    {
        const int order = addOrder();
        const int shipment = addShipment(order);
        addOrderLine(order, 1, item_, amount("100"), amount("1.00"));
        addOrderLine(order, 2, item_, amount("10"), amount("1.2345"));
        addShipmentLine(shipment, order, 1, amount("100"));
        addShipmentLine(shipment, order, 2, amount("-10"));
        addShipmentLine(shipment, order, 7, amount("50")); // no order line 7: adds nothing
        InvoiceParts parts;
        parts.freight = amount("10");
        parts.miscellaneous = amount("5");
        // Tax and discount are percentages (5% and 10%) and pass through as such.
        parts.tax = amount("5");
        parts.discount = amount("10");
        parts.revision = 3;
        const int invoice = addInvoice(order, shipment, parts);

        RecalcOrderInvoices(order);
        // (87.65 + 10 + 5 - 8.765) x 1.05 = 98.57925
        QCOMPARE(invoiceMoney("Total", invoice).toString(4), QStringLiteral("98.5800"));
        // The stored total equals InvoiceTotal applied to the order-wide subtotal, so the
        // recompute goes through that function.
        QCOMPARE(invoiceMoney("Total", invoice),
                 InvoiceTotal(money("87.65"), money("10"), money("5"), 10.0, 5.0));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Revision FROM Invoice WHERE ID = ?"), {invoice}).toInt(), 4);
        // The recompute keeps the tax and discount percentages.
        QCOMPARE(invoiceMoney("Tax", invoice), money("5"));
        QCOMPARE(invoiceMoney("Discount", invoice), money("10"));

        RecalcInvoiceTotal(invoice);
        // (87.66 + 10 + 5 - 8.766) x 1.05 = 98.5887
        QCOMPARE(invoiceMoney("Total", invoice).toString(4), QStringLiteral("98.5900"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Revision FROM Invoice WHERE ID = ?"), {invoice}).toInt(), 4);
    }

    // Empty charges, percentages and revision count as 0; an invoice without a shipment bills nothing.
    void emptyComponents()
    {
        const int order = addOrder();
        const int shipment = addShipment(order);
        addOrderLine(order, 1, item_, amount("20"), amount("3.00"));
        addShipmentLine(shipment, order, 1, amount("20"));
        InvoiceParts empty;
        // Every charge, percentage and the revision are set to null, to show each counts as 0.
        empty.freight = empty.miscellaneous = empty.tax = empty.discount = empty.revision = QVariant();
        const int invoice = addInvoice(order, shipment, empty);
        InvoiceParts chargesOnly;
        chargesOnly.freight = amount("12.50");
        chargesOnly.miscellaneous = amount("2.50");
        chargesOnly.tax = amount("10");
        // No shipment gives a subtotal of 0. The total is then (0 + 12.50 + 2.50) × 1.10 = 16.50.
        const int noShipment = addInvoice(order, QVariant(), chargesOnly);

        RecalcOrderInvoices(order);
        QCOMPARE(invoiceMoney("Total", invoice), money("60.00"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Revision FROM Invoice WHERE ID = ?"), {invoice}).toInt(), 1);
        QCOMPARE(invoiceMoney("Subtotal", noShipment), money("0"));
        QCOMPARE(invoiceMoney("Total", noShipment), money("16.50"));

        // With every Total null, the single-invoice recompute must rebuild both totals from their
        // parts.
        db::execute(QStringLiteral("UPDATE Invoice SET Total = NULL"));
        RecalcInvoiceTotal(invoice);
        RecalcInvoiceTotal(noShipment);
        QCOMPARE(invoiceMoney("Total", invoice), money("60.00"));
        QCOMPARE(invoiceMoney("Total", noShipment), money("16.50"));
    }

    void missingOrdersAndInvoicesChangeNothing()
    {
        const int order = addOrder();
        const int shipment = addShipment(order);
        addOrderLine(order, 1, item_, amount("20"), amount("3.00"));
        addShipmentLine(shipment, order, 1, amount("20"));
        InvoiceParts parts;
        parts.subtotal = parts.total = amount("1");
        const int invoice = addInvoice(order, shipment, parts);

        // IDs 100 past the existing order and invoice match nothing. The stored total, Revision 0
        // and the one invoice row are untouched, and no invoice is created.
        RecalcOrderInvoices(order + 100);
        RecalcInvoiceTotal(invoice + 100);
        MarkInvoicePrinted(invoice + 100);
        QCOMPARE(invoiceMoney("Total", invoice), money("1"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Revision FROM Invoice WHERE ID = ?"), {invoice}).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice")).toInt(), 1);
    }

    // Invoices whose payments do not add up to their total, to the cent, are recomputed; the others not.
    void updateInvoiceTotals()
    {
        const int order = addOrder();
        const int shipment = addShipment(order);
        addOrderLine(order, 1, item_, amount("100"), amount("1.00"));
        addShipmentLine(shipment, order, 1, amount("100"));
        InvoiceParts stale;
        // The stored totals of 90 differ from the 100 a recompute gives, so any invoice it
        // recomputes shows 100.
        stale.subtotal = stale.total = amount("90");
        const int unpaid = addInvoice(order, shipment, stale);
        const int partly = addInvoice(order, shipment, stale);
        const int overpaid = addInvoice(order, shipment, stale);
        const int exactly = addInvoice(order, shipment, stale);
        InvoiceParts cents;
        cents.subtotal = cents.total = amount("0.30");
        const int exactlyInCents = addInvoice(order, shipment, cents);
        addPayment(partly, amount("50"));
        addPayment(overpaid, amount("120"));
        addPayment(exactly, amount("60"));
        // 60 + 25 + a 5 adjustment = 90, equal to the total, so this invoice is left alone.
        // Adjustments count toward what is paid.
        addPayment(exactly, amount("25"), amount("5"));
        addPayment(exactlyInCents, amount("0.10"));
        addPayment(exactlyInCents, amount("0.20"));

        // Returns the number of invoices recomputed: the unpaid, partly and overpaid ones. The
        // exact ones, including 0.10 + 0.20 = 0.30, are not counted.
        QCOMPARE(UpdateInvoiceTotals(), 3);
        QCOMPARE(invoiceMoney("Total", unpaid), money("100"));
        QCOMPARE(invoiceMoney("Total", partly), money("100"));
        QCOMPARE(invoiceMoney("Total", overpaid), money("100"));
        QCOMPARE(invoiceMoney("Total", exactly), money("90"));
        QCOMPARE(invoiceMoney("Total", exactlyInCents), money("0.30"));
    }

    void updateInvoicePayments()
    {
        const int order = addOrder();
        auto invoice = [&] {
            InvoiceParts p;
            p.total = amount("100");
            return addInvoice(order, QVariant(), p);
        };
        const int twoPayments = invoice();
        const int none = invoice();
        const int cancelled = invoice();
        const int emptyAmount = invoice();
        const int halfCent = invoice();
        const int negativeHalfCent = invoice();
        addPayment(twoPayments, amount("30.00"));
        // Paid adds amounts and adjustments: 30 + 70 + 0.50 = 100.50.
        addPayment(twoPayments, amount("70.00"), amount("0.50"));
        addPayment(cancelled, amount("10"));
        // The payments cancel to 0. Paid must still be written as 0, unlike the invoice with no
        // payments, which stays null.
        addPayment(cancelled, amount("-10"));
        // A null amount counts as 0, so 40 adjustment + 60 = 100.
        addPayment(emptyAmount, QVariant(), amount("40"));
        addPayment(emptyAmount, amount("60"));
        // 10.005 is stored as 10.01 and -10.005 as -10.01, a half cent going away from zero.
        addPayment(halfCent, amount("10.005"));
        addPayment(negativeHalfCent, amount("-10.005"));
        // Every Paid starts at 12345, so an invoice the update skipped would still show it.
        db::execute(QStringLiteral("UPDATE Invoice SET Paid = 12345"));

        UpdateInvoicePayments();
        auto paid = [](int id) { return textAt(QStringLiteral("SELECT Paid FROM Invoice WHERE ID = ?"), {id}); };
        QCOMPARE(invoiceMoney("Paid", twoPayments), money("100.50"));
        QCOMPARE(paid(none), QStringLiteral("<empty>"));
        QCOMPARE(invoiceMoney("Paid", cancelled), money("0"));
        QVERIFY(paid(cancelled) != QStringLiteral("<empty>"));
        QCOMPARE(invoiceMoney("Paid", emptyAmount), money("100"));
        QCOMPARE(invoiceMoney("Paid", halfCent), money("10.01"));
        QCOMPARE(invoiceMoney("Paid", negativeHalfCent), money("-10.01"));
    }

private:
    // ID of the item that init adds, used by every order and shipment line.
    int item_ = 0;
};

INVDESK_TEST(InvoiceTotalsTest)

#include "tst_InvoiceTotals.moc"
