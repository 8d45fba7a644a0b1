/*
 * Runs a list of statements in one write transaction on a connection cloned from the program's, on
 * its own thread. Once they ran it releases holding, keeps the transaction open for holdMs, then
 * commits. The connection is closed inside the inner scope, before removeDatabase.
 */
#include "HoldingWriter.h"

#include "Db.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
bool runStatement(QSqlDatabase& d, const QString& sql)
{
    QSqlQuery q(d);
    if (q.exec(sql))
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}
} // namespace

HoldingWriter::HoldingWriter(QStringList statements, int holdMs)
    : model_(db::connection().connectionName()), statements_(std::move(statements)), holdMs_(holdMs)
{
}

void HoldingWriter::run()
{
    // The object's address makes the connection name differ between writers alive at once.
    const QString name = QStringLiteral("holder%1").arg(reinterpret_cast<quintptr>(this));
    {
        QSqlDatabase d = QSqlDatabase::cloneDatabase(model_, name);
        ok = d.open();
        const bool lite = d.driverName() == QLatin1String("QSQLITE");
        // A list that begins with its own BEGIN (BEGIN EXCLUSIVE, say) starts the transaction itself.
        if (statements_.isEmpty() || !statements_.first().startsWith(QLatin1String("BEGIN")))
            ok = ok && runStatement(d, lite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        for (const QString& s : std::as_const(statements_))
            ok = ok && runStatement(d, s);
        // Released even when a statement failed, so a test waiting on holding is never left stuck.
        holding.release();
        QThread::msleep(static_cast<unsigned long>(holdMs_));
        // The commit is tried even after a failure, and ok still keeps any earlier failure.
        ok = runStatement(d, QStringLiteral("COMMIT")) && ok;
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QVariant runUnprepared(const QString& sql)
{
    QSqlQuery q(db::connection());
    if (!q.exec(db::dialect().translate(sql))) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return {};
    }
    // A statement with no row gives true, a failed one an invalid QVariant.
    return q.next() ? q.value(0) : QVariant(true);
}
