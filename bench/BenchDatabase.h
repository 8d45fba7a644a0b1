#pragma once
// Shared by the benchmarks: a SQLite database file made from the program's schema and filled with generated
// rows, fast (one transaction, prepared multi-row inserts).

#include <QString>
#include <QVariantList>

#include <functional>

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

} // namespace bench
