// The partner's forms: the offscreen application, the test database, the viewer and the forms registered.
#include "RegisterPartner.h"
#include "Reports.h"
#include "TestDb.h"
#include <QApplication>
INVDESK_TEST_SETUP(RegisterReports)
INVDESK_TEST_SETUP(RegisterPartner)
INVDESK_TEST_MAIN_ALL()
