// Several workstations on one database: this executable runs the tests, and, started with the workstation
// switch, is one of the other workstations those tests start (see tst_workstations.cpp).

#include "SafeApplication.h"
#include "TestDb.h"

// The program's own application object: an exception a handler lets out is told, not fatal.
INVDESK_TEST_MAIN_IN(SafeApplication)
