// One executable for the item tests: the offscreen application, the test database, then each test class.

#include "ItemsTests.h"
#include "RegisterItems.h"
#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_SETUP(RegisterItems)
INVDESK_TEST(ItemRulesTest)
INVDESK_TEST(ItemPictureTest)
INVDESK_TEST(ItemFormTest)
INVDESK_TEST(RenameAndLocationTest)
INVDESK_TEST(KitsCategoriesPartsTest)
INVDESK_TEST(WalkthroughTest)
INVDESK_TEST_MAIN_ALL()
