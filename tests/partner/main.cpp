#include "TestDb.h"
#include <QApplication>
INVDESK_TEST_MAIN_ALL()
