// Times the import of a partner order file of 5,000 rows (1,000 orders of 5 lines) on SQLite: every row's
// item looked up by the partner's part numbers, the orders and lines written, the lines' reservations moved
// and journalled, all in one transaction. Goal: under 2 s.
//
//   bench_partner_import [--runs N]
//
// Each run works on a fresh database file with 2,000 items carrying the partner's part numbers and their
// stock rows at the main warehouse.

#include "BenchDatabase.h"
#include "Db.h"
#include "MainMod.h"
#include "PartnerImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kItems = 2000;
constexpr int kOrders = 1000;
constexpr int kLines = 5;

QByteArray orderFile()
{
    QByteArray out = "PO_NUMBER,LINE\r\n";
    for (int o = 0; o < kOrders; ++o)
        for (int l = 1; l <= kLines; ++l) {
            QList<QByteArray> cells(35);
            cells[0] = QByteArray::number(500000 + o);
            cells[1] = QByteArray::number(l);
            cells[6] = "Ship To " + QByteArray::number(o);
            cells[11] = "1234";
            cells[20] = "P" + QByteArray::number((o * kLines + l) % kItems) + ".60";
            cells[22] = QByteArray::number(1 + l);
            cells[24] = "2.5";
            out += cells.join(',') + "\r\n";
        }
    return out;
}

void prepare(const QString& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    bench::openSqlite(path);
    db::Transaction tx;
    bench::bulkInsert(QStringLiteral("Item"),
                      {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Category"), QStringLiteral("Inactive"),
                       QStringLiteral("LandedCost"), QStringLiteral("Weight"), QStringLiteral("YardsPerRoll")},
                      kItems + 1, [](qint64 i, QVariantList& v) {
                          const bool placeholder = i == kItems;
                          v << (placeholder ? partner::kItemNotFound : i + 1)
                            << (placeholder ? QStringLiteral("Ostrel Item Not Found") : QStringLiteral("Item %1").arg(i))
                            << QStringLiteral("Fabric") << 0 << 1.5 << 0.5 << 50;
                      });
    bench::bulkInsert(QStringLiteral("ItemCustomerPartNumber"),
                      {QStringLiteral("ItemID"), QStringLiteral("CustomerID"), QStringLiteral("CustomerPartNumber1"),
                       QStringLiteral("CustomerPartNumber2"), QStringLiteral("CustomerPartNumber3")},
                      kItems, [](qint64 i, QVariantList& v) {
                          v << i + 1 << 645 << QStringLiteral("P%1").arg(i) << QStringLiteral("60") << QString();
                      });
    bench::bulkInsert(QStringLiteral("ItemLocation"),
                      {QStringLiteral("Item"), QStringLiteral("Location"), QStringLiteral("Quantity"),
                       QStringLiteral("SpokenFor"), QStringLiteral("OnOrder")},
                      kItems, [](qint64 i, QVariantList& v) { v << i + 1 << partner::kLocation << 1000 << 0 << 0; });
    tx.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = args[++i].toInt();
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("invdesk-bench-partner.db"));
    const QByteArray file = orderFile();
    gUserName = QStringLiteral("bench");
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        prepare(path);
        const qint64 start = bench::nowNs();
        const partner::ImportResult result = partner::importOrders(file, {}, QDate::currentDate());
        times.push_back(bench::seconds(start));
        if (result.created != kOrders) {
            std::fprintf(stderr, "expected %d orders, created %d\n", kOrders, result.created);
            return 1;
        }
        db::close();
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("partner import, %d rows: median %.3f s (goal < 2 s) %s\n", kOrders * kLines, median,
                median < 2.0 ? "OK" : "SLOW");
    return 0;
}
