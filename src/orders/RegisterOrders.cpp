#include "RegisterOrders.h"

#include "Forms.h"
#include "SalesOrderFromPurchaseOrder.h"
#include "frmOrderEntry.h"

#include <QMdiSubWindow>

void RegisterOrders()
{
    forms::registerForm(QStringLiteral("frmOrderEntry"), [] { return new frmOrderEntry; });
    // "Create Sales Order" on a saved purchase order: the order window shows the new container order, near
    // the top left corner of the work area.
    purchasing::setSalesOrderMaker([](const purchasing::PurchaseOrderDraft& po) {
        auto* form = forms::open<frmOrderEntry>();
        if (!form)
            return;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            frame->move(20, 20);
        form->MakeFromPurchaseOrder(po);
    });
}
