#pragma once
// The partner's world in small: the customer "OSTREL CONTRACT" (ID 645 for the part numbers), the
// warehouse "KVL - MS", items Canvas (CANV.60, landed cost 3) and Twill (TWIL.45, landed cost 1.5), the
// placeholder item 3833, and the sample files of this folder.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

namespace partnerfix {

void addStandardRows(bool withPlaceholder = true);
int itemId(const QString& name);
QByteArray sample(const QString& name); // a file of tests/partner
double spokenFor(const QString& item);

// The throw-away FTP server of scripts/test, from INVDESK_TEST_FTP (host:port:user:password:root folder),
// shared by every run at once: this run works in a folder of its own.
struct FtpServer {
    QString host, port, user, password, root;
    QString folder; // this run's folder on the server: root is the server's root + folder
};

// False when no server was started.
bool ftpServer(FtpServer* s);

// Writes partner.ini in `folder` for the server with `password` (without its Host line when !withHost).
void writeIni(const QString& folder, const FtpServer& s, const QString& password, bool withHost = true);

// Leaves the server's incoming and outgoing folders empty and partner.ini in `folder` pointing at it.
void startOnServer(const QString& folder, const FtpServer& s);

// Places a file in the server's incoming folder.
void put(const FtpServer& s, const QString& name, const QByteArray& content);

// A test class on the server (skipped without one): the program's folder is a folder of its own, and each test
// starts from the standard rows with partner.ini pointing at the server's emptied folders.
class ServerTest : public QObject {
    Q_OBJECT
protected:
    FtpServer s;
    QTemporaryDir folder;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
};

} // namespace partnerfix
