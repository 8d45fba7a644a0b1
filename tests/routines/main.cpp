// One executable for the shared business routines: each test class runs in turn on the one test database.

#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_MAIN_ALL()
