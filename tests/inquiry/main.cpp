// One executable for the item inquiry tests: the offscreen application, the test database, then each class.

#include "InquiryTests.h"
#include "RegisterInquiry.h"
#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_SETUP(RegisterInquiry)
INVDESK_TEST(StockGridTest)
INVDESK_TEST(DetailTest)
INVDESK_TEST(HistoryTest)
INVDESK_TEST(FormsTest)
INVDESK_TEST_MAIN_ALL()
