// What a customer owes, past due, within a period, and how long the customer takes to pay.

#include "CustomerBalance.h"
#include "Db.h"
#include "Fixture.h"
#include "MainMod.h"
#include "TestDb.h"

#include <QtTest>

using namespace fixture;

namespace {

// The customer every test queries; balance() also asks for it lower-cased and padded with spaces
// and expects the same figure, so the lookup is by trimmed name regardless of case.
const QString kCustomer = QStringLiteral("Acme Fabrics");

// Adds an invoice for the customer with only its total set and returns its ID for addPayment. By
// default it is invoiced on 2024-01-15 and due 30 days later, on 2024-02-14.
int invoiceOf(const QString& total, const QDate& invoiceDate = QDate(2024, 1, 15), const QDate& dueDate = QDate(2024, 2, 14),
              const QString& customer = kCustomer)
{
    InvoiceParts p;
    p.total = amount(total);
    // Order 0 and a null shipment: the invoice is tied to no order and no shipment.
    return addInvoice(0, QVariant(), p, customer, invoiceDate, dueDate);
}

} // namespace

class CustomerBalanceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt calls init before each test function and before each data row, so every row starts from a
    // freshly reset database.
    void init() { testdb::reset(); }

    void customerWithoutInvoices()
    {
        // The other customer's invoice is already due and unpaid. Each zero below therefore shows
        // a filter by customer, not just empty tables.
        invoiceOf(QStringLiteral("500"), QDate(2024, 1, 1), QDate(2024, 1, 1), QStringLiteral("Other Customer"));
        QCOMPARE(GetCustomerBalance(kCustomer), Money());
        QCOMPARE(GetCustomerPastDue(kCustomer), Money());
        QCOMPARE(GetCustomerPeriodBalance(kCustomer, QDate(2000, 1, 1), QDate(2100, 1, 1)), Money());
        // When no payment with a receipt exists, the average is the text "N/A" rather than a
        // number.
        QCOMPARE(GetAverageDaysToPay(kCustomer), QStringLiteral("N/A"));
        QCOMPARE(GetCustomerBalance(QString()), Money());
    }

    // Each row: one invoice's total and its payments ("amount/adjustment"), and what it adds to the balance.
    void balance_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<QString>("owed");
        // Both halves of "amount/adjustment" reduce what is owed: 100 - 60 - 40 = 0.
        QTest::newRow("paid with an adjustment") << "100.00" << QStringList{"60.00/0", "0/40.00"} << "0";
        QTest::newRow("overpaid") << "100.00" << QStringList{"120.00/0"} << "-20.00";
        QTest::newRow("no payments") << "250.75" << QStringList{} << "250.75";
        // An empty total counts as 0, so one payment of 10 leaves -10.
        QTest::newRow("empty total") << "" << QStringList{"10/0"} << "-10";
        QTest::newRow("empty amount counts as 0") << "100" << QStringList{"/30"} << "70";
        // 0.10 + 0.20 is not exactly 0.30 in binary doubles, so this row passes only if Money sums
        // exactly.
        QTest::newRow("cents that binary floats miss") << "0.30" << QStringList{"0.10/0", "0.20/0"} << "0";
    }

    void balance()
    {
        QFETCH(QString, total);
        QFETCH(QStringList, payments);
        QFETCH(QString, owed);
        const int invoice = invoiceOf(total);
        for (const QString& p : payments)
            addPayment(invoice, amount(p.section('/', 0, 0)), amount(p.section('/', 1)));
        // A large invoice for another customer, added after the payments, must not change the
        // result.
        invoiceOf(QStringLiteral("1000"), QDate(2024, 1, 1), QDate(2024, 1, 1), QStringLiteral("Someone Else"));

        QCOMPARE(GetCustomerBalance(kCustomer).toString(4), Money::fromString(owed).toString(4));
        QCOMPARE(GetCustomerBalance(QStringLiteral("  acme fabrics ")).toString(4), Money::fromString(owed).toString(4));
    }

    // Past due: due at least gPastDueDays days ago.
    void pastDue_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<bool>("pastDue");
        QTest::newRow("due 11 days ago") << 11 << true;
        QTest::newRow("due exactly 10 days ago") << 10 << true;
        QTest::newRow("due 9 days ago") << 9 << false;
        QTest::newRow("due today") << 0 << false;
        QTest::newRow("due next week") << -7 << false;
    }

    void pastDue()
    {
        QFETCH(int, daysAgo);
        QFETCH(bool, pastDue);
        // gPastDueDays is global state, so each row sets it to 10 before the invoice is read.
        gPastDueDays = 10;
        // The due date is counted back from today, so the rows hold on any day; a negative daysAgo
        // puts it in the future.
        const QDate due = QDate::currentDate().addDays(-daysAgo);
        const int invoice = invoiceOf(QStringLiteral("400"), due.addDays(-30), due);
        addPayment(invoice, amount("150"));
        // Past due is the unpaid remainder, 400 - 150 = 250, and only when the due date is at
        // least 10 days back. Exactly 10 days counts.
        QCOMPARE(GetCustomerPastDue(kCustomer), pastDue ? money("250") : Money());
        QCOMPARE(GetCustomerBalance(kCustomer), money("250"));
    }

    void periodIncludesBothBounds()
    {
        // The totals are powers of ten, so the sum shows which invoices fell in. Feb 29 and Apr 1
        // sit just outside March, giving 10 + 100 + 1000 = 1110.
        invoiceOf(QStringLiteral("1"), QDate(2024, 2, 29));
        invoiceOf(QStringLiteral("10"), QDate(2024, 3, 1));
        invoiceOf(QStringLiteral("100"), QDate(2024, 3, 15));
        invoiceOf(QStringLiteral("1000"), QDate(2024, 3, 31));
        invoiceOf(QStringLiteral("10000"), QDate(2024, 4, 1));
        QCOMPARE(GetCustomerPeriodBalance(kCustomer, QDate(2024, 3, 1), QDate(2024, 3, 31)), money("1110"));
        // A period whose start equals its end includes that one day.
        QCOMPARE(GetCustomerPeriodBalance(kCustomer, QDate(2024, 3, 15), QDate(2024, 3, 15)), money("100"));
        QCOMPARE(GetCustomerPeriodBalance(kCustomer, QDate(2024, 4, 2), QDate(2024, 12, 31)), Money());
    }

    // Days from invoice date to payment date of each payment row.
    void averageDaysToPay_data()
    {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("expected");
        // Each payment is 10 days and 21 days after the invoice, so the mean is 15.5, and the
        // expected 15 shows the fraction is dropped. Likewise 10.5 gives 10, and -5.5 gives -5,
        // cut toward zero.
        QTest::newRow("10 and 21") << QList<int>{10, 21} << "15";
        QTest::newRow("10 and 11, cut off") << QList<int>{10, 11} << "10";
        QTest::newRow("paid before the invoice") << QList<int>{-5} << "-5";
        QTest::newRow("before, cut toward zero") << QList<int>{-5, -6} << "-5";
        QTest::newRow("one day") << QList<int>{1} << "1";
    }

    void averageDaysToPay()
    {
        QFETCH(QList<int>, days);
        QFETCH(QString, expected);
        const QDate invoiced(2024, 2, 20);
        const int invoice = invoiceOf(QStringLiteral("500"), invoiced);
        // Each day value becomes a payment of 10 whose receipt is dated that many days after the
        // invoice date.
        for (int d : days)
            addPayment(invoice, amount("10"), amount("0"), addReceipt(invoiced.addDays(d)));
        invoiceOf(QStringLiteral("50"), invoiced); // unpaid: adds nothing
        addPayment(invoice, amount("5"));           // a direct sale's payment has no receipt: adds nothing
        QCOMPARE(GetAverageDaysToPay(kCustomer), expected);
    }
};

INVDESK_TEST(CustomerBalanceTest)

#include "tst_CustomerBalance.moc"
