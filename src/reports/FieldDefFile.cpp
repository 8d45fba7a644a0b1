/*
 * Writes a report's rows out as a field-definition file, one line per column with its name and a
 * type name, into a folder that can be redirected. A column's type comes from its declared type,
 * and for text-like columns from its first non-null value, which may mark it Date, DateTime or
 * Memo. The file is written through a QSaveFile, so an existing file is replaced only when commit
 * succeeds.
 */
#include "FieldDefFile.h"

#include "RowSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace report {

namespace {
// A function-local static, created on first use and shared by both setter and getter; an empty
// value means no override is set.
QString& folderOverride()
{
    static QString folder;
    return folder;
}

bool looksLikeDate(const QString& s)
{
    // Only the two dashes and the digits at positions 0, 5 and 8 are checked: any text of ten or
    // more characters shaped "dddd-dd-dd..." passes.
    return s.size() >= 10 && s[4] == '-' && s[7] == '-' && s[0].isDigit() && s[5].isDigit() && s[8].isDigit();
}

QString typeName(const RowSet& rows, int column)
{
    switch (rows.columnType(column).id()) {
    case QMetaType::Bool:
        return QStringLiteral("Boolean");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("Number");
    case QMetaType::QDate:
        return QStringLiteral("Date");
    case QMetaType::QDateTime:
        return QStringLiteral("DateTime");
    case QMetaType::QByteArray:
        return QStringLiteral("Binary");
    default:
        break;
    }
    // Text as the driver reports it: dates that the database keeps as text, and long texts.
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QVariant v = rows.value(r, column);
        if (v.isNull())
            continue;
        const QString s = v.toString();
        if (looksLikeDate(s))
            return s.size() > 10 ? QStringLiteral("DateTime") : QStringLiteral("Date");
        if (s.size() > 255)
            return QStringLiteral("Memo");
        break;
    }
    return QStringLiteral("String");
}
} // namespace

QString fieldDefinitionFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ttx"));
}

void setFieldDefinitionFolder(const QString& folder)
{
    folderOverride() = folder;
}

bool WriteFieldDefinitionFile(const RowSet& rows, const QString& fileName)
{
    QString name = fileName;
    while (name.endsWith(' '))
        name.chop(1);
    const QString folder = fieldDefinitionFolder();
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QByteArray out;
    for (int c = 0; c < rows.columnCount(); ++c)
        out += (rows.columns()[c] + '\t' + typeName(rows, c) + '\n').toUtf8();
    file.write(out);
    return file.commit();
}

} // namespace report
