#pragma once
// Shared by the benchmarks: a SQLite database file made from the program's schema and filled with generated
// rows, fast (one transaction, prepared multi-row inserts).

#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

namespace bench {

// Opens (creating when missing) the SQLite file through the program's database layer and applies the schema.
void openSqlite(const QString& path);

// Inserts rows into `table` through one prepared multi-row statement per batch. `row(i, out)` appends the
// values of row i (in the order of `columns`) to `out`.
void bulkInsert(const QString& table, const QStringList& columns, qint64 rowCount,
                const std::function<void(qint64, QVariantList&)>& row);

// The number of rows in `table` (a table name of the benchmark's own, not typed by anyone).
qint64 count(const char* table);

// Seconds since `start` (QElapsedTimer::nsecsElapsed based).
double seconds(qint64 startNs);
qint64 nowNs();

// The command line every benchmark takes: [--db FILE] [--scale F] [--regenerate], and where it repeats its
// work, a count of runs.
struct Options {
    QString database;   // the generated database, kept and reused
    double scale = 1.0; // of the decade database's volume
    bool regenerate = false;
    int runs = 0;       // at least 1 where the benchmark takes a count
};

// Reads the benchmark's arguments. `defaultFile` is the database's file name in the temporary folder;
// `defaultRuns` 0 means the benchmark takes no count, else `runsFlag` (e.g. "--runs") sets it. On anything
// else prints the usage and exits with 2.
Options parseOptions(const QStringList& args, const char* defaultFile, int defaultRuns = 0,
                     const char* runsFlag = "--runs");

// Removes a SQLite database file with its -journal, -wal and -shm files.
void removeDatabase(const QString& path);

// Makes the benchmark's database when it is missing or --regenerate asks: a new file opened with its journal
// off, filled by `fill`, analysed and closed, with the time it took printed.
void ensureGenerated(const Options& options, const std::function<void()>& fill);
// Opens a fresh copy of the generated database (the file's name with ".work"), for a benchmark that changes
// it; the copy's path.
QString openWorkCopy(const Options& options);

// A query as the program builds it, run bare: translated for the engine, prepared, its values bound, every
// value of every row read. Its rows. The yardstick each benchmark sets the program's own work beside.
int bareRows(const QString& sql, const QVariantList& values);

// Processor time of this thread, in seconds: what the work itself cost, whatever else the machine runs.
double cpuNow();

// The middle value of `v` (the upper one of an even count); `v` must not be empty.
double median(std::vector<double> v);

} // namespace bench
