/*
 * Builds a report's SQL text and its bound values together. Each condition method appends its text
 * to conditions_ and its values to values_ in the same step, so the values follow the order of the
 * `?` marks: first those of the select text, then those of each condition as added. text() joins
 * the select, the conditions and the tail; fetch() binds values_ in that order and reads the
 * result into a RowSet. floorToAccessDate and navigatorPeriod apply the user's access date
 * gAccessDate to a start date or a period.
 */
#include "ReportQuery.h"

#include "Db.h"
#include "Helpers.h"
#include "MainMod.h"
#include "RowSet.h"

namespace report {

bool isAll(const QString& value, const QString& sentinel)
{
    return value == sentinel;
}

Sql::Sql(const QString& select) : select_(select) {}

Sql::Sql(const QString& select, const QVariantList& selectValues) : select_(select), values_(selectValues) {}

Sql& Sql::where(const QString& condition, const QVariantList& values)
{
    conditions_ << condition;
    values_ << values;
    return *this;
}

Sql& Sql::equals(const QString& column, const QVariant& value)
{
    return where(column + QStringLiteral(" = ?"), {value});
}

Sql& Sql::equalsUnlessAll(const QString& column, const QString& value, const QString& sentinel)
{
    if (isAll(value, sentinel))
        return *this;
    return equals(column, value);
}

Sql& Sql::in(const QString& column, const QStringList& values, WhenEmpty whenEmpty)
{
    if (values.isEmpty())
        return whenEmpty == WhenEmpty::NoRows ? where(QStringLiteral("1 = 0")) : *this;
    // One `?` per entry: {"A", "B"} gives `col IN (?, ?)` with A and B bound in that order.
    QStringList marks;
    QVariantList bound;
    for (const QString& v : values) {
        marks << QStringLiteral("?");
        bound << v;
    }
    return where(QStringLiteral("%1 IN (%2)").arg(column, marks.join(QStringLiteral(", "))), bound);
}

Sql& Sql::in(const QString& column, const QList<qint64>& values, WhenEmpty whenEmpty)
{
    if (values.isEmpty())
        return whenEmpty == WhenEmpty::NoRows ? where(QStringLiteral("1 = 0")) : *this;
    QStringList marks;
    QVariantList bound;
    for (qint64 v : values) {
        marks << QStringLiteral("?");
        bound << v;
    }
    return where(QStringLiteral("%1 IN (%2)").arg(column, marks.join(QStringLiteral(", "))), bound);
}

Sql& Sql::contains(const QString& column, const QString& part)
{
    return where(column + QStringLiteral(" LIKE ?"), {QStringLiteral("%") + part + QStringLiteral("%")});
}

namespace {
QDate dateOf(const QString& text)
{
    const QDate d = ParseShortDate(text);
    // An unparsable date text stops the report with a ReportError naming the text.
    if (!d.isValid())
        throw ReportError(QStringLiteral("\"%1\" is not a date.").arg(text));
    return d;
}
} // namespace

Sql& Sql::dateFrom(const QString& column, const QString& dateText)
{
    return where(column + QStringLiteral(" >= ?"), {dateOf(dateText)});
}

Sql& Sql::dateTo(const QString& column, const QString& dateText)
{
    return where(column + QStringLiteral(" <= ?"), {dateOf(dateText)});
}

Sql& Sql::tail(const QString& text)
{
    tail_ = text;
    return *this;
}

QString Sql::text() const
{
    // With select `SELECT * FROM T`, conditions `a = ?` and `b >= ?` and tail `ORDER BY a`, the
    // text is `SELECT * FROM T WHERE a = ? AND b >= ? ORDER BY a`.
    QString sql = select_;
    if (!conditions_.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions_.join(QStringLiteral(" AND "));
    if (!tail_.isEmpty())
        sql += ' ' + tail_;
    return sql;
}

RowSet Sql::fetch() const
{
    db::Query q(text());
    // Binding is positional, so values_ must stay in step with the marks of text().
    for (const QVariant& v : values_)
        q.bind(v);
    q.exec();
    return RowSet::fromQuery(q);
}

bool floorToAccessDate(QString& startDate)
{
    // Replaces the start only when CompareDates orders it before the access date.
    if (CompareDates(startDate, gAccessDate) < 0) {
        startDate = gAccessDate;
        return true;
    }
    return false;
}

void navigatorPeriod(Sql& q, const QString& column, bool byDate, const QDate& start, const QDate& end)
{
    const QDate access = ParseShortDate(gAccessDate);
    if (byDate) {
        // Example: start 1/1 with access date 3/1 gives 3/1; an invalid start also takes the
        // access date; with no valid access date the start stands.
        const QDate from = access.isValid() && (!start.isValid() || start < access) ? access : start;
        q.where(column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?"), {from, end});
    } else if (access.isValid()) {
        q.where(column + QStringLiteral(" >= ?"), {access});
    }
}

} // namespace report
