/*
 * Turns a confirmed "Close PO" or "Void PO" into changes of the draft's status, lines and totals.
 * Nothing is written here: the caller saves when told to.
 */
#include "PurchaseOrderStatus.h"

#include "Prompter.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderText.h"

namespace purchasing {

bool closePurchaseOrder(PurchaseOrderDraft& d)
{
    if (!prompter().ask(kCloseQuestion, kCloseTitle))
        return false;
    d.header.status = kClosed;
    for (PoLine& l : d.lines) {
        // Closing settles each line at what arrived. A line ordered 100 and received 60 becomes
        // ordered 60, so no open yards stay on order.
        l[Col::Qty] = l[Col::Received];
        recomputeExtensions(l);
    }
    updateTotals(d);
    return true;
}

VoidStep voidPurchaseOrder(PurchaseOrderDraft& d)
{
    if (d.header.poNumber.isEmpty())
        return VoidStep::CloseWindow;
    if (!prompter().ask(kVoidQuestion, kVoidTitle)) {
        prompter().tell(kNotVoided, kNotVoidedTitle);
        return VoidStep::Nothing;
    }
    d.header.status = kVoid;
    std::vector<PoLine> restored;
    for (const PoLine& l : d.lines) {
        // A line added in the window has no origin among the opened lines and is dropped. A stored
        // line removed in the window is absent from d.lines and stays removed.
        if (l.origin < 0 || l.origin >= static_cast<int>(d.loaded.size()))
            continue;
        PoLine back = d.loaded[static_cast<size_t>(l.origin)];
        back.origin = l.origin;
        back[Col::Line] = QString::number(restored.size() + 1);
        back[Col::Printed].clear();
        restored.push_back(back);
    }
    d.lines = std::move(restored);
    updateTotals(d);
    return VoidStep::Save;
}

} // namespace purchasing
