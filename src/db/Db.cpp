/*
 * Keeps one process-wide database connection, registered with QSqlDatabase under kConnectionName,
 * and the state behind it in a single static State. open() builds that connection from
 * ConnectionSettings as a SQLite file, a native PostgreSQL link or an ODBC link, and takes the
 * dialect from what the server reports. Query, execute, scalar and insert translate SQL through
 * that dialect and bind values converted by bindable(). failure() sorts every statement error into
 * a DbError kind and marks the connection lost, so the next statement outside a transaction
 * reopens it. Transaction objects nest on a depth counter: only the outermost begins and commits.
 * ReadAside runs one read on a cloned connection in a worker thread.
 */
#include "Db.h"

#include "DbText.h"
#include "Money.h"
#include "Outcome.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>

#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

namespace db {

namespace {

// The name under which the program's one connection is registered; each ReadAside clone takes a
// name built from it with a running number.
const QString kConnectionName = QStringLiteral("invdesk");

// transactionDepth counts the live Transaction objects, and only the outermost one talks to the
// database. rollbackOnly is set when an inner one ends without commit. lost is set by failure() on
// ConnectionLost and cleared by open() and close().
struct State {
    std::unique_ptr<Dialect> dialect;
    int transactionDepth = 0;
    bool rollbackOnly = false;
    // What the connection was last opened with, to open it again after it was lost.
    std::optional<ConnectionSettings> settings;
    QString baseFolder;
    bool lost = false;
};

// A function-local static is built on first use, so the state exists before any other static needs
// it.
State& state()
{
    static State s;
    return s;
}

// Takes the first non-empty of the database's, the combined and the driver's text. When all three
// are blank it gives a sentence with the native code, or "none", so a caller never gets an empty
// message.
QString errorText(const QSqlError& e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.text().trimmed();
    if (t.isEmpty())
        t = e.driverText().trimmed();
    if (t.isEmpty())
        t = QStringLiteral("The database gave no reason (error code %1).")
                .arg(e.nativeErrorCode().isEmpty() ? QStringLiteral("none") : e.nativeErrorCode());
    return t;
}

// The two-argument DbError constructor compares its message with this exact text to choose
// Kind::NotOpen.
const QString kNotOpen = QStringLiteral("The database is not open.");

// Whether the connection still answers. Asked only after a statement failed, so it costs nothing otherwise.
// Inside a failed PostgreSQL transaction the probe is refused as "transaction aborted", which is an answer.
bool connectionAnswers()
{
    // A connection that is not registered or not open counts as not answering, which failure()
    // reports as ConnectionLost.
    if (!QSqlDatabase::contains(kConnectionName))
        return false;
    QSqlDatabase d = QSqlDatabase::database(kConnectionName, false);
    if (!d.isOpen())
        return false;
    // The probe runs on the same connection as the failed statement, so its answer is about that
    // very link.
    QSqlQuery probe(d);
    if (probe.exec(QStringLiteral("SELECT 1")))
        return true;
    return probe.lastError().nativeErrorCode() == QLatin1String("25P02")
        || probe.lastError().text().contains(QLatin1String("current transaction is aborted"));
}

// The failure of a statement (or of a begin or commit) as the DbError the program acts on.
DbError failure(const QSqlError& e, const QString& sql)
{
    // The kind starts as Other and is narrowed below only by codes or words that each engine
    // branch recognises.
    const QString text = errorText(e);
    const QString code = e.nativeErrorCode();
    const Engine engine = state().dialect ? state().dialect->engine() : Engine::SQLite;
    using Kind = DbError::Kind;
    Kind kind = Kind::Other;
    // Through ODBC the native code is the driver's own number, so the PostgreSQL branches split on
    // this flag.
    const bool odbc = state().settings && state().settings->odbc;
    // Through ODBC the code is the driver's own number, so the engine's words decide.
    const auto says = [&text](const char* words) { return text.contains(QLatin1String(words), Qt::CaseInsensitive); };
    // Native PostgreSQL reports SQLSTATE codes. The probe through connectionAnswers() comes last
    // in the || chain, so it runs only when no code or error type has already decided the kind.
    if (engine == Engine::PostgreSQL && !odbc) {
        if (code == QLatin1String("23505"))
            kind = Kind::UniqueViolation;
        else if (code == QLatin1String("55P03"))
            kind = Kind::LockTimeout;
        else if (code == QLatin1String("40P01") || code == QLatin1String("40001"))
            kind = Kind::Retryable;
        else if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P"))
                 || e.type() == QSqlError::ConnectionError || !connectionAnswers())
            kind = Kind::ConnectionLost;
    } else if (engine == Engine::PostgreSQL) { // psqlODBC
        // psqlODBC gives the server's message text, so each kind is recognised by the server's own
        // wording, matched case-insensitively.
        if (says("duplicate key value violates unique constraint"))
            kind = Kind::UniqueViolation;
        else if (says("canceling statement due to lock timeout") || says("could not obtain lock"))
            kind = Kind::LockTimeout;
        else if (says("deadlock detected") || says("could not serialize access"))
            kind = Kind::Retryable;
        else if (e.type() == QSqlError::ConnectionError || !connectionAnswers())
            kind = Kind::ConnectionLost;
    } else if (engine == Engine::SqlServer) {
        // The native code can carry several codes joined by ";", so it is split and any one of
        // them may match.
        const QStringList codes = code.split(';', Qt::SkipEmptyParts);
        const auto has = [&codes](const char* c) { return codes.contains(QLatin1String(c)); };
        if (has("2601") || has("2627") || says("duplicate key"))
            kind = Kind::UniqueViolation;
        else if (has("1222") || says("lock request time out"))
            kind = Kind::LockTimeout;
        else if (has("1205") || has("3960") || says("deadlock"))
            kind = Kind::Retryable;
        else if (e.type() == QSqlError::ConnectionError || says("communication link failure") || !connectionAnswers())
            kind = Kind::ConnectionLost;
    } else if (engine == Engine::SQLite) {
        // For SQLite the constraint and busy or locked codes, or their wording, decide. No SQLite
        // failure becomes ConnectionLost, so a SQLite error never marks the connection lost.
        if (text.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive) || code == QLatin1String("2067")
            || code == QLatin1String("1555"))
            kind = Kind::UniqueViolation;
        else if (code == QLatin1String("5") || code == QLatin1String("6") || text.contains(QLatin1String("database is locked"))
                 || text.contains(QLatin1String("database table is locked")))
            kind = Kind::Locked;
    }
    // With lost set, reconnectIfLost() reopens the connection before the next statement that runs
    // outside a transaction.
    if (kind == Kind::ConnectionLost)
        state().lost = true;
    return DbError(text, sql, kind);
}
// A control character other than a tab or a line break (NUL, escape, delete, ...).
bool isControlCharacter(QChar c)
{
    // Other_Control covers the C0 and C1 controls and DEL. Tab, line feed and carriage return are
    // allowed, so multi-line memos can be stored.
    return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r';
}

