#include "PurchaseOrderStock.h"

#include "Db.h"
#include "Helpers.h"
#include "PurchaseOrderText.h"
#include "StockFigures.h"

namespace purchasing {

namespace {

struct Contribution {
    int item;
    double onOrder;
    double onHand;
};

Contribution contributionOf(const PoLine& l)
{
    const double q = l.number(Col::Qty);
    const double r = l.number(Col::Received);
    return {static_cast<int>(ValueOrZero(l[Col::ItemId])), q - r, r};
}

} // namespace

void postPurchaseOrderStock(const PurchaseOrderDraft& d, const QDate& today)
{
    const PurchaseOrderHeader& h = d.header;
    const bool edit = d.isEdit();
    const QString note = (edit ? kNoteEdit : kNoteEntry).arg(h.poNumber);

    // What the lines contributed as opened comes out (at the location they were opened with) and what they
    // contribute now goes in; each stock row moves once by the difference, in the lock order of every save.
    // A row that is not there had nothing to take out: it is added when something is put in, and only what
    // really moved is journalled.
    std::vector<stock::Posting> postings;
    const auto change = [&](const Contribution& c, const QString& location, double onHand, double onOrder,
                            stock::Posting::Missing missing) {
        stock::Delta delta;
        delta.quantity = onHand;
        delta.onOrder = onOrder;
        postings.push_back({c.item, location, delta, note, missing});
    };
    if (edit && !h.originalLocation.isEmpty()) {
        for (const PoLine& l : d.loaded) {
            const Contribution c = contributionOf(l);
            if (c.item == 0)
                continue;
            change(c, h.originalLocation, 0, -c.onOrder, stock::Posting::Missing::Skip);
            change(c, h.originalLocation, -c.onHand, 0, stock::Posting::Missing::Skip);
        }
    }
    if (h.status != kVoid) {
        for (const PoLine& l : d.lines) {
            const Contribution c = contributionOf(l);
            if (c.item == 0)
                continue;
            change(c, h.location, c.onHand, 0, stock::Posting::Missing::AddRow);
            change(c, h.location, 0, c.onOrder, stock::Posting::Missing::AddRow);
        }
    }
    stock::post(postings, today);
}

} // namespace purchasing
