/*
 * Points the reports' field-definition files at a folder of this object's own for as long as it
 * lives, and reads back the field names written there. Construction sets the folder and
 * destruction clears it.
 */
#include "FieldDefinitionFolder.h"

#include "FieldDefFile.h"

#include <QDir>
#include <QFile>

FieldDefinitionFolder::FieldDefinitionFolder()
    : FieldDefinitionFolder(QString())
{
}

// An empty folder means "ttx" inside the temporary dir_, which is declared before folder_ and so
// exists when this runs.
FieldDefinitionFolder::FieldDefinitionFolder(const QString& folder)
    : folder_(folder.isEmpty() ? dir_.filePath(QStringLiteral("ttx")) : folder)
{
    report::setFieldDefinitionFolder(folder_);
}

FieldDefinitionFolder::~FieldDefinitionFolder()
{
    report::setFieldDefinitionFolder({});
}

// The text before the first tab of each non-empty line, in file order.
QStringList FieldDefinitionFolder::names(const QString& file) const
{
    QFile f(QDir(folder_).filePath(file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out << line.section(QLatin1Char('\t'), 0, 0);
    return out;
}
