// A real transfer with the throw-away FTP server of scripts/test (INVDESK_TEST_FTP): the day's file fetched
// whatever the case of its name, uploads found on the server, a missing file, a wrong password, a missing
// setting; the order-status report's field-definition file written with every export, or not, without
// stopping it.

#include "Db.h"
#include "FieldDefinitionFolder.h"
#include "PartnerExchange.h"
#include "PartnerFixture.h"
#include "PartnerSettings.h"
#include "PartnerTransfer.h"
#include "Rows.h"
#include "TestDb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using partnerfix::put;
using partnerfix::writeIni;

// ServerTest supplies s, the FTP server's settings and root folder, and folder, the local folder
// where fetched files and the temp folder go.
class TransferTest : public partnerfix::ServerTest {
    Q_OBJECT
private slots:
    void fetchesTheDaysFileWhateverItsCase()
    {
        // The month is in upper case on the server, yet the day's file is still found.
        put(s, QStringLiteral("Ostrel_to_vendor_05-JAN-2026.csv"), partnerfix::sample("Ostrel_to_vendor_sample.csv"));
        const partner::Message m = partner::importDay(QDate(2026, 1, 5), QDate(2026, 1, 6));
        QVERIFY2(m.ok, qPrintable(m.text));
        QVERIFY(m.text.startsWith(QStringLiteral("Orders created: 3")));
        // The local copy is saved under the mixed-case name, and no .part file is left behind.
        QVERIFY(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Ostrel_to_vendor_05-Jan-2026.csv"))));
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Ostrel_to_vendor_05-Jan-2026.csv.part"))));
        // The same day again creates nothing.
        QVERIFY(partner::importDay(QDate(2026, 1, 5)).text.startsWith(QStringLiteral("Orders created: 0\nOrders skipped (imported before): 3")));
    }

    void noFileFoundImportsNothing()
    {
        // A copy left in the program's folder by an earlier fetch is not imported.
        QFile stale(QDir(folder.path()).filePath(QStringLiteral("Ostrel_to_vendor_07-Jan-2026.csv")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(partnerfix::sample("Ostrel_to_vendor_sample.csv"));
        stale.close();
        const partner::Message m = partner::importDay(QDate(2026, 1, 7));
        // The message text and its title are the same words.
        QCOMPARE(m.text, QStringLiteral("No File Found"));
        QCOMPARE(m.title, QStringLiteral("No File Found"));
        // The stale local copy was not imported.
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);
    }

    void brokenTransferLeavesNoFile()
    {
        const partner::ServerSettings server = partner::readSettings().server;
        // The server breaks the data connection of a file whose name holds "cut" halfway.
        put(s, QStringLiteral("cut_file.csv"), partnerfix::sample("Ostrel_to_vendor_sample.csv").repeated(50));
        const QString local = QDir(folder.path()).filePath(QStringLiteral("cut_file.csv"));
        const partner::TransferResult r = partner::fetch(server, QStringLiteral("cut_file.csv"), local);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        // Neither the target nor its .part file is left after the failure.
        QVERIFY(!QFile::exists(local));
        QVERIFY(!QFile::exists(local + QStringLiteral(".part")));
    }

    void wrongPasswordSaysWhy()
    {
        // Rewrites the settings with a password the server rejects.
        writeIni(folder.path(), s, QStringLiteral("wrong"));
        put(s, QStringLiteral("Ostrel_to_vendor_05-Jan-2026.csv"), partnerfix::sample("Ostrel_to_vendor_sample.csv"));
        const partner::Message m = partner::importDay(QDate(2026, 1, 5));
        QVERIFY(!m.ok);
        QCOMPARE(m.title, QStringLiteral("Transfer Failed"));
        // The failure message says plainly that nothing was imported.
        QVERIFY2(m.text.contains(QStringLiteral("Nothing was imported")), qPrintable(m.text));
        QCOMPARE(fixture::count(QStringLiteral("SELECT COUNT(*) FROM Orders")), 0);
        // With the field-definition folder in place, only the password makes the send fail.
        FieldDefinitionFolder ttx;
        QVERIFY(!partner::sendOrderStatus(QDate(2026, 3, 5)).ok);
    }

    void missingSettingNamedNothingSent()
    {
        // The false argument leaves a setting out, and the message names the missing key.
        writeIni(folder.path(), s, s.password, false);
        const partner::Message m = partner::sendOrderStatus(QDate(2026, 3, 5));
        QVERIFY(!m.ok);
        QVERIFY2(m.text.startsWith(QStringLiteral("partner.ini has no value for server/Host.")), qPrintable(m.text));
        // Nothing reaches the server's outgoing folder.
        QVERIFY(QDir(s.root + QStringLiteral("/outgoing")).isEmpty());
    }

    void uploadsLandOnTheServer()
    {
        FieldDefinitionFolder ttx;
        const partner::Message status = partner::sendOrderStatus(QDate(2026, 3, 5));
        QVERIFY2(status.ok, qPrintable(status.text));
        QFile sent(s.root + QStringLiteral("/outgoing/Vendor_to_ostrel_05-Mar-2026.csv"));
        QVERIFY(sent.open(QIODevice::ReadOnly));
        // The uploaded bytes match the CSV built again from the same date's rows.
        QCOMPARE(sent.readAll(), partner::orderStatusCsv(partner::orderStatusRows(QDate(2026, 3, 5))));
        // The field-definition file lists kOrderStatusFields in their order.
        QCOMPARE(ttx.names(QStringLiteral("OstrelOrderStatus.ttx")), kOrderStatusFields);
        const partner::Message avail = partner::sendAvailableInventory();
        QVERIFY2(avail.ok, qPrintable(avail.text));
        QFile inv(s.root + QStringLiteral("/outgoing/ostrel_available_inventory.csv"));
        QVERIFY(inv.open(QIODevice::ReadOnly));
        // Every field is quoted and the row ends in CR LF; the placeholder is replaced with
        // Canvas's ID.
        QCOMPARE(inv.readAll(), QByteArray("\"%1\",\"CANV\",\"60\",\"\",\"YARD\",\"\",\"100.00\",\"0.00\",\"\"\r\n")
                                    .replace("%1", QByteArray::number(partnerfix::itemId("Canvas"))));
        // A copy of the uploaded file stays in the local temp folder.
        QVERIFY(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("temp/ostrel_available_inventory.csv"))));
    }

