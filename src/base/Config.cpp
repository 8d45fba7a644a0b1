/*
 * Turns the text of config.txt into the connection string and the label printer name. splitFields
 * cuts the text into fields, parse picks fields 3 and 5 out of them, readFile loads the file, and
 * ReadConfig stores the result in the globals. Each step returns its error as text rather than
 * throwing. The globals are written only once the file was read and held at least three fields.
 */
#include "Config.h"

#include "MainMod.h"

#include <QDir>
#include <QFile>

namespace config {

QStringList splitFields(const QString& text)
{
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // Blanks (and empty lines) before a field are skipped.
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
            ++i;
        // Only blanks were left after the last separator, so no empty field is added for them; a
        // trailing line break does not make an extra field.
        if (i >= n)
            break;
        QString field;
        if (text[i] == '"') {
            ++i;
            while (i < n && text[i] != '"')
                field += text[i++];
            ++i; // closing quote
            // Anything up to the separator after a quoted field is dropped.
            while (i < n && text[i] != ',' && text[i] != '\n')
                ++i;
        } else {
            while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                field += text[i++];
            // Unquoted fields are trimmed, so `a , b` gives "a" and "b", while a quoted field
            // keeps its inner blanks.
            field = field.trimmed();
            while (i < n && text[i] == '\r')
                ++i;
        }
        if (i < n && (text[i] == ',' || text[i] == '\n'))
            ++i;
        fields << field;
    }
    return fields;
}

Result parse(const QString& text)
{
    Result r;
    const QStringList f = splitFields(text);
    if (f.size() < 3) {
        r.error = QStringLiteral("The configuration file config.txt is incomplete: it must hold at least three "
                                 "fields, the third being the database connection string.");
        return r;
    }
    r.connectString = f[2];
    if (f.size() >= 5)
        r.labelPrinter = f[4];
    return r;
}

Result readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Result r;
        r.error = QStringLiteral("The configuration file %1 could not be read: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return r;
    }
    return parse(QString::fromLocal8Bit(file.readAll()));
}

} // namespace config

QString ReadConfig(const QString& folder)
{
    const config::Result r = config::readFile(QDir(folder).filePath(QStringLiteral("config.txt")));
    if (!r.error.isEmpty())
        return r.error;
    // A file without a fifth field clears any printer name read before.
    gConnectString = r.connectString;
    gLabelPrinterName = r.labelPrinter;
    return {};
}
