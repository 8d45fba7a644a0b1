/*
 * Builds the sales by customer and state dialog from customer and location pick lists, a customer
 * type list, a search box and a period. On a run it hands their values to
 * ShowSalesByCustomerState.
 */
#include "frmSalesByCustomerState.h"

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

frmSalesByCustomerState::frmSalesByCustomerState(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By Customer & State Report"), QStringLiteral("Sales By Customer"), parent)
{
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, false);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    txtSearch = addSearch();
    addPeriod(dtStart, dtEnd);
    addButtons();
}

bool frmSalesByCustomerState::runReport()
{
    // The checked entries of lstType follow the two date strings. The dialog has no state widget,
    // so no state value is passed.
    return ShowSalesByCustomerState(cmbCustomer->currentText(), cmbLocation->currentText(), dateText(dtStart), dateText(dtEnd),
                                    checkedEntries(lstType), txtSearch->text());
}
