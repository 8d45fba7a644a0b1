#include "StockFigures.h"

#include "Db.h"
#include "MainMod.h"

#include <QStringList>

namespace stock {

bool move(int item, const QString& location, const Delta& d)
{
    return db::execute(QStringLiteral("UPDATE ItemLocation SET Quantity = COALESCE(Quantity, 0) + ?, "
                                      "SpokenFor = COALESCE(SpokenFor, 0) + ?, OnOrder = COALESCE(OnOrder, 0) + ? "
                                      "WHERE Item = ? AND Location = ?"),
                       {d.quantity, d.spokenFor, d.onOrder, item, location})
           > 0;
}

void addRow(int item, const QString& location)
{
    static const QStringList columns{QStringLiteral("Item"), QStringLiteral("Location"), QStringLiteral("Quantity"),
                                     QStringLiteral("SpokenFor"), QStringLiteral("OnOrder")};
    static const QStringList keys{QStringLiteral("Item"), QStringLiteral("Location")};
    db::execute(db::dialect().insertUnlessPresent(QStringLiteral("ItemLocation"), columns, keys),
                {item, location, 0, 0, 0, item, location});
}

void journal(const std::vector<JournalEntry>& entries, const QDate& day)
{
    // Several rows per statement: a save of many lines journals in a few round trips.
    constexpr int kRowsPerStatement = 50;
    const QString head = QStringLiteral("INSERT INTO Adjustments (EntryDate, Item, Location, AdjQty, AdjAcFor, AdjOrder, "
                                        "Notes, AdjBy) VALUES ");
    const auto amount = [](double v) { return v != 0 ? QVariant(v) : QVariant(); };
    for (size_t first = 0; first < entries.size(); first += kRowsPerStatement) {
        const size_t last = std::min(entries.size(), first + kRowsPerStatement);
        QStringList rows;
        QVariantList values;
        for (size_t i = first; i < last; ++i) {
            const JournalEntry& e = entries[i];
            rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");
            values << day << e.item << e.location << amount(e.adjQty) << amount(e.adjAcFor) << amount(e.adjOrder)
                   << e.notes << gUserName;
        }
        db::execute(head + rows.join(QStringLiteral(", ")), values);
    }
}

} // namespace stock
