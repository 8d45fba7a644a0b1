// Customer statements and the receivables reports: their work rows, what their layouts print, and the menu's
// commands.

#include "BillingFixture.h"
#include "BillingTests.h"
#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "PaymentDraft.h"
#include "ReceiptSave.h"
#include "ReceivablesReports.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "RowSet.h"
#include "StatementWork.h"
#include "TestDb.h"
#include "Values.h"

#include <QDir>
#include <QtTest>

using namespace billing;
using namespace billfix;

namespace {

const QString kAll = QStringLiteral("**All Customers**");

void pay(qint64 invoice, const QString& amount, const QDate& date, const QString& adjustment = QStringLiteral("0"))
{
    Receipt r;
    r.customer = value("SELECT Customer FROM Invoice WHERE ID = ?", {invoice});
    r.date = date;
    r.amount = amountOf(amount);
    r.method = QStringLiteral("Check");
    r.reference = QStringLiteral("88");
    r.applications.push_back({invoice, amountOf(amount), amountOf(adjustment)});
    QVERIFY(saveReceipt(r).outcome.ok);
}

// Every page's text of the report the viewer shows.
// Harbor: 100 before the period, paid 40 before it; in November an invoice of 250 (11/9), paid 250 with an
// adjustment of 5 on 11/9, and a payment of 60 on the old invoice on 11/12. Lakeside: 300 in November, paid in
// full in November (a zero balance).
struct Standard {
    qint64 old = 0, november = 0, lakeside = 0;
};

Standard addStandardActivity()
{
    Standard s;
    s.old = addInvoice(kCustomer, "100", QDate(2026, 10, 5));
    pay(s.old, "40", QDate(2026, 10, 20));
    s.november = addInvoice(kCustomer, "250", QDate(2026, 11, 9));
    pay(s.november, "245", QDate(2026, 11, 9), "5");
    pay(s.old, "60", QDate(2026, 11, 12));
    s.lakeside = addInvoice(kOther, "300", QDate(2026, 11, 3));
    pay(s.lakeside, "300", QDate(2026, 11, 20));
    return s;
}

} // namespace

void StatementTest::init()
{
    PromptedTest::init();
    setTestCompany();
    gAccessDate = QStringLiteral("1/1/2000");
}

