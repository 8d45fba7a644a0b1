/*
 * Maps each of six form names to a factory that builds a new widget of that form. The form
 * registry can then create the order browser, the requisition browser and the order document
 * dialogs by name.
 */
#include "RegisterOrderBrowse.h"

#include "Forms.h"
#include "frmOrderDialogs.h"
#include "frmOrderNavigator.h"
#include "frmOrderReqNavigator.h"

void RegisterOrderBrowse()
{
    forms::registerForm(QStringLiteral("frmOrderNavigator"), [] { return new frmOrderNavigator; });
    forms::registerForm(QStringLiteral("frmOrderReqNavigator"), [] { return new frmOrderReqNavigator; });
    forms::registerForm(QStringLiteral("frmOrderPrint"), [] { return new frmOrderPrint; });
    forms::registerForm(QStringLiteral("frmSalesOrderRpt"), [] { return new frmSalesOrderRpt; });
    forms::registerForm(QStringLiteral("frmSalesOrderBORpt"), [] { return new frmSalesOrderBORpt; });
    forms::registerForm(QStringLiteral("frmPickTicketRpt"), [] { return new frmPickTicketRpt; });
}
