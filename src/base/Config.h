#pragma once
// Reading config.txt: fields separated by commas or line ends; a field in double quotes may hold commas.
// Field 1 and 2 are ignored, field 3 is the connection string (without its password part), field 4 is
// ignored and field 5, when present, names the roll-label printer.

#include <QString>
#include <QStringList>

#include <optional>

namespace config {

// The fields of a configuration text in order.
QStringList splitFields(const QString& text);

struct Result {
    QString connectString;
    QString labelPrinter;
    QString error; // non-empty when the file cannot be used
};

Result parse(const QString& text);
Result readFile(const QString& path);

} // namespace config

// Reads config.txt beside the program into gConnectString and gLabelPrinterName; returns the error text
// (empty on success).
QString ReadConfig(const QString& folder);
