#pragma once
// The rows a report is fed: every row of one query, read at once, with the query's column names.
//
// Column names are looked up without regard to case (PostgreSQL gives them in lower case). A name that
// repeats in one query (the customer listing selects the customer's and the sales rep's `Name`) is kept
// for its first column; the later ones are named with "_1", "_2" ... appended ("Name_1"), which is how a
// layout binds to them.
//
// A listing reads tens of thousands of rows of mostly text, so the rows are kept compactly: the characters
// of the texts one after another in large blocks, and for every value a small cell that says where its text
// is (or which type a missing value has); values of other kinds are kept as they came. A value is handed
// out as a new QVariant, equal to the one the query gave.

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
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
    int rowCount() const { return columnCount() ? static_cast<int>(cells_.size() / columns_.size()) : 0; }
    bool isEmpty() const { return rowCount() == 0; }
    const QStringList& columns() const { return columns_; }
    QMetaType columnType(int column) const { return types_.at(static_cast<size_t>(column)); }
    // The column's position, or -1.
    int indexOf(const QString& column) const;

    QVariant value(int row, int column) const;
    // By name; an invalid QVariant when there is no such column.
    QVariant value(int row, const QString& column) const;

    void addRow(const QVariantList& values);

private:
    // One value: a text (where its characters are), a null of a type, or another value (its position).
    struct Cell {
        enum Kind : quint32 { Text, Null, Other };
        quint32 at;         // Text: its first character in texts_; Null: the type's id; Other: position in others_
        quint32 size : 30;  // Text: the number of characters
        quint32 kind : 2;
    };
    static_assert(sizeof(Cell) == 8);
    // The characters of the texts go into blocks of this many; a cell finds a text by its position over all
    // blocks, in 32 bits.
    static constexpr int kBlockBits = 16;
    static constexpr quint32 kBlockSize = 1u << kBlockBits;
    static constexpr size_t kMaxBlocks = (size_t(1) << (32 - kBlockBits)) - 1;

    void addColumn(const QString& name, QMetaType type);
    void append(const QVariant& value);
    // Keeps a text's characters in the blocks; false when it is not kept there (a null string, a text longer
    // than a block, or no room left), and it is kept as a value of its own.
    bool appendText(const QString& text);

    QStringList columns_;
    std::vector<QMetaType> types_;
    QHash<QString, int> index_;          // lower-case name -> position
    mutable QHash<QString, int> lookups_; // names as layouts spell them -> position (or -1)
    std::deque<Cell> cells_;             // row by row
    std::vector<std::vector<char16_t>> texts_;
    quint32 textEnd_ = 0;                // where the next text goes, over all blocks
    std::deque<QVariant> others_;
};

} // namespace report
