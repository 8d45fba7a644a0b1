#include "ConnectString.h"

#include "Db.h"
#include "NumberReading.h"

#include <QStringList>

namespace db {

namespace {

enum class Kind { None, SQLite, PostgreSQL, PostgreSQLOdbc, SqlServer, OdbcBridge, Unknown };

QString bare(QString name)
{
    name = name.trimmed();
    if (name.startsWith('{') && name.endsWith('}'))
        name = name.mid(1, name.size() - 2).trimmed();
    return name.toLower();
}

// What a Driver= value names.
Kind driverKind(const QString& value)
{
    const QString n = bare(value);
    if (n.isEmpty())
        return Kind::None;
    if (n == "sqlite" || n == "sqlite3" || n == "qsqlite")
        return Kind::SQLite;
    if (n == "postgresql" || n == "postgres" || n == "qpsql" || n == "pg")
        return Kind::PostgreSQL;
    // psqlODBC registers itself as "PostgreSQL Unicode" and "PostgreSQL ANSI" (with "(x64)" on Windows).
    if (n.contains("postgres") || n.startsWith("psqlodbc"))
        return Kind::PostgreSQLOdbc;
    // "SQL Server", "SQL Server Native Client 11.0", "ODBC Driver 18 for SQL Server", FreeTDS.
    if (n.contains("sql server") || n == "freetds" || n == "tds" || n == "sqlsrv32.dll")
        return Kind::SqlServer;
    return Kind::Unknown;
}

// What an ADO Provider= value names.
Kind providerKind(const QString& value)
{
    const QString n = bare(value);
    if (n.isEmpty())
        return Kind::None;
    if (n.startsWith("sqloledb") || n.startsWith("sqlncli") || n.startsWith("msoledbsql"))
        return Kind::SqlServer;
    if (n.startsWith("msdasql")) // ADO's bridge to ODBC: the Driver= or DSN= key says where
        return Kind::OdbcBridge;
    return Kind::Unknown;
}

// A value as an ODBC connection string must carry it.
QString odbcValue(const QString& v)
{
    if (v.contains(';') || v.contains('{') || v.contains('}') || v != v.trimmed())
        return '{' + QString(v).replace(QStringLiteral("}"), QStringLiteral("}}")) + '}';
    return v;
}

bool isOneOf(const QString& key, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (key == QLatin1String(n))
            return true;
    return false;
}

// The ODBC driver that serves a SQL Server string on this computer. Windows has the named drivers (and
// "SQL Server" for the ADO providers); elsewhere the Windows-only names are served by FreeTDS, while
// Microsoft's own driver for Linux ("ODBC Driver 18 for SQL Server") is used when the string names it.
QString sqlServerDriver(const QString& named)
{
    const QString n = bare(named);
#ifdef Q_OS_WIN
    if (n.isEmpty())
        return QStringLiteral("SQL Server");
    return named.trimmed().remove('{').remove('}');
#else
    if (n.startsWith("odbc driver") || n == "freetds")
        return named.trimmed().remove('{').remove('}');
    return QStringLiteral("FreeTDS");
#endif
}

} // namespace

QString supportedDriversText()
{
    return QStringLiteral(
        "The program works with Driver=SQLite, Driver=PostgreSQL, and Microsoft SQL Server through ODBC "
        "(Driver=SQL Server, Provider=SQLOLEDB, or DSN= naming an ODBC data source).");
}

QList<QPair<QString, QString>> connectStringPairs(const QString& text, bool* wellFormed)
{
    if (wellFormed)
        *wellFormed = true;
    QList<QPair<QString, QString>> out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype eq = text.indexOf('=', i);
        const qsizetype semi = text.indexOf(';', i);
        if (eq < 0 || (semi >= 0 && semi < eq)) { // a part without "=": nothing to take
            if (semi < 0)
                break;
            i = semi + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed();
        qsizetype j = eq + 1;
        while (j < n && text[j].isSpace())
            ++j;
        QString value;
        if (j < n && text[j] == '{') {
            // A braced value ends at the first "}" that is not doubled.
            ++j;
            bool closed = false;
            while (j < n) {
                if (text[j] == '}') {
                    if (j + 1 < n && text[j + 1] == '}') {
                        value += '}';
                        j += 2;
                        continue;
                    }
                    ++j;
                    closed = true;
                    break;
                }
                value += text[j++];
            }
            if (!closed && wellFormed)
                *wellFormed = false;
            const qsizetype end = text.indexOf(';', j);
            i = end < 0 ? n : end + 1;
        } else {
            const qsizetype end = text.indexOf(';', j);
            value = text.mid(j, end < 0 ? -1 : end - j).trimmed();
            i = end < 0 ? n : end + 1;
        }
        if (!key.isEmpty())
            out.append({key, value});
    }
    return out;
}

ConnectionSettings parseConnectString(const QString& text)
{
    ConnectionSettings s;
    QString driver, provider, dsn, integrated;
    // Keys that go to an ODBC driver unchanged, last value kept, in the order first seen.
    QStringList extraKeys;
    QHash<QString, QPair<QString, QString>> extras;
    bool wellFormed = true;
    QString badPort;
    for (const auto& [rawKey, value] : connectStringPairs(text, &wellFormed)) {
        const QString key = rawKey.toLower();
        if (key == "driver")
            driver = value;
        else if (key == "provider")
            provider = value;
        else if (key == "dsn")
            dsn = value;
        else if (isOneOf(key, {"database", "initial catalog", "dbname"}))
            s.database = value;
        else if (isOneOf(key, {"server", "host", "data source", "address", "addr", "network address"}))
            s.host = value;
        else if (key == "port") {
            // A port is 1 to 65535; any other text would be dropped for the default port without a word.
            const std::optional<qint64> port = ReadScannedNumber(value.trimmed(), NumberRange{0.0, 65536.0, true});
            s.port = port ? static_cast<int>(*port) : 0;
            if (!port && !value.trimmed().isEmpty())
                badPort = value;
        }
        else if (isOneOf(key, {"uid", "user id", "user", "username"}))
            s.user = value;
        else if (isOneOf(key, {"pwd", "password"}))
            s.password = value;
        else if (isOneOf(key, {"integrated security", "trusted_connection"}))
            integrated = value;
        else if (key == "persist security info")
            continue; // ADO's own
        else {
            if (!extras.contains(key))
                extraKeys << key;
            extras[key] = {rawKey, value};
        }
    }

    // A string that cannot be used says why; db::open() refuses it with that text.
    const auto refuse = [&s](const QString& problem) {
        s.problem = problem;
        return s;
    };
    if (!badPort.isNull())
        return refuse(QStringLiteral("The connection string in config.txt names the port \"%1\", which is no port "
                                     "number (1 to 65535). %2")
                          .arg(badPort, supportedDriversText()));
    if (!wellFormed)
        return refuse(QStringLiteral("The connection string in config.txt opens a value with \"{\" and never closes "
                                     "it. %1")
                          .arg(supportedDriversText()));
    Kind kind = providerKind(provider);
    if (kind == Kind::Unknown)
        return refuse(QStringLiteral("The connection string in config.txt names the provider \"%1\", which this "
                                     "program does not know. %2")
                          .arg(provider, supportedDriversText()));
    if (kind == Kind::None || kind == Kind::OdbcBridge) {
        const Kind named = driverKind(driver);
        if (named == Kind::Unknown)
            return refuse(QStringLiteral("The connection string in config.txt names the database driver \"%1\", "
                                         "which this program does not know. %2")
                              .arg(driver.trimmed().remove('{').remove('}'), supportedDriversText()));
        if (named != Kind::None)
            kind = named;
        else if (!dsn.isEmpty())
            kind = Kind::OdbcBridge;
        else if (kind == Kind::OdbcBridge)
            return refuse(QStringLiteral("The connection string in config.txt names ODBC but neither a driver nor a "
                                         "data source (DSN=). %1")
                              .arg(supportedDriversText()));
        else
            kind = Kind::SQLite;
    }
    // A native driver named together with an ODBC data source: the data source is meant.
    if ((kind == Kind::SQLite || kind == Kind::PostgreSQL) && !dsn.isEmpty())
        return refuse(QStringLiteral("The connection string in config.txt names both the %1 driver and the ODBC "
                                     "data source \"%2\"; name one of them. %3")
                          .arg(kind == Kind::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"), dsn,
                               supportedDriversText()));

    const QString noDatabase = QStringLiteral("The connection string in config.txt names no database (Database=...). %1")
                                   .arg(supportedDriversText());
    switch (kind) {
    case Kind::SQLite:
        s.engine = Engine::SQLite;
        if (s.database.trimmed().isEmpty())
            return refuse(noDatabase);
        return s;
    case Kind::PostgreSQL:
        s.engine = Engine::PostgreSQL;
        if (s.database.trimmed().isEmpty())
            return refuse(noDatabase);
        return s;
    case Kind::PostgreSQLOdbc:
        s.engine = Engine::PostgreSQL;
        break;
    case Kind::SqlServer:
        s.engine = Engine::SqlServer;
        break;
    default: // a data source: most sites' data sources name their SQL Server; the server says for sure
        s.engine = Engine::SqlServer;
        s.engineFromServer = true;
        break;
    }
    s.odbc = true;

    // The ODBC connection string: the driver (or the data source) first, then the server, the database,
    // the login, then whatever else the string carried for the driver.
    QStringList parts;
    const auto add = [&parts](const QString& key, const QString& value) {
        if (!value.isEmpty())
            parts << key + '=' + odbcValue(value);
    };
    const bool freeTds = kind == Kind::SqlServer && bare(sqlServerDriver(driver)) == QLatin1String("freetds");
    if (kind == Kind::SqlServer)
        parts << QStringLiteral("DRIVER={%1}").arg(sqlServerDriver(driver));
    else if (kind == Kind::PostgreSQLOdbc)
        parts << QStringLiteral("DRIVER={%1}").arg(driver.trimmed().remove('{').remove('}'));
    if (kind == Kind::OdbcBridge || (!dsn.isEmpty() && parts.isEmpty()))
        add(QStringLiteral("DSN"), dsn);

    QString host = s.host;
    int port = s.port;
    if (kind == Kind::SqlServer) {
        // SQL Server's own forms: "tcp:host,1433", "host\INSTANCE", "(local)".
        if (host.startsWith(QLatin1String("tcp:"), Qt::CaseInsensitive))
            host = host.mid(4);
        const qsizetype comma = host.lastIndexOf(',');
        if (comma > 0 && port == 0) {
            port = host.mid(comma + 1).trimmed().toInt();
            host = host.left(comma).trimmed();
        }
        if (freeTds && (host == QLatin1String("(local)") || host == QLatin1String(".")))
            host = QStringLiteral("localhost");
        if (!freeTds && port > 0) { // Microsoft's drivers take the port after a comma
            host += ',' + QString::number(port);
            port = 0;
        }
    }
    s.host = host;
    s.port = port;
    add(QStringLiteral("SERVER"), host);
    if (port > 0)
        add(QStringLiteral("PORT"), QString::number(port));
    add(QStringLiteral("DATABASE"), s.database);
    add(QStringLiteral("UID"), s.user);
    add(QStringLiteral("PWD"), s.password);
    const QString trusted = bare(integrated);
    if (kind == Kind::SqlServer && (trusted == "sspi" || trusted == "true" || trusted == "yes"))
        parts << QStringLiteral("Trusted_Connection=Yes");
    for (const QString& k : extraKeys)
        add(extras[k].first, extras[k].second);
    if (kind == Kind::SqlServer) {
        // Text travels as UTF-8 between FreeTDS and the program; several statements may have results open
        // at once (a list read while each row's details are read).
        if (freeTds && !extras.contains(QStringLiteral("clientcharset")))
            parts << QStringLiteral("ClientCharset=UTF-8");
        const QString d = bare(sqlServerDriver(driver));
        if ((freeTds || d.startsWith("odbc driver") || d.contains("native client"))
            && !extras.contains(QStringLiteral("mars_connection")))
            parts << QStringLiteral("MARS_Connection=Yes");
    }
    s.odbcString = parts.join(';') + ';';
    return s;
}

bool hasOwnPassword(const QString& text)
{
    for (const auto& [key, value] : connectStringPairs(text))
        if (isOneOf(key.toLower(), {"pwd", "password"}))
            return true;
    return false;
}

} // namespace db
