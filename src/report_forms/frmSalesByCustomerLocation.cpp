/*
 * Builds the sales by customer location dialog from a customer pick list, a customer type list, a
 * search box, an order type list, a period and one check. On a run it passes their values to
 * ShowSalesByCustomerLocation.
 */
#include "frmSalesByCustomerLocation.h"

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

frmSalesByCustomerLocation::frmSalesByCustomerLocation(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By Customer Location Report"), QStringLiteral("Sales By Customer"), parent)
{
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    txtSearch = addSearch();
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), {}, kOrderTypes, false);
    addPeriod(dtStart, dtEnd);
    // The box labelled "Summary Only" is stored as chkDetail; its checked state goes as the last
    // argument of ShowSalesByCustomerLocation.
    chkDetail = addCheck("chkDetail", QStringLiteral("Summary Only"));
    addButtons();
}

bool frmSalesByCustomerLocation::runReport()
{
    return ShowSalesByCustomerLocation(cmbCustomer->currentText(), dateText(dtStart), dateText(dtEnd), checkedEntries(lstType),
                                       txtSearch->text(), cmbOrderType->currentText(), chkDetail->isChecked());
}
