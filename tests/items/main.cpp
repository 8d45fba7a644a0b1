// One executable for the item tests: the offscreen application, the test database, then each test class.

#include "ItemsTests.h"
#include "RegisterItems.h"
#include "TestDb.h"

#include <QApplication>

namespace {
// Each test starts with user "ann" logged in.
void loginAnn()
{
    testdb::loginAs(QStringLiteral("ann"));
}
} // namespace

INVDESK_TEST_SETUP(RegisterItems)
INVDESK_TEST_STANDARD_ROWS(loginAnn)
INVDESK_TEST(ItemRulesTest)
INVDESK_TEST(ItemPictureTest)
INVDESK_TEST(ItemFormTest)
INVDESK_TEST(RenameAndLocationTest)
INVDESK_TEST(KitsCategoriesPartsTest)
INVDESK_TEST(WalkthroughTest)
INVDESK_TEST_MAIN_ALL()
