/*
 * Builds the shared sales by customer dialog in the order the fields appear: customer and location
 * lists with an all-entries sentinel, customer types as a check list, an item search, an order
 * type list with no sentinel, the period, the subclass's own check box, and then the buttons.
 */
#include "CustomerSalesDialog.h"

#include "DialogLists.h"
#include "ReportQuery.h"

using namespace dialoglists;
namespace sentinel = report::sentinel;

CustomerSalesDialog::CustomerSalesDialog(const QString& caption, const char* checkName, const QString& checkCaption,
                                         QWidget* parent)
    : ReportDialog(caption, QStringLiteral("Sales By Customer"), parent)
{
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, false);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    txtSearch = addSearch();
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), {}, kOrderTypes, false);
    addPeriod(dtStart, dtEnd);
    chkOption = addCheck(checkName, checkCaption);
    addButtons();
}
