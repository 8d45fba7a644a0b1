// The shell's test executable: its test classes, run one after the other on one test database.

#include "TestDb.h"

#include <QApplication>

int runAboutTest(int argc, char** argv);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    bool skip = false;
    if (!testdb::open(&skip))
        return skip ? 77 : 1;
    int failed = 0;
    for (auto run : {runAboutTest})
        failed += run(argc, argv);
    testdb::close();
    return failed;
}
