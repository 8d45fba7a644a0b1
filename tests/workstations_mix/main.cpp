// Several workstations saving a random mix of documents on one database: this executable runs the test, and,
// started with the workstation switch, is one of the workstations the test starts (see WorkstationMix.h).

#include "TestDb.h"
#include "WorkstationMix.h"

#include <QApplication>

INVDESK_TEST_OTHER_PROCESS(mix::isWorker, mix::workerMain)
INVDESK_TEST_MAIN_ALL()
