/*
 * Handles the item box for the line being composed. chooseItem stores the name and can clear the
 * line's figures first. It stops when the order has no sale type. Otherwise lookUp reads the Item
 * row by name, takes the price and cost columns by sale type and applies a retained price over
 * them. availability reads the stock at the order's location. rememberedPrice keeps the price
 * found, 0 when the item is missing.
 */
#include "OrderPricing.h"

#include "Db.h"
#include "Helpers.h"
#include "OrderText.h"
#include "Prompter.h"
#include "Values.h"

namespace orders {

namespace {

// The item name and the line loaded for change are left alone; chooseItem has already written the
// new name.
void resetLineFields(LineEntry& e)
{
    doclines::clearFigures(e);
    e.costEach.clear();
    e.category.clear();
    e.description.clear();
    e.qtyAvail.clear();
}

// Fills the entry from the item row; an item that is no longer there leaves the entry without an item.
void lookUp(OrderDraft& d)
{
    LineEntry& e = d.entry;
    const bool regular = isRegular(d.header.salesType);
    db::Query q(QStringLiteral("SELECT ID, FactoryCost, LandedCost, FOBPrice, WarehousePrice, VendorPartNumber, Weight, "
                               "Category, Description, YardsPerRoll FROM Item WHERE Name = ?"),
                {e.item});
    q.exec();
    if (!q.next()) {
        e.itemId.clear();
        e.priceEach.clear();
        e.costEach.clear();
        d.rememberedPrice = 0;
        return;
    }
    // By column index, "Regular" takes 4 (WarehousePrice) and 2 (LandedCost); any other sale type
    // takes 3 (FOBPrice) and 1 (FactoryCost).
    e.priceEach = db::numberText(q.value(regular ? 4 : 3));
    e.costEach = db::numberText(q.value(regular ? 2 : 1));
    e.itemId = db::numberText(q.value(0));
    e.weightEach = db::numberText(q.value(6));
    e.partNo = db::text(q.value(5));
    e.category = db::text(q.value(7));
    const QString description = db::text(q.value(8));
    // An empty description on the item row keeps what the entry already holds, which after a reset
    // is empty and otherwise is the user's text.
    if (!description.isEmpty())
        e.description = description;
    e.yardsPerRoll = db::numberText(q.value(9));
    if (d.header.priceHistory) {
        const QString retained = retainedPrice(d.header.customer, e.itemId, d.header.salesType);
        // The retained price replaces the list price only when retainedPrice gives non-empty text.
        if (!retained.isEmpty())
            e.priceEach = retained;
    }
    // This is the final price, a retained one included, as a number; an unreadable price gives 0.
    d.rememberedPrice = ValueOrZero(e.priceEach);
}

} // namespace

QString retainedPrice(const QString& customer, const QString& itemId, const QString& salesType)
{
    if (itemId.isEmpty())
        return {};
    // The column is one of two fixed names chosen by sale type; customer and item are bound
    // values.
    const QVariant v = db::scalar(QStringLiteral("SELECT %1 FROM CustomerPriceHistory WHERE Customer = ? AND ItemID = ?")
                                      .arg(isRegular(salesType) ? QStringLiteral("WarehousePrice")
                                                                : QStringLiteral("FOBPrice")),
                                  {customer, itemId.toLongLong()});
    return db::numberText(v);
}

QString availability(const QString& itemId, const QString& location)
{
    if (itemId.isEmpty())
        return QStringLiteral("0");
    // Stock rows with no quantity or reservation count those as 0. For example, Quantity 120 and
    // SpokenFor 45 give "75".
    const QVariant v = db::scalar(QStringLiteral("SELECT COALESCE(Quantity, 0) - COALESCE(SpokenFor, 0) FROM ItemLocation "
                                                 "WHERE Item = ? AND Location = ?"),
                                  {itemId.toLongLong(), location});
    return numberText(db::number(v));
}

ItemChoice chooseItem(OrderDraft& d, const QString& item, bool resetFirst)
{
    LineEntry& e = d.entry;
    e.item = item;
    if (resetFirst)
        resetLineFields(e);
    // Only a fresh pick of "(Add New Item)" asks for the item form; leaving the box on that entry
    // returns Done with nothing looked up.
    if (item == kAddNewItem)
        return resetFirst ? ItemChoice::AddNewItem : ItemChoice::Done;
    if (d.header.salesType.isEmpty()) {
        prompter().tell(kNoSaleType, kNoSaleTypeTitle);
        return ItemChoice::NoSaleType;
    }
    // While a grid line is loaded for change, no lookup runs, so that line's price and cost stay.
    // Availability is still refreshed from its item id.
    if (!item.isEmpty() && e.editingLine.isEmpty())
        lookUp(d);
    e.qtyAvail = item.isEmpty() ? QStringLiteral("0") : availability(e.itemId, d.header.location);
    return ItemChoice::Done;
}

} // namespace orders
