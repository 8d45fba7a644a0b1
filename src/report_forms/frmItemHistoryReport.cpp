/*
 * Builds the item history dialog. It has a period, a location list, a keyed item list whose hidden
 * list holds item IDs, a category list, a search box and an on-hand check box. runReport turns the
 * chosen item's key into an integer ID and passes it with the other values. An item and a location
 * must be chosen.
 */
#include "frmItemHistoryReport.h"

#include "DialogLists.h"
#include "Prompter.h"
#include "ReportCalls.h"
#include "ReportQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace dialoglists;
namespace sentinel = report::sentinel;

frmItemHistoryReport::frmItemHistoryReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Item History Report"), QStringLiteral("Item History Report"), parent)
{
    addPeriod(dtStart, dtEnd);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), {}, kLocations, false);
    // The sentinel and its key are the same text, so choosing "all items" yields a key that is not
    // a number.
    cmbItem = addKeyedPickList("cmbItem", "cmbItemID", QStringLiteral("Item"), sentinel::kAllItems, sentinel::kAllItems,
                               QStringLiteral("SELECT Name, ID FROM Item ORDER BY Name"), true);
    // The hidden ID list is found by the name given to addKeyedPickList, so this lookup must
    // follow that call.
    cmbItemID = findChild<QComboBox*>(QStringLiteral("cmbItemID"));
    cmbCategory = addPickList("cmbCategory", QStringLiteral("Category"), sentinel::kAllCategories, kCategories, false);
    txtSearch = addSearch();
    chkOnHand = addCheck("chkOnHand", QStringLiteral("On Hand Only"));
    addButtons();
}

bool frmItemHistoryReport::requiredChoice()
{
    // The item list starts on its sentinel, and location starts blank. In practice this check
    // stops a run with no location.
    if (!cmbItem->currentText().isEmpty() && !cmbLocation->currentText().isEmpty())
        return true;
    prompter().tell(QStringLiteral("You must select an Item and Location."), QStringLiteral("Invalid Selection"));
    return false;
}

bool frmItemHistoryReport::runReport()
{
    // "**All Items**" holds its own text as its key: it runs for every item, with ID 0.
    const int id = chosenKey(cmbItem, cmbItemID).toInt();
    // The on-hand flag goes to the report as the text "1" or "0", not as a bool.
    return reportcalls::calls().ShowItemHistoryReport(id, cmbItem->currentText(), cmbLocation->currentText(),
                                                      chkOnHand->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                                      cmbCategory->currentText(), txtSearch->text(), dateText(dtStart),
                                                      dateText(dtEnd));
}
