/*
 * Builds the sales by item dialog, whose three grouping options choose among ShowSalesByItem,
 * ShowSalesByItem2 and ShowSalesByItem3. opt_Click enables the second period's dates only while
 * the customer summary option is checked. It is connected to every option's toggled signal and
 * also called once at the end of the constructor, so the starting state matches the default item
 * grouping. runReport reads the shared filters once, then passes them to the chosen function; only
 * the summary also gets the second period.
 */
#include "frmSalesByItem.h"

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

frmSalesByItem::frmSalesByItem(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By Item Report"), QStringLiteral("Sales By Item"), parent)
{
    cmbItem = addPickList("cmbItem", QStringLiteral("Item"), sentinel::kAllItems, kItems, true);
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, true);
    lstType = addCheckList("lstType", QStringLiteral("Type"), kCustomerTypes);
    txtSearch = addSearch();
    cmbOrderType = addPickList("cmbOrderType", QStringLiteral("Order Type"), {}, kOrderTypes, false);
    addPeriod(dtStart, dtEnd);
    optItem = addOption("optItem", QStringLiteral("Group By Item"), true);
    optCustomer = addOption("optCustomer", QStringLiteral("Group By Customer"));
    optCustomerSummary = addOption("optCustomerSummary", QStringLiteral("Group By Customer Summary"));
    dtStart2 = addDate("dtStart2", QStringLiteral("Begin Date"));
    dtEnd2 = addDate("dtEnd2", QStringLiteral("End Date"));
    addButtons();
    // opt_Click reads optCustomerSummary afresh on each signal, so it makes no difference which
    // button sent it or how often it fires.
    for (QRadioButton* o : {optItem, optCustomer, optCustomerSummary})
        connect(o, &QRadioButton::toggled, this, &frmSalesByItem::opt_Click);
    opt_Click();
}

void frmSalesByItem::opt_Click()
{
    const bool second = optCustomerSummary->isChecked();
    dtStart2->setEnabled(second);
    dtEnd2->setEnabled(second);
}

bool frmSalesByItem::runReport()
{
    const QString item = cmbItem->currentText();
    const QString customer = cmbCustomer->currentText();
    const QString location = cmbLocation->currentText();
    const QStringList types = checkedEntries(lstType);
    if (optItem->isChecked())
        return ShowSalesByItem(item, customer, location, dateText(dtStart), dateText(dtEnd), types, txtSearch->text(),
                               cmbOrderType->currentText());
    if (optCustomer->isChecked())
        return ShowSalesByItem2(item, customer, location, dateText(dtStart), dateText(dtEnd), types, txtSearch->text(),
                                cmbOrderType->currentText());
    // Reached whenever neither optItem nor optCustomer is checked, so that state too runs the
    // two-period summary with dtStart2 and dtEnd2.
    return ShowSalesByItem3(item, customer, location, dateText(dtStart), dateText(dtEnd), types, txtSearch->text(),
                            cmbOrderType->currentText(), dateText(dtStart2), dateText(dtEnd2));
}
