// One test executable for the customers, vendors and reference lists: every test class runs against the
// same fresh database.

#include "RegisterParties.h"
#include "TestCallers.h"
#include "TestDb.h"

#include <QApplication>
#include <QtTest>

int runCustomerTests(int argc, char** argv);
int runRenameTests(int argc, char** argv);
int runPastDueTests(int argc, char** argv);
int runListTests(int argc, char** argv);
int runWalkthroughTests(int argc, char** argv);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool skip = false;
    if (!testdb::open(&skip))
        return skip ? 77 : 1;
    RegisterParties();
    registerTestCallers();
    int failures = 0;
    for (auto run : {runCustomerTests, runRenameTests, runPastDueTests, runListTests, runWalkthroughTests})
        failures += run(argc, argv);
    testdb::close();
    return failures;
}
