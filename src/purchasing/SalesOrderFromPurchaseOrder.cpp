/*
 * Keeps one sales order maker in a function-local static. An empty maker means none is registered
 * and nothing is made.
 */
#include "SalesOrderFromPurchaseOrder.h"

namespace purchasing {

namespace {
SalesOrderMaker& maker()
{
    static SalesOrderMaker m;
    return m;
}
} // namespace

void setSalesOrderMaker(SalesOrderMaker m)
{
    maker() = std::move(m);
}

bool canMakeSalesOrder()
{
    return static_cast<bool>(maker());
}

void CreateSalesOrderFromPO(const PurchaseOrderDraft& saved)
{
    if (maker())
        maker()(saved);
}

} // namespace purchasing
