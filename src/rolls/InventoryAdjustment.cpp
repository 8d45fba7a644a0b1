/*
 * Reads the active locations, and the active stocked items with their on-hand figure at one
 * location, and saves hand-typed adjustments as relative stock postings. save checks in a set
 * order: permission, then description, then, only when some adjustment is non-zero, the location
 * and the roll items. It writes every posting inside one db::Transaction.
 */
#include "InventoryAdjustment.h"

#include "Db.h"
#include "Money.h"
#include "Permissions.h"
#include "RollItems.h"
#include "RollsText.h"
#include "StockFigures.h"
#include "Values.h"

namespace rolls {

QStringList InventoryAdjustment::locations()
{
    return db::column(QStringLiteral("SELECT Name FROM Location WHERE InActive = 0 ORDER BY Name"));
}

QString InventoryAdjustment::onHandText(double stored)
{
    // Adding 0.001 first moves a figure sitting at a half cent past the tie: a stored 2.125
    // becomes 2.126 and rounds to 2.13.
    return db::numberText(Money::fromDouble(stored + 0.001).rounded(2).toString(2));
}

std::vector<AdjustableItem> InventoryAdjustment::items(const QString& location)
{
    std::vector<AdjustableItem> out;
    // An empty location returns no items without querying.
    if (location.isEmpty())
        return out;
    // An item with no ItemLocation row at the location is still listed; its OnHand is NULL.
    db::Query q(QStringLiteral("SELECT Item.ID, Item.Name, (SELECT ItemLocation.Quantity FROM ItemLocation WHERE "
                               "ItemLocation.Item = Item.ID AND ItemLocation.Location = ?) AS OnHand, "
                               "Item.Description, Item.Category, Item.Vendor FROM Item "
                               "WHERE (Item.Inactive IS NULL OR Item.Inactive <> 1) AND Item.NonInventory = 0 "
                               "ORDER BY Item.Name"),
                {location});
    q.exec();
    while (q.next()) {
        AdjustableItem i;
        i.id = static_cast<int>(db::integer(q.value(0)));
        i.name = db::text(q.value(1));
        i.onHand = onHandText(db::number(q.value(2)));
        i.description = db::text(q.value(3));
        i.category = db::text(q.value(4));
        i.vendor = db::text(q.value(5));
        out.push_back(i);
    }
    return out;
}

Outcome InventoryAdjustment::save(const QString& location, const QDate& day, const QString& description,
                                  const std::vector<ItemAdjustment>& adjustments)
{
    if (!HasPermission(kAdjustmentPermission))
        return Outcome::refused(kNoSavePermission, kInvalidPermissionTitle, Prompter::Icon::Warning);
    if (description.isEmpty())
        return Outcome::refused(kNoDescription, kRequiredFieldsTitle, Prompter::Icon::None, QStringLiteral("txtAdjDesc"));
    std::vector<stock::Posting> postings;
    for (const ItemAdjustment& a : adjustments) {
        // Zero adjustments are dropped, here and in checkItems.
        if (a.adjustment == 0)
            continue;
        stock::Posting p;
        p.item = a.item;
        p.location = location;
        p.delta.quantity = a.adjustment;
        p.notes = kNoteAdjustment + description;
        p.missing = stock::Posting::Missing::AddRow;
        postings.push_back(p);
    }
    // With nothing to post, save succeeds before the location is checked, so an empty location
    // with all-zero adjustments is accepted.
    if (postings.empty())
        return {};
    // An empty name and a name not among the active locations get different messages; both point
    // at cmbLocation.
    if (!locations().contains(location))
        return location.isEmpty()
                   ? Outcome::refused(kNoLocation, kNoLocationTitle, Prompter::Icon::None, QStringLiteral("cmbLocation"))
                   : Outcome::refused(kUnknownLocation.arg(location), kNoLocationTitle, Prompter::Icon::None,
                                      QStringLiteral("cmbLocation"));
    if (Outcome items = checkItems(adjustments); !items)
        return items;
    // Every posting goes through one transaction, and commit is reached only when stock::post
    // returns.
    db::Transaction t;
    stock::post(postings, day);
    t.commit();
    return {};
}

Outcome InventoryAdjustment::checkItems(const std::vector<ItemAdjustment>& adjustments)
{
    // Only items with a non-zero adjustment are checked; an item listed twice is passed twice.
    QList<int> items;
    for (const ItemAdjustment& a : adjustments)
        if (a.adjustment != 0)
            items << a.item;
    return rollitems::refuseStockedRollItems(items, kAdjustRollItems, QStringLiteral("vsfgItems"));
}

} // namespace rolls
