/*
 * Builds the item sales summary dialog. It has a location list, a period, a keyed item check list
 * with hidden IDs and a customer check list, each with Select All/None buttons. Items go to the
 * report as numeric IDs and customers as names. All three choices are required, and the dialog
 * stays open after a run.
 */
#include "frmItemSalesSummaryReport.h"

#include "DialogLists.h"
#include "InventoryReports.h"
#include "Prompter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>

using namespace dialoglists;

frmItemSalesSummaryReport::frmItemSalesSummaryReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Item Sales Summary Report"), {}, parent)
{
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), {}, kLocations, false);
    addPeriod(dtStart, dtEnd);
    lstItem = addKeyedCheckList("lstItem", "lstID", QStringLiteral("Select Items"), QStringLiteral("SELECT Name, ID FROM Item ORDER BY Name"));
    lstID = findChild<QListWidget*>(QStringLiteral("lstID"));
    addSelectAllNone(lstItem, "btnSelectAllItem", "btnSelectNoneItem");
    lstCustomer = addCheckList("lstCustomer", QStringLiteral("Select Customers"), kCustomers);
    addSelectAllNone(lstCustomer, "btnSelectAllCustomer", "btnSelectNoneCustomer");
    addButtons();
}

// Each checked row's hidden key becomes a qint64. A key that is not a number converts to 0.
QList<qint64> frmItemSalesSummaryReport::checkedItems() const
{
    QList<qint64> ids;
    for (int i = 0; i < lstItem->count(); ++i)
        if (lstItem->item(i)->checkState() == Qt::Checked)
            ids << lstID->item(i)->text().toLongLong();
    return ids;
}

bool frmItemSalesSummaryReport::requiredChoice()
{
    // Location opens blank and both check lists open unchecked, so a fresh dialog needs all three
    // choices made.
    if (!cmbLocation->currentText().isEmpty() && !checkedEntries(lstCustomer).isEmpty() && !checkedItems().isEmpty())
        return true;
    prompter().tell(QStringLiteral("You must select an Item, Customer, and Location."), QStringLiteral("Invalid Selection"));
    return false;
}

bool frmItemSalesSummaryReport::runReport()
{
    return ShowItemSalesSummaryReport(checkedItems(), checkedEntries(lstCustomer), cmbLocation->currentText(), dateText(dtStart),
                                      dateText(dtEnd));
}
