/*
 * Builds the sales by category dialog from a location pick list, a period and a search box. On a
 * run it passes the location text, both dates as text and the search text to ShowSalesByCategory
 * and returns its result.
 */
#include "frmSalesByCategory.h"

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

frmSalesByCategory::frmSalesByCategory(QWidget* parent)
    : ReportDialog(QStringLiteral("Sales By Category Report"), QStringLiteral("Sales By Item"), parent)
{
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, false);
    addPeriod(dtStart, dtEnd);
    txtSearch = addSearch();
    addButtons();
}

bool frmSalesByCategory::runReport()
{
    return ShowSalesByCategory(cmbLocation->currentText(), dateText(dtStart), dateText(dtEnd), txtSearch->text());
}
