/*
 * Builds a container sales order in memory from a purchase order's lines. Each line's item is
 * looked up for its name, part number, description, category and FOB price, and the lines are
 * placed in a fresh order that is then totalled.
 */
#include "OrderFromPurchaseOrder.h"

#include "Db.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderText.h"
#include "Values.h"

namespace orders {

std::vector<OrderLine> linesFromPurchaseOrder(const std::vector<purchasing::PoLine>& poLines)
{
    using PCol = purchasing::Col;
    std::vector<OrderLine> out;
    for (const purchasing::PoLine& p : poLines) {
        bool isId = false;
        const qint64 itemId = p[PCol::ItemId].trimmed().toLongLong(&isId);
        if (!isId)
            continue;
        db::Query q(QStringLiteral("SELECT Name, VendorPartNumber, Description, Category, FOBPrice FROM Item WHERE ID = ?"),
                    {itemId});
        q.exec();
        if (!q.next())
            continue;
        const double fob = db::number(q.value(4));
        OrderLine l;
        // The purchase order's line number is kept as is, so a skipped line leaves a gap in the
        // numbering.
        l[Col::Line] = p[PCol::Line];
        l[Col::Item] = db::text(q.value(0));
        l[Col::PartNo] = db::text(q.value(1));
        l[Col::Description] = db::text(q.value(2));
        l[Col::Qty] = p[PCol::Qty];
        l[Col::Shipped] = QStringLiteral("0");
        l[Col::PriceEach] = numberText(fob);
        // The extension is the FOB price times the PO quantity, so 2.5 and 40 give "100"; promise
        // dates, item status and yards per roll stay empty.
        l[Col::PriceExt] = numberText(fob * p.number(PCol::Qty));
        l[Col::WeightEach] = p[PCol::WeightEach];
        l[Col::WeightExt] = p[PCol::WeightExt];
        l[Col::ItemId] = p[PCol::ItemId];
        l[Col::CostEach] = p[PCol::PriceEach];
        l[Col::CostExt] = p[PCol::PriceExt];
        l[Col::Category] = db::text(q.value(3));
        out.push_back(std::move(l));
    }
    return out;
}

OrderDraft orderFromPurchaseOrder(const purchasing::PurchaseOrderDraft& po, const QDate& today)
{
    OrderDraft d = newOrder(today);
    d.header.salesType = kContainer;
    d.header.addedFromPO = QStringLiteral("Yes");
    d.lines = linesFromPurchaseOrder(po.lines);
    // Totals are worked out only after the lines are in, so the subtotal, weight and cost reflect
    // them.
    updateTotals(d);
    return d;
}

bool holdsOrder(const OrderDraft& d)
{
    return !d.isNew() || d.hasLines() || !d.header.customer.isEmpty();
}

} // namespace orders
