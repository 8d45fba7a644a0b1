// The shell's test executable: the menu and main window, the About box, and user administration (rules and
// screen), each a test class of its own, run on one test database.

#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_MAIN_ALL()
