#include "frmPrevYearSalesComparison.h"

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

frmPrevYearSalesComparison::frmPrevYearSalesComparison(QWidget* parent)
    : ReportDialog(QStringLiteral("Previous Year Sales Comparison Report"), QStringLiteral("Sales By Customer"), parent)
{
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, false);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    txtSearch = addSearch();
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), {}, kOrderTypes, false);
    dtStart = addDate("dtStart", QStringLiteral("Begin Date"));
    dtEnd = addDate("dtEnd", QStringLiteral("End Date"));
    chkDetails = addCheck("chkDetails", QStringLiteral("Show Details"));
    addButtons();
}

bool frmPrevYearSalesComparison::runReport()
{
    return ShowPrevYearSalesComparisonReport(cmbCustomer->currentText(), cmbLocation->currentText(), checkedEntries(lstType),
                                             txtSearch->text(), cmbOrderType->currentText(), dateText(dtStart),
                                             dateText(dtEnd), previousYear(dtStart->date()), previousYear(dtEnd->date()),
                                             chkDetails->isChecked());
}
