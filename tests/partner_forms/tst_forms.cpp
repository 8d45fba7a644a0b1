// The partner form on the throw-away FTP server of scripts/test: the preview boxes write and send nothing but
// the order-status report's field-definition file;
// the picker's day picks the file; the messages.

#include "Db.h"
#include "FieldDefinitionFolder.h"
#include "PartnerExchange.h"
#include "PartnerFixture.h"
#include "PartnerSettings.h"
#include "Rows.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"
#include "FormDriver.h"
#include "Forms.h"
#include "frmOstrelDataTxfr.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using partnerfix::put;

// folder and s come from partnerfix::ServerTest; s.root is the server's file root, whose outgoing
// folder the previews must leave empty.
class PartnerFormTest : public partnerfix::ServerTest {
    Q_OBJECT
private slots:
    void previewBoxesWriteAndSendNothing()
    {
        QDir(folder.path() + QStringLiteral("/temp")).removeRecursively();
        frmOstrelDataTxfr form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Ostrel Data Transfer"));
        QCOMPARE(form.findChild<QDateEdit*>(QStringLiteral("dtDownloadFileDate"))->date(), QDate::currentDate());
        form.findChild<QCheckBox*>(QStringLiteral("chkPreviewAvailInv"))->setChecked(true);
        form.findChild<QCheckBox*>(QStringLiteral("chkPreviewOrderStatus"))->setChecked(true);
        form.show();
        drive::shoot(&form, QStringLiteral("frmOstrelDataTxfr"));
        // A viewer is only shot when one is open; the slot does not require it.
        form.btnAvailInventory_Click();
        if (QWidget* viewer = forms::find(QStringLiteral("Viewer"))) {
            viewer->resize(1000, 700);
            drive::shoot(viewer, QStringLiteral("OstrelAvailInv"));
        }
        // Set up before the export so the field-definition file written during it can be read back
        // by name, its field names in file order.
        FieldDefinitionFolder ttx;
        form.btnExportOrderStatus_Click();
        if (QWidget* viewer = forms::find(QStringLiteral("Viewer")))
            drive::shoot(viewer, QStringLiteral("OstrelOrderStatus"));
        const QStringList fields = ttx.names(QStringLiteral("OstrelOrderStatus.ttx"));
        QCOMPARE(fields.size(), 12);
        QCOMPARE(fields.front(), QStringLiteral("OrderNumber"));
        QCOMPARE(fields.back(), QStringLiteral("ConfirmationNumber"));
        // With both preview boxes checked, nothing is written locally and nothing reaches outgoing
        // on the server.
        QVERIFY(!QDir(folder.path() + QStringLiteral("/temp")).exists());
        QVERIFY(QDir(s.root + QStringLiteral("/outgoing")).isEmpty());
        fixture::flushClosedWindows();
    }

    void formPicksTheDaysFile()
    {
        // The server holds a file for 9 February only; its name carries that day.
        put(s, QStringLiteral("ostrel_to_vendor_09-feb-2026.csv"), partnerfix::sample("Ostrel_to_vendor_sample.csv"));
        frmOstrelDataTxfr form;
        // The 10th matches no file, so the import stops with "No File Found" before reading
        // anything.
        form.findChild<QDateEdit*>(QStringLiteral("dtDownloadFileDate"))->setDate(QDate(2026, 2, 10));
        ScriptedPrompter p;
        form.btnImportOrders_Click();
        QCOMPARE(p.lastTitle(), QStringLiteral("No File Found"));
        form.findChild<QDateEdit*>(QStringLiteral("dtDownloadFileDate"))->setDate(QDate(2026, 2, 9));
        form.btnImportOrders_Click();
        QCOMPARE(p.lastTitle(), QStringLiteral("Import Orders From Ostrel"));
        // startsWith because the message goes on past the count; the sample yields 3 orders.
        QVERIFY(p.lastText().startsWith(QStringLiteral("Orders created: 3")));
    }
};

INVDESK_TEST(PartnerFormTest)
#include "tst_forms.moc"
