/*
 * Builds the item order/ship detail dialog from customer and location lists, a period and a SKU
 * detail check box. It is checked against the "Sales By Customer" permission. Because
 * choiceFirst() is true, an empty customer is reported before that permission is tested.
 */
#include "frmItemOrderShipDetailReport.h"

#include "DialogLists.h"
#include "OrderReports.h"
#include "Prompter.h"
#include "ReportQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

using namespace dialoglists;
namespace sentinel = report::sentinel;

frmItemOrderShipDetailReport::frmItemOrderShipDetailReport(QWidget* parent)
    : ReportDialog(QStringLiteral("Item Order/Ship Detail Report"), QStringLiteral("Sales By Customer"), parent)
{
    cmbCustomer = addPickList("cmbCustomer", QStringLiteral("Customer"), sentinel::kAllCustomers, kCustomers, true);
    cmbLocation = addPickList("cmbLocation", QStringLiteral("Location"), sentinel::kAllLocations, kLocations, false);
    addPeriod(dtStart, dtEnd);
    chkDetail = addCheck("chkDetail", QStringLiteral("Include SKU Details"));
    addButtons();
}

bool frmItemOrderShipDetailReport::requiredChoice()
{
    // Customer starts on its sentinel, so this fails only when the customer text has been made
    // empty.
    if (!cmbCustomer->currentText().isEmpty())
        return true;
    prompter().tell(QStringLiteral("You must select a customer."), QStringLiteral("Invalid Customer"), Prompter::Icon::Warning);
    return false;
}

bool frmItemOrderShipDetailReport::runReport()
{
    // Any state other than unchecked counts as a request for SKU details.
    return ShowItemOrderShipDetailReport(cmbCustomer->currentText(), cmbLocation->currentText(), dateText(dtStart),
                                         dateText(dtEnd), chkDetail->checkState() != Qt::Unchecked);
}
