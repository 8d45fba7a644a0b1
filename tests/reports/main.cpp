// The report engine's tests, one executable: the formula language, the layout engine, the report frame,
// the reference listings and the viewer window.

#include "TestDb.h"

#include <QApplication>
#include <QtTest>

#include <memory>

std::unique_ptr<QObject> makeFormulaTest();
std::unique_ptr<QObject> makeEngineTest();
std::unique_ptr<QObject> makeFrameTest();
std::unique_ptr<QObject> makeListingsTest();
std::unique_ptr<QObject> makeViewerTest();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool skip = false;
    if (!testdb::open(&skip))
        return skip ? 77 : 1;
    // INVDESK_TEST_CLASS=ListingsTest runs one class (its functions may then be named on the command line).
    const QString only = qEnvironmentVariable("INVDESK_TEST_CLASS");
    int rc = 0;
    for (auto make : {makeFormulaTest, makeEngineTest, makeFrameTest, makeListingsTest, makeViewerTest}) {
        std::unique_ptr<QObject> test = make();
        if (!only.isEmpty() && only != QLatin1String(test->metaObject()->className()))
            continue;
        rc |= QTest::qExec(test.get(), argc, argv);
    }
    testdb::close();
    return rc;
}
