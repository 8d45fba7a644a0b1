// One executable for the order browser tests: the offscreen application, the test database, then each class.

#include "RegisterOrderBrowse.h"
#include "RegisterOrders.h"
#include "RegisterShipping.h"
#include "Reports.h"
#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_SETUP(RegisterReports)
INVDESK_TEST_SETUP(RegisterOrders)
INVDESK_TEST_SETUP(RegisterOrderBrowse)
INVDESK_TEST_SETUP(RegisterShipping)

INVDESK_TEST_MAIN_ALL()
