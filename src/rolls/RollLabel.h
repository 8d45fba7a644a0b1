#pragma once
// The two roll labels in ZPL II: the large one (PrintRollLabel) and the small one (PrintSmallRollLabel).
// Both name the item, the yards, the purchase order and line, the received (else printed) date and carry
// the roll number as a Code 39 bar code "SN" + 8 digits, which the scanning forms read back.
//
// A label's text is one ZPL format from "^XA" to "^XZ", its commands run together, sent as single-byte
// (Latin-1) text. A field whose value holds a ZPL command character ('^' or '~') is written with "^FH" and
// those characters as hexadecimal escapes, so that an item name cannot issue printer commands.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace rolls {

enum class LabelSize { Large, Small };

// What a label shows, as read from the roll's row.
struct RollLabelData {
    qint64 rollNumber = 0;
    QString itemName;
    QVariant yards;      // as stored; null prints an empty field
    QString po;          // POID as plain text, empty when none
    QString line;        // PORow as plain text
    QDateTime receivedDate;
    QDateTime printedDate;
};

// "SN" + the roll number filled to 8 digits ("SN00004711"); longer numbers are used whole.
QString serialText(qint64 rollNumber);

QByteArray labelText(const RollLabelData& roll, LabelSize size);

// The roll's label data; nothing when no roll has that number.
std::optional<RollLabelData> readLabelData(qint64 rollNumber);

// The roll number a text holds; nothing for a text that is not a whole positive number.
std::optional<qint64> rollNumberOf(const QString& text);

// Prints the label of a roll to the label printer. A roll number that matches no roll prints nothing and
// says nothing; a text that is not a roll number, and a printer that fails, are told through the prompter.
// Returns true when a label was sent.
bool PrintRollLabel(const QString& rollNumber);
bool PrintSmallRollLabel(const QString& rollNumber);
bool printLabel(const QString& rollNumber, LabelSize size);

} // namespace rolls
