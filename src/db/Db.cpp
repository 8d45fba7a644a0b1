#include "Db.h"

#include "Money.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>

#include <memory>

namespace db {

namespace {

const QString kConnectionName = QStringLiteral("invdesk");

struct State {
    std::unique_ptr<Dialect> dialect;
    int transactionDepth = 0;
    bool rollbackOnly = false;
};

State& state()
{
    static State s;
    return s;
}

QString errorText(const QSqlError& e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.text().trimmed();
    if (t.isEmpty())
        t = e.driverText().trimmed();
    return t;
}

// Values as each engine wants them bound: dates as ISO text on SQLite, money as exact decimal text.
QVariant bindable(const QVariant& v)
{
    if (!v.isValid())
        return QVariant();
    const Engine e = state().dialect ? state().dialect->engine() : Engine::SQLite;
    if (v.userType() == qMetaTypeId<Money>()) {
        const Money m = v.value<Money>();
        return e == Engine::SQLite ? QVariant(m.toDouble()) : QVariant(m.toString(4));
    }
    if (e == Engine::SQLite) {
        if (v.typeId() == QMetaType::QDate)
            return v.isNull() ? QVariant() : QVariant(v.toDate().toString(Qt::ISODate));
        if (v.typeId() == QMetaType::QDateTime)
            return v.isNull() ? QVariant() : QVariant(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        if (v.typeId() == QMetaType::Bool)
            return QVariant(v.toBool() ? 1 : 0);
    }
    if (v.typeId() == QMetaType::Bool)
        return QVariant(v.toBool() ? 1 : 0);
    return v;
}

// The connection through the ODBC driver manager. Qt's driver takes a whole connection string as the
// database name when it holds "DRIVER=" or "SERVER="; a bare data source name is given without its key.
QSqlDatabase addOdbcDatabase(const ConnectionSettings& settings)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        throw DbError(QStringLiteral("ODBC is not installed on this computer, so the database named in config.txt "
                                     "cannot be reached. %1")
                          .arg(supportedDriversText()));
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), kConnectionName);
    QString name = settings.odbcString;
    if (!name.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive)
        && !name.contains(QLatin1String("SERVER="), Qt::CaseInsensitive)
        && name.startsWith(QLatin1String("DSN="), Qt::CaseInsensitive))
        name = name.mid(4);
    if (name.endsWith(';'))
        name.chop(1);
    d.setDatabaseName(name);
    d.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15"));
    return d;
}

