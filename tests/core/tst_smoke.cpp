/*
 * Checks only that the test executable builds, starts and runs one slot that passes.
 */
#include "TestDb.h"
#include <QtTest>
class SmokeTest : public QObject { Q_OBJECT private slots: void opens() { QVERIFY(true); } };
INVDESK_TEST_MAIN(SmokeTest)
#include "tst_smoke.moc"
