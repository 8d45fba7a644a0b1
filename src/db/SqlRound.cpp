#include "SqlRound.h"

#include "Db.h"

#include <algorithm>

namespace sqlround {

QString rounded(const QString& expr, int places, Ties ties)
{
    return rounded(db::dialect(), expr, places, ties);
}

QString rounded(const db::Dialect& dialect, const QString& expr, int places, Ties ties)
{
    places = std::clamp(places, 0, 3);
    int step = 1;
    for (int i = places; i < 4; ++i)
        step *= 10;
    const QString bigint = dialect.columnType(schema::Column{"", schema::Type::BigInt});
    // u: the value in ten-thousandths; q and r: whole steps and the remainder (both engines truncate
    // integer division toward zero and give the remainder the sign of the dividend).
    const QString u = QStringLiteral("CAST(%1 AS %2)").arg(dialect.roundWhole(QStringLiteral("(%1) * 10000").arg(expr)), bigint);
    const QString q = QStringLiteral("(%1 / %2)").arg(u, QString::number(step));
    const QString r = QStringLiteral("ABS(%1 % %2)").arg(u, QString::number(step));
    const QString half = QString::number(step / 2);
    const QString away = QStringLiteral("(CASE WHEN %1 < 0 THEN -1 ELSE 1 END)").arg(u);
    const QString up = ties == Ties::ToEven
        ? QStringLiteral("%1 > %2 OR (%1 = %2 AND %3 % 2 <> 0)").arg(r, half, q)
        : QStringLiteral("%1 >= %2").arg(r, half);
    const QString steps = QStringLiteral("(%1 + CASE WHEN %2 THEN %3 ELSE 0 END)").arg(q, up, away);
    if (places == 0)
        return steps;
    return QStringLiteral("(%1 / %2.0)").arg(steps, QString::number(10000 / step));
}

} // namespace sqlround
