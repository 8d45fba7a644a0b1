/*
 * Builds the sales by item and month dialog from item, customer, vendor, location and order type
 * pick lists, a customer type list, a search box, one end date and two hide checks, and stays open
 * after each run. runReport passes all of these to ShowSalesByItemByMonth.
 */
#include "frmSalesByItemByMonth.h"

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

frmSalesByItemByMonth::frmSalesByItemByMonth(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By Item Report & Month"), QStringLiteral("Sales By Item"), parent)
{
    cmbItem = addPickList("cmbItem", QStringLiteral("Item"), sentinel::kAllItems, kItems, true);
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbVendor = addPickList("cmbVendor", QStringLiteral("Vendor"), sentinel::kAllVendors3, kVendors, false);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, true);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    txtSearch = addSearch();
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), {}, kOrderTypes, false);
    // Only an end date is offered and no start date is read, so the report's span is decided
    // inside ShowSalesByItemByMonth.
    dtEnd = addDate("dtEnd", QStringLiteral("End Date"));
    chkHideZero = addCheck("chkHideZero", QStringLiteral("Hide 0 Shipped Items"), true);
    // Always set and not open to the user; the report takes it and nothing reads it.
    chkHideNonRolls = addCheck("chkHideNonRolls", QStringLiteral("Hide NonRoll Items"), true);
    chkHideNonRolls->setEnabled(false);
    addButtons();
}

bool frmSalesByItemByMonth::runReport()
{
    // The vendor text goes last, after the two check flags, even though its pick list was added
    // third; keep that order to match the call.
    return ShowSalesByItemByMonth(cmbItem->currentText(), cmbCustomer->currentText(), cmbLocation->currentText(),
                                  dateText(dtEnd), checkedEntries(lstType), txtSearch->text(), cmbOrderType->currentText(),
                                  chkHideZero->isChecked(), chkHideNonRolls->isChecked(), cmbVendor->currentText());
}
