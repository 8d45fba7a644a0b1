/*
 * Builds the promise date dialog from item, customer and location pick lists, each given its
 * sentinel kAll entry, plus a search box and two promise dates. On a run it hands their current
 * values to ShowPromiseDateReport.
 */
#include "frmPromiseDateReport.h"

#include "DialogLists.h"
#include "OrderReports.h"
#include "ReportQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace dialoglists;
namespace sentinel = report::sentinel;

frmPromiseDateReport::frmPromiseDateReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Promise Date Report"), QStringLiteral("Sales By Item"), parent)
{
    cmbItem = addPickList("cmbItem", QStringLiteral("Item"), sentinel::kAllItems, kItems, true);
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, true);
    txtSearch = addSearch();
    dtStart = addDate("dtStart", QStringLiteral("Promise Date Begin:"));
    dtEnd = addDate("dtEnd", QStringLiteral("Promise Date End:"));
    addButtons();
}

bool frmPromiseDateReport::runReport()
{
    // The search text goes last, after the two dates, which is not the order the widgets were
    // added in the constructor; keep this order to match the call's parameters.
    return ShowPromiseDateReport(cmbItem->currentText(), cmbCustomer->currentText(), cmbLocation->currentText(),
                                 dateText(dtStart), dateText(dtEnd), txtSearch->text());
}
