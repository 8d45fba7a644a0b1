// Printing through a real print service: documents, grids and raw label jobs sent to the test print server
// that scripts/test starts (scripts/cups-local). Without one configured the tests are skipped.

#include "TestDb.h"

#include <QApplication>

#include <cstdio>

namespace {
bool printServerConfigured()
{
    if (!qEnvironmentVariableIsEmpty("INVDESK_TEST_CUPS") && !qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        return true;
    std::fprintf(stderr, "No test print server is configured (CUPS_SERVER, INVDESK_TEST_CUPS): the printing tests "
                         "are skipped.\n");
    return false;
}
} // namespace

INVDESK_TEST_REQUIRES(printServerConfigured)
INVDESK_TEST_MAIN_ALL()
