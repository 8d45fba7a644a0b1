// One executable for the billing tests: the offscreen application, the test database, then each class. Run
// with a second-workstation switch, it is the other workstation of a concurrency test instead.

#include "BillingTests.h"
#include "RegisterBilling.h"
#include "Reports.h"
#include "TestDb.h"

#include <QApplication>

int runSecondWorkstation(int argc, char** argv);
bool isSecondWorkstation(int argc, char** argv);

INVDESK_TEST_SETUP(RegisterReports)
INVDESK_TEST_SETUP(RegisterBilling)
INVDESK_TEST(PaymentTest)
INVDESK_TEST(StatementTest)
INVDESK_TEST(FormTest)

int main(int argc, char** argv)
{
    if (isSecondWorkstation(argc, argv)) {
        QCoreApplication app(argc, argv);
        return runSecondWorkstation(argc, argv);
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    bool skip = false;
    if (!testdb::open(&skip))
        return skip ? 77 : 1;
    const int rc = testdb::runRegistered(argc, argv);
    testdb::close();
    return rc;
}
