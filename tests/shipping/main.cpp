// One executable for the shipping tests: the offscreen application, the test database, then each class. Run
// with the second-workstation switch, it is the other workstation of the concurrency test instead.

#include "RegisterItems.h"
#include "RegisterParties.h"
#include "RegisterShipping.h"
#include "Reports.h"
#include "ShippingFixture.h"
#include "ShippingTests.h"
#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_SETUP(RegisterReports)
INVDESK_TEST_SETUP(RegisterItems)
INVDESK_TEST_SETUP(RegisterParties)
INVDESK_TEST_SETUP(RegisterShipping)
INVDESK_TEST_STANDARD_ROWS(shipfix::addStandardRows)
INVDESK_TEST(SaveTest)
INVDESK_TEST(RulesTest)
INVDESK_TEST(RollRemovalTest)
INVDESK_TEST(FormTest)
INVDESK_TEST(ScanTest)
INVDESK_TEST(BrowserTest)
INVDESK_TEST_MAIN_ALL()