// The refusal of a text that holds a control character, the text shown with each such character marked.
[[noreturn]] void refuseControlCharacters(const QString& text)
{
    // At most 60 characters are shown, each control character replaced by U+FFFD, with "..." added
    // when the text was longer. A 100-character text with an escape at position 3 shows 60
    // characters plus "...", the escape as U+FFFD.
    constexpr qsizetype kShown = 60;
    QString shown = text.left(kShown);
    for (QChar& c : shown)
        if (isControlCharacter(c))
            c = QChar(0xFFFD);
    if (text.size() > kShown)
        shown += QStringLiteral("...");
    // The refusal is thrown as Refused carrying an Outcome, not as a DbError, and the function
    // never returns.
    throw Refused(Outcome::refused(kControlCharacterText.arg(shown), kControlCharacterTitle));
}

// Values as each engine wants them bound: dates as ISO text on SQLite, money as exact decimal text. A text
// that holds a control character is refused here, before any statement sees it.
QVariant bindable(const QVariant& v)
{
    // An invalid variant binds as NULL.
    if (!v.isValid())
        return QVariant();
    // Text is checked before the engine is looked up, so a control character is refused on every
    // engine and even with no dialect.
    if (v.typeId() == QMetaType::QString) {
        if (!isStorableText(v.toString()))
            refuseControlCharacters(v.toString());
        return v;
    }
    // With no dialect open yet, values are shaped as for SQLite.
    const Engine e = state().dialect ? state().dialect->engine() : Engine::SQLite;
    if (v.userType() == qMetaTypeId<Money>()) {
        const Money m = v.value<Money>();
        // SQLite gets Money as a double. Every other engine gets the decimal text from
        // Money::toString(4), so the server's numeric column receives the exact amount.
        return e == Engine::SQLite ? QVariant(m.toDouble()) : QVariant(m.toString(4));
    }
    if (e == Engine::SQLite) {
        // SQLite has no date type, so dates become "yyyy-MM-dd" text and date-times "yyyy-MM-dd
        // HH:mm:ss", which toDate() and toDateTime() read back. A null date binds as NULL.
        if (v.typeId() == QMetaType::QDate)
            return v.isNull() ? QVariant() : QVariant(v.toDate().toString(Qt::ISODate));
        if (v.typeId() == QMetaType::QDateTime)
            return v.isNull() ? QVariant() : QVariant(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        if (v.typeId() == QMetaType::Bool)
            return QVariant(v.toBool() ? 1 : 0);
    }
    // Booleans become 1 or 0 on every engine, not only on SQLite.
    if (v.typeId() == QMetaType::Bool)
        return QVariant(v.toBool() ? 1 : 0);
    return v;
}

// The connection through the ODBC driver manager. Qt's driver takes a whole connection string as the
// database name when it holds "DRIVER=" or "SERVER="; a bare data source name is given without its key.
QSqlDatabase addOdbcDatabase(const ConnectionSettings& settings)
{
    // Without Qt's QODBC plugin no ODBC string can be used, so the refusal lists what the program
    // works with.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        throw DbError(QStringLiteral("ODBC is not installed on this computer, so the database named in config.txt "
                                     "cannot be reached. %1")
                          .arg(supportedDriversText()));
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), kConnectionName);
    QString name = settings.odbcString;
    // Only a string of the form "DSN=name;" with neither DRIVER= nor SERVER= loses its key, so
    // "DSN=Inventory;" is handed over as "Inventory". The trailing ";" is dropped in every case.
    if (!name.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive)
        && !name.contains(QLatin1String("SERVER="), Qt::CaseInsensitive)
        && name.startsWith(QLatin1String("DSN="), Qt::CaseInsensitive))
        name = name.mid(4);
    if (name.endsWith(';'))
        name.chop(1);
    d.setDatabaseName(name);
    // A 15-second login timeout makes an unreachable server fail the open instead of waiting on
    // the driver manager's own limit.
    d.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15"));
    return d;
}

