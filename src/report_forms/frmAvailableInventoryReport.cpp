/*
 * Builds the available inventory dialog. It has a location check list, two check boxes, two sort
 * options and, only when the constructor's asOf flag is set, an as-of date. It passes those values
 * to one of two report functions. The dialog has no permission, so OK goes straight to the
 * location check.
 */
#include "frmAvailableInventoryReport.h"

#include "DialogLists.h"
#include "InventoryReports.h"
#include "Prompter.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QRadioButton>

frmAvailableInventoryReport::frmAvailableInventoryReport(bool asOf, QWidget* parent)
    : ReportDialog(QStringLiteral("Available Inventory Report"), {}, parent), asOf_(asOf)
{
    lstLocation = addCheckList("lstLocation", QStringLiteral("Location"), dialoglists::kLocations);
    chkActiveOnly = addCheck("chkActiveOnly", QStringLiteral("Print Active Items Only"));
    chkAvail = addCheck("chkAvail", QStringLiteral("Show Zero Quantity Available Items"));
    optName = addOption("optName", QStringLiteral("Order by Name"), true);
    optCat = addOption("optCat", QStringLiteral("Order By Category"));
    // dtDate exists only when asOf_ is set, and runReport reads it only on that same branch, so
    // the two must stay in step.
    if (asOf_)
        dtDate = addDate("dtDate", QStringLiteral("As Of"));
    addButtons();
}

bool frmAvailableInventoryReport::requiredChoice()
{
    if (!checkedEntries(lstLocation).isEmpty())
        return true;
    prompter().tell(QStringLiteral("You must select a location."), QStringLiteral("Invalid Selection"));
    return false;
}

bool frmAvailableInventoryReport::runReport()
{
    const QStringList locations = checkedEntries(lstLocation);
    // optName->isChecked() is the sort flag. The two options are radio buttons under one parent,
    // so false means category order.
    if (asOf_)
        return ShowAvailableInventoryAsOfReport(locations, chkAvail->isChecked(), optName->isChecked(),
                                                chkActiveOnly->isChecked(), dateText(dtDate));
    return ShowAvailableInventoryReport(locations, chkAvail->isChecked(), optName->isChecked(), chkActiveOnly->isChecked());
}
