// One executable for the billing tests: the offscreen application, the test database, then each class. Run
// with a second-workstation switch, it is the other workstation of a concurrency test instead.

#include "BillingFixture.h"
#include "BillingTests.h"
#include "RegisterBilling.h"
#include "Reports.h"
#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_SETUP(RegisterReports)
INVDESK_TEST_SETUP(RegisterBilling)
INVDESK_TEST_STANDARD_ROWS(billfix::addStandardRows)
INVDESK_TEST(PaymentTest)
INVDESK_TEST(StatementTest)
INVDESK_TEST(FormTest)
INVDESK_TEST_MAIN_ALL()
