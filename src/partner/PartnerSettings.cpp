/*
 * Locates the program folder and reads the partner's server and ship-from settings from
 * partner.ini in it. A process-wide override, empty by default, replaces the application directory
 * once it is set. Reading records only the first problem found, in the order the keys are read,
 * and still fills every field it can.
 */
#include "PartnerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace partner {

namespace {
// A function-local static, so the override exists before its first use; an empty value means no
// override.
QString& folderOverride()
{
    static QString f;
    return f;
}
} // namespace

QString programFolder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void setProgramFolder(const QString& folder)
{
    folderOverride() = folder;
}

PartnerSettings readSettings(const QString& folder)
{
    PartnerSettings s;
    const QString path = QDir(folder).filePath(QStringLiteral("partner.ini"));
    // Without the file, every setting keeps its default and problem names the full native path.
    if (!QFileInfo::exists(path)) {
        s.problem = QStringLiteral("The file %1 is missing.").arg(QDir::toNativeSeparators(path));
        return s;
    }
    QSettings ini(path, QSettings::IniFormat);
    const auto need = [&](const QString& key) {
        const QString v = ini.value(key).toString().trimmed();
        // Only the first missing key is reported; later ones leave problem as it is.
        if (v.isEmpty() && s.problem.isEmpty())
            s.problem = QStringLiteral("partner.ini has no value for %1.").arg(key);
        return v;
    };
    s.server.host = need(QStringLiteral("server/Host"));
    s.server.user = need(QStringLiteral("server/User"));
    // Read without trimming, so spaces around a password are kept; it is checked here in its turn,
    // between User and IncomingFolder.
    s.server.password = ini.value(QStringLiteral("server/Password")).toString();
    if (s.server.password.isEmpty() && s.problem.isEmpty())
        s.problem = QStringLiteral("partner.ini has no value for server/Password.");
    s.server.incomingFolder = need(QStringLiteral("server/IncomingFolder"));
    s.server.outgoingFolder = need(QStringLiteral("server/OutgoingFolder"));
    // A port that is not a number converts to 0.
    s.server.port = ini.value(QStringLiteral("server/Port"), 21).toInt();
    const QString tls = ini.value(QStringLiteral("server/TLS"), QStringLiteral("false")).toString().toLower();
    // The value is lowercased first, so True, 1 and YES all enable TLS; any other value disables
    // it.
    s.server.tls = tls == QLatin1String("true") || tls == QLatin1String("1") || tls == QLatin1String("yes");
    s.server.connectTimeout = ini.value(QStringLiteral("server/ConnectTimeout"), 20).toInt();
    s.server.stallTimeout = ini.value(QStringLiteral("server/StallTimeout"), 30).toInt();
    s.shipFrom.address = need(QStringLiteral("shipfrom/Address"));
    s.shipFrom.city = need(QStringLiteral("shipfrom/City"));
    s.shipFrom.state = need(QStringLiteral("shipfrom/State"));
    s.shipFrom.zip = need(QStringLiteral("shipfrom/Zip"));
    return s;
}

} // namespace partner
