// One executable for the roll tests: the offscreen application, the test database, then each class.

#include "RegisterRolls.h"
#include "RollsFixture.h"
#include "RollsTests.h"
#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_SETUP(RegisterRolls)
INVDESK_TEST_STANDARD_ROWS(fixture::addStandardRows)
INVDESK_TEST(LabelTest)
INVDESK_TEST(PostingsTest)
INVDESK_TEST(RollsFromPoTest)
INVDESK_TEST(NavigatorTest)
INVDESK_TEST(MassUpdateTest)
INVDESK_TEST(WalkthroughTest)
INVDESK_TEST(SplitTest)
INVDESK_TEST(CountScanTest)
INVDESK_TEST(AdjustmentTest)
INVDESK_TEST(ReconcileTest)
INVDESK_TEST(CountWalkthroughTest)
INVDESK_TEST_MAIN_ALL()
