#pragma once
// Comma-separated files as RFC 4180 writes them: fields separated by commas, records by CRLF (LF alone is
// read too), a field holding a comma, a quote or a line break is quoted, a quote inside a quoted field is
// doubled. A byte-order mark at the start of the file is ignored. Shared by the report export and the
// partner files.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace csv {

// The records of the text, each a list of its fields as written (no trimming). A final line break does not
// make an empty record; an empty line in the middle is one record with one empty field.
std::vector<QStringList> parse(const QString& text);
std::vector<QStringList> parse(const QByteArray& utf8);

// One field, always quoted (the partner files and the report export quote every field).
QString quoted(const QString& value);

// One record: every field quoted, joined by commas, ended by CRLF.
QString record(const QStringList& fields);

// Many records in one UTF-8 text.
QByteArray write(const std::vector<QStringList>& records);

} // namespace csv
