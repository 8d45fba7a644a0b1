#include "Receiving.h"

#include "Db.h"
#include "Helpers.h"
#include "Prompter.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderText.h"
#include "RollItems.h"
#include "Values.h"

#include <cmath>

namespace purchasing {

namespace {

struct Roll {
    qint64 id;
    double itemId;
    double line;
    double yards;
    qint64 version;
    bool shipped;
    bool deleted;
    QString location;
};

// The receiver's rolls received (or not yet received) on the order, with their versions as read now; deleted
// rolls only when asked.
std::vector<Roll> rolls(const QString& po, const QString& receiver, bool received, bool withDeleted = false)
{
    std::vector<Roll> out;
    db::Query q(QStringLiteral("SELECT ID, ItemID, PORow, Yards, RowVersion, Shipped, Deleted, Location FROM RollSN "
                               "WHERE POID = ? AND ReceiverNumber = ? AND Received = ? AND (? = 1 OR Deleted = 0) "
                               "ORDER BY ItemID, ID"),
                {po.toLongLong(), receiver, received ? 1 : 0, withDeleted ? 1 : 0});
    q.exec();
    while (q.next())
        out.push_back({db::integer(q.value(0)), db::number(q.value(1)), db::number(q.value(2)), db::number(q.value(3)),
                       db::integer(q.value(4)), db::flag(q.value(5)), db::flag(q.value(6)), db::text(q.value(7))});
    return out;
}

// Where the stored order receives: its location as opened (a location chosen since moves the rolls with the
// order at the save).
const QString& orderLocation(const PurchaseOrderDraft& d)
{
    return d.header.originalLocation.isEmpty() ? d.header.location : d.header.originalLocation;
}

// The line numbered as the roll's line, whatever its item.
PoLine* lineNumbered(PurchaseOrderDraft& d, const Roll& r)
{
    for (PoLine& l : d.lines)
        if (ValueOrZero(l[Col::Line]) == r.line)
            return &l;
    return nullptr;
}

int lineNumberOf(const PoLine& l)
{
    return static_cast<int>(ValueOrZero(l[Col::Line]));
}

} // namespace

void receiveAll(PurchaseOrderDraft& d)
{
    for (PoLine& l : d.lines)
        l[Col::Received] = l[Col::Qty];
}

bool receiveRolls(PurchaseOrderDraft& d)
{
    if (d.header.poNumber.isEmpty() || d.rolls.receiverNumber.isEmpty()) {
        prompter().tell(kNoReceiver, kNoReceiverTitle);
        return false;
    }
    // A roll comes in on its line only where the order receives, under the line's item: one moved to another
    // location or item since it was labelled would be on hand where its line's receipt is not, and one shipped
    // already (taken back after it was shipped, before that was refused) is on hand nowhere.
    const QString& location = orderLocation(d);
    QStringList leftOut;
    for (const Roll& r : rolls(d.header.poNumber, d.rolls.receiverNumber, false)) {
        PoLine* l = lineNumbered(d, r);
        if (!l)
            continue;
        if (r.shipped || r.location != location || ValueOrZero((*l)[Col::ItemId]) != r.itemId) {
            leftOut << QString::number(r.id);
            continue;
        }
        PoLine& line = *l;
        line[Col::Received] = numberText(ValueOrZero(line[Col::Received]) + r.yards);
        d.rolls.counted << CountedRoll{r.id, r.version};
        d.rolls.rollYards[lineNumberOf(line)] += r.yards;
        if (ValueOrZero(line[Col::Qty]) < ValueOrZero(line[Col::Received])) {
            line[Col::Qty] = line[Col::Received];
            recomputeExtensions(line);
            prompter().tell(kRollsExceed.arg(line[Col::Item]), kRollsExceedTitle);
        }
    }
    d.rolls.receiveDone = true;
    updateTotals(d);
    if (!leftOut.isEmpty())
        prompter().tell(kRollsNotCounted.arg(leftOut.join(QStringLiteral(", ")), d.rolls.receiverNumber, location),
                        kRollsLeftOutTitle, Prompter::Icon::Warning);
    return true;
}

bool unreceiveRolls(PurchaseOrderDraft& d)
{
    if (d.header.poNumber.isEmpty() || d.rolls.receiverNumber2.isEmpty()) {
        prompter().tell(kNoReceiver, kNoReceiverTitle);
        return false;
    }
    // Only a roll still on hand where the order received it, under its line's item, is taken back: the yards of
    // one shipped, deleted or moved since left on hand with it, and taking them off the line again would take
    // them off twice.
    const QString& location = orderLocation(d);
    QStringList leftOut;
    for (const Roll& r : rolls(d.header.poNumber, d.rolls.receiverNumber2, true, true)) {
        PoLine* l = lineNumbered(d, r);
        if (!l)
            continue;
        if (r.shipped || r.deleted || r.location != location || ValueOrZero((*l)[Col::ItemId]) != r.itemId) {
            leftOut << QString::number(r.id);
            continue;
        }
        (*l)[Col::Received] = numberText(ValueOrZero((*l)[Col::Received]) - r.yards);
        d.rolls.uncounted << CountedRoll{r.id, r.version};
        d.rolls.rollYards[lineNumberOf(*l)] -= r.yards;
    }
    d.rolls.unreceiveDone = true;
    if (!leftOut.isEmpty())
        prompter().tell(kRollsLeftOut.arg(leftOut.join(QStringLiteral(", ")), d.rolls.receiverNumber2, location),
                        kRollsLeftOutTitle, Prompter::Icon::Warning);
    return true;
}

void checkExcessReceipt(PurchaseOrderDraft& d, int index)
{
    if (index < 0 || index >= static_cast<int>(d.lines.size()))
        return;
    PoLine& l = d.lines[static_cast<size_t>(index)];
    // A received quantity that is not a plain number is kept as the number it starts with.
    if (!IsNumber(l[Col::Received]))
        l[Col::Received] = numberText(l.number(Col::Received));
    if (l.number(Col::Qty) < l.number(Col::Received)) {
        if (prompter().ask(kExcessReceipt, kExcessReceiptTitle))
            l[Col::Qty] = l[Col::Received];
        else
            l[Col::Received] = l[Col::Qty];
    }
    recomputeExtensions(l);
    updateTotals(d);
}

double receivedChange(const PurchaseOrderDraft& d, const PoLine& l)
{
    double before = 0;
    if (l.origin >= 0 && l.origin < static_cast<int>(d.loaded.size()))
        before = d.loaded[static_cast<size_t>(l.origin)].number(Col::Received);
    return l.number(Col::Received) - before;
}

Outcome checkRollReceipts(const PurchaseOrderDraft& d)
{
    bool received = false;
    QList<int> items;
    for (const PoLine& l : d.lines) {
        const double change = receivedChange(d, l);
        if (change != 0)
            received = true;
        const auto rolled = d.rolls.rollYards.find(lineNumberOf(l));
        const double byRolls = rolled != d.rolls.rollYards.end() ? rolled->second : 0.0;
        // Yards are kept to four places: what is left beyond them is the arithmetic's.
        if (std::abs(change - byRolls) > 0.00005)
            items << l.itemId();
    }
    // No receipt: nothing moves on hand, and no roll is flagged.
    if (!received)
        return {};
    return rollitems::refuseStockedRollItems(items, kTypedRollReceipt, QStringLiteral("vsfgItems"));
}

} // namespace purchasing
