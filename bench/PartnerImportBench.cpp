// Times the import of the partner's order file of a day, 5,000 rows (1,000 orders of 5 lines), on the decade
// database (SQLite): every row's item looked up by the partner's part numbers, each order checked against the
// partner's orders of ten years, the orders and lines written, the lines' reservations moved and journalled,
// all in one transaction. Goal: under 2 s. The same file imported again (every order skipped) is timed too.
//
//   bench_partner_import [--db FILE] [--scale F] [--regenerate] [--runs N]
//
// The generated database (generate() and generatePartner()) is kept (FILE, by default
// invdesk-bench-partner.db in the temporary folder) and reused; the runs work on one copy of it, each run's
// file with order numbers of its own.

#include "BenchDatabase.h"
#include "BenchRun.h"
#include "Db.h"
#include "GeneratePartner.h"
#include "MainMod.h"
#include "PartnerImport.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kOrders = 1000;
constexpr int kLines = 5;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::lineBufferedOutput();
    const bench::Options o = bench::parseOptions(QCoreApplication::arguments(), "invdesk-bench-partner.db", 5);
    const bench::Volume v = bench::Volume().scaled(o.scale);
    return bench::onWorkCopy(o, bench::decadeWith(o, {bench::generatePartner}), [&] {
        gUserName = QStringLiteral("bench");
        std::printf("Database: %lld orders (%lld of the partner), %lld order lines, %lld items, %lld part numbers, "
                    "%lld stock rows\n",
                    bench::count("Orders"),
                    db::scalar(QStringLiteral("SELECT COUNT(*) FROM Orders WHERE Customer = 'OSTREL CONTRACT'")).toLongLong(),
                    bench::count("OrderItems"), bench::count("Item"), bench::count("ItemCustomerPartNumber"),
                    bench::count("ItemLocation"));

        std::vector<double> import, again;
        const QDate today(2024, 1, 15);
        for (int run = 0; run < o.runs; ++run) {
            const QByteArray file = bench::partnerOrderFile(v, 900000 + run * 10000, kOrders, kLines);
            qint64 t = bench::nowNs();
            const partner::ImportResult r = partner::importOrders(file, {}, today);
            import.push_back(bench::seconds(t));
            if (r.created != kOrders || !r.refused.empty())
                throw std::runtime_error(QStringLiteral("expected %1 orders, created %2, refused %3")
                                             .arg(kOrders)
                                             .arg(r.created)
                                             .arg(r.refused.size())
                                             .toStdString());
            t = bench::nowNs();
            const partner::ImportResult second = partner::importOrders(file, {}, today);
            again.push_back(bench::seconds(t));
            if (second.created != 0 || second.skipped != kOrders)
                throw std::runtime_error("the file imported again created orders");
        }
        std::printf("\n%d runs, %d rows each (%d orders of %d lines):\n", o.runs, kOrders * kLines, kOrders, kLines);
        bench::printSecondsSpread("import the day's file (goal < 2 s)", import);
        bench::printSecondsSpread("import it again (every order skipped)", again);
    });
}
