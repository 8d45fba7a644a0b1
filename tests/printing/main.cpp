// Printing through a real print service: documents, grids and raw label jobs sent to the test print server
// that scripts/test starts (scripts/cups-local). Without one configured the tests are skipped.

#include "TestDb.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("INVDESK_TEST_CUPS") || qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        std::fprintf(stderr, "No test print server is configured (CUPS_SERVER, INVDESK_TEST_CUPS): the printing tests "
                             "are skipped.\n");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    bool skip = false;
    if (!testdb::open(&skip))
        return skip ? 77 : 1;
    const int rc = testdb::runRegistered(argc, argv);
    testdb::close();
    return rc;
}
