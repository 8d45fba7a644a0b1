/*
 * Builds the sales return dialog from customer and vendor pick lists and a period. The vendor list
 * uses kAllVendors rather than the kAllVendors3 sentinel the other vendor lists use. On a run it
 * passes the four texts to ShowSalesReturnDetail.
 */
#include "frmSalesReturnRpt.h"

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

frmSalesReturnRpt::frmSalesReturnRpt(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales Return Report"), QStringLiteral("Sales Return Report"), parent)
{
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbVendor = addPickList("cmbVendor", QStringLiteral("Vendor"), sentinel::kAllVendors, kVendors, true);
    addPeriod(dtStart, dtEnd);
    addButtons();
}

bool frmSalesReturnRpt::runReport()
{
    return ShowSalesReturnDetail(cmbCustomer->currentText(), cmbVendor->currentText(), dateText(dtStart), dateText(dtEnd));
}
