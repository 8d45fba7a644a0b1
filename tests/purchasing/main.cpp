// One executable for the purchasing tests: the offscreen application, the test database, then each class.

#include "PurchasingTests.h"
#include "TestDb.h"

#include <QApplication>

INVDESK_TEST(BookkeepingTest)
INVDESK_TEST(SaveTest)
INVDESK_TEST(LinesTest)
INVDESK_TEST_MAIN_ALL()
