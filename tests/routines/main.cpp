// One executable for the shared business routines: each test class runs in turn on the one test database.

#include "TestDb.h"

#include <QApplication>
#include <QtTest>

int runOrderStatusTests(int argc, char** argv);
int runInvoiceTotalsTests(int argc, char** argv);
int runCustomerBalanceTests(int argc, char** argv);
int runInventoryRebuildTests(int argc, char** argv);
int runMaintenanceTests(int argc, char** argv);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool skip = false;
    if (!testdb::open(&skip))
        return skip ? 77 : 1;
    int failed = 0;
    for (auto run : {runOrderStatusTests, runInvoiceTotalsTests, runCustomerBalanceTests, runInventoryRebuildTests,
                     runMaintenanceTests})
        failed += run(argc, argv);
    testdb::close();
    return failed;
}
