#pragma once
// While it lives, the field-definition files the reports write go into a folder of its own: a new empty one,
// or the one given (a path that cannot be made shows a file that cannot be written).

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FieldDefinitionFolder {
public:
    FieldDefinitionFolder();
    explicit FieldDefinitionFolder(const QString& folder);
    ~FieldDefinitionFolder();
    FieldDefinitionFolder(const FieldDefinitionFolder&) = delete;
    FieldDefinitionFolder& operator=(const FieldDefinitionFolder&) = delete;

    // The field names of the file, in order; empty when there is no such file.
    QStringList names(const QString& file) const;

private:
    QTemporaryDir dir_;
    QString folder_;
};
