#include "RowSet.h"

#include "Db.h"

#include <QSqlField>
#include <QSqlRecord>

namespace report {

RowSet::RowSet(const QStringList& columns, const std::vector<QMetaType>& types)
{
    for (qsizetype i = 0; i < columns.size(); ++i)
        addColumn(columns[i], static_cast<size_t>(i) < types.size() ? types[static_cast<size_t>(i)]
                                                                     : QMetaType(QMetaType::QString));
}

void RowSet::addColumn(const QString& name, QMetaType type)
{
    QString unique = name;
    for (int n = 1; index_.contains(unique.toLower()); ++n)
        unique = QStringLiteral("%1_%2").arg(name).arg(n);
    index_.insert(unique.toLower(), static_cast<int>(columns_.size()));
    lookups_.clear();
    columns_ << unique;
    types_.push_back(type);
}

RowSet RowSet::fromQuery(db::Query& query)
{
    RowSet rows;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        rows.addColumn(record.fieldName(i), record.field(i).metaType());
    const int n = record.count();
    QSqlQuery& q = query.raw();
    while (q.next()) {
        for (int i = 0; i < n; ++i)
            rows.values_.push_back(q.value(i));
    }
    return rows;
}

int RowSet::indexOf(const QString& column) const
{
    auto it = lookups_.constFind(column);
    if (it != lookups_.constEnd())
        return it.value();
    const int i = index_.value(column.toLower(), -1);
    lookups_.insert(column, i);
    return i;
}

QVariant RowSet::value(int row, const QString& column) const
{
    const int c = indexOf(column);
    return c < 0 ? QVariant() : value(row, c);
}

void RowSet::addRow(const QVariantList& values)
{
    for (int i = 0; i < columnCount(); ++i)
        values_.push_back(i < values.size() ? values[i] : QVariant());
}

} // namespace report