// Why an ODBC connection failed, in the driver manager's words; a driver or data source that is not
// installed also gets the list of what the program works with.
QString odbcOpenError(const QSqlError& e)
{
    // The driver manager hands back each of its diagnostic records, often the same one twice: keep one of each.
    static const QRegularExpression recordStart(QStringLiteral("\\s+(?=\\[[^\\]]+\\])"));
    // The text is split before each whitespace-preceded "[...]" that starts a record, and each
    // trimmed record is kept once in first-seen order. "[A][B]gone [A][B]gone" becomes the single
    // record "[A][B]gone".
    QStringList records;
    for (const QString& r : errorText(e).split(recordStart, Qt::SkipEmptyParts))
        if (!records.contains(r.trimmed()))
            records << r.trimmed();
    QString text = records.join('\n');
    const QString codes = e.nativeErrorCode();
    // A missing driver or data source is recognised by the driver manager's codes or its wording.
    // Only that case adds the list of supported drivers.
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

// Kind::NotOpen is inferred only when the message equals kNotOpen exactly; every other message
// becomes Other.
DbError::DbError(const QString& message, const QString& sql)
    : DbError(message, sql, message == kNotOpen ? Kind::NotOpen : Kind::Other)
{
}

// A blank message is replaced by a fixed sentence, both in what() and in message_, so userText()
// never ends in an empty line.
DbError::DbError(const QString& message, const QString& sql, Kind kind)
    : std::runtime_error((message.trimmed().isEmpty() ? QStringLiteral("The database reported an error without a reason.")
                                                      : message).toStdString()),
      message_(message.trimmed().isEmpty() ? QStringLiteral("The database reported an error without a reason.") : message),
      sql_(sql), kind_(kind)
{
}

// The user sees a sentence chosen by the kind, telling that nothing was saved and whether to
// retry, then a blank line and the database's own text.
QString DbError::userText() const
{
    QString sentence;
    switch (kind_) {
    case Kind::LockTimeout:
        sentence = QStringLiteral("Another workstation is holding the records this change needs, and it did not let "
                                  "them go in time. Nothing of this change was saved; try again in a moment.");
        break;
    case Kind::Locked:
        sentence = QStringLiteral("The database is locked by another workstation or program. Nothing of this change "
                                  "was saved; try again in a moment.");
        break;
    case Kind::Retryable:
        sentence = QStringLiteral("This change met another workstation's change at the same moment, several times. "
                                  "Nothing of it was saved; try again.");
        break;
    case Kind::ConnectionLost:
        sentence = QStringLiteral("The connection to the database was lost, and nothing of this change was saved. "
                                  "The connection is made again at your next action.");
        break;
    case Kind::NotOpen:
        sentence = QStringLiteral("The database is not open, and nothing of this change was saved.");
        break;
    case Kind::UniqueViolation:
        sentence = QStringLiteral("A record with the same name or number was saved at another workstation first. "
                                  "Nothing of this change was saved.");
        break;
    case Kind::Other:
        sentence = QStringLiteral("The database reported an error, and nothing of this change was saved.");
        break;
    }
    return sentence + QStringLiteral("\n\n") + message_;
}
void open(const ConnectionSettings& settings, const QString& baseFolder)
{
    // A string that parseConnectString() refused throws here, before close(), so a connection that
    // is already open stays open.
    if (!settings.problem.isEmpty())
        throw DbError(settings.problem);
    // close() also forgets the saved settings and the dialect, so a failing open below leaves no
    // connection behind. reconnectIfLost() puts the settings back itself.
    close();
    QSqlDatabase d;
    if (settings.odbc)
        d = addOdbcDatabase(settings);
    else switch (settings.engine) {
    case Engine::SQLite: {
        // SQLite keeps memory statistics behind one lock for the whole process, taken for every allocation:
        // two connections reading at once (see ReadAside) take turns on it, and one alone pays for it. The
        // program reads none of them. The switch holds from before SQLite's first use, so it is made once,
        // before the first connection.
        static const int noStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // The sqlite3_config result is held in a static only so that the call runs once per
        // process.
        Q_UNUSED(noStatistics);
        d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
        // An empty database name means inventory.db. A relative path is taken from baseFolder
        // unless it is ":memory:" or baseFolder is empty, so "data/inv.db" with base "/opt/app"
        // opens "/opt/app/data/inv.db".
        QString path = settings.database.isEmpty() ? QStringLiteral("inventory.db") : settings.database;
        if (path != ":memory:" && QDir::isRelativePath(path) && !baseFolder.isEmpty())
            path = QDir(baseFolder).filePath(path);
        d.setDatabaseName(path);
        // busyTimeoutMs, 10000 by default, is how long a statement waits on another program's lock
        // before it fails as locked.
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(settings.busyTimeoutMs));
        break;
    }
    case Engine::PostgreSQL:
        d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kConnectionName);
        d.setDatabaseName(settings.database);
        d.setHostName(settings.host);
        // Port 0 leaves the driver's default port.
        if (settings.port > 0)
            d.setPort(settings.port);
        d.setUserName(settings.user);
        d.setPassword(settings.password);
        break;
    case Engine::SqlServer: // always reached through ODBC
        // Settings that name SQL Server without ODBC cannot be opened here and are refused with
        // the supported-drivers sentence.
        throw DbError(supportedDriversText());
    }
    if (!d.open()) {
        const QSqlError error = d.lastError();
        const QString msg = settings.odbc ? odbcOpenError(error) : errorText(error);
        // The handle is emptied before removeDatabase, so Qt finds no copy of the connection still
        // in use.
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnectionName);
        // A locked SQLite file becomes Kind::Locked, so userText() tells the user to try again.
        const bool locked = msg.contains(QLatin1String("database is locked"));
        throw DbError(msg.isEmpty() ? QStringLiteral("The database could not be opened.") : msg, {},
                      locked ? DbError::Kind::Locked : DbError::Kind::Other);
    }
    Engine engine = settings.engine;
    // For a named ODBC driver, an unrecognised DBMS keeps the engine the string implied. For a
    // data source (engineFromServer), the connection is closed and refused.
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
    // The state is set only after a successful open, and the depth, doom flag and lost flag start
    // fresh.
    state().dialect = std::make_unique<Dialect>(engine);
    state().transactionDepth = 0;
    state().rollbackOnly = false;
    state().settings = settings;
    state().baseFolder = baseFolder;
    state().lost = false;
    // Session settings cannot be prepared; they are program constants, run as they stand.
    for (const QString& s : state().dialect->sessionSetup()) {
        QSqlQuery q(d);
        // A session statement that fails throws through failure(), with the connection already
        // open and the state already set.
        if (!q.exec(s))
            throw failure(q.lastError(), s);
    }
}

