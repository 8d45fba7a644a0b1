/*
 * Builds the reorder dialog around one location pick list that has an empty sentinel.
 * requiredChoice warns and returns false while the location text is empty, and runReport passes
 * that text to ShowReorderReport.
 */
#include "frmReorderReport.h"

#include "DialogLists.h"
#include "InventoryReports.h"
#include "Prompter.h"

#include <QComboBox>

frmReorderReport::frmReorderReport(QWidget* parent) : ReportDialog(QStringLiteral("Inventory Reorder Report"), {}, parent)
{
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), {}, dialoglists::kLocations, true);
    addButtons();
}

bool frmReorderReport::requiredChoice()
{
    if (!cmbLocation->currentText().isEmpty())
        return true;
    prompter().tell(QStringLiteral("You must select a location."), QStringLiteral("Invalid Selection"));
    return false;
}

bool frmReorderReport::runReport()
{
    return ShowReorderReport(cmbLocation->currentText());
}
