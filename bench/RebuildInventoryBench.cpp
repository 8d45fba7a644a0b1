// Times RecomputeInventoryNumbers on a generated SQLite database of a wholesaler's ten years: 200,000 orders
// with 1,000,000 lines, 2,000,000 rolls and 5,000 items, beside the bare SQL statements it consists of.
//
//   bench_rebuild_inventory [--db FILE] [--scale F] [--regenerate]
//
// The generated database is kept (FILE, by default invdesk-bench-rebuild.db in the temporary folder) and
// reused by later runs; each timed run starts from a fresh copy of it, so both see the same stale figures.

#include "BenchDatabase.h"
#include "Db.h"
#include "GenerateOrders.h"
#include "InventoryRebuild.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <ctime>
#include <exception>

namespace {

void freshCopy(const QString& from, const QString& to)
{
    db::close();
    bench::removeDatabase(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("the generated database could not be copied");
    bench::openSqlite(to);
}

using bench::count;

// A fingerprint of the rebuilt figures, to see that both ways computed the same.
QString figures()
{
    db::Query q(QStringLiteral("SELECT COUNT(*), SUM(Quantity), SUM(SpokenFor), SUM(OnOrder) FROM ItemLocation"));
    q.exec();
    q.next();
    const double shipped = db::scalar(QStringLiteral("SELECT SUM(Shipped) FROM OrderItems")).toDouble();
    return QStringLiteral("stock rows %1, on hand %2, spoken for %3, on order %4, shipped %5")
        .arg(q.value(0).toLongLong())
        .arg(q.value(1).toDouble(), 0, 'f', 2)
        .arg(q.value(2).toDouble(), 0, 'f', 2)
        .arg(q.value(3).toDouble(), 0, 'f', 2)
        .arg(shipped, 0, 'f', 2);
}

// Processor time of this process, in seconds: what one core spent, whatever else the machine runs.
double cpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void exec(QSqlQuery& q, const QString& sql)
{
    if (!q.exec(sql))
        throw std::runtime_error((q.lastError().text() + QStringLiteral("\n") + sql).toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-rebuild.db");
    try {
        const QString work = o.database + QStringLiteral(".work");
        const bench::Volume v = bench::Volume().scaled(o.scale);
        bench::ensureGenerated(o, [&] {
            bench::generate(v);
        });
        bench::openSqlite(o.database);
        std::printf("Database: %lld orders, %lld order lines, %lld shipment lines, %lld roll details, %lld rolls, "
                    "%lld items, %lld purchase order lines, %lld receipts, %lld stock rows\n",
                    count("Orders"), count("OrderItems"), count("ShipmentItems"), count("ShipmentItemsDetail"),
                    count("RollSN"), count("Item"), count("PurchaseOrderItems"), count("PurchaseOrderReceiptHistory"),
                    count("ItemLocation"));

        // The bare statements, one after the other in one transaction, as the database runs them.
        freshCopy(o.database, work);
        double bare = 0;
        const double bareCpuStart = cpuSeconds();
        std::printf("\nBare statements:\n");
        {
            QSqlQuery q(db::connection());
            exec(q, QStringLiteral("BEGIN"));
            for (const auto& st : inventoryrebuild::statements()) {
                // As the routine runs them: prepared with their values, or as they stand.
                QSqlQuery s(db::connection());
                const QString sql = db::dialect().translate(st.sql);
                if (!st.values.isEmpty()) {
                    if (!s.prepare(sql))
                        throw std::runtime_error(s.lastError().text().toStdString());
                    for (int i = 0; i < st.values.size(); ++i)
                        s.bindValue(i, st.values[i]);
                }
                const qint64 t = bench::nowNs();
                if (!(st.values.isEmpty() ? s.exec(sql) : s.exec()))
                    throw std::runtime_error(s.lastError().text().toStdString());
                const double d = bench::seconds(t);
                bare += d;
                const bool changesRows = st.sql.startsWith(QLatin1String("INSERT")) || st.sql.startsWith(QLatin1String("UPDATE"));
                if (changesRows)
                    std::printf("  %-32s %8.3f s  %9d rows\n", qPrintable(st.name), d, s.numRowsAffected());
                else
                    std::printf("  %-32s %8.3f s\n", qPrintable(st.name), d);
            }
            const qint64 t = bench::nowNs();
            exec(q, QStringLiteral("COMMIT"));
            const double d = bench::seconds(t);
            bare += d;
            std::printf("  %-32s %8.3f s\n", "commit", d);
        }
        std::printf("  %-32s %8.3f s  (%.3f s of processor time)\n", "total", bare, cpuSeconds() - bareCpuStart);
        const QString bareFigures = figures();

        // The routine itself, on a fresh copy.
        freshCopy(o.database, work);
        const double cpuStart = cpuSeconds();
        qint64 t = bench::nowNs();
        RecomputeInventoryNumbers();
        const double routine = bench::seconds(t);
        const double routineCpu = cpuSeconds() - cpuStart;
        const QString routineFigures = figures();
        t = bench::nowNs();
        RecomputeInventoryNumbers();
        const double again = bench::seconds(t);

        std::printf("\nRecomputeInventoryNumbers:       %8.3f s  (%.2fx the bare statements; %.3f s of processor time)\n",
                    routine, routine / bare, routineCpu);
        std::printf("Run again on the rebuilt figures: %8.3f s\n", again);
        std::printf("\nFigures (bare):    %s\nFigures (routine): %s\n", qPrintable(bareFigures), qPrintable(routineFigures));
        const bool same = bareFigures == routineFigures && figures() == routineFigures;
        std::printf("%s\n", same ? "The figures agree." : "THE FIGURES DIFFER.");
        db::close();
        bench::removeDatabase(work);
        return same ? 0 : 1;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "database error: %s\n%s\n", qPrintable(e.message()), qPrintable(e.sql()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}
