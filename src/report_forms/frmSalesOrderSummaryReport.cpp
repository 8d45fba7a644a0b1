/*
 * Builds the sales order summary dialog from a period, an order type pick list, a customer type
 * list and two checks. The first check chooses the detail report; the second limits either report
 * to open orders.
 */
#include "frmSalesOrderSummaryReport.h"

#include "DialogLists.h"
#include "ReportQuery.h"
#include "SalesReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace dialoglists;
namespace sentinel = report::sentinel;

frmSalesOrderSummaryReport::frmSalesOrderSummaryReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales Order Summary Report"), QStringLiteral("Sales By Customer"), parent)
{
    addPeriod(dtStart, dtEnd);
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), {}, kOrderTypes, false);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    chkShowDetail = addCheck("chkShowDetail", QStringLiteral("Show Line Item Detail"));
    chkOpenOrders = addCheck("chkOpenOrders", QStringLiteral("Open Sales Orders Only"));
    addButtons();
}

bool frmSalesOrderSummaryReport::runReport()
{
    const auto show = chkShowDetail->isChecked() ? ShowSalesOrderSummaryReportDetail : ShowSalesOrderSummaryReport;
    // The open-orders flag goes first, ahead of the dates, in both report functions.
    return show(chkOpenOrders->isChecked(), dateText(dtStart), dateText(dtEnd), checkedEntries(lstType),
                cmbOrderType->currentText());
}
