#include "OrderLineNumbers.h"

#include "Db.h"
#include "Values.h"

#include <algorithm>
#include <set>

namespace orderlines {

namespace {

// The stored rows that name an order line, each by its table and the column holding the line's number.
struct Naming {
    const char* table;
    const char* column;
};
constexpr Naming kNamings[] = {
    {"ShipmentItems", "OrderLineItem"},
    {"ShipmentItemsDetail", "OrderLineItem"},
    {"BCScanShipment", "OrderRow"},
};

QString sql(const char* pattern, const Naming& n)
{
    return QString::fromLatin1(pattern).arg(QString::fromLatin1(n.table), QString::fromLatin1(n.column));
}

// The line numbers the rows of one table name for the order.
std::set<int> namedLines(qint64 orderId, const Naming& n)
{
    std::set<int> out;
    db::Query q(sql("SELECT DISTINCT %2 FROM %1 WHERE OrderID = ? AND %2 IS NOT NULL", n), {orderId});
    q.exec();
    while (q.next())
        out.insert(static_cast<int>(db::integer(q.value(0))));
    return out;
}

} // namespace

qint64 lineVersion(qint64 orderId)
{
    return db::integer(db::scalar(QStringLiteral("SELECT LineVersion FROM Orders WHERE ID = ?"), {orderId}));
}

bool Renumbering::keepsEveryLine() const
{
    return std::all_of(stored.begin(), stored.end(), [&](int number) {
        const auto it = kept.find(number);
        return it != kept.end() && it->second == number;
    });
}

std::vector<int> Renumbering::removed() const
{
    std::vector<int> out;
    for (int number : stored)
        if (!kept.contains(number))
            out.push_back(number);
    std::sort(out.begin(), out.end());
    return out;
}

int removedLineInUse(qint64 orderId, const Renumbering& lines)
{
    for (int number : lines.removed()) {
        if (db::exists(QStringLiteral("SELECT OrderLineItem FROM ShipmentItems WHERE OrderID = ? AND OrderLineItem = ?"),
                       {orderId, number})
            || db::exists(QStringLiteral("SELECT OrderLineItem FROM ShipmentItemsDetail WHERE OrderID = ? AND OrderLineItem = ?"),
                          {orderId, number})
            || db::exists(QStringLiteral("SELECT OrderRow FROM BCScanShipment WHERE OrderID = ? AND OrderRow = ? AND Deleted = 0"),
                          {orderId, number}))
            return number;
    }
    return 0;
}

void renumber(qint64 orderId, const Renumbering& lines)
{
    for (const Naming& n : kNamings) {
        // Two steps, so that no row lands on a number a line not yet moved still holds: each moved line's rows
        // first take the negated new number (line numbers are positive), then every negated number turns back.
        bool moved = false;
        for (int number : namedLines(orderId, n)) {
            if (number <= 0)
                continue;
            const auto it = lines.kept.find(number);
            if (it == lines.kept.end()) {
                // A removed line: only used or cleared scans can still name it (anything else refused the save);
                // they are history and name no line from now on.
                db::execute(sql("UPDATE %1 SET %2 = NULL WHERE OrderID = ? AND %2 = ?", n), {orderId, number});
            } else if (it->second != number) {
                db::execute(sql("UPDATE %1 SET %2 = ? WHERE OrderID = ? AND %2 = ?", n), {-it->second, orderId, number});
                moved = true;
            }
        }
        if (moved)
            db::execute(sql("UPDATE %1 SET %2 = -%2 WHERE OrderID = ? AND %2 < 0", n), {orderId});
    }
    db::execute(QStringLiteral("UPDATE Orders SET LineVersion = LineVersion + 1 WHERE ID = ?"), {orderId});
}

} // namespace orderlines
