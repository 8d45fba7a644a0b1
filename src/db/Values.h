#pragma once
// Reading stored values the same way on every engine: a null column gives the empty text, 0, false or a
// null date, never an error and never the text "0" for an empty box.

#include "GridCell.h"
#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {

// A stored text; empty for null.
QString text(const QVariant& v);
// A stored date as its short-date text ("3/7/2024"); empty for null or what is no date.
QString dateText(const QVariant& v);
// A stored number as plain text for a box: "12.5" (not "12.5000"), "-3", "0"; empty for null.
QString numberText(const QVariant& v);
// The same number as a list grid's cell: it shows numberText's text and keeps its value as a number.
GridCell numberCell(const QVariant& v);
// A stored number; 0 for null or text that is not a number.
double number(const QVariant& v);
qint64 integer(const QVariant& v);
Money money(const QVariant& v);
// A stored flag (bit, boolean, 0/1, "True"); false for null.
bool flag(const QVariant& v);

} // namespace db
