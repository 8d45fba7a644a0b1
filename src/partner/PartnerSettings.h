#pragma once
// The partner's file-transfer server and ship-from address, from partner.ini beside config.txt:
//
//   [server]
//   Host=ftp.example.com
//   Port=21
//   User=...
//   Password=...
//   TLS=false                 ; true: FTPS (explicit TLS on the control and data connections)
//   IncomingFolder=/outbox    ; where the partner's order files wait
//   OutgoingFolder=/inbox     ; where the two files are sent
//   ConnectTimeout=20         ; seconds to connect
//   StallTimeout=30           ; seconds a transfer may go without a byte before it is given up
//   [shipfrom]
//   Address=...  City=...  State=...  Zip=...
//
// Nothing of it lives in the program.

#include "PartnerImport.h"

#include <QString>

namespace partner {

struct ServerSettings {
    QString host;
    int port = 21;
    QString user;
    QString password;
    bool tls = false;
    QString incomingFolder;
    QString outgoingFolder;
    int connectTimeout = 20;
    int stallTimeout = 30;
};

struct PartnerSettings {
    ServerSettings server;
    ShipFrom shipFrom;
    // "partner.ini has no value for Host." when a key is missing, empty when all are there.
    QString problem;
};

// The folder of config.txt and partner.ini (the program's folder; tests set their own).
QString programFolder();
void setProgramFolder(const QString& folder);

PartnerSettings readSettings(const QString& folder = programFolder());

} // namespace partner