// Nothing happens inside a transaction, because a new connection would not carry the open
// transaction's work, and nothing happens before the first open. Otherwise the connection is
// reopened when it was marked lost or is no longer open.
void reconnectIfLost()
{
    State& st = state();
    if (st.transactionDepth > 0 || !st.settings)
        return;
    if (!st.lost && isOpen())
        return;
    // Copies are taken because open() calls close(), which resets state().settings; the catch
    // below restores them so a later attempt can try again.
    const ConnectionSettings settings = *st.settings;
    const QString folder = st.baseFolder;
    try {
        open(settings, folder);
    } catch (const DbError& e) {
        // Still away: the settings are kept for the next attempt.
        state().settings = settings;
        state().baseFolder = folder;
        state().lost = true;
        // The failure keeps Kind::ConnectionLost, whatever open() reported, so the user is told
        // the link is still away.
        throw DbError(QStringLiteral("The connection to the database could not be made again: %1").arg(e.message()),
                      {}, DbError::Kind::ConnectionLost);
    }
}

void close()
{
    // Forgetting the settings here stops reconnectIfLost() from reopening a connection that was
    // closed on purpose.
    state().settings.reset();
    state().lost = false;
    if (QSqlDatabase::contains(kConnectionName)) {
        {
            // The handle lives in its own block so it is destroyed before removeDatabase, which Qt
            // wants with no copy still in use.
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
    // Passing false returns the registered connection without trying to open it.
    return QSqlDatabase::database(kConnectionName, false);
}

Engine engine()
{
    return dialect().engine();
}

const Dialect& dialect()
{
    // Any call that needs the dialect before open() or after close() fails as Kind::NotOpen.
    if (!state().dialect)
        throw DbError(kNotOpen, {}, DbError::Kind::NotOpen);
    return *state().dialect;
}

namespace {
// The connection a new statement runs on: opened again first when it was lost and no transaction is open.
QSqlDatabase connectionForStatement()
{
    // A lost connection is reopened before the open check, so a statement after a dropped link
    // runs on the new one.
    reconnectIfLost();
    if (!state().dialect || !isOpen())
        throw DbError(kNotOpen, {}, DbError::Kind::NotOpen);
    return connection();
}
} // namespace

bool isStorableText(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), isControlCharacter);
}

