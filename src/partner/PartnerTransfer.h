#pragma once
// The file transfers with the partner's server, through libcurl: passive FTP, or FTPS when the settings say
// so; connect and stall time-outs. Each call waits for its outcome and says what went wrong.

#include "PartnerSettings.h"

#include <QString>
#include <QStringList>

namespace partner {

struct TransferResult {
    bool ok = false;
    QString error; // why it failed, in plain words with the library's text
};

// The names of the files in the incoming folder.
TransferResult listIncoming(const ServerSettings& s, QStringList* names);

// The first listed name equal to `wanted` without regard to case; empty when none is.
QString matchName(const QStringList& names, const QString& wanted);

// Fetches the incoming file `remoteName` (as listed) into `localPath`: written under a temporary name and
// renamed when complete, so a broken transfer leaves no file.
TransferResult fetch(const ServerSettings& s, const QString& remoteName, const QString& localPath);

// Sends the bytes as `remoteName` into the outgoing folder.
TransferResult upload(const ServerSettings& s, const QString& remoteName, const QByteArray& content);

} // namespace partner
