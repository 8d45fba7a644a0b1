// Two workstations at once, on PostgreSQL and on one SQLite file: this test process and a second process of the
// same executable, each with its own connection. The first holds its transaction open while the second starts.

#include "BillingFixture.h"
#include "BillingTests.h"
#include "Db.h"
#include "MainMod.h"
#include "PaymentDraft.h"
#include "ReceiptSave.h"
#include "RowSet.h"
#include "SharedDatabase.h"
#include "StatementWork.h"
#include "TestDb.h"
#include "Workstations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>

using namespace billing;
using namespace billfix;

namespace {

const char* const kWorkstationSwitch = "--billing-second-workstation";

// A payment waits on what this one holds: the test goes on once the server shows it waiting. Statements run
// past it; the test goes on once the second has connected and read.
QProcess* startSecondWorkstation(const QStringList& args, bool waitsOnLock)
{
    if (waitsOnLock)
        return testdb::startWaitingWorkstation(kWorkstationSwitch, args);
    // the ODBC run's second workstation goes through ODBC as well
    QProcess* p = testdb::startWorkstation(kWorkstationSwitch, testdb::connectString(), args);
    if (p->waitForStarted(10000))
        QThread::msleep(1500);
    return p;
}

// The in-memory database of the SQLite run has no second connection: the test runs on a file of its own.
std::unique_ptr<testdb::SharedDatabase> ownDatabase()
{
    return std::make_unique<testdb::SharedDatabase>(testdb::SharedDatabase::OnServer::Keep, addStandardRows);
}

// The second workstation. "pay INVOICE AMOUNT": a payment of AMOUNT on the invoice (exit 0 saved, 3 refused).
// "statements RUN CUSTOMER START END": the statement rows of its own run; prints their number and removes them.
int secondWorkstation(const QStringList& task)
{
    const QString& mode = task[0];
    if (mode == QLatin1String("pay") && task.size() >= 3) {
        Receipt r;
        r.customer = kCustomer;
        r.date = QDate(2026, 11, 21);
        r.amount = Money::fromString(task[2]);
        r.method = QStringLiteral("Wire");
        r.reference = QStringLiteral("W-2");
        r.applications.push_back({task[1].toLongLong(), r.amount, {}});
        testdb::tellReady();
        const ReceiptResult result = saveReceipt(r);
        std::printf("%s\n", qPrintable(result.outcome.text));
        return result.outcome.ok ? 0 : 3;
    }
    if (mode == QLatin1String("statements") && task.size() >= 5) {
        const QString& run = task[1];
        statements::fill(run, task[2], QDate::fromString(task[3], Qt::ISODate), QDate::fromString(task[4], Qt::ISODate));
        const int rows = statements::rows(run).fetch().rowCount();
        statements::clear(run);
        std::printf("%d\n", rows);
        return 0;
    }
    return 1;
}

} // namespace

INVDESK_TEST_WORKSTATION(kWorkstationSwitch, "second", "Admin", 1, secondWorkstation)

void PaymentTest::twoWorkstationsPayOneInvoice()
{
    const auto file = ownDatabase();
    const qint64 invoice = addInvoice(kCustomer, "300");
    std::unique_ptr<QProcess> second;
    {
        db::Transaction t;
        PaymentDraft d;
        d.fill(kCustomer, 0);
        d.setApplied(0, "100");
        PaymentHeader h;
        h.customer = kCustomer;
        h.date = QDate(2026, 11, 20);
        h.amount = QStringLiteral("100");
        h.reference = QStringLiteral("1042");
        h.method = QStringLiteral("Check");
        QVERIFY(d.save(h).outcome.ok);
        second.reset(startSecondWorkstation({QStringLiteral("pay"), QString::number(invoice), QStringLiteral("50")}, true));
        QCOMPARE(second->state(), QProcess::Running); // waiting on this transaction
        t.commit();
    }
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(billfix::paid(invoice), QStringLiteral("150.00"));
    QCOMPARE(billfix::applications(invoice), 2);
    QCOMPARE(applied(invoice).toString(2), QStringLiteral("150.00"));
    QCOMPARE(status(invoice), QStringLiteral("Partially Paid"));
}

void StatementTest::twoWorkstationsPrintAtOnce()
{
    const auto file = ownDatabase();
    addInvoice(kCustomer, "100", QDate(2026, 11, 2));
    addInvoice(kCustomer, "200", QDate(2026, 11, 9));
    addInvoice(kOther, "300", QDate(2026, 11, 3));
    const QString mine = statements::newRunId();
    const QString theirs = statements::newRunId();
    std::unique_ptr<QProcess> second;
    int myRows = 0;
    {
        db::Transaction t;
        statements::fill(mine, QStringLiteral("**All Customers**"), QDate(2026, 11, 1), QDate(2026, 11, 30));
        second.reset(startSecondWorkstation({QStringLiteral("statements"), theirs, kOther, QStringLiteral("2026-11-01"),
                                             QStringLiteral("2026-11-30")}, false));
        myRows = statements::rows(mine).fetch().rowCount();
        t.commit();
    }
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(second->readAllStandardOutput()).trimmed(), QStringLiteral("1"));
    QCOMPARE(myRows, 3);
    QCOMPARE(statements::rows(mine).fetch().rowCount(), 3); // the other run neither emptied nor added to mine
    statements::clear(mine);
    QCOMPARE(count("SELECT COUNT(*) FROM tmpCustomerStatement"), 0);
}
