#pragma once
// The partner's order file turned into sales orders of "OSTREL CONTRACT". The file is read and checked
// whole first; then every good order is written in one transaction (all of them or none), each line
// reserving its yards at "KVL - MS" with its journal row as an order save does. An order whose number is on
// a partner order stored before this import is skipped, so a day imported twice creates nothing; an order
// with a line whose line number, quantity or price is not a number is refused with its row and reason.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace partner {

inline const QString kCustomer = QStringLiteral("OSTREL CONTRACT");
inline const QString kLocation = QStringLiteral("KVL - MS");
inline constexpr int kItemNotFound = 3833;

// The partner's ship-from address, from partner.ini.
struct ShipFrom {
    QString address, city, state, zip;
};

// A cell as the import uses it: blanks around removed, every apostrophe removed.
QString cellText(const QString& field);

// One line of the file (its row number counts the caption row as row 1).
struct FileLine {
    int row = 0;
    QStringList cells; // cleaned, at least 35 of them
    QString col(int column) const { return cells.value(column - 1); }
};

// One order of the file: the row with line number "1" and the rows after it.
struct FileOrder {
    QString orderNumber;
    std::vector<FileLine> lines;
    QString problem; // why the order is refused, with its row; empty when it is good
};

struct ParsedFile {
    std::vector<FileOrder> orders;
    int rowsBeforeFirstOrder = 0; // rows before the first line number "1", skipped
};

// Reads the whole file: from row 2 to the first row whose column 1 is empty.
ParsedFile parseOrderFile(const QByteArray& content);

struct Refusal {
    QString orderNumber;
    QString reason; // names the row
};

struct ImportResult {
    int created = 0;
    int skipped = 0;
    std::vector<Refusal> refused;
    std::vector<qint64> orderIds;
};

// Writes the good orders of the file in one transaction (db::DbError passes on failure, nothing stays).
ImportResult importOrders(const QByteArray& content, const ShipFrom& shipFrom, const QDate& today);

// The closing message: orders created, skipped and refused, the refusals one a line.
QString closingMessage(const ImportResult& r);

namespace detail {
// Called after each order is written (tests make an import fail mid-file there).
void setAfterOrderHook(void (*hook)(int written));
} // namespace detail

} // namespace partner