// Why an ODBC connection failed, in the driver manager's words; a driver or data source that is not
// installed also gets the list of what the program works with.
QString odbcOpenError(const QSqlError& e)
{
    // The driver manager hands back each of its diagnostic records, often the same one twice: keep one of each.
    static const QRegularExpression recordStart(QStringLiteral("\\s+(?=\\[[^\\]]+\\])"));
    QStringList records;
    for (const QString& r : errorText(e).split(recordStart, Qt::SkipEmptyParts))
        if (!records.contains(r.trimmed()))
            records << r.trimmed();
    QString text = records.join('\n');
    const QString codes = e.nativeErrorCode();
    const bool missing = codes.contains(QLatin1String("IM002")) || codes.contains(QLatin1String("IM003"))
        || text.contains(QLatin1String("not found"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("could not be loaded"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("Can't open lib"), Qt::CaseInsensitive);
    if (text.isEmpty())
        text = QStringLiteral("The ODBC connection failed.");
    if (!missing)
        return QStringLiteral("The database could not be opened through ODBC:\n%1").arg(text);
    return QStringLiteral("The ODBC driver or data source named in config.txt is not installed on this computer. %1\n\n"
                          "ODBC said: %2")
        .arg(supportedDriversText(), text);
}

} // namespace

DbError::DbError(const QString& message, const QString& sql)
    : std::runtime_error(message.toStdString()), message_(message), sql_(sql)
{
}

void open(const ConnectionSettings& settings, const QString& baseFolder)
{
    close();
    QSqlDatabase d;
    if (settings.odbc)
        d = addOdbcDatabase(settings);
    else switch (settings.engine) {
    case Engine::SQLite: {
        d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
        QString path = settings.database.isEmpty() ? QStringLiteral("inventory.db") : settings.database;
        if (path != ":memory:" && QDir::isRelativePath(path) && !baseFolder.isEmpty())
            path = QDir(baseFolder).filePath(path);
        d.setDatabaseName(path);
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        break;
    }
    case Engine::PostgreSQL:
        d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kConnectionName);
        d.setDatabaseName(settings.database);
        d.setHostName(settings.host);
        if (settings.port > 0)
            d.setPort(settings.port);
        d.setUserName(settings.user);
        d.setPassword(settings.password);
        break;
    case Engine::SqlServer: // always reached through ODBC
        throw DbError(supportedDriversText());
    }
    if (!d.open()) {
        QString msg = errorText(d.lastError());
        if (settings.odbc)
            msg = odbcOpenError(d.lastError());
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnectionName);
        throw DbError(msg.isEmpty() ? QStringLiteral("The database could not be opened.") : msg);
    }
    Engine engine = settings.engine;
    if (settings.odbc) {
        // The dialect is the server's own, whatever the string led us to expect.
        switch (d.driver()->dbmsType()) {
        case QSqlDriver::MSSqlServer: engine = Engine::SqlServer; break;
        case QSqlDriver::PostgreSQL: engine = Engine::PostgreSQL; break;
        default:
            if (settings.engineFromServer) {
                d.close();
                d = QSqlDatabase();
                QSqlDatabase::removeDatabase(kConnectionName);
                throw DbError(QStringLiteral("The ODBC data source in config.txt is neither a Microsoft SQL Server nor "
                                             "a PostgreSQL database. %1")
                                  .arg(supportedDriversText()));
            }
        }
    }
    state().dialect = std::make_unique<Dialect>(engine);
    state().transactionDepth = 0;
    state().rollbackOnly = false;
    // Session settings cannot be prepared; they are program constants, run as they stand.
    for (const QString& s : state().dialect->sessionSetup()) {
        QSqlQuery q(d);
        if (!q.exec(s))
            throw DbError(errorText(q.lastError()), s);
    }
}

void close()
{
    if (QSqlDatabase::contains(kConnectionName)) {
        {
            QSqlDatabase d = QSqlDatabase::database(kConnectionName, false);
            if (d.isOpen())
                d.close();
        }
        QSqlDatabase::removeDatabase(kConnectionName);
    }
    state().dialect.reset();
    state().transactionDepth = 0;
}

bool isOpen()
{
    return QSqlDatabase::contains(kConnectionName) && QSqlDatabase::database(kConnectionName, false).isOpen();
}

QSqlDatabase connection()
{
    return QSqlDatabase::database(kConnectionName, false);
}

Engine engine()
{
    return dialect().engine();
}

const Dialect& dialect()
{
    if (!state().dialect)
        throw DbError(QStringLiteral("The database is not open."));
    return *state().dialect;
}

Query::Query(const QString& sql) : q_(connection()), sql_(dialect().translate(sql))
{
    q_.setForwardOnly(true);
    q_.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q_.prepare(sql_))
        throw DbError(errorText(q_.lastError()), sql_);
}

Query::Query(const QString& sql, std::initializer_list<QVariant> values) : Query(sql)
{
    for (const auto& v : values)
        bind(v);
}

Query& Query::bind(const QVariant& value)
{
    q_.bindValue(bound_++, bindable(value));
    return *this;
}

Query& Query::exec()
{
    if (!q_.exec())
        throw DbError(errorText(q_.lastError()), sql_);
    return *this;
}

QVariant Query::value(const QString& column) const
{
    const int i = q_.record().indexOf(column);
    if (i < 0)
        throw DbError(QStringLiteral("The query has no column %1.").arg(column), sql_);
    return q_.value(i);
}

int execute(const QString& sql, std::initializer_list<QVariant> values)
{
    Query q(sql, values);
    return q.exec().rowsAffected();
}