    // The field-definition file is not needed to send the file: a folder that cannot be made stops nothing.
    void orderStatusSentWithoutItsFieldDefinitionFile()
    {
        // A plain file where a folder would be needed, so the ttx folder beneath it cannot be
        // made.
        QFile blocker(QDir(folder.path()).filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        FieldDefinitionFolder ttx(blocker.fileName() + QStringLiteral("/ttx"));
        const partner::Message status = partner::sendOrderStatus(QDate(2026, 3, 5));
        QVERIFY2(status.ok, qPrintable(status.text));
        // No field-definition file was written, yet the send still succeeded.
        QVERIFY(ttx.names(QStringLiteral("OstrelOrderStatus.ttx")).isEmpty());
        const QByteArray csv = partner::orderStatusCsv(partner::orderStatusRows(QDate(2026, 3, 5)));
        QFile written(QDir(folder.path()).filePath(QStringLiteral("temp/Vendor_to_ostrel_05-Mar-2026.csv")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The local copy and the uploaded file both match the rebuilt CSV.
        QCOMPARE(written.readAll(), csv);
        QFile sent(s.root + QStringLiteral("/outgoing/Vendor_to_ostrel_05-Mar-2026.csv"));
        QVERIFY(sent.open(QIODevice::ReadOnly));
        QCOMPARE(sent.readAll(), csv);
    }

private:
    // The order-status fields in the order the field-definition file must list them.
    const QStringList kOrderStatusFields{
        "OrderNumber", "ItemNumber", "ShipmentNumber", "VendorName", "ItemStatus", "ExpectedShipDate",
        "ShipDate", "ExpectedDeliveryDate", "ShipQty", "TrackNumber", "InvoiceNumber", "ConfirmationNumber"};
};

INVDESK_TEST(TransferTest)
#include "tst_transfer.moc"
