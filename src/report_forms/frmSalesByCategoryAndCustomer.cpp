/*
 * Builds the sales by category and customer dialog from customer and location pick lists,
 * checkable category and customer type lists, an order type pick list, a period and a search box.
 * runReport collects the checked entries of both lists and the text of every other widget for
 * ShowSalesByCategoryAndCustomer.
 */
#include "frmSalesByCategoryAndCustomer.h"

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

frmSalesByCategoryAndCustomer::frmSalesByCategoryAndCustomer(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By Category & Customer"), QStringLiteral("Sales By Item"), parent)
{
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, true);
    lstCategory = addCheckList("lstCategory", QStringLiteral("Category"), kCategories);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), {}, kOrderTypes, false);
    addPeriod(dtStart, dtEnd);
    txtSearch = addSearch();
    addButtons();
}

bool frmSalesByCategoryAndCustomer::runReport()
{
    // Categories come first, and the customer types sit between the end date and the search text;
    // this differs from the constructor's order, so match it to the call's parameters.
    return ShowSalesByCategoryAndCustomer(checkedEntries(lstCategory), cmbCustomer->currentText(), cmbLocation->currentText(),
                                          dateText(dtStart), dateText(dtEnd), checkedEntries(lstType), txtSearch->text(),
                                          cmbOrderType->currentText());
}
