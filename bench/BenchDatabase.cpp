/*
 * Builds and reads the benchmark SQLite databases. The parsed options choose the file.
 * ensureGenerated makes it once, with the journal and disk sync off, filled by the caller's
 * callback, then analysed and closed. Later runs reuse that file, or a copy made by openWorkCopy.
 * bulkInsert is the fill path: it packs generated rows into prepared multi-row INSERTs, reuses the
 * full-size statement and prepares a shorter one only for a final short batch. The timing helpers
 * share one process-wide elapsed clock started on first use, so nowNs values only make sense
 * against one another.
 */
#include "BenchDatabase.h"

#include "Db.h"
#include "Schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace bench {

namespace {

// The timer starts on the first call from any helper and is never restarted, so every reading
// counts nanoseconds from that moment.
QElapsedTimer& clock()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

// Turns a failed prepare or exec into an exception carrying the driver's error text, so bulkInsert
// stops at the first failing batch.
void check(bool ok, const QSqlQuery& q)
{
    if (!ok)
        throw std::runtime_error(q.lastError().text().toStdString());
}

} // namespace

qint64 nowNs()
{
    return clock().nsecsElapsed();
}

double seconds(qint64 startNs)
{
    // Example: a start of 2,000,000,000 ns read at 3,500,000,000 ns gives 1.5 s.
    return static_cast<double>(nowNs() - startNs) / 1e9;
}

void openSqlite(const QString& path)
{
    db::ConnectionSettings s;
    s.engine = db::Engine::SQLite;
    s.database = path;
    // schema::apply runs on every open, whether the file is new or already filled.
    db::open(s);
    schema::apply();
}

void bulkInsert(const QString& table, const QStringList& columns, qint64 rowCount,
                const std::function<void(qint64, QVariantList&)>& row)
{
    // SQLite binds at most 32766 values per statement.
    const int perStatement = std::max(1, std::min(500, 30000 / static_cast<int>(columns.size())));
    // The row limit above keeps rows times columns under the bind limit: 22 columns give 30000/22
    // = 1363 rows, capped to 500, or 11,000 values. One group such as (?,?,?) per row is repeated
    // rows times by statementFor.
    const QString marks = '(' + QStringList(columns.size(), QStringLiteral("?")).join(',') + ')';
    auto statementFor = [&](int rows) {
        return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(table, columns.join(','), QStringList(rows, marks).join(','));
    };
    QSqlQuery full(db::connection());
    // The full-size statement is prepared once and reused for every full batch, so its SQL is not
    // parsed again each time.
    check(full.prepare(statementFor(perStatement)), full);
    QVariantList values;
    values.reserve(perStatement * columns.size());
    qint64 i = 0;
    while (i < rowCount) {
        // Example: 1,234 rows at 500 per statement give batches of 500, 500 and 234, and only the
        // last one prepares its own statement.
        const int rows = static_cast<int>(std::min<qint64>(perStatement, rowCount - i));
        values.clear();
        for (int k = 0; k < rows; ++k)
            row(i + k, values);
        // The callback appends freely, so the count is checked. One row with a missing or extra
        // value would shift the binding of every later row across columns.
        if (values.size() != rows * columns.size())
            throw std::runtime_error("a generated row has the wrong number of values");
        QSqlQuery partial(db::connection());
        // partial is created on every pass but prepared only for a short batch; q refers to
        // whichever statement this batch uses.
        QSqlQuery& q = rows == perStatement ? full : partial;
        if (rows != perStatement)
            check(q.prepare(statementFor(rows)), q);
        // Binding is positional: row after row, each in column order, matching the placeholder
        // groups.
        for (int v = 0; v < values.size(); ++v)
            q.bindValue(v, values[v]);
        check(q.exec(), q);
        i += rows;
    }
}

qint64 count(const char* table)
{
    // The table name is formatted into the SQL text because identifiers cannot be bound as
    // parameters.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toLongLong();
}

Options parseOptions(const QStringList& args, const char* defaultFile, int defaultRuns, const char* runsFlag)
{
    Options o;
    // The default database is defaultFile inside the system temporary folder; --db replaces it.
    o.database = QDir(QDir::tempPath()).filePath(QString::fromUtf8(defaultFile));
    o.runs = defaultRuns;
    // With defaultRuns 0 the runs flag is not recognised, so it falls to the usage message, which
    // then leaves it out.
    const bool counted = defaultRuns > 0;
    // Starts at 1 to skip the program name. A flag that needs a value but comes last also falls to
    // the usage message.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--db") && i + 1 < args.size())
            o.database = args[++i];
        else if (a == QLatin1String("--scale") && i + 1 < args.size())
            o.scale = args[++i].toDouble();
        else if (counted && a == QLatin1String(runsFlag) && i + 1 < args.size())
            o.runs = std::max(1, args[++i].toInt());
        else if (a == QLatin1String("--regenerate"))
            o.regenerate = true;
        else {
            std::fprintf(stderr, "usage: %s [--db FILE] [--scale F] [--regenerate]%s%s%s\n", qPrintable(args[0]),
                         counted ? " [" : "", counted ? runsFlag : "", counted ? " N]" : "");
            std::exit(2);
        }
    }
    return o;
}

void removeDatabase(const QString& path)
{
    // The empty suffix removes the database file itself. Files that are not there are skipped,
    // because QFile::remove just returns false.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

void ensureGenerated(const Options& o, const std::function<void()>& fill)
{
    // An existing file is reused as it is unless --regenerate is given; its contents are not
    // compared with the requested scale.
    if (!o.regenerate && QFile::exists(o.database))
        return;
    // Also clears the journal companions of the file before it is rebuilt.
    removeDatabase(o.database);
    std::printf("Generating %s (scale %.2f) ...\n", qPrintable(o.database), o.scale);
    const qint64 t = nowNs();
    openSqlite(o.database);
    {
        QSqlQuery q(db::connection());
        q.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
        q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    fill();
    // Statistics are gathered before closing, so later runs plan their queries against the
    // generated data.
    db::execute(QStringLiteral("ANALYZE"));
    db::close();
    std::printf("  generated in %.1f s\n", seconds(t));
}

QString openWorkCopy(const Options& o)
{
    // The copy sits beside the generated file. A leftover copy is removed first, because
    // QFile::copy does not overwrite.
    const QString work = o.database + QStringLiteral(".work");
    removeDatabase(work);
    if (!QFile::copy(o.database, work))
        throw std::runtime_error("the generated database could not be copied");
    // The generated file stays untouched, so every run that changes data starts from the same
    // rows.
    openSqlite(work);
    return work;
}

int bareRows(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db::connection());
    // Forward-only lets the driver step through rows without keeping earlier ones.
    q.setForwardOnly(true);
    q.prepare(db::dialect().translate(sql));
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    int n = 0;
    const int columns = q.record().count();
    while (q.next()) {
        // Each value is fetched and dropped, so the time covers reading every column and not only
        // stepping through the rows.
        for (int c = 0; c < columns; ++c)
            q.value(c);
        ++n;
    }
    return n;
}

double cpuNow()
{
    timespec ts{};
    // Counts only the calling thread's processor time; time spent waiting on the disk or on other
    // threads is left out.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // For an even count this is the upper middle: {1,2,3,4} gives index 2, which is 3.
    return v[v.size() / 2];
}

} // namespace bench
