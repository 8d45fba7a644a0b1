// One executable for the partner exchange tests: the offscreen application, the test database, then each
// class. Run with the workstation switch, it is another workstation importing a sample file instead.

#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_MAIN_ALL()