// Statements are forward-only and keep numbers at high precision, so decimals come back exact
// rather than as doubles. A prepare error throws with the translated SQL.
Query::Query(const QString& sql) : q_(connectionForStatement()), sql_(dialect().translate(sql))
{
    q_.setForwardOnly(true);
    q_.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q_.prepare(sql_))
        throw failure(q_.lastError(), sql_);
}

Query::Query(const QString& sql, std::initializer_list<QVariant> values) : Query(sql, QVariantList(values)) {}

Query::Query(const QString& sql, const QVariantList& values) : Query(sql)
{
    for (const auto& v : values)
        bind(v);
}

// Values bind by position, counting from 0 in the order bind() is called, and each one passes
// through bindable().
Query& Query::bind(const QVariant& value)
{
    q_.bindValue(bound_++, bindable(value));
    return *this;
}

Query& Query::exec()
{
    if (!q_.exec())
        throw failure(q_.lastError(), sql_);
    return *this;
}

ReadAside::ReadAside(const QString& sql, const QVariantList& values, std::function<void(const QSqlQuery&)> row)
{
    // Everything the worker needs is taken here, in the thread that owns the program's connection.
    if (!isOpen() || !state().dialect || state().transactionDepth > 0)
        return;
    // The dialect, the session setup and the bound values are all taken in this thread; the worker
    // gets only copies.
    const QSqlDatabase own = connection();
    // An unnamed or in-memory SQLite database cannot be read aside, since a clone would open a
    // separate, empty database; no thread is started.
    if (own.driverName() == QLatin1String("QSQLITE") && (own.databaseName().isEmpty() || own.databaseName() == QLatin1String(":memory:")))
        return; // a second connection would open a database of its own
    // Each clone needs its own registered name, so an atomic counter yields names such as "invdesk
    // aside 3" even when threads start at once.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("%1 aside %2").arg(kConnectionName).arg(++counter);
    const QString text = dialect().translate(sql);
    const QStringList setup = dialect().sessionSetup();
    QVariantList bound;
    for (const QVariant& v : values)
        bound << bindable(v);
    // The lambda holds copies and this. row is called on the worker thread for each row, while the
    // calling thread keeps running until finished() or the destructor joins.
    worker_ = std::thread([this, name, text, setup, bound, row = std::move(row)] {
        bool ok = false;
        {
            // The clone is made and opened inside the worker, where it is used, with the same
            // driver and settings as the program's connection.
            QSqlDatabase d = QSqlDatabase::cloneDatabase(kConnectionName, name);
            if (d.open()) {
                ok = true;
                for (const QString& statement : setup) {
                    QSqlQuery q(d);
                    // After the first failed setup statement, ok stays false and the later
                    // statements are not run.
                    ok = ok && q.exec(statement);
                }
                if (ok) {
                    QSqlQuery q(d);
                    q.setForwardOnly(true);
                    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
                    ok = q.prepare(text);
                    for (int i = 0; ok && i < bound.size(); ++i)
                        q.bindValue(i, bound[i]);
                    ok = ok && q.exec();
                    while (ok && q.next())
                        row(q);
                    // A fetch that stopped on an error leaves lastError set, which counts as
                    // failure rather than as the end of the rows.
                    ok = ok && !q.lastError().isValid();
                }
                d.close();
            }
        }
        // The clone's handles are out of scope before its name is removed.
        QSqlDatabase::removeDatabase(name);
        // ok_ is written last; finished() joins before it reads ok_, so the result is complete
        // when it is read.
        ok_ = ok;
    });
}

