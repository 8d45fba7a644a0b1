// The report dialogs and the sales analysis reports they run, one executable: the reports' rows and totals
// on a small fixture, the dialogs through their controls.

#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_MAIN_ALL()
