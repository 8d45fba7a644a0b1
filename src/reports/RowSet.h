#pragma once
// The rows a report is fed: every row of one query, read at once, with the query's column names.
//
// Column names are looked up without regard to case (PostgreSQL gives them in lower case). A name that
// repeats in one query (the customer listing selects the customer's and the sales rep's `Name`) is kept
// for its first column; the later ones are named with "_1", "_2" ... appended ("Name_1"), which is how a
// layout binds to them.

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace db {
class Query;
}

namespace report {

class RowSet {
public:
    RowSet() = default;
    explicit RowSet(const QStringList& columns, const std::vector<QMetaType>& types = {});

    // Reads every row of an executed query.
    static RowSet fromQuery(db::Query& query);

    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowCount() const { return columnCount() ? static_cast<int>(values_.size() / columns_.size()) : 0; }
    bool isEmpty() const { return rowCount() == 0; }
    const QStringList& columns() const { return columns_; }
    QMetaType columnType(int column) const { return types_.at(static_cast<size_t>(column)); }
    // The column's position, or -1.
    int indexOf(const QString& column) const;

    const QVariant& value(int row, int column) const
    {
        return values_[static_cast<size_t>(row) * columns_.size() + static_cast<size_t>(column)];
    }
    // By name; an invalid QVariant when there is no such column.
    QVariant value(int row, const QString& column) const;

    void addRow(const QVariantList& values);

private:
    void addColumn(const QString& name, QMetaType type);

    QStringList columns_;
    std::vector<QMetaType> types_;
    QHash<QString, int> index_;          // lower-case name -> position
    mutable QHash<QString, int> lookups_; // names as layouts spell them -> position (or -1)
    std::vector<QVariant> values_;
};

} // namespace report
