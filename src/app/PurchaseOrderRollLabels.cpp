/*
 * Adapts a purchase order entry window to the roll-creation interface rolls::PurchaseOrderLink and
 * opens roll creation through it. OpenRollLabelsForPurchaseOrder reuses the window's one
 * EntryLink, found by object name among its direct children, or creates one as the window's child.
 * ConnectRollLabelsToPurchaseOrders installs that function as the window's opener. The link reads
 * received cells from the window's draft lines and writes cells back by line number.
 */
#include "PurchaseOrderRollLabels.h"

#include "PurchaseOrderDraft.h"
#include "RollsFromPurchaseOrder.h"
#include "frmPrintRollLabelFromPO.h"
#include "frmPurchaseOrderEntry.h"

#include <QPointer>

namespace {

using purchasing::Col;

// Purchase order entry as roll creation sees it. Owned by the purchase order window, so that roll creation
// stops using it when that window closes.
class EntryLink : public rolls::PurchaseOrderLink {
    Q_OBJECT
public:
    explicit EntryLink(frmPurchaseOrderEntry* form) : rolls::PurchaseOrderLink(form), form_(form)
    {
        setObjectName(kName);
    }

    static inline const QString kName = QStringLiteral("rollLabelLink");

    std::optional<QString> receivedCell(const QString& line) const override
    {
        // The QPointer turns null once the window is destroyed, so each call then returns nothing
        // or does nothing.
        if (!form_)
            return std::nullopt;
        // The first row whose "#" cell is the line number, as its text.
        for (const purchasing::PoLine& l : form_->draft().lines)
            if (l[Col::Line] == line)
                return l[Col::Received];
        return std::nullopt;
    }
    void setReceivedCell(const QString& line, const QString& text) override { setCell(line, Col::Received, text); }
    void setQtyCell(const QString& line, const QString& text) override { setCell(line, Col::Qty, text); }
    void refreshGrid() override
    {
        if (form_)
            form_->RefreshGrid();
    }

private:
    void setCell(const QString& line, Col column, const QString& text)
    {
        bool ok = false;
        // Line text that is not an integer, such as "A", leaves ok false and no cell is written.
        const int number = line.toInt(&ok);
        if (form_ && ok)
            form_->setLineCell(number, column, text);
    }

    QPointer<frmPurchaseOrderEntry> form_;
};

} // namespace

frmPrintRollLabelFromPO* OpenRollLabelsForPurchaseOrder(frmPurchaseOrderEntry* form, const QString& po,
                                                         const QString& line)
{
    // Searching by kName keeps one link per window across repeated opens; with no window the link
    // stays null.
    EntryLink* link = form ? form->findChild<EntryLink*>(EntryLink::kName, Qt::FindDirectChildrenOnly) : nullptr;
    if (form && !link)
        link = new EntryLink(form);
    frmPrintRollLabelFromPO* rolls = PrintRollLabelsFromPO(po, link);
    // Roll creation is null when the purchase order has no number; for any line other than "1"
    // that line is loaded explicitly.
    if (rolls && line != QStringLiteral("1"))
        rolls->LoadItem(po, line);
    return rolls;
}

void ConnectRollLabelsToPurchaseOrders()
{
    frmPurchaseOrderEntry::setRollLabelOpener([](frmPurchaseOrderEntry* form, const QString& po, const QString& line) {
        // The returned window is dropped; the opener only needs it shown.
        OpenRollLabelsForPurchaseOrder(form, po, line);
    });
}

#include "PurchaseOrderRollLabels.moc"