ReadAside::~ReadAside()
{
    // Joining here keeps this alive for as long as the worker still writes ok_.
    if (worker_.joinable())
        worker_.join();
}

bool ReadAside::finished()
{
    if (worker_.joinable())
        worker_.join();
    return ok_;
}

QVariant Query::value(const QString& column) const
{
    // A column is looked up by name, and an unknown name throws with the SQL instead of giving an
    // invalid value.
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

void executeUnprepared(const QString& sql)
{
    // The text goes to the database as it stands, with no values bound, so nothing in it passes
    // through bindable().
    const QString text = dialect().translate(sql);
    QSqlQuery q(connectionForStatement());
    if (!q.exec(text))
        throw failure(q.lastError(), text);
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

QString placeholders(qsizetype n)
{
    // One "?" per value, joined by ", ": 3 gives "?, ?, ?", and 0 or less gives an empty text.
    return QStringList(std::max<qsizetype>(n, 0), QStringLiteral("?")).join(QStringLiteral(", "));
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
    // An empty batch from the dialect means the SQLite path, which reads lastInsertId.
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
    // Results are walked until one is a select with a row. A batch that first reports a row count
    // and then selects the identity returns that selected value.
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

namespace {
// SQLite begins, commits and rolls back by statement, so that a transaction begins as a writer (IMMEDIATE):
// two workstations' saves then queue on the busy timeout instead of failing when both want to write.
bool runControl(const QString& statement, QSqlError* error)
{
    // The error is written only when the statement fails.
    QSqlQuery q(connection());
    if (q.exec(statement))
        return true;
    *error = q.lastError();
    return false;
}

// Errors of the rollback are not reported; the caller is already handling a failure or a doomed
// transaction.
void rollbackNow()
{
    if (!isOpen())
        return;
    if (engine() == Engine::SQLite) {
        QSqlError ignored;
        runControl(QStringLiteral("ROLLBACK"), &ignored);
    } else {
        connection().rollback();
    }
}
} // namespace

Transaction::Transaction()
{
    State& s = state();
    if (s.transactionDepth == 0) {
        QSqlDatabase d = connectionForStatement();
        QSqlError error;
        // Other engines begin through the driver. The comma expression copies the driver's error
        // only when transaction() returns false.
        const bool begun = engine() == Engine::SQLite ? runControl(QStringLiteral("BEGIN IMMEDIATE"), &error)
                                                      : (d.transaction() || (error = d.lastError(), false));
        if (!begun) {
            const DbError e = failure(error, QStringLiteral("BEGIN"));
            // The message is prefixed, but the SQL and the kind are kept, so a lost connection
            // while beginning is still reported as ConnectionLost.
            throw DbError(QStringLiteral("A transaction could not be started: %1").arg(e.message()), e.sql(), e.kind());
        }
        s.rollbackOnly = false;
    }
    // The depth rises only after a successful begin, so a failed begin leaves it at 0 and the
    // destructor, finding depth 0, does nothing.
    ++s.transactionDepth;
}

Transaction::~Transaction()
{
    if (done_)
        return;
    State& s = state();
    // Depth 0 here means close() already reset the count, and nothing is left to undo.
    if (s.transactionDepth <= 0)
        return;
    --s.transactionDepth;
    // The outermost uncommitted transaction rolls back. An inner one only dooms the outer, so two
    // nested transactions where the inner ends uncommitted take the depth from 2 to 1 and make the
    // outer commit() roll back and throw.
    if (s.transactionDepth == 0)
        rollbackNow();
    else
        s.rollbackOnly = true; // an inner failure dooms the outer transaction
}

void Transaction::commit()
{
    if (done_)
        return;
    // done_ is set before anything can throw, so the destructor does nothing after a failed
    // commit; commit() has already rolled back.
    done_ = true;
    State& s = state();
    --s.transactionDepth;
    // An inner commit only lowers the depth; the outermost commit does the work.
    if (s.transactionDepth > 0)
        return;
    if (s.rollbackOnly) {
        rollbackNow();
        s.rollbackOnly = false;
        throw DbError(QStringLiteral("The changes were rolled back because part of them failed."));
    }
    QSqlError error;
    const bool committed = engine() == Engine::SQLite ? runControl(QStringLiteral("COMMIT"), &error)
                                                      : (connection().commit() || (error = connection().lastError(), false));
    if (!committed) {
        // The commit error is classified first, then the transaction is rolled back, and the
        // classified error is rethrown.
        const DbError e = failure(error, QStringLiteral("COMMIT"));
        rollbackNow();
        throw e;
    }
}

void retrying(const std::function<void()>& work, int attempts)
{
    // Inside a transaction the work runs once, since retrying it alone could not redo the outer
    // transaction's work.
    if (state().transactionDepth > 0) {
        work();
        return;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            work();
            return;
        } catch (const DbError& e) {
            // Only retryable errors are tried again, up to attempts tries; attempts of 1 or less
            // means a single try.
            if (!e.isRetryable() || attempt >= attempts)
                throw;
        }
        // Waits grow with each try: with 3 attempts the work runs, waits 50 ms, runs, waits 100
        // ms, runs, and then the last error is thrown.
        QThread::msleep(50 * attempt);
    }
}

void lockTablesExclusive(const QStringList& tables)
{
    // Table locks last until the transaction ends, so locking outside one is refused.
    if (state().transactionDepth <= 0)
        throw DbError(QStringLiteral("Tables are locked only inside a transaction."));
    if (engine() == Engine::SQLite) // the transaction's writer already holds the whole file
        return;
    QStringList ordered = tables;
    // Tables are locked in their kLockOrder order, with unknown tables last in the order given, so
    // two saves that lock the same tables take them in the same sequence.
    std::stable_sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) {
        auto rank = [](const QString& t) {
            const qsizetype i = kLockOrder.indexOf(t);
            return i < 0 ? kLockOrder.size() : i;
        };
        return rank(a) < rank(b);
    });
    for (const QString& t : ordered) {
        const QString sql = dialect().lockTableForWriting(t);
        QSqlQuery q(connection());
        if (!q.exec(sql))
            throw failure(q.lastError(), sql);
    }
}

