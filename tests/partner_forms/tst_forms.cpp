// The partner form on the throw-away FTP server of scripts/test: the preview boxes write and send nothing;
// the picker's day picks the file; the messages.

#include "Db.h"
#include "PartnerExchange.h"
#include "PartnerFixture.h"
#include "PartnerSettings.h"
#include "Rows.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"
#include "FormDriver.h"
#include "Forms.h"
#include "frmOstrelDataTxfr.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Server {
    QString host, port, user, password, root;
    QString folder; // this run's folder on the server: root is the server's root + folder
};

bool server(Server* s)
{
    const QStringList parts = qEnvironmentVariable("INVDESK_TEST_FTP").split(':');
    if (parts.size() != 5)
        return false;
    // The runs of every engine and suite share one server at once: each works in a folder of its own.
    const QString own = QStringLiteral("/run-%1").arg(QCoreApplication::applicationPid());
    *s = {parts[0], parts[1], parts[2], parts[3], parts[4] + own, own};
    return true;
}

void writeIni(const QString& folder, const Server& s, const QString& password, bool withHost = true)
{
    QFile f(QDir(folder).filePath(QStringLiteral("partner.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QString text = QStringLiteral("[server]\n");
    if (withHost)
        text += QStringLiteral("Host=%1\n").arg(s.host);
    text += QStringLiteral("Port=%1\nUser=%2\nPassword=%3\nIncomingFolder=%4/incoming\nOutgoingFolder=%4/outgoing\n"
                           "ConnectTimeout=5\nStallTimeout=5\n[shipfrom]\nAddress=1 Partner Road\nCity=Dalton\nState=GA\nZip=30720\n")
                .arg(s.port, s.user, password, s.folder);
    f.write(text.toUtf8());
}

void put(const Server& s, const QString& name, const QByteArray& content)
{
    QFile f(s.root + QStringLiteral("/incoming/") + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}
} // namespace

class PartnerFormTest : public QObject {
    Q_OBJECT
private:
    Server s;
    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        if (!server(&s))
            QSKIP("no test FTP server (scripts/test starts one)");
        partner::setProgramFolder(folder.path());
    }
    void cleanupTestCase() { partner::setProgramFolder({}); }

    void init()
    {
        testdb::reset();
        partnerfix::addStandardRows();
        writeIni(folder.path(), s, s.password);
        QDir(s.root + QStringLiteral("/incoming")).removeRecursively();
        QDir(s.root + QStringLiteral("/outgoing")).removeRecursively();
        QDir(s.root).mkpath(QStringLiteral("incoming"));
        QDir(s.root).mkpath(QStringLiteral("outgoing"));
    }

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
        form.btnAvailInventory_Click();
        if (QWidget* viewer = forms::find(QStringLiteral("Viewer"))) {
            viewer->resize(1000, 700);
            drive::shoot(viewer, QStringLiteral("OstrelAvailInv"));
        }
        form.btnExportOrderStatus_Click();
        if (QWidget* viewer = forms::find(QStringLiteral("Viewer")))
            drive::shoot(viewer, QStringLiteral("OstrelOrderStatus"));
        QVERIFY(!QDir(folder.path() + QStringLiteral("/temp")).exists());
        QVERIFY(QDir(s.root + QStringLiteral("/outgoing")).isEmpty());
        fixture::flushClosedWindows();
    }

    void formPicksTheDaysFile()
    {
        put(s, QStringLiteral("ostrel_to_vendor_09-feb-2026.csv"), partnerfix::sample("Ostrel_to_vendor_sample.csv"));
        frmOstrelDataTxfr form;
        form.findChild<QDateEdit*>(QStringLiteral("dtDownloadFileDate"))->setDate(QDate(2026, 2, 10));
        ScriptedPrompter p;
        form.btnImportOrders_Click();
        QCOMPARE(p.lastTitle(), QStringLiteral("No File Found"));
        form.findChild<QDateEdit*>(QStringLiteral("dtDownloadFileDate"))->setDate(QDate(2026, 2, 9));
        form.btnImportOrders_Click();
        QCOMPARE(p.lastTitle(), QStringLiteral("Import Orders From Ostrel"));
        QVERIFY(p.lastText().startsWith(QStringLiteral("Orders created: 3")));
    }
};

INVDESK_TEST(PartnerFormTest)
#include "tst_forms.moc"
