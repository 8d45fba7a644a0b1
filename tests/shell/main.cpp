// The shell's test executable: the menu and main window, the About box, and user administration (rules and
// screen), each a test class of its own, run one after the other on one test database.

#include "TestDb.h"

#include <QApplication>

int runMenuTest(int argc, char** argv);
int runAboutTest(int argc, char** argv);
int runUserAdminTest(int argc, char** argv);
int runUserFormTest(int argc, char** argv);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    bool skip = false;
    if (!testdb::open(&skip))
        return skip ? 77 : 1;
    int failed = 0;
    for (auto run : {runMenuTest, runAboutTest, runUserAdminTest, runUserFormTest})
        failed += run(argc, argv);
    testdb::close();
    return failed;
}
