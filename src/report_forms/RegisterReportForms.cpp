#include "RegisterReportForms.h"

#include "DateRangeReportDialog.h"
#include "Forms.h"
#include "OrderReports.h"
#include "frmAvailableInventoryReport.h"
#include "frmInventoryAndOrderStatusReport.h"
#include "frmItemContinuityReport.h"
#include "frmItemOrderShipDetailReport.h"
#include "frmItemSalesSummaryReport.h"
#include "frmPromiseDateReport.h"
#include "frmReorderReport.h"
#include "frmShipmentDetailReport.h"
#include "frmShipmentReport.h"
#include "frmPrevYearSalesComparison.h"
#include "frmSalesByCategory.h"
#include "frmSalesByCategoryAndCustomer.h"
#include "frmSalesByCustomer.h"
#include "frmSalesByCustomerLocation.h"
#include "frmSalesByCustomerState.h"
#include "frmSalesByItem.h"
#include "frmSalesByItemByMonth.h"
#include "frmSalesByItemOnly.h"
#include "frmSalesByRep.h"
#include "frmSalesByState.h"
#include "frmSalesOrderSummaryReport.h"
#include "frmSalesRepSummaryReport.h"
#include "frmSalesReturnRpt.h"

void RegisterReportForms()
{
    forms::registerForm(QStringLiteral("frmPrevYearSalesComparison"), [] { return new frmPrevYearSalesComparison; });
    forms::registerForm(QStringLiteral("frmSalesByCategory"), [] { return new frmSalesByCategory; });
    forms::registerForm(QStringLiteral("frmSalesByCategoryAndCustomer"), [] { return new frmSalesByCategoryAndCustomer; });
    forms::registerForm(QStringLiteral("frmSalesByCustomer"), [] { return new frmSalesByCustomer; });
    forms::registerForm(QStringLiteral("frmSalesByCustomerLocation"), [] { return new frmSalesByCustomerLocation; });
    forms::registerForm(QStringLiteral("frmSalesByCustomerState"), [] { return new frmSalesByCustomerState; });
    forms::registerForm(QStringLiteral("frmSalesByItem"), [] { return new frmSalesByItem; });
    forms::registerForm(QStringLiteral("frmSalesByItemByMonth"), [] { return new frmSalesByItemByMonth; });
    forms::registerForm(QStringLiteral("frmSalesByItemOnly"), [] { return new frmSalesByItemOnly; });
    forms::registerForm(QStringLiteral("frmSalesByRep"), [] { return new frmSalesByRep; });
    forms::registerForm(QStringLiteral("frmSalesByState"), [] { return new frmSalesByState; });
    forms::registerForm(QStringLiteral("frmSalesOrderSummaryReport"), [] { return new frmSalesOrderSummaryReport; });
    forms::registerForm(QStringLiteral("frmSalesRepSummaryReport"), [] { return new frmSalesRepSummaryReport; });
    forms::registerForm(QStringLiteral("frmSalesReturnRpt"), [] { return new frmSalesReturnRpt; });

    // Inventory, order and shipping, continuity and item sales.
    forms::registerForm(QStringLiteral("frmInventoryAndOrderStatusReport"), [] { return new frmInventoryAndOrderStatusReport; });
    forms::registerForm(QStringLiteral("frmAvailableInventoryReport"), [] { return new frmAvailableInventoryReport(false); });
    forms::registerForm(QStringLiteral("frmAvailableInventoryAsOfReport"), [] { return new frmAvailableInventoryReport(true); });
    forms::registerForm(QStringLiteral("frmReorderReport"), [] { return new frmReorderReport; });
    forms::registerForm(QStringLiteral("frmItemContinuityReport"), [] { return new frmItemContinuityReport; });
    forms::registerForm(QStringLiteral("frmItemSalesSummaryReport"), [] { return new frmItemSalesSummaryReport; });
    forms::registerForm(QStringLiteral("frmOrdersEnteredByUserReport"), [] {
        return new DateRangeReportDialog(QStringLiteral("Orders Entered By User Report"), QStringLiteral("Order Entry"),
                                         ShowOrdersEnteredByUserReport);
    });
    forms::registerForm(QStringLiteral("frmShipmentReport"), [] { return new frmShipmentReport; });
    forms::registerForm(QStringLiteral("frmPromiseDateReport"), [] { return new frmPromiseDateReport; });
    forms::registerForm(QStringLiteral("frmItemOrderShipDetailReport"), [] { return new frmItemOrderShipDetailReport; });
    forms::registerForm(QStringLiteral("frmShipmentDetailReport"), [] { return new frmShipmentDetailReport; });
}
