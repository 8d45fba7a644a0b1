#include "OrderVoid.h"

#include "Db.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderText.h"
#include "Prompter.h"
#include "StockReservation.h"
#include "Values.h"

namespace orders {

VoidResult voidOrder(const OrderDraft& d, const QDate& today)
{
    if (d.isNew())
        return VoidResult::CloseWindow;
    for (const OrderLine& l : d.lines)
        if (l.number(Col::Shipped) != 0) {
            prompter().tell(kCannotVoid, kCannotVoidTitle);
            return VoidResult::Kept;
        }
    if (!prompter().ask(kVoidQuestion, kVoidTitle))
        return VoidResult::Kept;
    const qint64 id = d.header.id.toLongLong();
    db::Transaction t;
    // The order row first, as every save of an order does; an order already void holds nothing to release.
    const int changed = db::execute(
        QStringLiteral("UPDATE Orders SET Status = 'Void' WHERE ID = ? AND (Status IS NULL OR Status <> 'Void')"), {id});
    if (changed > 0) {
        const QString location = db::text(db::scalar(QStringLiteral("SELECT Location FROM Orders WHERE ID = ?"), {id}));
        stock::post(releasePostings(location, storedLines(id), kNoteEdit.arg(id)), today);
    }
    t.commit();
    return VoidResult::CloseWindow;
}

bool closeOrder(OrderDraft& d)
{
    if (!prompter().ask(kCloseQuestion, kCloseTitle))
        return false;
    for (OrderLine& l : d.lines) {
        l[Col::Qty] = l[Col::Shipped];
        const double qty = l.number(Col::Qty);
        l[Col::PriceExt] = numberText(l.number(Col::PriceEach) * qty);
        l[Col::WeightExt] = numberText(l.number(Col::WeightEach) * qty);
        l[Col::CostExt] = numberText(l.number(Col::CostEach) * qty);
    }
    updateTotals(d);
    return true;
}

} // namespace orders