ServerLock::ServerLock(qint64 key) : key_(key)
{
    // An engine whose dialect gives no statement takes no lock, and held_ stays false.
    if (!isOpen() || dialect().takeServerLock().isEmpty())
        return;
    Query(dialect().takeServerLock(), {key_}).exec();
    // held_ is set only after the statement succeeded; a failure has already thrown through
    // exec().
    held_ = true;
}

ServerLock::~ServerLock()
{
    if (!held_ || !isOpen())
        return;
    // The release uses a raw QSqlQuery and ignores its result, so the destructor does not throw.
    QSqlQuery q(connection());
    q.prepare(dialect().giveServerLock());
    q.addBindValue(key_);
    q.exec();
}

bool isNull(const QVariant& v)
{
    // Both an invalid variant and a database NULL count as null.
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
    // "yyyy-MM-dd", with or without a time after it, read without the general date parser: a browser reads
    // it for every row it finds.
    if (s.size() >= 10 && s[4] == u'-' && s[7] == u'-' && (s.size() == 10 || s[10] == u' ' || s[10] == u'T')) {
        int parts[3] = {0, 0, 0};
        const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
        bool digits = true;
        for (int p = 0; p < 3 && digits; ++p)
            for (int k = starts[p]; k < starts[p] + lengths[p]; ++k) {
                const char16_t c = s[k].unicode();
                digits = digits && c >= u'0' && c <= u'9';
                // Non-digits still add into parts, but then digits is false and parts are not
                // used.
                parts[p] = parts[p] * 10 + (c - u'0');
            }
        if (digits)
            return QDate(parts[0], parts[1], parts[2]); // invalid for a day that does not exist, as the parser
    }
    return QDate::fromString(s.left(10), Qt::ISODate);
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
    // The space becomes "T", so "yyyy-MM-dd HH:mm:ss", as bindable() writes it for SQLite, parses
    // as ISO. A bare date falls back to midnight, and any other text gives an invalid value.
    s.replace(' ', 'T');
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
    return dt;
}

bool tableExists(const QString& table)
{
    const QStringList tables = connection().tables(QSql::Tables);
    // Names are compared case-insensitively, since engines may report table names in a different
    // case.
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
            throw failure(q.lastError(), s);
    }
}

void dropTable(const QString& table)
{
    if (!isOpen())
        return;
    QSqlQuery q(connection());
    // A closed connection is left alone, and the statement's result is not checked.
    q.exec(dialect().dropTableIfExists(table));
}

} // namespace db

void DropTable(const QString& table)
{
    // A free function outside the namespace that forwards to db::dropTable.
    db::dropTable(table);
}
