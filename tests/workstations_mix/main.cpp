// Several workstations saving a random mix of documents on one database: this executable runs the test, and,
// started with the workstation switch, is one of the workstations the test starts (see WorkstationMix.h).

#include "TestDb.h"
#include "WorkstationMix.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (mix::isWorker(argc, argv)) {
        QCoreApplication app(argc, argv);
        return mix::workerMain(argc, argv);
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
