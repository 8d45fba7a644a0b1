// One executable for the order entry tests: the offscreen application, the test database, then each class.
// Run with the second-workstation switch, it is the other workstation of the concurrency test instead.

#include "OrdersTests.h"
#include "RegisterItems.h"
#include "RegisterOrders.h"
#include "RegisterParties.h"
#include "TestDb.h"

#include <QApplication>

int runSecondWorkstation(int argc, char** argv);
bool isSecondWorkstation(int argc, char** argv);

INVDESK_TEST_SETUP(RegisterItems)
INVDESK_TEST_SETUP(RegisterParties)
INVDESK_TEST_SETUP(RegisterOrders)
INVDESK_TEST(PricingTest)
INVDESK_TEST(ReservationTest)
INVDESK_TEST(FormTest)
INVDESK_TEST(EndingsTest)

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
