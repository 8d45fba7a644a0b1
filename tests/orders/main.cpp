// One executable for the order entry tests: the offscreen application, the test database, then each class.
// Run with the second-workstation switch, it is the other workstation of the concurrency test instead.

#include "OrdersFixture.h"
#include "OrdersTests.h"
#include "RegisterItems.h"
#include "RegisterOrders.h"
#include "RegisterParties.h"
#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_SETUP(RegisterItems)
INVDESK_TEST_SETUP(RegisterParties)
INVDESK_TEST_SETUP(RegisterOrders)
INVDESK_TEST_STANDARD_ROWS(ordfix::addStandardRows)
INVDESK_TEST(PricingTest)
INVDESK_TEST(ReservationTest)
INVDESK_TEST(FormTest)
INVDESK_TEST(EndingsTest)
INVDESK_TEST_MAIN_ALL()
