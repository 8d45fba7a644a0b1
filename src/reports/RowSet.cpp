/*
 * Holds a query's result as a grid of compact cells, one per value, stored row after row. Columns
 * come first through addColumn, which makes names unique regardless of case; values then arrive
 * one at a time through append, so a row is whole only after one value for each column. Texts are
 * copied into shared character blocks by appendText, nulls keep their type id, and any other value
 * goes to others_. value() rebuilds a QVariant from the cell, and indexOf remembers each spelling
 * of a column name it has been asked for.
 */
#include "RowSet.h"

#include "Db.h"

#include <QSqlField>
#include <QSqlRecord>

namespace report {

// When types has fewer entries than columns, the remaining columns are typed QString.
RowSet::RowSet(const QStringList& columns, const std::vector<QMetaType>& types)
{
    for (qsizetype i = 0; i < columns.size(); ++i)
        addColumn(columns[i], static_cast<size_t>(i) < types.size() ? types[static_cast<size_t>(i)]
                                                                     : QMetaType(QMetaType::QString));
}

void RowSet::addColumn(const QString& name, QMetaType type)
{
    QString unique = name;
    // Names are compared in lower case; a taken name gets "_1", "_2" ... until free: "Name",
    // "name" gives "Name" and "name_1".
    for (int n = 1; index_.contains(unique.toLower()); ++n)
        unique = QStringLiteral("%1_%2").arg(name).arg(n);
    index_.insert(unique.toLower(), static_cast<int>(columns_.size()));
    // A cached lookup could hold -1 for the name just added, so the cache is emptied on every new
    // column.
    lookups_.clear();
    columns_ << unique;
    types_.push_back(type);
}

// Column names and types come from the query's record; every remaining row is then read with
// next() and appended value by value.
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
            rows.append(q.value(i));
    }
    return rows;
}

void RowSet::append(const QVariant& value)
{
    // A non-null string is first offered to the blocks; when appendText refuses it, the code falls
    // through and keeps it in others_.
    if (value.typeId() == QMetaType::QString && !value.isNull()
        && appendText(*static_cast<const QString*>(value.constData())))
        return;
    if (value.isNull()) {
        // The type id goes into at so that value() hands back a null of the same type.
        cells_.push_back({static_cast<quint32>(value.typeId()), 0, Cell::Null});
        return;
    }
    cells_.push_back({static_cast<quint32>(others_.size()), 0, Cell::Other});
    others_.push_back(value);
}

bool RowSet::appendText(const QString& text)
{
    // Refusing null strings keeps them null on the way out; a text longer than one block becomes
    // an Other value.
    if (text.isNull() || text.size() > qsizetype(kBlockSize))
        return false;
    const auto size = static_cast<quint32>(text.size());
    // It fits when textEnd_ lies in an existing block and offset plus size stays within 65536: at
    // offset 65520, a 20-character text gives 65540, so a new block starts.
    const bool fits = (textEnd_ >> kBlockBits) < texts_.size() && (textEnd_ & (kBlockSize - 1)) + size <= kBlockSize;
    if (!fits) {
        // At most 65535 blocks, so the block number shifted by 16 bits plus the offset always fits
        // in the 32-bit at.
        if (texts_.size() >= kMaxBlocks)
            return false;
        texts_.emplace_back().reserve(kBlockSize);
        // textEnd_ jumps to the start of the new block; the unused tail of the previous block
        // stays empty.
        textEnd_ = static_cast<quint32>(texts_.size() - 1) << kBlockBits;
    }
    const auto* chars = reinterpret_cast<const char16_t*>(text.constData());
    texts_.back().insert(texts_.back().end(), chars, chars + size);
    cells_.push_back({textEnd_, size, Cell::Text});
    textEnd_ += size;
    return true;
}

QVariant RowSet::value(int row, int column) const
{
    // Cells are stored row by row, so row r, column c is cell r × columnCount + c.
    const Cell& c = cells_[static_cast<size_t>(row) * columns_.size() + static_cast<size_t>(column)];
    switch (c.kind) {
    case Cell::Text: {
        if (c.size == 0)
            return QString(reinterpret_cast<const QChar*>(u""), 0);  // empty, not null
        // The upper 16 bits of at pick the block and the lower 16 bits give the offset within it.
        const char16_t* chars = texts_[c.at >> kBlockBits].data() + (c.at & (kBlockSize - 1));
        return QString(reinterpret_cast<const QChar*>(chars), c.size);
    }
    case Cell::Null:
        // UnknownType means the value had no type, so it comes back as an invalid QVariant.
        return c.at == QMetaType::UnknownType ? QVariant() : QVariant(QMetaType(static_cast<int>(c.at)));
    default:
        return others_[c.at];
    }
}

int RowSet::indexOf(const QString& column) const
{
    // The cache is keyed on the exact spelling asked for; a miss falls back to the lower-case
    // index and caches the answer, -1 included.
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
    // Missing values are filled with invalid QVariants so every row has a value for each column;
    // values beyond columnCount are ignored.
    for (int i = 0; i < columnCount(); ++i)
        append(i < values.size() ? values[i] : QVariant());
}

} // namespace report
