#pragma once
// Writing one row without assembling SQL by hand: the columns are the program's own names, the values are
// always bound.
//
//   const qint64 id = db::Row("Item").set("Name", name).set("Weight", weight).insert();
//   db::Row("Item").set("Weight", weight).keepIfEmpty("Bin", typedBin).update(id);   // rows changed
//
// keepIfEmpty: on update an empty text leaves the stored value as it is; on insert it stores null.

#include <QString>
#include <QVariant>
#include <QVector>

namespace db {

// The six texts of an address as a document stores them: its name, two lines, city, state and zip.
struct AddressTexts {
    const QString& name;
    const QString& line1;
    const QString& line2;
    const QString& city;
    const QString& state;
    const QString& zip;
};

class Row {
public:
    explicit Row(QString table);

    Row& set(const QString& column, const QVariant& value);
    // A typed text: stored trimmed-as-given when it holds something; empty keeps what is stored (update)
    // or stores null (insert).
    Row& keepIfEmpty(const QString& column, const QString& typed);
    // An address in the columns named after `prefix` ("ShipTo", "ShipToAddress1", "ShipToAddress2",
    // "ShipToCity", "ShipToState", "ShipToZip"), each written as keepIfEmpty writes it.
    Row& keepAddressIfEmpty(const QString& prefix, const AddressTexts& address);
    // Any value that is written only when `write` is true (a column the form may leave alone).
    Row& setIf(bool write, const QString& column, const QVariant& value);

    // Inserts the row and returns the identity the database gave it (column idColumn).
    qint64 insert(const QString& idColumn = QStringLiteral("ID")) const;
    // Inserts a row of a table without an identity column.
    void insertPlain() const;
    // Updates the row whose key column holds key; returns the number of rows changed (0: it is gone).
    int update(const QVariant& key, const QString& keyColumn = QStringLiteral("ID")) const;

    bool isEmpty() const { return columns_.isEmpty(); }

private:
    QString insertSql() const;

    QString table_;
    QVector<QString> columns_;
    QVariantList values_;
    QVector<QString> keepColumns_; // empty texts: null on insert, left alone on update
};

// A text for a column that stores the empty text, never NULL, when the box is empty.
QString textOrEmpty(const QString& s);

} // namespace db
