/*
 * Builds the partner tests' shared data and prepares the optional FTP server for them.
 * addStandardRows logs in, then inserts the partner customer with ID 645, the partner's location,
 * the optional placeholder item 3833 and the items Canvas and Twill with their customer part
 * numbers, and gives Canvas 100 in stock. ftpServer reads the server from INVDESK_TEST_FTP.
 * writeIni and startOnServer point partner.ini at that server and empty its incoming and outgoing
 * folders through the local file system, and put drops files there. ServerTest ties these
 * together: it skips the whole class without a server, points the program's folder at a temporary
 * folder, and rebuilds the database and server folders before each test.
 */
#include "PartnerFixture.h"

#include "Db.h"
#include "PartnerImport.h"
#include "PartnerSettings.h"
#include "Rows.h"
#include "TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace partnerfix {

namespace {
// Inserts a fabric item with vendor part number "VP-" plus its name, then its part numbers for
// customer 645, with the third one empty. The second insert finds the item by name through itemId,
// so it must come after the first, and item names must not repeat.
void addItem(const QString& name, double landed, double weight, const QString& p1, const QString& p2)
{
    db::execute(QStringLiteral("INSERT INTO Item (Name, Category, VendorPartNumber, Inactive, NonRoll, NonInventory, "
                               "Discontinued, LandedCost, Weight, YardsPerRoll) VALUES (?, 'Fabric', ?, 0, 1, 0, 0, ?, ?, 50)"),
                {name, QStringLiteral("VP-") + name, landed, weight});
    db::execute(QStringLiteral("INSERT INTO ItemCustomerPartNumber (ItemID, CustomerID, CustomerPartNumber1, "
                               "CustomerPartNumber2, CustomerPartNumber3) VALUES (?, 645, ?, ?, '')"),
                {itemId(name), p1, p2});
}
} // namespace

void addStandardRows(bool withPlaceholder)
{
    testdb::loginAs(QStringLiteral("ann"));
    // The customer gets the fixed ID 645, which the part-number rows added by addItem refer to.
    db::execute(QStringLiteral("INSERT INTO Customer (ID, Name, Inactive) VALUES (645, ?, 0)"), {partner::kCustomer});
    fixture::addLocation(partner::kLocation);
    if (withPlaceholder)
        db::execute(QStringLiteral("INSERT INTO Item (ID, Name, Category, Inactive) VALUES (3833, 'Ostrel Item Not Found', 'OTHER', 0)"));
    addItem(QStringLiteral("Canvas"), 3, 1, QStringLiteral("CANV"), QStringLiteral("60"));
    addItem(QStringLiteral("Twill"), 1.5, 0.5, QStringLiteral("TWIL"), QStringLiteral("45"));
    // Only Canvas gets stock: 100 on hand at the partner's location, none reserved.
    fixture::addStock(itemId(QStringLiteral("Canvas")), partner::kLocation, 100, 0, 0);
}

int itemId(const QString& name)
{
    return db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name}).toInt();
}

QByteArray sample(const QString& name)
{
    // PARTNER_SAMPLES is a folder path fixed at build time. A missing sample stops the whole run
    // through qFatal, rather than failing one test.
    QFile f(QStringLiteral(PARTNER_SAMPLES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("sample file %s missing", qPrintable(name));
    return f.readAll();
}

double spokenFor(const QString& item)
{
    return fixture::value(QStringLiteral("SELECT SpokenFor FROM ItemLocation WHERE Item = ? AND Location = ?"),
                          {itemId(item), partner::kLocation})
        .toDouble();
}

bool ftpServer(FtpServer* s)
{
    const QStringList parts = qEnvironmentVariable("INVDESK_TEST_FTP").split(':');
    // Exactly five colon-separated fields are needed: host, port, user, password and root.
    // Anything else, including an unset variable, counts as no server.
    if (parts.size() != 5)
        return false;
    // The runs of every engine and suite share one server at once: each works in a folder of its own.
    const QString own = QStringLiteral("/run-%1").arg(QCoreApplication::applicationPid());
    *s = {parts[0], parts[1], parts[2], parts[3], parts[4] + own, own};
    return true;
}

// The password is a parameter of its own, so a test can write one that differs from the server's.
// The incoming and outgoing folders are written as paths under the run's folder on the server, not
// under the local root.
void writeIni(const QString& folder, const FtpServer& s, const QString& password, bool withHost)
{
    QFile f(QDir(folder).filePath(QStringLiteral("partner.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QString text = QStringLiteral("[server]\n");
    if (withHost)
        text += QStringLiteral("Host=%1\n").arg(s.host);
    // The four arguments fill %1 to %4 in order: port, user, password, folder. %4 appears in both
    // folder lines.
    text += QStringLiteral("Port=%1\nUser=%2\nPassword=%3\nIncomingFolder=%4/incoming\nOutgoingFolder=%4/outgoing\n"
                           "ConnectTimeout=5\nStallTimeout=5\n[shipfrom]\nAddress=1 Partner Road\nCity=Dalton\nState=GA\nZip=30720\n")
                .arg(s.port, s.user, password, s.folder);
    f.write(text.toUtf8());
}

void startOnServer(const QString& folder, const FtpServer& s)
{
    // partner.ini is written first. The run's incoming and outgoing folders are then deleted and
    // recreated under the local root, so each test starts with both empty.
    writeIni(folder, s, s.password);
    QDir(s.root + QStringLiteral("/incoming")).removeRecursively();
    QDir(s.root + QStringLiteral("/outgoing")).removeRecursively();
    QDir(s.root).mkpath(QStringLiteral("incoming"));
    QDir(s.root).mkpath(QStringLiteral("outgoing"));
}

void put(const FtpServer& s, const QString& name, const QByteArray& content)
{
    // The file is written straight into the local copy of the incoming folder. QVERIFY fails the
    // calling test if it cannot be opened.
    QFile f(s.root + QStringLiteral("/incoming/") + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void ServerTest::initTestCase()
{
    // Skipping in initTestCase skips every test of the class.
    if (!ftpServer(&s))
        QSKIP("no test FTP server (scripts/test starts one)");
    // The program's folder is the same temporary folder that writeIni and startOnServer write
    // partner.ini into.
    partner::setProgramFolder(folder.path());
}

void ServerTest::cleanupTestCase()
{
    partner::setProgramFolder({});
}

// Each test starts from an empty database with the standard rows, and with the server's folders
// just emptied.
void ServerTest::init()
{
    testdb::reset();
    addStandardRows();
    startOnServer(folder.path(), s);
}

} // namespace partnerfix
