/*
 * Voids or closes the order on the window. Voiding refuses while any line shows shipped yards and
 * asks first. Then, inside one retried transaction, it claims the order row at the version the
 * window opened, checks the stored lines again for shipments, sets the status and posts the
 * reservation difference. Closing changes only the draft: each line is cut down to what has
 * shipped, and the next save stores it.
 */
#include "OrderVoid.h"

#include "Db.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderText.h"
#include "Prompter.h"
#include "RowVersion.h"
#include "StockReservation.h"
#include "Values.h"

namespace orders {

VoidResult voidOrder(const OrderDraft& d, const QDate& today)
{
    // A new order has no stored row, so there is nothing to void and nothing is written.
    if (d.isNew())
        return VoidResult::CloseWindow;
    // This first test uses the window's lines. The same test runs again at the stored rows inside
    // the transaction, because another workstation may have shipped since the order was opened.
    for (const OrderLine& l : d.lines)
        if (l.number(Col::Shipped) != 0) {
            prompter().tell(kCannotVoid, kCannotVoidTitle);
            return VoidResult::Kept;
        }
    if (!prompter().ask(kVoidQuestion, kVoidTitle))
        return VoidResult::Kept;
    const qint64 id = d.header.id.toLongLong();
    QString refusal;
    // db::retrying may run the body more than once, so the refusal is cleared at the start of each
    // run. A stale refusal would otherwise block a later run that succeeds.
    db::retrying([&] {
        refusal.clear();
        db::Transaction t;
        // The order row first, as every save of an order does, and only the order the window opened: one
        // shipped, changed or voided meanwhile is not voided from a window that cannot know it.
        switch (db::claimRow(db::Document::Order, id, d.rowVersion)) {
        case db::Claim::Claimed: break;
        case db::Claim::Gone: refusal = kOrderGone.arg(id); return;
        case db::Claim::Changed: refusal = kOrderChanged.arg(id); return;
        }
        if (db::number(db::scalar(QStringLiteral("SELECT COUNT(*) FROM OrderItems WHERE OrderID = ? AND Shipped <> 0"), {id}))
            > 0) {
            refusal = kVoidShipped.arg(id);
            return;
        }
        // The reservation is read before and after the status change. Since a void order reserves
        // nothing, the difference posted releases everything the order held.
        const Reserved before = stock::orderReservation(id);
        db::execute(QStringLiteral("UPDATE Orders SET Status = ? WHERE ID = ?"), {kVoid, id});
        stock::post(stock::reservationMoves(before, stock::orderReservation(id), kNoteEdit.arg(id)), today);
        t.commit();
    });
    // Every refusal path returns from the body before t.commit(). The message is shown only after
    // the transaction has ended.
    if (!refusal.isEmpty()) {
        prompter().tell(refusal, kSaveFailedTitle, Prompter::Icon::Warning);
        return VoidResult::Kept;
    }
    return VoidResult::CloseWindow;
}

// Example: a line with quantity 10, 4 shipped and 2.50 each becomes quantity 4 with a price
// extension of 10; weight and cost follow the same way. Nothing is written here.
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