int execute(const QString& sql, const QVariantList& values)
{
    Query q(sql);
    for (const auto& v : values)
        q.bind(v);
    return q.exec().rowsAffected();
}

QVariant scalar(const QString& sql, std::initializer_list<QVariant> values)
{
    Query q(sql, values);
    q.exec();
    return q.next() ? q.value(0) : QVariant();
}

bool exists(const QString& sql, std::initializer_list<QVariant> values)
{
    Query q(sql, values);
    q.exec();
    return q.next();
}

QStringList column(const QString& sql, std::initializer_list<QVariant> values)
{
    Query q(sql, values);
    q.exec();
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

qint64 insert(const QString& sql, const QVariantList& values, const QString& idColumn)
{
    // The identity is read back by the statement batch that inserts (RETURNING, SCOPE_IDENTITY()): a row that
    // a trigger or another workstation inserts meanwhile can never be read instead.
    const QString batch = dialect().insertReadingIdentity(sql, idColumn);
    if (batch.isEmpty()) { // SQLite: the connection's last insert, which a trigger's insert does not move
        Query q(sql);
        for (const auto& v : values)
            q.bind(v);
        q.exec();
        const QVariant id = q.raw().lastInsertId();
        if (!id.isValid())
            throw DbError(QStringLiteral("The new row's identity was not returned."), sql);
        return id.toLongLong();
    }
    Query q(batch);
    for (const auto& v : values)
        q.bind(v);
    q.exec();
    // The batch's first results may be the insert's row count; the identity is the first row after them.
    QSqlQuery& r = q.raw();
    for (;;) {
        if (r.isSelect() && r.next())
            return r.value(0).toLongLong();
        if (!r.nextResult())
            break;
    }
    throw DbError(QStringLiteral("The new row's identity was not returned."), sql);
}

qint64 insert(const QString& sql, std::initializer_list<QVariant> values, const QString& idColumn)
{
    return insert(sql, QVariantList(values), idColumn);
}

Transaction::Transaction()
{
    State& s = state();
    if (s.transactionDepth == 0) {
        if (!connection().transaction())
            throw DbError(QStringLiteral("A transaction could not be started: %1").arg(errorText(connection().lastError())));
        s.rollbackOnly = false;
    }
    ++s.transactionDepth;
}

Transaction::~Transaction()
{
    if (done_)
        return;
    State& s = state();
    if (s.transactionDepth <= 0)
        return;
    --s.transactionDepth;
    if (s.transactionDepth == 0)
        connection().rollback();
    else
        s.rollbackOnly = true; // an inner failure dooms the outer transaction
}

void Transaction::commit()
{
    if (done_)
        return;
    done_ = true;
    State& s = state();
    --s.transactionDepth;
    if (s.transactionDepth > 0)
        return;
    if (s.rollbackOnly) {
        connection().rollback();
        s.rollbackOnly = false;
        throw DbError(QStringLiteral("The changes were rolled back because part of them failed."));
    }
    if (!connection().commit()) {
        const QString msg = errorText(connection().lastError());
        connection().rollback();
        throw DbError(msg);
    }
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

QDate toDate(const QVariant& v)
{
    if (isNull(v))
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d;
}

QDateTime toDateTime(const QVariant& v)
{
    if (isNull(v))
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    QString s = v.toString().trimmed();
    s.replace(' ', 'T');
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
    return dt;
}

bool tableExists(const QString& table)
{
    const QStringList tables = connection().tables(QSql::Tables);
    for (const QString& t : tables)
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void createTable(const schema::Table& table)
{
    for (const QString& s : dialect().createTable(table)) {
        QSqlQuery q(connection());
        if (!q.exec(s))
            throw DbError(errorText(q.lastError()), s);
    }
}

void dropTable(const QString& table)
{
    if (!isOpen())
        return;
    QSqlQuery q(connection());
    q.exec(dialect().dropTableIfExists(table));
}

} // namespace db

void DropTable(const QString& table)
{
    db::dropTable(table);
}
