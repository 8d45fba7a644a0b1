// One executable for the partner exchange tests: the offscreen application, the test database, then each
// class. Run with the workstation switch, it is another workstation importing a sample file instead.

#include "TestDb.h"

#include <QApplication>

bool isImportWorkstation(int argc, char** argv);
int runImportWorkstation(int argc, char** argv);

int main(int argc, char** argv)
{
    if (isImportWorkstation(argc, argv)) {
        QCoreApplication app(argc, argv);
        return runImportWorkstation(argc, argv);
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
