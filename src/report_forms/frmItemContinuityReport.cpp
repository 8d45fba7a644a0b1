/*
 * Builds the item continuity dialog from an end date, location, customer, category and item lists,
 * an inactives check box and two sort options. No permission or required choice is set. OK runs
 * the by-item or by-customer report with the same arguments, and the dialog stays open afterwards.
 */
#include "frmItemContinuityReport.h"

#include "DialogLists.h"
#include "InventoryReports.h"
#include "ReportQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

using namespace dialoglists;
namespace sentinel = report::sentinel;

frmItemContinuityReport::frmItemContinuityReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Item Continuity Report"), {}, parent)
{
    dtEndDate = addDate("dtEndDate", QStringLiteral("End Date:"));
    // Location has no sentinel and no required check, so an empty location text is passed when
    // none is picked.
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), {}, kLocations, false);
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbCategory = addPickList("cmbCategory", QStringLiteral("Category"), sentinel::kAllCategories, kCategories, true);
    // This item list is filled only with active items, ordered by name.
    cmbItem = addPickList("cmbItem", QStringLiteral("Item"), sentinel::kAllItems,
                          QStringLiteral("SELECT Name FROM Item WHERE InActive=0 ORDER BY Name"), true);
    chkInActives = addCheck("chkInActives", QStringLiteral("Include InActives"));
    optSortByItem = addOption("optSortByItem", QStringLiteral("Sort By Item"), true);
    optSortByCustomer = addOption("optSortByCustomer", QStringLiteral("Sort By Customer"));
    addButtons();
}

bool frmItemContinuityReport::runReport()
{
    // Both report functions take the same arguments in the same order, so choosing one by sort
    // option keeps a single call.
    const auto show = optSortByItem->isChecked() ? ShowItemContinuityByItemReport : ShowItemContinuityByCustomerReport;
    return show(cmbItem->currentText(), cmbCategory->currentText(), cmbCustomer->currentText(), cmbLocation->currentText(),
                chkInActives->isChecked(), dateText(dtEndDate));
}
