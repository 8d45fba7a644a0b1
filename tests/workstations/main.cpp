// Several workstations on one database: this executable runs the tests, and, started with the workstation
// switch, is one of the other workstations those tests start (see tst_workstations.cpp).

#include "TestDb.h"

#include "SafeApplication.h"

int runWorkstation(int argc, char** argv);
bool isWorkstation(int argc, char** argv);

int main(int argc, char** argv)
{
    if (isWorkstation(argc, argv)) {
        QCoreApplication app(argc, argv);
        return runWorkstation(argc, argv);
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The program's own application object: an exception a handler lets out is told, not fatal.
    SafeApplication app(argc, argv);
    bool skip = false;
    if (!testdb::open(&skip))
        return skip ? 77 : 1;
    const int rc = testdb::runRegistered(argc, argv);
    testdb::close();
    return rc;
}
