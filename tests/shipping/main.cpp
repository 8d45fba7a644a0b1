// One executable for the shipping tests: the offscreen application, the test database, then each class. Run
// with the second-workstation switch, it is the other workstation of the concurrency test instead.

#include "RegisterItems.h"
#include "RegisterParties.h"
#include "RegisterShipping.h"
#include "Reports.h"
#include "ShippingTests.h"
#include "TestDb.h"

#include <QApplication>

int runSecondWorkstation(int argc, char** argv);
bool isSecondWorkstation(int argc, char** argv);
int runSecondStation(int argc, char** argv);
bool isSecondStation(int argc, char** argv);

INVDESK_TEST_SETUP(RegisterReports)
INVDESK_TEST_SETUP(RegisterItems)
INVDESK_TEST_SETUP(RegisterParties)
INVDESK_TEST_SETUP(RegisterShipping)
INVDESK_TEST(SaveTest)
INVDESK_TEST(RulesTest)
INVDESK_TEST(RollRemovalTest)
INVDESK_TEST(FormTest)
INVDESK_TEST(ScanTest)
INVDESK_TEST(BrowserTest)

int main(int argc, char** argv)
{
    if (isSecondWorkstation(argc, argv)) {
        QCoreApplication app(argc, argv);
        return runSecondWorkstation(argc, argv);
    }
    if (isSecondStation(argc, argv)) {
        QCoreApplication app(argc, argv);
        return runSecondStation(argc, argv);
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
