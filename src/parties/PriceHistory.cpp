/*
 * Reads and rewrites a customer's retained prices in CustomerPriceHistory, joined to Item for
 * names and list prices. The screen gets lines from load or newLine, edits their price texts and
 * hands the whole list to save, which replaces the stored rows.
 */
#include "PriceHistory.h"

#include "Db.h"
#include "Values.h"
#include "Money.h"
#include "PartyText.h"

namespace {

QVariant price(const QString& text)
{
    // Blank text becomes a null value, which is stored as empty; text Money cannot read becomes
    // the value of Money().
    if (text.trimmed().isEmpty())
        return QVariant();
    bool ok = false;
    const Money m = Money::fromString(text.trimmed(), &ok);
    return (ok ? m : Money()).toVariant();
}

} // namespace

QStringList PriceHistory::customers()
{
    return db::column(QStringLiteral("SELECT Name FROM Customer WHERE RetainItemPrice = 1 AND Inactive = 0 ORDER BY Name"));
}

QStringList PriceHistory::items()
{
    return db::column(QStringLiteral("SELECT Name FROM Item WHERE Inactive = 0 ORDER BY Name"));
}

std::vector<PriceHistory::Line> PriceHistory::load(const QString& customer)
{
    std::vector<Line> out;
    // The LEFT JOIN keeps rows whose item is gone, with null name columns; ItemID breaks ties, so
    // those nameless rows keep a fixed order.
    db::Query q(QStringLiteral(
                    "SELECT CustomerPriceHistory.ItemID, Item.Name, Item.Description, "
                    "CustomerPriceHistory.WarehousePrice AS CustomerWarehousePrice, "
                    "CustomerPriceHistory.FOBPrice AS CustomerFOBPrice, Item.WarehousePrice AS ItemWarehousePrice, "
                    "Item.FOBPrice AS ItemFOBPrice, CustomerPriceHistory.Modified "
                    "FROM CustomerPriceHistory LEFT JOIN Item ON CustomerPriceHistory.ItemID = Item.ID "
                    "WHERE CustomerPriceHistory.Customer = ? ORDER BY Item.Name, CustomerPriceHistory.ItemID"),
                {customer});
    q.exec();
    while (q.next()) {
        Line l;
        // The ID comes from the history row, not from Item, so it survives when the item does not.
        l.itemId = q.value(0).toString();
        l.name = db::text(q.value(1));
        l.description = db::text(q.value(2));
        l.customerWarehousePrice = db::numberText(q.value(3));
        l.customerFOBPrice = db::numberText(q.value(4));
        l.itemWarehousePrice = db::numberText(q.value(5));
        l.itemFOBPrice = db::numberText(q.value(6));
        l.modified = db::toDateTime(q.value(7));
        out.push_back(l);
    }
    return out;
}

std::optional<PriceHistory::Line> PriceHistory::newLine(const QString& itemName)
{
    db::Query q(QStringLiteral("SELECT ID, Name, Description, WarehousePrice, FOBPrice FROM Item WHERE Name = ?"),
                {itemName});
    q.exec();
    if (!q.next())
        return std::nullopt;
    Line l;
    l.itemId = q.value(0).toString();
    l.name = db::text(q.value(1));
    l.description = db::text(q.value(2));
    l.customerWarehousePrice = l.itemWarehousePrice = db::numberText(q.value(3));
    l.customerFOBPrice = l.itemFOBPrice = db::numberText(q.value(4));
    // A new line is stamped now; save stores its own time in place of this one.
    l.modified = QDateTime::currentDateTime();
    return l;
}

void PriceHistory::save(const QString& customer, const std::vector<Line>& lines, const QDateTime& modified)
{
    db::Transaction tx;
    // Every stored row is deleted first, so a line left out of the list is gone after the commit.
    db::execute(QStringLiteral("DELETE FROM CustomerPriceHistory WHERE Customer = ?"), {customer});
    for (const Line& l : lines) {
        bool ok = false;
        // An ID such as ' 12 ' still reads as 12; an empty or non-numeric ID drops the line.
        const int itemId = l.itemId.trimmed().toInt(&ok);
        if (!ok)
            continue; // a line without an item identity cannot be kept
        db::execute(QStringLiteral("INSERT INTO CustomerPriceHistory (Customer, ItemID, WarehousePrice, FOBPrice, "
                                   "Modified) VALUES (?, ?, ?, ?, ?)"),
                    {customer, itemId, price(l.customerWarehousePrice), price(l.customerFOBPrice), modified});
    }
    tx.commit();
}
