// One executable for the purchasing tests: the offscreen application, the test database, then each class.

#include "PurchasingFixture.h"
#include "PurchasingTests.h"
#include "RegisterItems.h"
#include "RegisterOrders.h"
#include "RegisterParties.h"
#include "RegisterPurchasing.h"
#include "RegisterRolls.h"
#include "Reports.h"
#include "TestDb.h"

#include <QApplication>

// Lists the six setup hooks, then fixture::addStandardRows as the source of the shared rows, then
// the seven test classes, and ends with INVDESK_TEST_MAIN_ALL(). Here FormTest comes before
// RollsFollowOrderTest, which is the reverse of their order in PurchasingTests.h.
INVDESK_TEST_SETUP(RegisterReports)
INVDESK_TEST_SETUP(RegisterItems)
INVDESK_TEST_SETUP(RegisterParties)
INVDESK_TEST_SETUP(RegisterPurchasing)
INVDESK_TEST_SETUP(RegisterOrders)
INVDESK_TEST_SETUP(RegisterRolls)
INVDESK_TEST_STANDARD_ROWS(fixture::addStandardRows)
INVDESK_TEST(BookkeepingTest)
INVDESK_TEST(SaveTest)
INVDESK_TEST(LinesTest)
INVDESK_TEST(FormTest)
INVDESK_TEST(RollsFollowOrderTest)
INVDESK_TEST(ConversionTest)
INVDESK_TEST(BrowserTest)
INVDESK_TEST_MAIN_ALL()
