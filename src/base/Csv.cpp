/*
 * Reads and writes comma-separated text in one pass each. parse walks the characters with an
 * in-quotes flag and closes a record at each line end. write quotes every field through record and
 * quoted, then encodes the whole text as UTF-8.
 */
#include "Csv.h"

namespace csv {

std::vector<QStringList> parse(const QString& input)
{
    std::vector<QStringList> records;
    QString text = input;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList fields;
    QString field;
    bool inQuotes = false;
    bool any = false; // the current record has begun
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == '"') {
                if (i + 1 < n && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens quoting anywhere in a field, so ab"c,d"e reads as the single field abc,de.
        if (c == '"') {
            inQuotes = true;
            any = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
            any = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
                ++i;
            fields << field;
            records.push_back(fields);
            fields.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // A last record without a line break is kept. After a final break, any is false and the field
    // is empty, so no empty record follows.
    if (any || !field.isEmpty()) {
        fields << field;
        records.push_back(fields);
    }
    return records;
}

std::vector<QStringList> parse(const QByteArray& utf8)
{
    return parse(QString::fromUtf8(utf8));
}

QString quoted(const QString& value)
{
    QString v = value;
    v.replace('"', QStringLiteral("\"\""));
    return '"' + v + '"';
}

QString record(const QStringList& fields)
{
    QStringList q;
    q.reserve(fields.size());
    for (const QString& f : fields)
        q << quoted(f);
    return q.join(',') + QStringLiteral("\r\n");
}

QByteArray write(const std::vector<QStringList>& records)
{
    QString out;
    for (const auto& r : records)
        out += record(r);
    return out.toUtf8();
}

} // namespace csv
