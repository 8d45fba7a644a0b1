/*
 * Builds the sales by item only dialog from item and location pick lists, a customer type list, a
 * search box, a period and one hide check. On a run it passes their values to ShowSalesByItemOnly.
 */
#include "frmSalesByItemOnly.h"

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

frmSalesByItemOnly::frmSalesByItemOnly(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By Item Only Report"), QStringLiteral("Sales By Item"), parent)
{
    cmbItem = addPickList("cmbItem", QStringLiteral("Item"), sentinel::kAllItems, kItems, true);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, false);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    txtSearch = addSearch();
    addPeriod(dtStart, dtEnd);
    // The doubled ampersand displays as a single "&", because Qt treats a lone one as a shortcut
    // marker.
    chkHideZero = addCheck("chkHideZero", QStringLiteral("Hide 0 Ordered && Shipped"));
    addButtons();
}

bool frmSalesByItemOnly::runReport()
{
    // Here the search text comes before the checked types, the reverse of ShowSalesByItem's order.
    return ShowSalesByItemOnly(cmbItem->currentText(), cmbLocation->currentText(), dateText(dtStart), dateText(dtEnd),
                               txtSearch->text(), checkedEntries(lstType), chkHideZero->isChecked());
}
