/*
 * Builds the sales by state dialog from a location pick list, a state pick list with an empty
 * sentinel, a period and a search box. requiredChoice warns and returns false until a state is
 * chosen, and runReport passes the values to ShowSalesByState.
 */
#include "frmSalesByState.h"

#include "DialogLists.h"
#include "Prompter.h"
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

frmSalesByState::frmSalesByState(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By State Report"), QStringLiteral("Sales By Item"), parent)
{
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, true);
    cmbState = addPickList("cmbState", QStringLiteral("State"), {}, kStates, true);
    addPeriod(dtStart, dtEnd);
    txtSearch = addSearch();
    addButtons();
}

bool frmSalesByState::requiredChoice()
{
    // Both checks are needed: index -1 means nothing is picked, and an entry whose text is empty
    // also fails.
    if (cmbState->currentIndex() >= 0 && !cmbState->currentText().isEmpty())
        return true;
    prompter().tell(QStringLiteral("You must select a Location and State"), QStringLiteral("Required Information"));
    return false;
}

bool frmSalesByState::runReport()
{
    return ShowSalesByState(cmbLocation->currentText(), dateText(dtStart), dateText(dtEnd), cmbState->currentText(),
                            txtSearch->text());
}
