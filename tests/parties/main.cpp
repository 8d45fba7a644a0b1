// One test executable for the customers, vendors and reference lists: every test class runs against the
// same fresh database.

#include "RegisterParties.h"
#include "TestCallers.h"
#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_SETUP(RegisterParties)
INVDESK_TEST_SETUP(registerTestCallers)
INVDESK_TEST_MAIN_ALL()
