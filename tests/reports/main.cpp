// The report engine's tests, one executable: the formula language, the layout engine, the report frame,
// the reference listings and the viewer window.

#include "TestDb.h"

#include <QApplication>

INVDESK_TEST_MAIN_ALL()
