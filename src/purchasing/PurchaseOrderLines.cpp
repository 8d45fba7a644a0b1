/*
 * Edits the purchase order's lines in memory: the entry fields (`d.entry`) become a line, a
 * changed line, or one line per kit item, and the grid (`d.lines`) and header totals follow. A
 * change goes through `selectLine`, which loads a grid line and its number into the entry.
 * `insertLine` then writes that line back, or appends a new one when no line is loaded. Every add,
 * change or removal ends by clearing the entry and calling `updateTotals`, so the header figures
 * always match the grid. The database is only read here, for kit members and for the receipts that
 * block a removal.
 */
#include "PurchaseOrderLines.h"

#include "Db.h"
#include "Helpers.h"
#include "Prompter.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderText.h"
#include "Values.h"

#include <cmath>

namespace purchasing {

namespace {

// Builds a grid line from the entry under the given line number and received yards. The same
// builder serves new lines (received "0") and changed lines, which keep the received yards loaded
// with them.
PoLine lineFromEntry(const LineEntry& e, const QString& number, const QString& received)
{
    PoLine l;
    l[Col::Line] = number;
    doclines::putEntry(l, e);
    l[Col::Received] = received;
    l[Col::DueDate] = e.dueDate;
    l[Col::Notes] = e.note;
    l[Col::Eta] = ShortDate(e.eta);
    // The extensions always agree with the figures the line is stored with.
    recomputeExtensions(l);
    return l;
}

void appendLine(PurchaseOrderDraft& d)
{
    // Numbers run on from the last line's number, not from the count. For example, lines numbered
    // 1 to 3 give "4"; an empty grid gives "1".
    const QString number = d.lines.empty() ? QStringLiteral("1")
                                           : QString::number(static_cast<qint64>(d.lines.back().number(Col::Line)) + 1);
    // A new line has nothing received yet.
    d.lines.push_back(lineFromEntry(d.entry, number, QStringLiteral("0")));
    clearLineEntry(d);
    updateTotals(d);
}

// One line per active kit item of the order's vendor, in item-name order, each ordered the kit quantity
// rounded to a whole number (a half to the even one). The first line takes the due date, note and ETA typed.
void expandKit(PurchaseOrderDraft& d)
{
    const double kitQty = std::nearbyint(ValueOrZero(d.entry.qty));
    struct Member {
        QString id, name, cost, weight, partNo;
    };
    std::vector<Member> members;
    // Only active items of the order's vendor are taken. A kit with no such item adds no line, but
    // its name is still cleared below.
    db::Query q(QStringLiteral("SELECT Item.ID, Item.Name, Item.FactoryCost, Item.Weight, Item.VendorPartNumber "
                               "FROM (KitItems LEFT JOIN Item ON KitItems.ItemID = Item.ID) "
                               "WHERE KitItems.KitName = ? AND Item.Inactive = 0 AND Item.Vendor = ? ORDER BY Item.Name"),
                {d.entry.kit, d.header.vendor});
    q.exec();
    while (q.next())
        members.push_back({db::numberText(q.value(0)), db::text(q.value(1)), db::numberText(q.value(2)),
                           db::numberText(q.value(3)), db::text(q.value(4))});
    // The kit lines are always added as new lines, also while a grid line was loaded for change.
    d.entry.editingLine.clear();
    for (const Member& m : members) {
        LineEntry& e = d.entry;
        e.item = m.name;
        e.itemId = m.id;
        e.priceEach = m.cost.isEmpty() ? QStringLiteral("0") : m.cost; // an item without a cost is priced 0
        e.weightEach = m.weight;
        e.partNo = m.partNo;
        e.qty = numberText(kitQty);
        quantityChanged(e);
        appendLine(d);
    }
    d.entry.kit.clear();
}

} // namespace

void recomputeExtensions(PoLine& line)
{
    const double qty = line.number(Col::Qty);
    line[Col::PriceExt] = numberText(qty * line.number(Col::PriceEach));
    line[Col::WeightExt] = numberText(qty * line.number(Col::WeightEach));
}

bool reopenPurchaseOrder(PurchaseOrderDraft& d)
{
    // On No the status is left as it was and false is returned.
    if (!prompter().ask(kOpenQuestion, kOpenTitle))
        return false;
    d.header.status = kOpen;
    return true;
}

bool insertLine(PurchaseOrderDraft& d)
{
    // A Closed order is offered reopening first. If the answer is No, the status is still Closed
    // and the check below refuses the insert. An empty status counts as open.
    if (d.header.status == kClosed)
        reopenPurchaseOrder(d);
    if (!d.header.status.isEmpty() && d.header.status != kOpen)
        return false;
    LineEntry& e = d.entry;
    // A complete entry is taken as a plain line only when it changes a loaded line or names a
    // stored item. Otherwise the kit path below is tried.
    if (doclines::isComplete(e) && (!e.editingLine.isEmpty() || !e.itemId.isEmpty())) {
        if (e.editingLine.isEmpty()) {
            appendLine(d);
            return true;
        }
        // The loaded line number is 1-based; a number outside the grid refuses the change.
        const int n = static_cast<int>(LeadingNumber(e.editingLine));
        if (n < 1 || n > static_cast<int>(d.lines.size()))
            return false;
        PoLine& line = d.lines[static_cast<size_t>(n - 1)];
        if (e.item != line[Col::Item]) {
            prompter().tell(kCannotChangeItem, kCannotChangeItemTitle);
            return false;
        }
        // The quantity may not drop below what is already received. For example, with 40 received,
        // a new qty of 30 is refused.
        if (ValueOrZero(e.qty) < line.number(Col::Received)) {
            prompter().tell(kQtyBelowReceived, kCannotChangeItemTitle);
            return false;
        }
        // Changing a line makes the order Open again, as more may now be due.
        d.header.status = kOpen;
        PoLine changed = lineFromEntry(e, e.editingLine, e.received);
        // The change keeps the printed yards and the origin slot of the line it replaces, since
        // neither comes from the entry.
        changed[Col::Printed] = line[Col::Printed];
        changed.origin = line.origin;
        line = changed;
        clearLineEntry(d);
        updateTotals(d);
        return true;
    }
    double qty = 0;
    // A kit is expanded only for a numeric, non-zero quantity.
    if (!e.kit.isEmpty() && IsNumber(e.qty, &qty) && qty != 0) {
        expandKit(d);
        return true;
    }
    prompter().tell(kNotEnoughInfo, kNotEnoughInfoTitle);
    return false;
}

bool removeLine(PurchaseOrderDraft& d, int index)
{
    // Removal needs a line loaded for change; `index` must also lie inside the grid.
    if (d.entry.editingLine.isEmpty() || index < 0 || index >= static_cast<int>(d.lines.size()))
        return false;
    const QString number = d.lines[static_cast<size_t>(index)][Col::Line];
    if (!d.header.poNumber.isEmpty()) {
        const qint64 po = d.header.poNumber.toLongLong();
        // Only a stored order is checked. Any labelled roll blocks the removal. Otherwise,
        // receipts on this line or a later one block it, because the later lines would be
        // renumbered.
        const bool rolls = db::exists(QStringLiteral("SELECT ID FROM RollSN WHERE POID = ?"), {po});
        const bool receipts = !rolls
            && db::exists(QStringLiteral("SELECT PO FROM PurchaseOrderReceiptHistory WHERE PO = ? AND ItemNumber >= ?"),
                          {po, static_cast<qint64>(LeadingNumber(number))});
        if (rolls || receipts) {
            prompter().tell(kCannotDelete, kCannotDeleteTitle);
            return false;
        }
    }
    if (!prompter().ask(kDeleteLine.arg(d.entry.editingLine), kDeleteLineTitle))
        return false;
    d.lines.erase(d.lines.begin() + index);
    for (size_t i = static_cast<size_t>(index); i < d.lines.size(); ++i)
        d.lines[i][Col::Line] = QString::number(i + 1);
    clearLineEntry(d);
    updateTotals(d);
    return true;
}

void updateItemEtas(PurchaseOrderDraft& d)
{
    if (!prompter().ask(kUpdateEta, kUpdateEtaTitle))
        return;
    if (!ParseShortDate(d.header.eta).isValid()) {
        prompter().tell(kInvalidDate, kInvalidDate);
        return;
    }
    for (PoLine& l : d.lines)
        l[Col::Eta] = d.header.eta;
}

void updateTotals(PurchaseOrderDraft& d)
{
    // The sums use the cells as stored on the lines, so every line's extensions must be current.
    const double subtotal = doclines::columnTotal(d.lines, Col::PriceExt);
    PurchaseOrderHeader& h = d.header;
    h.totalWeight = numberText(doclines::columnTotal(d.lines, Col::WeightExt));
    h.totalYards = numberText(doclines::columnTotal(d.lines, Col::Qty));
    h.subTotal = numberText(subtotal);
    // For example, freight 25, misc 5 and subtotal 500 give a total of 530.
    h.total = numberText(LeadingNumber(h.freight) + LeadingNumber(h.misc) + subtotal);
}

void selectLine(PurchaseOrderDraft& d, int index)
{
    if (index < 0 || index >= static_cast<int>(d.lines.size()))
        return;
    const PoLine& l = d.lines[static_cast<size_t>(index)];
    LineEntry& e = d.entry;
    doclines::takeLine(e, l);
    e.received = l[Col::Received];
    e.dueDate = l[Col::DueDate];
    e.note = l[Col::Notes];
    // An ETA cell that does not parse leaves the entry's ETA as it was.
    const QDate eta = ParseShortDate(l[Col::Eta]);
    if (eta.isValid())
        e.eta = eta;
}

} // namespace purchasing
