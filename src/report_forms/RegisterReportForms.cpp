#include "RegisterReportForms.h"

#include "Forms.h"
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
}
