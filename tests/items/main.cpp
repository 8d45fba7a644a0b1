// One executable for the item tests: the offscreen application, the test database, then each test class.

#include "ItemsTests.h"
#include "RegisterItems.h"
#include "TestDb.h"

#include <QApplication>
#include <QtTest>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool skip = false;
    if (!testdb::open(&skip))
        return skip ? 77 : 1;
    RegisterItems();
    int rc = 0;
    {
        ItemRulesTest t1;
        rc |= QTest::qExec(&t1, argc, argv);
        ItemPictureTest t2;
        rc |= QTest::qExec(&t2, argc, argv);
        ItemFormTest t3;
        rc |= QTest::qExec(&t3, argc, argv);
        RenameAndLocationTest t4;
        rc |= QTest::qExec(&t4, argc, argv);
        KitsCategoriesPartsTest t5;
        rc |= QTest::qExec(&t5, argc, argv);
        WalkthroughTest t6;
        rc |= QTest::qExec(&t6, argc, argv);
    }
    testdb::close();
    return rc;
}
