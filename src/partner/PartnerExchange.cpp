/*
 * Runs three exchanges with the partner, each returning a Message made of a success flag, text and
 * title. Each one reads the partner settings first and stops with the settings problem if there is
 * one. importDay lists the partner's incoming files, fetches the one matching the day into the
 * program folder and imports it. The two send functions build CSV content and pass it to
 * writeAndSend, which keeps a copy under temp and then uploads the same bytes.
 */
#include "PartnerExchange.h"

#include "PartnerImport.h"
#include "PartnerSettings.h"
#include "PartnerTransfer.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace partner {

namespace {

const QString kSettingsTitle = QStringLiteral("Partner Settings");
const QString kTransferTitle = QStringLiteral("Transfer Failed");

// A failure at each step returns a message naming it, and later steps are skipped.
Message writeAndSend(const ServerSettings& server, const QString& name, const QByteArray& content)
{
    QDir folder(programFolder());
    if (!folder.mkpath(QStringLiteral("temp")))
        return {false, QStringLiteral("The folder %1 could not be made.").arg(folder.filePath(QStringLiteral("temp"))),
                kTransferTitle};
    QSaveFile file(folder.filePath(QStringLiteral("temp/") + name));
    // The write counts as failed unless every byte is written and the commit succeeds. An
    // uncommitted QSaveFile leaves no partial file behind.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return {false, QStringLiteral("The file %1 could not be written: %2").arg(file.fileName(), file.errorString()),
                kTransferTitle};
    // The upload sends the content from memory, not the file just written.
    const TransferResult r = upload(server, name, content);
    if (!r.ok)
        return {false, r.error + QStringLiteral("\nThe file was not sent; press the button again to repeat."), kTransferTitle};
    return {true, QStringLiteral("%1 was sent to Ostrel.").arg(name), kFormTitle};
}

} // namespace

Message importDay(const QDate& day, const QDate& today)
{
    const PartnerSettings settings = readSettings();
    if (!settings.problem.isEmpty())
        return {false, settings.problem + QStringLiteral("\nNothing was fetched or imported."), kSettingsTitle};
    QStringList names;
    TransferResult r = listIncoming(settings.server, &names);
    if (!r.ok)
        return {false, r.error + QStringLiteral("\nNothing was imported."), kTransferTitle};
    const QString wanted = orderFileName(day);
    // An empty match means no incoming file fits the day's name, and nothing is fetched.
    const QString remote = matchName(names, wanted);
    if (remote.isEmpty())
        return {false, QStringLiteral("No File Found"), QStringLiteral("No File Found")};
    // The file is stored locally under the wanted name, even when the remote name differs.
    const QString local = QDir(programFolder()).filePath(wanted);
    r = fetch(settings.server, remote, local);
    if (!r.ok)
        return {false, r.error + QStringLiteral("\nNothing was imported."), kTransferTitle};
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("The file %1 could not be read: %2").arg(local, file.errorString()), kTransferTitle};
    const ImportResult result = importOrders(file.readAll(), settings.shipFrom, today);
    // Once the file is read, the result is always marked a success; closingMessage reports what
    // the import did.
    return {true, closingMessage(result), QStringLiteral("Import Orders From Ostrel")};
}

Message sendAvailableInventory()
{
    const PartnerSettings settings = readSettings();
    if (!settings.problem.isEmpty())
        return {false, settings.problem + QStringLiteral("\nNothing was sent."), kSettingsTitle};
    const std::vector<AvailRow> rows = computeAvailability(kPartnerCustomerId, kLocation, true);
    return writeAndSend(settings.server, kAvailFileName, availInventoryCsv(rows));
}

Message sendOrderStatus(const QDate& today)
{
    const PartnerSettings settings = readSettings();
    if (!settings.problem.isEmpty())
        return {false, settings.problem + QStringLiteral("\nNothing was sent."), kSettingsTitle};
    // The status file for today is named by statusFileName(today) and built from that day's order
    // status.
    return writeAndSend(settings.server, statusFileName(today), orderStatusCsv(readOrderStatus(today)));
}

} // namespace partner
