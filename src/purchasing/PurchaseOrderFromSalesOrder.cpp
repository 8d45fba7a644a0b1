/*
 * Builds purchase order lines from a sales order's lines, with each item's name, part number,
 * factory cost and weight joined in from Item. Nothing is written to the database.
 * holdsPurchaseOrder tells the caller whether the entry window would lose something if it were
 * replaced by such an order.
 */
#include "PurchaseOrderFromSalesOrder.h"

#include "Db.h"
#include "Values.h"

namespace purchasing {

std::vector<PoLine> linesFromSalesOrder(qint64 orderId)
{
    std::vector<PoLine> out;
    db::Query q(QStringLiteral("SELECT OrderItems.ItemNumber, Item.Name, Item.VendorPartNumber, OrderItems.Quantity, "
                               "Item.FactoryCost, Item.Weight, Item.ID FROM OrderItems "
                               "LEFT JOIN Item ON OrderItems.Item = Item.ID "
                               "WHERE OrderItems.OrderID = ? ORDER BY OrderItems.ItemNumber"),
                {orderId});
    q.exec();
    while (q.next()) {
        // The LEFT JOIN yields a null Item.ID when the item row is gone, and such a line is
        // skipped. Its sales order line number is then missing from the purchase order's
        // numbering.
        if (db::isNull(q.value(6)))
            continue;
        const double qty = db::number(q.value(3));
        const double cost = db::number(q.value(4));
        const double weight = db::number(q.value(5));
        PoLine l;
        l[Col::Line] = db::numberText(q.value(0));
        l[Col::Item] = db::text(q.value(1));
        l[Col::PartNo] = db::text(q.value(2));
        l[Col::Qty] = numberText(qty);
        l[Col::Received] = QStringLiteral("0");
        l[Col::PriceEach] = numberText(cost);
        // Both extensions are computed here: quantity 10 at cost 2.5 gives a price extension of
        // 25.
        l[Col::PriceExt] = numberText(qty * cost);
        l[Col::WeightEach] = numberText(weight);
        l[Col::WeightExt] = numberText(qty * weight);
        l[Col::ItemId] = db::numberText(q.value(6));
        out.push_back(std::move(l));
    }
    return out;
}

bool holdsPurchaseOrder(const PurchaseOrderDraft& d)
{
    // Any one of a stored number, a line or a chosen vendor is enough to count.
    return !d.header.poNumber.isEmpty() || !d.lines.empty() || !d.header.vendor.isEmpty();
}

} // namespace purchasing
