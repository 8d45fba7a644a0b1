/*
 * Builds the INSERT or UPDATE text for one row from the columns gathered by set, keepIfEmpty and
 * setIf, and runs it with the gathered values through db::insert, db::execute or db::exists.
 * columns_ and values_ grow together, so the n-th "?" always binds the n-th value. keepColumns_
 * carry no value: insert writes them as NULL after the bound columns, and update leaves them out.
 * Every name is written in brackets, the form Dialect::translate rewrites into the engine's
 * quoting.
 */
#include "Row.h"

#include "Db.h"

#include <QStringList>

namespace db {

namespace {
QString bracket(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}
} // namespace

Row::Row(QString table) : table_(std::move(table)) {}

Row& Row::set(const QString& column, const QVariant& value)
{
    columns_.append(column);
    values_.append(value);
    return *this;
}

// An empty text records only the column name; no value is added, so the placeholder count stays
// equal to values_.
Row& Row::keepIfEmpty(const QString& column, const QString& typed)
{
    if (typed.isEmpty())
        keepColumns_.append(column);
    else
        set(column, typed);
    return *this;
}

Row& Row::keepAddressIfEmpty(const QString& prefix, const AddressTexts& address)
{
    return keepIfEmpty(prefix, address.name)
        .keepIfEmpty(prefix + QStringLiteral("Address1"), address.line1)
        .keepIfEmpty(prefix + QStringLiteral("Address2"), address.line2)
        .keepIfEmpty(prefix + QStringLiteral("City"), address.city)
        .keepIfEmpty(prefix + QStringLiteral("State"), address.state)
        .keepIfEmpty(prefix + QStringLiteral("Zip"), address.zip);
}

Row& Row::setIf(bool write, const QString& column, const QVariant& value)
{
    if (write)
        set(column, value);
    return *this;
}

QString Row::insertSql() const
{
    QStringList names;
    QStringList marks;
    for (const QString& c : columns_) {
        names << bracket(c);
        marks << QStringLiteral("?");
    }
    // NULL literals come after all bound marks, so the values bind to the columns in their order.
    for (const QString& c : keepColumns_) {
        names << bracket(c);
        marks << QStringLiteral("NULL");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(bracket(table_), names.join(','), marks.join(','));
}

qint64 Row::insert(const QString& idColumn) const
{
    return db::insert(insertSql(), values_, idColumn);
}

void Row::insertPlain() const
{
    db::execute(insertSql(), values_);
}

int Row::update(const QVariant& key, const QString& keyColumn) const
{
    QStringList sets;
    for (const QString& c : columns_)
        sets << bracket(c) + QStringLiteral(" = ?");
    // The key goes last because the WHERE placeholder follows every SET one. Example:
    // set("Weight", 3).update(7) runs "UPDATE [T] SET [Weight] = ? WHERE [ID] = ?" with values {3,
    // 7}.
    QVariantList values = values_;
    values.append(key);
    // With only keepIfEmpty columns there is no SET list to write, so the count is read instead: 1
    // while the key is present, 0 when it is gone.
    if (sets.isEmpty()) // nothing to write: say whether the row is there
        return db::exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(bracket(table_), bracket(keyColumn)), {key})
                   ? 1
                   : 0;
    return db::execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(bracket(table_), sets.join(','), bracket(keyColumn)),
                       values);
}

QString textOrEmpty(const QString& s)
{
    // A null QString binds as NULL, so it is swapped for a non-null empty text.
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace db