void StatementTest::statementRows()
{
    const Standard s = addStandardActivity();
    const QString run = statements::newRunId();
    statements::fill(run, kAll, QDate(2026, 11, 1), QDate(2026, 11, 30));
    const report::RowSet rows = statements::rows(run).fetch();
    QStringList got;
    for (int r = 0; r < rows.rowCount(); ++r) {
        got << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                   .arg(db::text(rows.value(r, "Customer")), ShortDate(db::toDate(rows.value(r, "Date"))),
                        db::numberText(rows.value(r, "ID")), db::money(rows.value(r, "Total")).toString(2),
                        db::text(rows.value(r, "Memo")), db::money(rows.value(r, "BeginInvoiced")).toString(2),
                        db::money(rows.value(r, "BeginPaid")).toString(2));
    }
    const QString n = QString::number(s.november);
    const QString o = QString::number(s.old);
    const QString l = QString::number(s.lakeside);
    // An invoice before a payment of the same day; a payment with an adjustment gives two rows.
    const QStringList expected{
        QStringLiteral("Harbor Upholstery|11/9/2026|%1|250.00|Dock 3|100.00|40.00").arg(n),
        QStringLiteral("Harbor Upholstery|11/9/2026||-5.00|Adj. Invoice: %1|100.00|40.00").arg(n),
        QStringLiteral("Harbor Upholstery|11/9/2026||-245.00|Pmt. Invoice: %1|100.00|40.00").arg(n),
        QStringLiteral("Harbor Upholstery|11/12/2026||-60.00|Pmt. Invoice: %1|100.00|40.00").arg(o),
        QStringLiteral("Lakeside Interiors|11/3/2026|%1|300.00|Dock 3|0.00|0.00").arg(l),
        QStringLiteral("Lakeside Interiors|11/20/2026||-300.00|Pmt. Invoice: %1|0.00|0.00").arg(l),
    };
    // The two rows of 11/9 with a negative amount may come in either order only by their amounts.
    QCOMPARE(got, expected);
    QCOMPARE(db::text(rows.value(0, "Term")), QStringLiteral("2% 10 Net 30"));
    QCOMPARE(db::text(rows.value(2, "Term")), QStringLiteral("Check 88"));
    QCOMPARE(db::text(rows.value(0, "BillTo")), QStringLiteral("Harbor Upholstery Inc."));
    statements::clear(run);
    QCOMPARE(count("SELECT COUNT(*) FROM tmpCustomerStatement"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM tmpCustomerInvoices"), 0);
}

void StatementTest::oneAndAllCustomersZeroSuppressed()
{
    addStandardActivity();
    // Harbor ends at 100 - 40 + 250 - 5 - 245 - 60 = 0: a zero balance too. Add a December invoice to keep
    // one statement owing.
    const qint64 owing = addInvoice(kCustomer, "75.50", QDate(2026, 11, 25));
    Q_UNUSED(owing);

    ShowCustomerStatements(kAll, QStringLiteral("11/1/2026"), QStringLiteral("11/30/2026"), 0);
    QString text = shownText();
    QVERIFY2(text.contains(QStringLiteral("Harbor Upholstery")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("75.50")));
    QVERIFY(text.contains(QStringLiteral("11/1/2026 - 11/30/2026")));
    QVERIFY2(!text.contains(QStringLiteral("Lakeside")), qPrintable(text)); // zero balance left out
    QCOMPARE(count("SELECT COUNT(*) FROM tmpCustomerStatement"), 0);      // the run removed its rows

    ShowCustomerStatements(kAll, QStringLiteral("11/1/2026"), QStringLiteral("11/30/2026"), -1);
    text = shownText();
    // A copy to look at, when pictures of the screens are asked for.
    if (!qEnvironmentVariableIsEmpty("INVDESK_SCREENSHOTS"))
        shownReport()->writePdf(QDir(qEnvironmentVariable("INVDESK_SCREENSHOTS")).filePath(QStringLiteral("statements.pdf")));
    QVERIFY(text.contains(QStringLiteral("Lakeside Interiors")));
    QVERIFY(text.contains(QStringLiteral("Harbor Upholstery")));

    ShowCustomerStatements(kOther, QStringLiteral("11/1/2026"), QStringLiteral("11/30/2026"), -1);
    text = shownText();
    QVERIFY(text.contains(QStringLiteral("Lakeside Interiors")));
    QVERIFY(!text.contains(QStringLiteral("Harbor")));

    // A start date before the access date starts at the access date.
    gAccessDate = QStringLiteral("11/10/2026");
    ShowCustomerStatements(kCustomer, QStringLiteral("11/1/2026"), QStringLiteral("11/30/2026"), -1);
    text = shownText();
    QVERIFY(text.contains(QStringLiteral("11/10/2026 - 11/30/2026")));
    QVERIFY(!text.contains(QStringLiteral("Adj. Invoice")));
    QVERIFY(prompter_->messages.isEmpty());
}

// No invoice and no payment in the period (a new database): the user is told, in place of a blank page.
void StatementTest::nothingToPrintIsSaid()
{
    ShowCustomerStatements(kAll, QStringLiteral("11/1/2026"), QStringLiteral("11/30/2026"), -1);
    QCOMPARE(prompter_->texts(), QStringList{QStringLiteral("There are no statements to print.")});
    QCOMPARE(prompter_->lastTitle(), QStringLiteral("Statements"));
    QCOMPARE(count("SELECT COUNT(*) FROM tmpCustomerStatement"), 0);
    prompter_->clear();
    addStandardActivity();
    ShowCustomerStatements(kAll, QStringLiteral("11/1/2026"), QStringLiteral("11/30/2026"), -1);
    QVERIFY(shownText().contains(QStringLiteral("Lakeside Interiors")));
    QVERIFY(prompter_->messages.isEmpty());
}

void StatementTest::runsDoNotMix()
{
    addStandardActivity();
    const QString first = statements::newRunId();
    const QString second = statements::newRunId();
    statements::fill(first, kAll, QDate(2026, 11, 1), QDate(2026, 11, 30));
    statements::fill(second, kOther, QDate(2026, 10, 1), QDate(2026, 10, 31));
    QCOMPARE(statements::rows(first).fetch().rowCount(), 6);
    QCOMPARE(statements::rows(second).fetch().rowCount(), 0);
    statements::clear(second);
    QCOMPARE(statements::rows(first).fetch().rowCount(), 6);
    statements::clear(first);

    // Work tables of an older shape (without run IDs) are made over again.
    db::dropTable(QStringLiteral("tmpCustomerPayments"));
    db::createTable(schema::Table{"tmpCustomerPayments", {{"Customer", schema::Type::Text, 255}, {"Payments", schema::Type::Money}}, {}});
    statements::ensureTables();
    const QString third = statements::newRunId();
    statements::fill(third, kAll, QDate(2026, 11, 1), QDate(2026, 11, 30));
    QCOMPARE(statements::rows(third).fetch().rowCount(), 6);
}

void StatementTest::openInvoicesAndPayments()
{
    const Standard s = addStandardActivity();
    // As of 11/10: the old invoice owes 60, the November one nothing, Lakeside's 300 (paid only on 11/20).
    ShowOpenInvoices(QStringLiteral("11/10/2026"), QStringLiteral("**All Types**"));
    QString text = shownText();
    QVERIFY2(text.contains(QStringLiteral("Open Invoices")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("11/10/2026")));
    QVERIFY(text.contains(QString::number(s.old)));
    QVERIFY(text.contains(QStringLiteral("300.00")));
    const auto rep = shownReport();
    QCOMPARE(rep->rows().rowCount(), 3);
    for (int r = 0; r < rep->rows().rowCount(); ++r) {
        const qint64 id = db::integer(rep->rows().value(r, "ID"));
        const QString paidThen = db::money(rep->rows().value(r, "Paid")).toString(2);
        QCOMPARE(paidThen, id == s.old ? QStringLiteral("40.00") : id == s.november ? QStringLiteral("250.00")
                                                                                    : QStringLiteral("0.00"));
        if (id == s.november)
            QCOMPARE(db::integer(rep->rows().value(r, "DaysAging")), 1);
    }
    // As of 11/30 only the old invoice's 0 and nothing else owes: the customers are left out of the print.
    ShowOpenInvoices(QStringLiteral("11/30/2026"), QStringLiteral("Wholesale"));
    QCOMPARE(shownReport()->rows().rowCount(), 1);
    QVERIFY(!shownText().contains(QStringLiteral("Lakeside")));

    ShowOpenInvoicesByRep(QStringLiteral("11/10/2026"), QStringLiteral("**All Types**"), QStringLiteral("**All Sales Reps**"),
                          QString());
    QVERIFY(shownText().contains(QStringLiteral("(no sales rep)")));
    QCOMPARE(shownReport()->rows().rowCount(), 3);

    QString start = QStringLiteral("11/1/2026");
    ShowCustomerPaymentsReport(start, QStringLiteral("11/30/2026"));
    QCOMPARE(shownReport()->rows().rowCount(), 3);
    QVERIFY(shownText().contains(QStringLiteral("11/1/2026 - 11/30/2026")));
    QVERIFY(prompter_->messages.isEmpty());
}
