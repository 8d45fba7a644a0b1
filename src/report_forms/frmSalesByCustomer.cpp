#include "frmSalesByCustomer.h"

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

frmSalesByCustomer::frmSalesByCustomer(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By Customer & Location Report"), QStringLiteral("Sales By Customer"), parent)
{
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, false);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    txtSearch = addSearch();
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), {}, kOrderTypes, false);
    dtStart = addDate("dtStart", QStringLiteral("Begin Date"));
    dtEnd = addDate("dtEnd", QStringLiteral("End Date"));
    chkDetail = addCheck("chkDetail", QStringLiteral("Include Line Item Details"));
    addButtons();
}

bool frmSalesByCustomer::runReport()
{
    const auto show = chkDetail->isChecked() ? ShowSalesByCustomerDetail : ShowSalesByCustomer;
    return show(cmbCustomer->currentText(), cmbLocation->currentText(), dateText(dtStart), dateText(dtEnd),
                checkedEntries(lstType), txtSearch->text(), cmbOrderType->currentText());
}
