#pragma once
// Field-definition (.ttx) files: a plain-text description of a report's rows, one column per line, its name
// and its type separated by a tab ("CustomerName<TAB>String"). They are written into the `ttx` folder beside
// the program, which is created when it is missing.
//
// Types: String, Number, Boolean, Date, DateTime, Memo (long text), Binary.

#include <QString>

namespace report {

class RowSet;

// The folder the files go to: "ttx" beside the program, unless set otherwise (tests).
QString fieldDefinitionFolder();
void setFieldDefinitionFolder(const QString& folder); // empty restores the folder beside the program

// Writes (overwrites) the file. Trailing blanks of the name are dropped, as the desktop's file system drops
// them. Returns false when the folder or the file cannot be written; nothing else is reported, because a
// field-definition file is never needed to show or print a report.
bool WriteFieldDefinitionFile(const RowSet& rows, const QString& fileName);

} // namespace report
